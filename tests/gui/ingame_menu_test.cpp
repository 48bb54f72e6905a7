// The in-game menu: resume, the two volume sliders (heard at once, kept in the
// settings file), the two questions before leaving, what "yes" saves, and the
// same question when the window is asked to close.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/globals.h"
#include "core/settings.h"
#include "gui_fixture.h"
#include "platform/platform.h"
#include "core/profile.h"
#include "platform/files.h"
#include "progress/game_logic.h"
#include "progress/save_game_file.h"
#include "support/temp_folder.h"

namespace guitest {
namespace {

// Counts the saves and remembers where the saved record puts the player.
class RecordingGlobals : public Globals {
public:
    // Instead of writing a file, this records where the record prepared for saving puts the
    // player, and returns true so the menu carries on as if the save succeeded.
    bool saveGame() override {
        ++saves;
        const TGameLogic saved = recordToSave(*gameLogic);
        savedScene = saved.currentSceneID;
        savedType = saved.currentSceneType;
        return true;
    }
    int saves = 0;
    int savedScene = -1;
    int savedType = -1;
};

class InGameMenuTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        globals = std::make_shared<RecordingGlobals>();
        // The shared Globals instance is replaced, so the menu's save calls reach this recorder.
        globalsInstance = globals;
        // Settings are written into this test's own temp folder, so each test starts with no
        // settings.txt.
        settings->saveDataFolder = home.path().string();
        settings->audioVolumeMusic = 5;
        settings->audioVolumeEffects = 5;
        // The music channel is made real so that its volume can be read back after each slider
        // move.
        gameSounds->channelMusic = platform::playSound(gameSounds->soundClick);
    }
    void inScene(int id, int type) {
        scene.sceneID = id;
        scene.sceneType = type;
        gameLogic->currentSceneID = id;
        gameLogic->currentSceneType = type;
    }
    std::string settingsText() const {
        // The file is read in binary so the \r\n line ends reach the comparison unchanged.
        std::ifstream in(home.file("settings.txt"), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // This only lifts the button without running input, so the next press is seen as a fresh one.
    void release() { backend->setMouseButton(1, false); }

    TempFolder home;
    std::shared_ptr<RecordingGlobals> globals;
};

TEST_F(InGameMenuTest, SlidersReachBothEndsAndAreHeardAtOnce) {
    struct Case {
        int x;
        int music;
    };
    // The bar runs from 541 to 733; the knob takes the nearest of its eleven marks.
    const Case cases[] = {{542, 0}, {550, 0}, {732, 10}, {551, 1}, {637, 5}};
    // Mode 6 is the in-game menu. The music bar is pressed at y 317 and the effects bar at y 400.
    guiMode = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        press(c.x, 317);
        EXPECT_EQ(settings->audioVolumeMusic, c.music);
        EXPECT_FLOAT_EQ(std::static_pointer_cast<platform::HeadlessChannel>(gameSounds->channelMusic)->volume(), static_cast<float>(c.music) / 10.0f);
        EXPECT_TRUE(pressStillDown()) << "holding the button drags the knob";
    }
    press(542, 400);
    EXPECT_EQ(settings->audioVolumeEffects, 0);
    press(732, 400);
    EXPECT_EQ(settings->audioVolumeEffects, 10);
    EXPECT_EQ(settings->audioVolumeMusic, 5) << "the effects bar leaves the music alone";

    drawFrame();
    // Both knobs on the bars: music at 5, effects at the far right.
    std::vector<float> knobs;
    for (const platform::DrawCall& call : backend->lastFrame())
        if (call.name.ends_with("bulina.png")) knobs.push_back(call.x);
    ASSERT_EQ(knobs.size(), 2u);
    // Each mark is 19.1 pixels, so music level 5 puts its knob at 541 + 95.5 = 636.5.
    EXPECT_NEAR(knobs[0], 541 + 19.1 * 5, 0.01);
    EXPECT_NEAR(knobs[1], 541 + 19.1 * 10, 0.01);
}

TEST_F(InGameMenuTest, ResumeKeepsTheVolumesInTheSettingsFile) {
    guiMode = 6;
    // Music goes to 0 and effects to 10 before resume is pressed at (640, 230).
    press(542, 317);
    press(732, 400);
    release();
    EXPECT_FALSE(std::filesystem::exists(home.file("settings.txt"))) << "written only on resume";
    press(640, 230);
    EXPECT_EQ(guiMode, 0);
    EXPECT_TRUE(heard("click.wav"));
    // The file holds four lines in order: fullscreen, music volume, effects volume, then the
    // layout line, each ending in \r\n.
    EXPECT_EQ(settingsText(), std::to_string(settings->videoFullscreen) + "\r\n0\r\n10\r\nlayout wide\r\n");
    // Written whole or not at all: no half-written file or temporary left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(home.path())) ++files;
    EXPECT_EQ(files, 1);

    TSettings reread;
    reread.saveDataFolder = home.path().string();
    reread.loadSettingsFromFile();
    EXPECT_EQ(reread.audioVolumeMusic, 0);
    EXPECT_EQ(reread.audioVolumeEffects, 10);
}

TEST_F(InGameMenuTest, MainMenuAsksTheQuestionOfTheScene) {
    struct Case {
        int sceneType;
        int question;
        const char* box;
    };
    // Adventure and time scenes ask question 8 with the plain quit box. Minigames and
    // hidden-object searches ask question 9 with the minigame box.
    const Case cases[] = {{0, 8, "quit_418_218.png"},
                          {3, 8, "quit_418_218.png"},
                          {2, 9, "quit_minigame_418_218.png"},
                          {1, 9, "quit_minigame_418_218.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneType);
        inScene(7, c.sceneType);
        guiMode = 6;
        // (640, 450) is the main-menu button of the menu, and (700, 450) is the "no" of either
        // question.
        press(640, 450);
        EXPECT_EQ(guiMode, c.question);
        drawFrame();
        ASSERT_TRUE(picture(c.box));
        EXPECT_EQ(picture(c.box)->x, 418);
        // "No" goes back to the menu, not to play.
        press(700, 450);
        EXPECT_EQ(guiMode, 6);
    }
    EXPECT_EQ(globals->saves, 0);
}

TEST_F(InGameMenuTest, YesSavesOnceAndLeavesForTheMainMenu) {
    gameState = 2;
    inScene(11, 0);
    guiMode = 8;
    // (540, 450) is "yes". It moves the game from state 2 to state 1 and shows the pointer again.
    press(540, 450);
    EXPECT_EQ(globals->saves, 1);
    EXPECT_EQ(globals->savedScene, 11);
    EXPECT_EQ(globals->savedType, 0);
    EXPECT_EQ(gameState, 1);
    EXPECT_EQ(menuState, 0);
    EXPECT_TRUE(backend->pointerVisible());
    EXPECT_TRUE(printed("saving..."));
    EXPECT_TRUE(printed("game saved"));
}

TEST_F(InGameMenuTest, LeavingAHiddenObjectSceneSavesTheSceneItWasEnteredFrom) {
    struct Case {
        int previous;
        int savedType;
    };
    // Scene 36 is saved as type 3 and scene 19 as type 0, so the saved type follows the scene the
    // player came from, not the current search.
    for (const Case& c : {Case{36, 3}, Case{19, 0}}) {
        SCOPED_TRACE(c.previous);
        inScene(65, 2);
        gameLogic->previousScene = c.previous;
        guiMode = 9;
        press(540, 450);
        EXPECT_EQ(globals->savedScene, c.previous);
        EXPECT_EQ(globals->savedType, c.savedType);
        // The button is lifted so that the next case's press counts as new.
        release();
    }
}

// Leaving through a real save that fails: the player stays where they were, is
// told why in a box, and the save on disk is the one from before.
TEST_F(InGameMenuTest, AFailedSaveKeepsThePlayerInTheGameAndSaysWhy) {
    struct Case {
        const char* name;
        int sceneType;
        bool readOnlyFolder;  // else the disk is full
        const char* why;
    };
    const Case cases[] = {{"disk full in a scene", 0, false, "the disk is full"},
                          {"disk full in a search", 2, false, "the disk is full"},
                          {"folder not writable", 0, true, "the folder is not writable"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This case is skipped when running as root, since removing write permission would not
        // stop the save.
        if (c.readOnlyFolder && geteuid() == 0) continue;  // root writes anywhere
        TempFolder data;
        settings->saveDataFolder = data.path().string();
        // The recorder is dropped and GetInstance builds the game's real Globals, so this press
        // writes an actual save file.
        globalsInstance.reset();
        Globals::GetInstance();  // the game's own save
        currentProfile = std::make_shared<TProfile>();
        currentProfile->playerName = "Anna";
        const std::string path = saveFilePath("Anna");
        gameState = 2;
        inScene(12, c.sceneType);
        gameLogic->previousScene = 11;
        // A valid save is written first, so the file on disk can be compared after the failed
        // attempt.
        ASSERT_TRUE(writeSaveFile(path, *gameLogic));
        std::string before;
        ASSERT_TRUE(platform::readWholeFile(path, before));
        gameLogic->logicFlag[3] = 7;  // progress made since

        if (c.readOnlyFolder) std::filesystem::permissions(data.path(), std::filesystem::perms::owner_write,
                                                           std::filesystem::perm_options::remove);
        else platform::injectWriteFault(platform::WriteFault::DiskFull);
        platform::captureConsole(true);
        guiMode = c.sceneType == 2 ? 9 : 8;
        press(540, 450);
        // Write permission is restored right after the press, so the retry below can save and the
        // folder can be removed.
        std::filesystem::permissions(data.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);

        EXPECT_EQ(gameState, 2) << "still in the game";
        // Mode 10 is the message box that explains the failure. Its OK button is at (640, 430).
        EXPECT_EQ(guiMode, 10);
        EXPECT_EQ(gameLogic->currentSceneType, c.sceneType) << "the record still says where the player is";
        EXPECT_EQ(gameLogic->logicFlag[3], 7);
        EXPECT_FALSE(printed("game saved"));
        drawFrame();
        EXPECT_TRUE(text(std::string(c.why) + ".")) << "the box says why";
        std::string after;
        ASSERT_TRUE(platform::readWholeFile(path, after));
        EXPECT_EQ(after, before) << "the previous save is kept";

        // OK goes back to play; leaving again, with room on the disk, saves.
        release();
        press(640, 430);
        EXPECT_EQ(guiMode, 0);
        release();
        guiMode = c.sceneType == 2 ? 9 : 8;
        // The retry is expected to succeed, so the injected fault must not outlast the first save.
        press(540, 450);
        EXPECT_EQ(gameState, 1);
        EXPECT_TRUE(printed("game saved"));
        TGameLogic read;
        std::string problem;
        ASSERT_EQ(readSaveFile(path, read, problem), SaveFileState::Read) << problem;
        EXPECT_EQ(read.logicFlag[3], 7);
        release();
    }
}

TEST_F(InGameMenuTest, ClosingTheWindowAsksFirst) {
    for (const auto& [type, question] : {std::pair{0, 8}, std::pair{3, 8}, std::pair{2, 9}}) {
        SCOPED_TRACE(type);
        inScene(4, type);
        guiMode = 0;
        // The close request is handled on the next input pass, which hover runs without pressing
        // anything.
        backend->requestClose();
        hover(600, 300);
        EXPECT_EQ(guiMode, question);
    }
    EXPECT_EQ(globals->saves, 0) << "nothing is saved unless the player says yes";
    EXPECT_EQ(gameState, 0);
}

TEST_F(InGameMenuTest, HighlightsFollowTheMouse) {
    guiMode = 6;
    // The highlight is drawn at y 202, but a press there does not resume, so the mode stays 6.
    hover(640, 202);  // inside the resume highlight, above its press area
    drawFrame();
    EXPECT_TRUE(picture("resume_579_208.png"));
    press(640, 202);
    EXPECT_EQ(guiMode, 6);
    // The held button is flushed so that the hover in mode 8 starts with the button up.
    platform::flushMouse();
    guiMode = 8;
    hover(700, 450);
    drawFrame();
    EXPECT_TRUE(picture("no_675_437.png"));
    EXPECT_FALSE(picture("yes_482_437.png"));
}

}  // namespace
}  // namespace guitest
