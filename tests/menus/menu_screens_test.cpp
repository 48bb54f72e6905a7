// The menu's screens: play with and without a save (and with a damaged one),
// the difficulty choice, the options, the questions, a press released off its
// button, and the portrait cycle.
#include "core/game_sounds.h"
#include "menus/menu_fixture.h"
#include "progress/save_game_file.h"

namespace {

// Every test here starts on the main window, with one profile, Anna, made current by startMenu.
class MenuScreens : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        profiles("Anna\r\n");
        startMenu();
    }
};

TEST_F(MenuScreens, PlayWithoutASaveAsksForADifficultyAndStartWaitsForIt) {
    // Anna has no save, so Play opens the difficulty choice.
    press(at::playButton.x, at::playButton.y);
    EXPECT_EQ(menuState, menuscreen::difficulty);
    EXPECT_TRUE(printed("nu am gasit fisierul salvare"));
    // Start does nothing while no difficulty has been chosen.
    press(at::start.x, at::start.y);
    EXPECT_EQ(menu.menuResponse, -1) << "no difficulty picked yet";
    // Hard and Normal set checkpoint to 1 and 0, and the last choice counts.
    press(at::hard.x, at::hard.y);
    EXPECT_EQ(menu.checkpoint, 1);
    press(at::normal.x, at::normal.y);
    EXPECT_EQ(menu.checkpoint, 0);
    // Start then gives menuResponse 1, a new game, and gameLogic's dificulty is 0.
    press(at::start.x, at::start.y);
    EXPECT_EQ(menu.menuResponse, 1);
    EXPECT_EQ(gameLogic->dificulty, 0);
}

TEST_F(MenuScreens, PlayWithASaveContinuesIt) {
    // The save is written for a fresh game under the name the menu looks for: "save" and the
    // profile's name.
    TGameLogic record;
    record.createNewGame();
    ASSERT_TRUE(writeSaveFile(data / "saveAnna.bmo", record));
    press(at::playButton.x, at::playButton.y);
    // A readable save makes Play answer 2 straight away, with no difficulty choice.
    EXPECT_EQ(menu.menuResponse, 2);
    EXPECT_TRUE(printed("am gasit fisierul salvare"));
}

TEST_F(MenuScreens, ADamagedSaveIsToldKeptAsideAndANewGameOffered) {
    // Two damaged saves are tried in turn: one cut after its opening and one that is no save at
    // all. Each is written as saveAnna.bmo and played from the main window.
    for (const std::string damaged : {std::string("<bmo ver=\"5\"><TGameLogic"), std::string("not a save")}) {
        data.write("saveAnna.bmo", damaged);
        menuState = menuscreen::main;
        press(at::playButton.x, at::playButton.y);
        EXPECT_EQ(menu.menuResponse, -1) << "the damaged save is not played";
        EXPECT_EQ(menuState, menuscreen::difficulty);
        EXPECT_EQ(menu.saveProblem, "The saved game cannot be read.");
        // The damaged file is moved aside rather than played or overwritten.
        EXPECT_EQ(platform::fileType(data / "saveAnna.bmo"), platform::FileType::None);
    }
    std::string kept;
    // The first goes to .damaged. That name is then taken, so the second goes to .damaged2.
    ASSERT_TRUE(platform::readWholeFile(data / "saveAnna.bmo.damaged", kept));
    EXPECT_EQ(kept, "<bmo ver=\"5\"><TGameLogic");
    ASSERT_TRUE(platform::readWholeFile(data / "saveAnna.bmo.damaged2", kept));
    EXPECT_EQ(kept, "not a save");
    // After the damaged saves, a new game starts just as it does with no save.
    press(at::normal.x, at::normal.y);
    press(at::start.x, at::start.y);
    EXPECT_EQ(menu.menuResponse, 1) << "a new game can start";
}

// A save the game must not replace (a newer version's, or a damaged one that
// cannot be moved aside) is not played and no new game is offered over it: the
// main screen says why and the file stays as it was.
TEST_F(MenuScreens, ASaveThatMustStayIsNeitherPlayedNorReplaced) {
    // player names the profile and so the save file, text is the save's content, and problem is
    // the message expected.
    struct Case {
        const char* name;
        std::string player;
        std::string text;
        std::string problem;
    };
    TGameLogic record;
    record.createNewGame();
    ASSERT_TRUE(writeSaveFile(data / "saveAnna.bmo", record));
    std::string newer;
    ASSERT_TRUE(platform::readWholeFile(data / "saveAnna.bmo", newer));
    // ver="5" is 7 characters, replaced by ver="9", a version newer than the one writeSaveFile
    // writes.
    newer.replace(newer.find("ver=\"5\""), 7, "ver=\"9\"");
    // A name so long that the kept file's name, ".damaged" longer, cannot exist.
    const std::string longName(240, 'L');
    const Case cases[] = {
        {"newer version", "Anna", newer, "This saved game comes from a newer version of Hollowmere."},
        {"cannot be moved aside", longName, "not a save", "The saved game cannot be read."},
    };
    // Each case writes its save, makes its player current directly and presses Play from the main
    // window.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.write("save" + c.player + ".bmo", c.text);
        currentProfile->playerName = c.player;
        menuState = menuscreen::main;
        press(at::playButton.x, at::playButton.y);
        EXPECT_EQ(menu.menuResponse, -1) << "not played";
        EXPECT_EQ(menuState, menuscreen::main) << "no new game over it";
        EXPECT_EQ(menu.saveProblem, c.problem);
        // Besides the problem, saveProblemNext must also hold a line for the main window to show.
        EXPECT_FALSE(menu.saveProblemNext.empty());
        std::string after;
        ASSERT_TRUE(platform::readWholeFile(data / ("save" + c.player + ".bmo"), after));
        // The save must be byte for byte as it was written, with no .damaged copy beside it.
        EXPECT_EQ(after, c.text);
        EXPECT_EQ(platform::fileType(data / ("save" + c.player + ".bmo.damaged")), platform::FileType::None);
    }
}

TEST_F(MenuScreens, OptionsSetVolumesByDraggingAndAreSavedOnOk) {
    settings->audioVolumeMusic = 8;
    settings->audioVolumeEffects = 6;
    press(at::optionsButton.x, at::optionsButton.y);
    ASSERT_EQ(menuState, menuscreen::options);

    // Dragged along the music bar to its right end.
    backend->setMouse(520, 290);
    backend->setMouseButton(1, true);
    frames(1);
    EXPECT_EQ(settings->audioVolumeMusic, 0);
    // Moving to x 740 while the button is held sets 10, so the volume follows the drag.
    backend->setMouse(740, 290);
    frames(1);
    EXPECT_EQ(settings->audioVolumeMusic, 10) << "the far right gives 10, as in the in-game menu";
    backend->setMouseButton(1, false);
    // The release and twelve frames let the delayed button action finish before the next press.
    frames(12);
    // A press at x 600 on the effects bar gives 4.
    press(600, 370);
    EXPECT_EQ(settings->audioVolumeEffects, 4);

    // OK writes the settings file, whose CRLF lines carry the new volumes 10 and 4.
    press(at::ok.x, at::ok.y);
    EXPECT_EQ(menuState, menuscreen::main);
    std::string saved;
    ASSERT_TRUE(platform::readWholeFile(settings->settingsFile(), saved));
    EXPECT_EQ(saved, "0\r\n10\r\n4\r\nlayout wide\r\n");
}

TEST_F(MenuScreens, FullScreenToggleFallsBackTo1024AndBack) {
    // The only full-screen mode is 1024×768, narrower than the 1280 layout.
    backend->setFullscreenModes({{1024, 768}});
    fullscreenForThisRun = 0;
    press(at::optionsButton.x, at::optionsButton.y);
    press(at::fullScreen.x, at::fullScreen.y);
    EXPECT_EQ(settings->videoFullscreen, 1);
    EXPECT_EQ(fullscreenForThisRun, -1) << "the player's choice wins over the command line";
    EXPECT_EQ(platform::graphicsWidth(), 1024);
    // The 1280 layout is centred on 1024, so screen x is layout x minus (1280 - 1024) / 2 = 128.
    EXPECT_EQ(screenOffsetX, 128);
    // The box is now at x 522..735 of the layout: 394..607 on the screen.
    press(at::fullScreen.x - 128, at::fullScreen.y);
    // Leaving full screen restores the 1280 width and drops the offset.
    EXPECT_EQ(settings->videoFullscreen, 0);
    EXPECT_EQ(platform::graphicsWidth(), 1280);
    EXPECT_EQ(screenOffsetX, 0);
}

TEST_F(MenuScreens, FullScreenToggleOnAWideDesktopShowsTheWholeLayoutAndBack) {
    backend->setFullscreenModes({{1024, 768}});
    // With a 1920×1080 desktop, full screen scales the whole 1280 layout onto the desktop and
    // keeps a width of 1280.
    backend->setDesktopSize(1920, 1080);
    fullscreenForThisRun = 0;
    press(at::optionsButton.x, at::optionsButton.y);
    press(at::fullScreen.x, at::fullScreen.y);
    EXPECT_EQ(settings->videoFullscreen, 1);
    EXPECT_TRUE(backend->scaledToDesktop());
    EXPECT_EQ(platform::graphicsWidth(), 1280);
    EXPECT_EQ(screenOffsetX, 0);
    // The box stays where it was drawn.
    press(at::fullScreen.x, at::fullScreen.y);
    EXPECT_EQ(settings->videoFullscreen, 0);
    EXPECT_FALSE(backend->scaledToDesktop());
    EXPECT_EQ(platform::graphicsWidth(), 1280);
}

TEST_F(MenuScreens, CreditsAndQuitQuestionAndTheWindowsClose) {
    press(at::creditsButton.x, at::creditsButton.y);
    EXPECT_EQ(menuState, menuscreen::credits);
    press(at::ok.x, at::ok.y);
    EXPECT_EQ(menuState, menuscreen::main);
    // Quit asks first, and No returns to the main window without quitting.
    press(at::quitButton.x, at::quitButton.y);
    EXPECT_EQ(menuState, menuscreen::quit);
    press(at::no.x, at::no.y);
    EXPECT_EQ(menuState, menuscreen::main);
    EXPECT_FALSE(quitRequested);

    // A window close request, delivered by the frame's flip, opens the same question rather than
    // quitting at once.
    backend->requestClose();
    frames(1);
    EXPECT_EQ(menuState, menuscreen::quit) << "closing the window asks first";
    // Only Yes on the question sets quitRequested.
    press(at::yes.x, at::yes.y);
    EXPECT_TRUE(quitRequested);
}

TEST_F(MenuScreens, APressReleasedOffItsButtonStillActs) {
    // The button is held for three frames on Credits, then the pointer moves far away before the
    // release.
    backend->setMouse(at::creditsButton.x, at::creditsButton.y);
    backend->setMouseButton(1, true);
    frames(3);
    backend->setMouse(1000, 100);
    frames(1);
    backend->setMouseButton(1, false);
    // Nothing has happened yet at the release, because the button acts 100 ms after the last frame
    // it was held.
    EXPECT_EQ(menuState, menuscreen::main);
    frames(12);
    // The pressed button is the one that acts, wherever the pointer is at the release.
    EXPECT_EQ(menuState, menuscreen::credits);
}

TEST_F(MenuScreens, PortraitsShowFiveSecondsAndFadeOutAndIn) {
    EXPECT_EQ(menu.currentBioId, 0);
    // 500 frames are 5000 ms, and the first portrait is still shown, with direction -1.
    frames(500);
    EXPECT_EQ(menu.bioFadeDirection, -1);
    frames(10);
    EXPECT_EQ(menu.bioFadeDirection, 0) << "fading out after five seconds";
    // A step every 50 ms is one every 60 ms with frames of 10 ms: 40 steps.
    frames(250);
    // Once the fade out ends, the next portrait, 1, fades in.
    EXPECT_EQ(menu.currentBioId, 1);
    EXPECT_EQ(menu.bioFadeDirection, 1);
    frames(250);
    // After another 250 frames it is fully in, with value 1.0, and is shown again.
    EXPECT_EQ(menu.bioFadeDirection, -1);
    EXPECT_EQ(menu.bioFadeValue, 1.0f);
}

}  // namespace
