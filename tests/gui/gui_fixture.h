#pragma once
// A game in play for the interface: a small picture archive in the working
// folder with the pictures the interface loads, a fresh progress record, sounds
// that can be heard in the headless backend, and an empty scene to click in.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/gui.h"
#include "platform/headless/headless_backend.h"
#include "scenes/scene.h"

namespace guitest {

class GuiTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // One frame of scene input with the left button down at (x, y). The button
    // stays down unless a handler flushed it (see pressStillDown).
    void press(int x, int y);
    // Input with the button up (cursor choice, tooltip).
    void hover(int x, int y);
    // True while the press of the last input is still down (nobody flushed it).
    bool pressStillDown() const { return platform::mouseDown(1); }
    // Draws one frame of the interface and returns its draw record.
    const std::vector<platform::DrawCall>& drawFrame();

    // The first drawn picture whose URL ends with `name`.
    std::optional<platform::DrawCall> picture(const std::string& name) const;
    int countPictures(const std::string& name) const;
    std::optional<platform::DrawCall> text(const std::string& content) const;
    // Whether a sound whose file name ends with `file` was started.
    bool heard(const std::string& file) const;
    bool printed(const std::string& line) const;

    // Gives the player the inventory objects with these ids.
    void take(std::initializer_list<int> ids);
    // A hotspot of the scene; returns its index.
    int addHotspot(int x, int y, int w, int h, int type, int jumpTo = -1, int jumpToMinigame = -1,
                   int navigationIcon = 0, const std::string& text = "null", int logicID = -1);

    std::shared_ptr<platform::HeadlessBackend> backend;
    TGui gui;
    TScene scene;
};

// The name of an inventory picture the archive holds, by object id.
std::string inventoryPictureName(int id);

}  // namespace guitest
