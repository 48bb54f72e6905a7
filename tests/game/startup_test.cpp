// Start-up and the frame loop on the headless backend: the screen rule, a missing
// archive, the way from the logos to a game and back, and the music's focus pause.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/app.h"
#include "game/data_folder.h"
#include "game/game.h"
#include "game/start_failure.h"
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/settings.h"
#include "menus/menu.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "support/temp_folder.h"
#include "support/wav.h"

namespace {

const char* kFont = "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf";

class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        resetGameWide();
        backend = std::make_shared<platform::HeadlessBackend>();
        backend->setTime(100000);
        platform::installBackend(backend);
        setenv("XDG_DATA_HOME", home.path().c_str(), 1);
        platform::captureConsole(true);
    }
    void TearDown() override {
        platform::captureConsole(false);
        resetGameWide();
    }

    // A data folder holding just the font, as the menu needs.
    // The smallest pack that starts: the menu's font, and the pictures the menu
    // cannot be shown without (its background and its five buttons) unless asked.
    void makeDataFolder(bool withMenu = true) {
        data.write("graphics/Melbourne_reg.otf", readFile(kFont));
        if (withMenu)
            for (const char* name : {"mainmenu.jpg", "0.png", "1.png", "2.png", "3.png", "4.png"})
                data.write(std::string("graphics/menu/") + name, pictureBytes());
        ASSERT_TRUE(data.run("zip -q -r graphics.zip graphics"));
        data.enter();
        ASSERT_TRUE(checkDataFolder());
    }

    void writeSettings(const std::string& text) {
        home.write("TalvoGames/Hollowmere/settings.txt", text);
    }

    static std::string readFile(const char* path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    void frames(int count, int msEach = 10) {
        for (int i = 0; i < count; ++i) {
            runFrame();
            backend->advanceTime(msEach);
        }
    }

    // A small picture file (PNG bytes; pictures are known by their contents).
    std::string pictureBytes() {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 40, 40, 255));
        IMG_SavePNG(surface, (home / "scratch.png").c_str());
        SDL_FreeSurface(surface);
        return home.read("scratch.png");
    }

    // The pictures and fonts loaded since recording began, sounds left out.
    static std::vector<std::string> picturesAndFontsLoaded() {
        std::vector<std::string> urls;
        for (const platform::LoadRecord& load : platform::loadRecords())
            if (load.url.rfind("sounds\\", 0) != 0) urls.push_back(load.url);
        return urls;
    }

    // The first frame waits for the first logo alone; the rest of the menu
    // loads after it, in the order of a load of everything at once, and is all
    // there when the menu first shows, however few frames the logos took.
    void checkMenuLoadsBehindTheLogos(int frameMs) {
        writeSettings("0\r\n8\r\n6\r\n");
        data.write("logo.jpg", pictureBytes());
        data.write("talvologo.jpg", pictureBytes());
        makeDataFolder();
        platform::recordLoads(true);
        TMenu atOnce;
        atOnce.loadGraphics();
        const std::vector<std::string> everything = picturesAndFontsLoaded();
        ASSERT_GT(everything.size(), 50u);
        EXPECT_EQ(everything.front(), "logo.jpg");

        platform::recordLoads(true);
        ASSERT_TRUE(startGame());
        EXPECT_EQ(picturesAndFontsLoaded(), std::vector<std::string>{"logo.jpg"});
        frames(1, frameMs);
        EXPECT_EQ(picturesAndFontsLoaded(), std::vector<std::string>{"logo.jpg"}) << "the first frame loads nothing";
        const TMenu& menu = *gameApp->myMenu;
        for (int frame = 0; gameState == 0 && frame < 1000; ++frame) {
            if (menu.logoStatus == 1) {
                ASSERT_TRUE(menu.imageLogoTalvo) << "the second logo is there for its turn";
            }
            frames(1, frameMs);
        }
        ASSERT_EQ(gameState, 1);
        EXPECT_EQ(picturesAndFontsLoaded(), everything);
        ASSERT_TRUE(menu.fontProfilesList);
        EXPECT_EQ(platform::currentImageFont(), menu.fontProfilesList);
        platform::recordLoads(false);
    }

    void click(int x, int y) {
        backend->setMouse(x, y);
        backend->setMouseButton(1, true);
        frames(1);
        backend->setMouseButton(1, false);
    }

    TempFolder home, data;
    std::shared_ptr<platform::HeadlessBackend> backend;
};

TEST_F(StartupTest, WithoutArchiveSaysWhereItLooked) {
    data.enter();
    EXPECT_FALSE(checkDataFolder());
    ASSERT_EQ(platform::capturedConsole().size(), 1u);
    const std::string& line = platform::capturedConsole()[0];
    EXPECT_NE(line.find("graphics.zip"), std::string::npos);
    EXPECT_NE(line.find(std::filesystem::current_path().string()), std::string::npos);
}

struct ScreenCase {
    const char* settingsText;
    bool offers1280;
    int width, depth, offset;
    platform::ScreenSize desktop{1024, 768};
    std::optional<platform::Layout> layoutForRun;  // --layout
    bool scaledToDesktop = false;
};

class ScreenRuleTest : public StartupTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenRuleTest, OpensByTheFullScreenRule) {
    const ScreenCase c = GetParam();
    writeSettings(c.settingsText);
    if (!c.offers1280) backend->setFullscreenModes({{1024, 768}, {800, 600}});
    backend->setDesktopSize(c.desktop.width, c.desktop.height);
    layoutForThisRun = c.layoutForRun;
    makeDataFolder();
    ASSERT_TRUE(startGame());
    EXPECT_EQ(backend->graphicsWidth(), c.width);
    EXPECT_EQ(backend->graphicsHeight(), 768);
    EXPECT_EQ(backend->openDepth(), c.depth);
    EXPECT_EQ(screenOffsetX, c.offset);
    EXPECT_EQ(backend->scaledToDesktop(), c.scaledToDesktop);
    EXPECT_EQ(backend->title(), "Hollowmere");
}

const char* const kFull = "1\r\n8\r\n6\r\n";
const char* const kFullNarrow = "1\r\n8\r\n6\r\nlayout narrow\r\n";
const char* const kWindowNarrow = "0\r\n8\r\n6\r\nlayout narrow\r\n";
constexpr platform::Layout kWide = platform::Layout::Wide, kNarrow = platform::Layout::Narrow;

INSTANTIATE_TEST_SUITE_P(Modes, ScreenRuleTest,
                         testing::Values(ScreenCase{"1\r\n8\r\n6\r\n", true, 1280, 32, 0},
                                         ScreenCase{"1\r\n8\r\n6\r\n", false, 1024, 32, 128},
                                         ScreenCase{"0\r\n8\r\n6\r\n", false, 1280, 0, 0}));

// A desktop wider than 4:3 shows the whole layout scaled to it, whatever modes
// the display offers, unless the player keeps the narrow one; 4:3 and narrower
// desktops, and windows, keep the rule above.
INSTANTIATE_TEST_SUITE_P(
    Desktops, ScreenRuleTest,
    testing::Values(ScreenCase{kFull, false, 1280, 32, 0, {1920, 1080}, {}, true},
                    ScreenCase{kFull, true, 1280, 32, 0, {1920, 1080}, {}, true},
                    ScreenCase{kFull, false, 1280, 32, 0, {1280, 800}, {}, true},
                    ScreenCase{kFull, false, 1280, 32, 0, {3440, 1440}, {}, true},
                    ScreenCase{kFullNarrow, true, 1024, 32, 128, {1920, 1080}, {}, true},
                    ScreenCase{kFullNarrow, false, 1024, 32, 128, {1366, 768}, {}, true},
                    ScreenCase{kFull, false, 1024, 32, 128, {1920, 1080}, kNarrow, true},
                    ScreenCase{kFullNarrow, false, 1280, 32, 0, {2560, 1440}, kWide, true},
                    ScreenCase{kFullNarrow, true, 1280, 32, 0, {1024, 768}, {}, false},
                    ScreenCase{kFull, false, 1024, 32, 128, {1280, 1024}, {}, false},
                    ScreenCase{kFull, false, 1024, 32, 128, {1600, 1200}, kWide, false},
                    ScreenCase{kFull, false, 1024, 32, 128, {0, 0}, {}, false},  // no desktop known
                    ScreenCase{kWindowNarrow, false, 1280, 0, 0, {1920, 1080}, {}, false},
                    ScreenCase{"0\r\n8\r\n6\r\n", true, 1280, 0, 0, {1920, 1080}, kNarrow, false}));

TEST_F(StartupTest, FallbackScreenShiftsDrawingAndClicksAlike) {
    writeSettings("1\r\n8\r\n6\r\n");
    home.write("TalvoGames/Hollowmere/profiles.txt", "Anna\r\n");
    backend->setFullscreenModes({{1024, 768}});
    makeDataFolder();
    ASSERT_TRUE(startGame());
    frames(620);
    ASSERT_EQ(gameState, 1);
    ASSERT_EQ(menuState, 0);
    // The quit button starts at x 150 of the layout, so at 22 on this screen;
    // x 30 lies on it here and x 140 of the layout would not.
    click(30, 650);
    frames(12);
    EXPECT_EQ(menuState, 5) << "the quit question";
    // Its "yes" lies at x 484..610 of the layout: 356..482 on this screen.
    click(360, 300);
    frames(12);
    EXPECT_TRUE(quitRequested);
}

// Without the menu's pictures the game would wait on a black screen for ever:
// once the logos have shown it stops, saying why, as without a pack.
TEST_F(StartupTest, AMenuWithoutItsPicturesStopsTheStart) {
    writeSettings("0\r\n8\r\n6\r\n");
    makeDataFolder(false);
    ASSERT_TRUE(startGame());
    frames(610);
    EXPECT_TRUE(quitRequested);
    EXPECT_EQ(startFailure().rfind("Hollowmere cannot start: the pictures of the menu cannot be read from the picture "
                                   "archive (zip::graphics.zip//graphics/menu/mainmenu.jpg, ",
                                   0),
              0u)
        << startFailure();
}

TEST_F(StartupTest, SixSecondsOfLogosThenTheNameEntry) {
    writeSettings("0\r\n8\r\n6\r\n");
    makeDataFolder();
    ASSERT_TRUE(startGame());
    EXPECT_EQ(gameState, 0);
    frames(600);
    EXPECT_EQ(gameState, 0) << "six seconds of logos";
    frames(10);
    EXPECT_EQ(gameState, 1);
    EXPECT_EQ(menuState, 6) << "without a profile file the player names a profile first";

    // A click on the logos' place does nothing on the name entry but click.
    click(300, 650);
    frames(12);
    EXPECT_EQ(menuState, 6);
    EXPECT_FALSE(quitRequested);
}

TEST_F(StartupTest, TheMenuLoadsBehindTheLogos) { checkMenuLoadsBehindTheLogos(10); }

TEST_F(StartupTest, LogosOfFewSlowFramesStillLeaveTheWholeMenu) {
    // Frames of 1.5 s: the logos are over after seven frames, long before a
    // piece a frame could have loaded the menu.
    checkMenuLoadsBehindTheLogos(1500);
}

TEST_F(StartupTest, FocusLossPausesTheMusicOnceAndReturnResumesIt) {
    writeSettings("0\r\n8\r\n6\r\n");
    data.write("sounds/music0.ogg", silentWav(30000));
    makeDataFolder();
    ASSERT_TRUE(startGame());
    auto music = std::dynamic_pointer_cast<platform::HeadlessChannel>(gameSounds->channelMusic);
    ASSERT_TRUE(music);
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
    EXPECT_TRUE(music->isPlaying());

    backend->setActive(false);
    frames(3);
    EXPECT_EQ(focusPaused, 1);
    EXPECT_TRUE(music->paused());
    backend->setActive(true);
    frames(3);
    EXPECT_EQ(focusPaused, 0);
    EXPECT_TRUE(music->isPlaying());
}

}  // namespace
