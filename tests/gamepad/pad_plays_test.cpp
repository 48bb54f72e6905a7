// A gamepad plays the real game in its SDL window (offscreen, no sound card):
// plugged in after start, it names a profile on the letters of the name entry,
// starts a new game, reads through the intro, the tutorial boxes and the
// opening dialogue, opens and leaves the in-game menu, presses the hint crystal
// and steers to the ring lock on the front gate, entering the gate puzzle; then
// it is unplugged. SDL's virtual joystick is the pad: its stick and buttons
// reach the game through SDL's game controller events. The run is recorded, and
// the recording, played by the game binary headless without any pad, ends in
// the same state.
//
// With HM_PAD_SCREENSHOTS=DIR it also saves two pictures of the window into DIR
// (the pad's pointer on the name entry's letters, and settled on the way to the
// road), as the contact sheet saves its pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "core/game_wide.h"
#include "core/profile.h"
#include "game/app.h"
#include "game/command_line.h"
#include "game/data_folder.h"
#include "game/game.h"
#include "gui/gui.h"
#include "menus/letter_row.h"
#include "menus/menu.h"
#include "pad_script.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "progress/game_logic.h"
#include "support/temp_folder.h"
#include "support/virtual_pad.h"

namespace {

using platform::PointerTarget;

// The settings every recording is played with: a window, music 8, effects 6.
void freshPlayerFolder(const TempFolder& home) {
    home.write("TalvoGames/Hollowmere/settings.txt", "0\r\n8\r\n6\r\n");
}

std::map<std::string, std::string> reportLines(const std::string& text) {
    std::map<std::string, std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        const size_t space = line.find(' ');
        lines[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return lines;
}

// The smallest thing the game lists for the pad at a screen point.
std::optional<PointerTarget> targetAt(int x, int y) {
    std::optional<PointerTarget> found;
    for (const PointerTarget& t : platform::pointerTargets())
        if (t.contains(x, y) && (!found || t.w * t.h < found->w * found->h)) found = t;
    return found;
}

bool pointerOn(const PointerTarget& t) { return platform::mouseX() == t.centreX() && platform::mouseY() == t.centreY(); }

// The pad's steps, as a player's thumbs would do them.
class Thumbs {
public:
    explicit Thumbs(std::unique_ptr<VirtualPad>& pad) : pad_(pad) {}

    // Tilts the stick towards the middle of the thing at (x, y), less as it
    // comes near, and lets go close by: the pointer settles on it.
    PadScript::Step steerTo(int x, int y) {
        auto letGo = std::make_shared<std::optional<PointerTarget>>();
        return [this, x, y, letGo] {
            if (*letGo) {
                if (!pointerOn(**letGo)) ++missedSnaps;
                return true;
            }
            const std::optional<PointerTarget> goal = targetAt(x, y);
            if (!goal) return false;
            const float dx = static_cast<float>(goal->centreX() - platform::mouseX());
            const float dy = static_cast<float>(goal->centreY() - platform::mouseY());
            const float distance = std::hypot(dx, dy);
            if (distance <= 16) {
                pad_->stick(0, 0);
                *letGo = goal;
                return false;
            }
            const float tilt = std::min(1.0f, 0.4f + distance / 300.0f);
            pad_->stick(dx / distance * tilt, dy / distance * tilt);
            return false;
        };
    }

    // Down for a frame, then up.
    PadScript::Step tap(SDL_GameControllerButton button) {
        auto frame = std::make_shared<int>(0);
        return [this, button, frame] {
            pad_->button(button, (*frame)++ == 0);
            return *frame == 2;
        };
    }

    // Taps every few frames until `done` holds.
    PadScript::Step tapUntil(SDL_GameControllerButton button, std::function<bool()> done) {
        auto frame = std::make_shared<int>(0);
        return [this, button, done, frame] {
            const int phase = (*frame)++ % 4;
            if (phase == 0 && done()) return true;
            if (phase < 2) pad_->button(button, phase == 0);
            return false;
        };
    }

    int missedSnaps = 0;

private:
    std::unique_ptr<VirtualPad>& pad_;
};

PadScript::Step until(std::function<bool()> condition) { return condition; }

// The middle of a letter of the name entry, on the screen.
std::pair<int, int> letter(char c) {
    for (const letterrow::Key& key : letterrow::keys())
        if (key.letter == c) return {key.x + key.w / 2 - screenOffsetX, key.y + key.h / 2};
    return {0, 0};
}

TEST(GamepadPlays, FromTheMenuIntoTheGatePuzzleAndTheRecordingReplaysWithoutAPad) {
    TempFolder home, replayHome;
    freshPlayerFolder(home);
    freshPlayerFolder(replayHome);
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    VirtualPad::allowBackgroundEvents();
    const std::filesystem::path before = std::filesystem::current_path();
    ASSERT_TRUE(enterDataFolder(HM_DATA_DIR) && checkDataFolder());
    platform::installBackend(platform::makeSdlBackend());
    platform::captureConsole(true, false);

    std::unique_ptr<VirtualPad> pad;
    Thumbs thumbs(pad);
    // The picture asked for is saved as the frame about to be shown is drawn.
    const char* pictures = std::getenv("HM_PAD_SCREENSHOTS");
    std::string pictureDue;
    auto picture = [&](const std::string& name) {
        if (pictures) pictureDue = std::string(pictures) + "/" + name;
        return true;
    };
    auto savePicture = [&] {
        if (pictureDue.empty()) return;
        std::string problem;
        if (!platform::saveScreenshot(pictureDue, problem)) ADD_FAILURE() << problem;
        pictureDue.clear();
    };
    const SDL_GameControllerButton A = SDL_CONTROLLER_BUTTON_A;
    PadScript script;
    script.add("plug the pad in", [&] {
        pad = std::make_unique<VirtualPad>();
        return true;
    });
    script.add("the logos end in the name entry",
               until([] { return gameState == 1 && menuState == menuscreen::newProfile; }), 1200);
    script.add("to the letter A", thumbs.steerTo(letter('A').first, letter('A').second));
    script.add("press it", thumbs.tap(A));
    script.add("the name is A", until([] { return gameApp->myMenu->tempPlayerName == "A"; }));
    script.add("the D-pad steps to B", thumbs.tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
    script.add("the pointer is on B", until([] {
                   const auto b = targetAt(letter('B').first, letter('B').second);
                   return b && pointerOn(*b);
               }), 5);
    script.add("a picture of it", [&] { return picture("gamepad-letter-row.png"); });
    script.add("press it", thumbs.tap(A));
    script.add("the name is Ab", until([] { return gameApp->myMenu->tempPlayerName == "Ab"; }));
    script.add("to OK", thumbs.steerTo(640, 325));
    script.add("press it", thumbs.tap(A));
    script.add("the main window", until([] { return menuState == menuscreen::main; }));
    script.add("to Play", thumbs.steerTo(300, 400));
    script.add("press it", thumbs.tap(A));
    script.add("the difficulty", until([] { return menuState == menuscreen::difficulty; }));
    script.add("to normal", thumbs.steerTo(600, 320));
    script.add("press it", thumbs.tap(A));
    script.add("to Start", thumbs.steerTo(640, 575));
    script.add("press it", thumbs.tap(A));
    script.add("the intro", until([] { return gameState == 3; }));
    script.add("read through the intro", thumbs.tapUntil(A, [] { return gameState == 2; }));
    script.add("the tutorial boxes and the opening dialogue",
               thumbs.tapUntil(A, [] { return guiMode == 0 && fadeState == 0; }));
    script.add("Start", thumbs.tap(SDL_CONTROLLER_BUTTON_START));
    script.add("the in-game menu", until([] { return guiMode == 6; }), 10);
    script.add("B", thumbs.tap(SDL_CONTROLLER_BUTTON_B));
    script.add("back in play", until([] { return guiMode == 0; }), 10);
    script.add("Y", thumbs.tap(SDL_CONTROLLER_BUTTON_Y));
    script.add("the pointer on the hint crystal", until([] {
                   const TRect& crystal = gameApp->myGui->rectCrystal;
                   return insideStrict(crystal, platform::mouseX(), platform::mouseY());
               }), 5);
    script.add("the hint's picture, if it shows, put away",
               thumbs.tapUntil(A, [] { return gameApp->myGui->isHintSpoofPlaying == 0; }));
    script.add("to the way to the road, let go there", thumbs.steerTo(755, 565));
    script.add("a picture of it", [&] { return picture("gamepad-pointer.png"); });
    script.add("to the ring lock on the gate post", thumbs.steerTo(792, 395));
    script.add("press it", thumbs.tap(A));
    script.add("in the gate puzzle", until([] {
                   return gameLogic->currentSceneType == 1 && gameLogic->currentSceneID == 2 && fadeState == 0;
               }));
    script.add("unplug the pad", [&] {
        pad->unplug();
        return true;
    });
    auto settled = std::make_shared<int>(0);
    script.add("a frame for the pad to go", [settled] { return ++*settled > 2; });

    CommandLine options;
    options.recordPath = home.file("pad.rec");
    options.dumpPath = home.file("pad-report.txt");
    options.fullscreen = 0;
    const int status = runGame(options, [&] { return script.beforeFrame(); }, savePicture);
    const std::vector<std::string> console = platform::capturedConsole();
    platform::captureConsole(false);
    platform::installBackend(std::make_shared<platform::HeadlessBackend>());
    pad.reset();
    std::filesystem::current_path(before);

    ASSERT_EQ(status, 0);
    ASSERT_TRUE(script.finished()) << script.failure() << "\nafter:\n" << script.done();
    EXPECT_EQ(thumbs.missedSnaps, 0) << "every let-go pointer settled on the thing steered to";
    auto said = [&](const std::string& line) { return std::count(console.begin(), console.end(), line) == 1; };
    EXPECT_TRUE(said(std::string("gamepad connected: ") + VirtualPad::name));
    EXPECT_TRUE(said(std::string("gamepad disconnected: ") + VirtualPad::name));
    EXPECT_EQ(home.read("TalvoGames/Hollowmere/profiles.txt"), "Ab\r\n");

    const auto padRun = reportLines(home.read("pad-report.txt"));
    EXPECT_EQ(padRun.at("currentSceneType"), "1");
    EXPECT_EQ(padRun.at("currentSceneID"), "2");
    EXPECT_EQ(padRun.at("puzzlesEntered"), "2");

    // The recording, played by the game without a pad, ends where the pad left it.
    const std::string replay = std::string("XDG_DATA_HOME='") + replayHome.path().string() + "' '" + HM_GAME +
                               "' --data '" + HM_DATA_DIR + "' --headless --replay '" + options.recordPath +
                               "' --dump '" + replayHome.file("report.txt") + "' >'" + replayHome.file("out.txt") +
                               "' 2>&1";
    ASSERT_EQ(std::system(replay.c_str()), 0) << replayHome.read("out.txt");
    const auto replayed = reportLines(replayHome.read("report.txt"));
    EXPECT_EQ(replayed, padRun);
    EXPECT_EQ(replayHome.read("TalvoGames/Hollowmere/profiles.txt"), "Ab\r\n");
}

}  // namespace
