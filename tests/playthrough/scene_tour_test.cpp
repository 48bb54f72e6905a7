// A new game on the generated data pack: every scene can be entered through the
// fade with all its pictures, and a hidden-object pass can be played to its reward.
#include <gtest/gtest.h>

#include <set>

#include "gui/gui.h"
#include "scenes/scene.h"
#include "support/game_driver.h"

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

// A point of a listed object that is fully opaque and not covered by any object
// drawn after it, in screen coordinates.
bool findClickPoint(const TScene& scene, size_t index, int& x, int& y) {
    const THiddenObject& object = scene.ho[index];
    if (!object.Image) return false;
    for (int py = 0; py < object.Image->height; ++py) {
        for (int px = 0; px < object.Image->width; ++px) {
            if (object.Image->pixel(0, px, py).a != 255) continue;
            const int sx = object.objectPosX + px, sy = object.objectPosY + py;
            bool covered = false;
            for (size_t j = index + 1; j < scene.ho.size() && !covered; ++j) {
                const THiddenObject& above = scene.ho[j];
                if (!above.isVisible || !above.Image) continue;
                covered = above.Image->pixel(0, sx - above.objectPosX, sy - above.objectPosY).a != 0;
            }
            if (!covered) {
                x = sx - screenOffsetX;
                y = sy;
                return true;
            }
        }
    }
    return false;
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
        EXPECT_EQ(frame.front().name, "zip::graphics.zip//" + gameApp->myScene->backgroundImageName)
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
