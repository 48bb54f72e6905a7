// A new game on the generated data pack: every scene can be entered through the
// fade with all its pictures, and a hidden-object pass can be played to its reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "assets/picture_list.h"

#include "gui/gui.h"
#include "scenes/scene.h"
#include "support/game_driver.h"
#include "scenes/hidden_object_point.h"

namespace {

std::set<std::string> failedLoads() {
    std::set<std::string> loaded, failed;
    for (const auto& record : platform::loadRecords()) (record.ok ? loaded : failed).insert(record.url);
    // A frame sequence may be stored as ".jpg" where ".png" is tried first.
    std::set<std::string> missing;
    for (const std::string& url : failed) {
        const bool pngWithJpg = url.size() > 4 && url.ends_with(".png") &&
                                loaded.count(url.substr(0, url.size() - 4) + ".jpg");
        if (!pngWithJpg) missing.insert(url);
    }
    return missing;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Pictures loaded by a fixed name that the picture list does not name. Names the
// scene files give (backgrounds and object pictures) are the scene files' own.
std::set<std::string> unlistedPictures(const std::set<std::string>& sceneBackgrounds) {
    std::set<std::string> listed;
    for (const PictureEntry& entry : knownPictures()) listed.insert(lower(entry.url()));
    std::set<std::string> unlisted;
    for (const auto& record : platform::loadRecords()) {
        const std::string url = lower(record.url);
        if (!url.starts_with("zip::") || listed.count(url) || sceneBackgrounds.count(url)) continue;
        if (url.find("//graphics/items/") != std::string::npos) continue;
        unlisted.insert(record.url);
    }
    return unlisted;
}

class SceneTour : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        platform::recordLoads(true);
        gameApp->initNewGame();
        gameState = 2;  // past the intro
        guiMode = 0;
    }
    void TearDown() override { platform::recordLoads(false); }

    GameDriver game;
};

TEST_F(SceneTour, EverySceneLoadsAndDrawsWithAllItsPictures) {
    std::set<std::string> backgrounds;
    for (int scene = 0; scene < 86; ++scene) {
        game.goToScene(scene);
        guiMode = 0;
        ASSERT_EQ(gameLogic->currentSceneID, scene);
        ASSERT_EQ(gameApp->myScene->sceneID, scene) << "the file's Id";
        game.frames(2);
        const auto& frame = game.backend->lastFrame();
        ASSERT_FALSE(frame.empty());
        EXPECT_EQ(frame.front().name, "zip::graphics.zip//graphics/levels/" + gameApp->myScene->backgroundImageName)
            << "scene " << scene << " starts with its background";
        backgrounds.insert(lower("zip::graphics.zip//graphics/levels/" + gameApp->myScene->backgroundImageName));
    }
    EXPECT_EQ(failedLoads(), std::set<std::string>{});
    EXPECT_EQ(unlistedPictures(backgrounds), std::set<std::string>{}) << "every fixed name is in the picture list";
}

TEST_F(SceneTour, HiddenObjectPassEndsWithTheReward) {
    gameLogic->currentSceneID = 1;
    gameLogic->previousScene = 1;
    game.goToScene(2);
    guiMode = 0;
    TScene& scene = *gameApp->myScene;
    ASSERT_EQ(scene.sceneType, 2);

    int listed = 0;
    for (size_t i = 0; i < scene.ho.size(); ++i) {
        if (!scene.ho[i].isHO) continue;
        ++listed;
        int x = 0, y = 0;
        ASSERT_TRUE(findClickPoint(scene, i, x, y)) << scene.ho[i].objectName;
        game.click(x, y);
        EXPECT_EQ(scene.ho[i].isFade, 1) << scene.ho[i].objectName << " found";
    }
    EXPECT_EQ(listed, 12);
    game.frames(200);  // the last object fades out

    EXPECT_EQ(guiMode, 4) << "the object-found box";
    const int reward = gameLogic->returnObjectId;
    ASSERT_NE(reward, -1);
    EXPECT_EQ(gameLogic->InvetoryObject[reward].taken, 1);
    EXPECT_EQ(gameLogic->logicScene[2].sceneOpen, 0);
    EXPECT_EQ(gameLogic->logicScene[2].sceneVisited, 1);
}

}  // namespace
