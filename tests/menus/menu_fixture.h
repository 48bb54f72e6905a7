#pragma once
// A menu on a headless screen with a fresh data folder: no pictures are needed
// to press its buttons. Frames run its update and input as the frame loop does.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "core/game_wide.h"
#include "core/profile.h"
#include "core/settings.h"
#include "menus/menu.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "support/temp_folder.h"

class MenuTest : public testing::Test {
protected:
    void SetUp() override {
        resetGameWide();
        backend = std::make_shared<platform::HeadlessBackend>();
        backend->setTime(1000);
        platform::installBackend(backend);
        settings = std::make_shared<TSettings>();
        settings->saveDataFolder = data.path().string();
        currentProfile = std::make_shared<TProfile>();
        gameLogic = std::make_shared<TGameLogic>();
        gameState = 1;
        platform::captureConsole(true, false);
    }
    void TearDown() override {
        platform::captureConsole(false);
        resetGameWide();
    }

    void profiles(const std::string& text) { data.write("profiles.txt", text); }
    std::string profileFile() const {
        std::string text;
        platform::readWholeFile(data / "profiles.txt", text);
        return text;
    }

    void startMenu() {
        menu.init();
        gameState = 1;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            menu.update(static_cast<float>(platform::millisecs()));
            menu.checkInput();
            platform::flip();  // input events reach the game at the end of a frame
            backend->advanceTime(10);
        }
    }

    // Pressed for one frame at a layout point, released, and time for the
    // button to act (it acts 100 ms after the last frame it was held).
    void press(int x, int y) {
        backend->setMouse(x, y);
        backend->setMouseButton(1, true);
        frames(1);
        backend->setMouseButton(1, false);
        frames(12);
    }

    void type(const std::string& text) {
        for (const char c : text) {
            backend->typeChar(c);
            frames(1);
        }
    }

    void key(int code) {
        backend->pressKey(code);
        frames(1);
        backend->releaseKey(code);
        frames(1);
    }

    bool printed(const std::string& line) const {
        for (const std::string& printedLine : platform::capturedConsole())
            if (printedLine == line) return true;
        return false;
    }

    // The menu's two fonts from a font of the system (the game's own lies in
    // its data pack), so that drawn texts have their real widths.
    void useFonts(const char* file = "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf") {
        std::ifstream in(file, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        menu.fontProfilesList = platform::openFont(bytes, file, 32, platform::FONT_BOLD);
        menu.fontNewProfile = platform::openFont(bytes, file, 48, platform::FONT_BOLD);
        ASSERT_TRUE(menu.fontProfilesList && menu.fontNewProfile) << file;
    }

    // The texts of one drawn frame of the menu.
    std::vector<platform::DrawCall> drawnTexts() {
        backend->cls();
        menu.draw();
        std::vector<platform::DrawCall> texts;
        for (const platform::DrawCall& call : backend->currentFrame())
            if (call.kind == platform::DrawCall::Kind::Text) texts.push_back(call);
        return texts;
    }

    std::vector<std::string> rowNames() const {
        std::vector<std::string> names;
        for (const TMenuProfile& row : menu.menuProfile)
            if (row.isUsed) names.push_back(row.name);
        return names;
    }

    TempFolder data;
    std::shared_ptr<platform::HeadlessBackend> backend;
    TMenu menu;
};

// Points of the layout on the buttons and rows.
namespace at {
struct P {
    int x, y;
};
constexpr P profilesButton{300, 300}, playButton{300, 400}, optionsButton{300, 470}, creditsButton{300, 550},
    quitButton{300, 660};
constexpr P ok{640, 575}, newButton{530, 480}, deleteButton{700, 480};
constexpr P normal{600, 320}, hard{600, 440}, start{640, 575};
constexpr P yes{540, 300}, no{730, 300}, nameOk{640, 325};
constexpr P fullScreen{600, 450};
inline P row(int i) { return {600, 229 + 41 * i + 20}; }
}  // namespace at
