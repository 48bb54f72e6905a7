// A whole round trip: a profile named and a game started through the menu, a
// hidden-object scene played, the game saved as the in-game menu's "yes" does,
// the program ended and started again, and "play" continuing exactly there.
#include <gtest/gtest.h>

#include "core/profile.h"
#include "gui/gui.h"
#include "platform/files.h"
#include "progress/record_diff.h"
#include "progress/save_game_file.h"
#include "scenes/scene.h"
#include "support/game_driver.h"
#include "scenes/hidden_object_point.h"

namespace {

void typeName(GameDriver& game, const std::string& name) {
    for (const char c : name) {
        game.backend->typeChar(c);
        game.frames(1);
    }
    game.backend->pressKey(platform::KEY_ENTER);
    game.frames(1);
    game.backend->releaseKey(platform::KEY_ENTER);
    game.frames(1);
}

void press(GameDriver& game, int x, int y) {
    game.click(x, y);
    game.frames(12);  // a menu button acts 100 ms after its press
}

struct SavedFiles {
    std::string profiles, save;
};

const std::string folder = "TalvoGames/Hollowmere/";

TEST(SaveRoundTrip, APlayedGameSavedAndContinuedAfterARestartIsTheSame) {
    SavedFiles files;
    TGameLogic expected;
    {
        GameDriver game;
        ASSERT_TRUE(game.start());
        game.frames(620);
        ASSERT_EQ(menuState, 6) << "first run: the name entry";
        typeName(game, "Mira");
        ASSERT_EQ(menuState, 0);
        press(game, 300, 400);  // play
        ASSERT_EQ(menuState, 2);
        press(game, 600, 320);  // normal
        press(game, 640, 575);  // start
        ASSERT_EQ(gameState, 3) << "the intro of a new game";
        for (int i = 0; i < 60 && gameState == 3; ++i) game.click(640, 300);
        ASSERT_EQ(gameState, 2);
        guiMode = 0;

        // Along the way from the road into the car trunk, and its objects found.
        game.goToScene(1);
        guiMode = 0;
        const THotspot* way = nullptr;
        for (const THotspot& spot : gameApp->myScene->sceneHotspot)
            if (spot.jumpTo == 2) way = &spot;
        ASSERT_TRUE(way);
        game.click(way->posX + way->width / 2 - screenOffsetX, way->posY + way->height / 2);
        game.settleFade();
        ASSERT_EQ(gameLogic->currentSceneID, 2);
        ASSERT_EQ(gameLogic->previousScene, 1);
        const TScene& scene = *gameApp->myScene;
        for (size_t i = 0; i < scene.ho.size(); ++i) {
            if (!scene.ho[i].isHO) continue;
            int x = 0, y = 0;
            ASSERT_TRUE(findClickPoint(scene, i, x, y));
            game.click(x, y);
        }
        game.frames(200);
        ASSERT_NE(gameLogic->returnObjectId, -1) << "the trunk's reward";

        // The in-game menu's "yes": save, then back to the main menu.
        ASSERT_TRUE(Globals::GetInstance()->saveGame());
        expected = recordToSave(*gameLogic);
        EXPECT_EQ(expected.currentSceneID, 1) << "resumes on the road the trunk was entered from";
        gameState = 1;
        game.frames(2);

        platform::readWholeFile(game.home / (folder + "profiles.txt"), files.profiles);
        platform::readWholeFile(game.home / (folder + "saveMira.bmo"), files.save);
    }
    ASSERT_EQ(files.profiles, "Mira\r\n");
    ASSERT_FALSE(files.save.empty());

    GameDriver game;  // the program started again
    game.home.write(folder + "profiles.txt", files.profiles);
    game.home.write(folder + "saveMira.bmo", files.save);
    ASSERT_TRUE(game.start());
    game.frames(620);
    ASSERT_EQ(menuState, 0);
    EXPECT_EQ(currentProfile->playerName, "Mira");
    press(game, 300, 400);  // play: continue
    ASSERT_EQ(gameState, 2);

    TGameLogic loaded = *gameLogic;
    EXPECT_EQ(progress_test::differences(loaded, expected), std::vector<std::string>{});
    EXPECT_EQ(gameApp->myScene->sceneID, 1);
    EXPECT_EQ(platform::currentImageFont(), gameApp->myScene->font) << "the scene's font, not the menu's";
    // The crystals' charge is not part of a save: a continued game starts with
    // both empty and charging, whatever they held when the game was left.
    EXPECT_EQ(gameApp->myGui->animBlueCrystalFillCurrentFrame, 0);
    EXPECT_EQ(gameApp->myGui->animYellowCrystalFillCurrentFrame, 0);
}

}  // namespace
