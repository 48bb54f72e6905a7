// The game is saved each time the player arrives in an adventure scene, once the
// fade has uncovered it, so that an abrupt end loses at most the scene in play;
// a save that fails then says so at the top of the screen and keeps the old one.
#include <algorithm>
#include <chrono>
#include <thread>

#include "core/profile.h"
#include "game/save_on_arrival.h"
#include "platform/files.h"
#include "progress/save_game_file.h"
#include "support/game_driver.h"

namespace {

class SaveOnArrival : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.start());
        platform::captureConsole(true);
        game.startNewGameInTheFirstScene();
        ASSERT_EQ(gameState, 2);
        guiMode = 0;  // past the tutorial boxes
        game.frames(1);
    }
    void TearDown() override {
        finishBackgroundSave();
        platform::captureConsole(false);
    }

    // The record on disk, once no save is on its way there.
    TGameLogic saved() {
        finishBackgroundSave();
        TGameLogic record;
        std::string problem;
        EXPECT_EQ(readSaveFile(saveFilePath(currentProfile->playerName), record, problem), SaveFileState::Read)
            << problem;
        return record;
    }
    bool printed(const std::string& line) const {
        const auto& lines = platform::capturedConsole();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool drawn(const std::string& text) const {
        const auto& frame = game.backend->lastFrame();
        return std::any_of(frame.begin(), frame.end(), [&](const platform::DrawCall& call) {
            return call.kind == platform::DrawCall::Kind::Text && call.name == text;
        });
    }

    GameDriver game;
};

TEST_F(SaveOnArrival, EachAdventureSceneIsSavedOnceUncoveredAndNothingInside) {
    EXPECT_TRUE(printed("saving on arrival in scene 0")) << "the first scene, once the intro is read";
    EXPECT_EQ(saved().currentSceneID, 0);

    // Not on the covered frame that switches: only once the fade has ended.
    fadeTargetId = 1;
    fadeTargetKind = 0;
    Globals::GetInstance()->resetTheFadeEffect();
    while (fadeState != 2) game.frames(1);
    EXPECT_FALSE(printed("saving on arrival in scene 1"));
    game.settleFade();
    EXPECT_TRUE(printed("saving on arrival in scene 1"));
    EXPECT_EQ(saved().currentSceneID, 1);

    // Progress made in the scene reaches the disk at the next arrival, not before.
    gameLogic->logicFlag[140] = 5;
    EXPECT_EQ(saved().logicFlag[140], 0);
    game.goToScene(0);
    EXPECT_EQ(saved().logicFlag[140], 5);
    EXPECT_EQ(saved().currentSceneID, 0);

    // A hidden-object scene is not saved on its own: the save stays where it was entered from.
    gameLogic->previousScene = 0;
    game.goToScene(2);
    ASSERT_EQ(gameLogic->currentSceneType, 2);
    EXPECT_FALSE(printed("saving on arrival in scene 2"));
    EXPECT_EQ(saved().currentSceneID, 0);
}

TEST_F(SaveOnArrival, AFailedSaveSaysSoAndKeepsTheLastOne) {
    const std::string path = saveFilePath(currentProfile->playerName);
    finishBackgroundSave();
    std::string before;
    ASSERT_TRUE(platform::readWholeFile(path, before));

    platform::injectWriteFault(platform::WriteFault::DiskFull);
    game.goToScene(1);
    // The worker's write ends in its own time; the frame after that tells the player.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!drawn("The game could not be saved: the disk is full.") && std::chrono::steady_clock::now() < until) {
        game.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(drawn("The game could not be saved: the disk is full.")) << "told at the top of the screen";
    EXPECT_EQ(gameState, 2) << "and the game goes on";
    std::string after;
    ASSERT_TRUE(platform::readWholeFile(path, after));
    EXPECT_EQ(after, before);

    // The line goes after a few seconds; the next arrival saves again.
    game.frames(700);
    EXPECT_FALSE(drawn("The game could not be saved: the disk is full."));
    game.goToScene(0);
    game.goToScene(1);
    EXPECT_EQ(saved().currentSceneID, 1);
}

}  // namespace
