#pragma once
// Runs the real game on the headless backend over the generated data pack: the
// working folder is the pack, the player's data folder is a fresh temporary one,
// and the test moves the mouse, presses and runs frames of 10 ms.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/app.h"
#include "game/data_folder.h"
#include "game/game.h"
#include "game/save_on_arrival.h"
#include "core/game_wide.h"
#include "core/globals.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "support/temp_folder.h"

class GameDriver {
public:
    GameDriver() {
        resetGameWide();
        backend = std::make_shared<platform::HeadlessBackend>();
        backend->setTime(1000);
        platform::installBackend(backend);
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        home.write("TalvoGames/Hollowmere/settings.txt", "0\r\n8\r\n6\r\n");
        previous = std::filesystem::current_path();
        std::filesystem::current_path(HM_DATA_DIR);
    }
    ~GameDriver() {
        finishBackgroundSave();  // the save of the last arrival, before its folder goes
        std::filesystem::current_path(previous);
        resetGameWide();
    }

    bool start() { return checkDataFolder() && startGame(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            runFrame();
            backend->advanceTime(10);
        }
    }

    // A press held for one frame, then released, then one more frame.
    void click(int x, int y) {
        backend->setMouse(x, y);
        backend->setMouseButton(1, true);
        frames(1);
        backend->setMouseButton(1, false);
        frames(1);
    }

    // A menu button acts 100 ms after its press.
    void menuPress(int x, int y) {
        click(x, y);
        frames(12);
    }

    // Past the logos; on a fresh data folder the name entry comes first, where
    // a profile is named; then play, normal and start.
    void startNewGameThroughMenu(const std::string& name = "Player") {
        frames(620);
        if (menuState == 6) {
            for (const char c : name) {
                backend->typeChar(c);
                frames(1);
            }
            backend->pressKey(platform::KEY_ENTER);
            frames(1);
            backend->releaseKey(platform::KEY_ENTER);
            frames(1);
        }
        menuPress(300, 400);  // play
        menuPress(600, 320);  // normal
        menuPress(640, 575);  // start
    }

    // The same, then the intro's seventeen lines read: the first scene in play,
    // its tutorial boxes up.
    void startNewGameInTheFirstScene() {
        startNewGameThroughMenu();
        for (int i = 0; i < 17; ++i) click(640, 300);
    }

    // Started, and in play in the first scene with its tutorial boxes closed.
    void playInTheFirstScene() {
        ASSERT_TRUE(start());
        startNewGameInTheFirstScene();
        ASSERT_EQ(gameState, 2);
        guiMode = 0;  // past the tutorial boxes
    }

    // Runs frames until no fade is on (at most a few seconds).
    void settleFade() {
        for (int i = 0; i < 400 && fadeState != 0; ++i) frames(1);
    }

    // Requests a scene change as the game does and waits until it has happened.
    void goToScene(int scene) {
        fadeTargetId = scene;
        fadeTargetKind = 0;
        fadeColor = 0;
        Globals::GetInstance()->resetTheFadeEffect();
        frames(1);
        settleFade();
    }

    TempFolder home;
    std::shared_ptr<platform::HeadlessBackend> backend;
    std::filesystem::path previous;
};
