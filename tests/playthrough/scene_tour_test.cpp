// A new game on the generated data pack: every scene can be entered through the
// fade with all its pictures, and a hidden-object pass can be played to its reward.
#include <gtest/gtest.h>

#include <set>

#include "gui/gui.h"
#include "scenes/scene.h"
#include "support/game_driver.h"
#include "support/hidden_object_clicks.h"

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
    }
    EXPECT_EQ(failedLoads(), std::set<std::string>{});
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
