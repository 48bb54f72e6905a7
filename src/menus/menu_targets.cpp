// What a press acts on in the menu's window shown, for a gamepad's pointer: the
// buttons by the hover ranges of the input, the rows and boxes it tests, and the
// letters of the name entry. Each window's way back carries that role.
#include <algorithm>

#include "core/game_wide.h"
#include "menus/letter_row.h"
#include "menus/menu.h"

namespace {

using platform::PointerTarget;
using Role = PointerTarget::Role;

// The pixels strictly inside a layout rectangle, on the screen.
PointerTarget strictly(int left, int top, int right, int bottom, Role role = Role::Thing) {
    return {left - screenOffsetX + 1, top + 1, right - left - 1, bottom - top - 1, role};
}

}  // namespace

std::vector<PointerTarget> TMenu::pointerTargets() const {
    std::vector<PointerTarget> out;
    auto add = [&](int id, Role role = Role::Thing) {
        const TButton& b = button[static_cast<size_t>(id)];
        out.push_back(strictly(b.posX, b.posY, b.posX + b.width, b.posY + b.height, role));
    };
    switch (menuState) {
    case menuscreen::main:
        // The main buttons overlap and the lower one wins: each reaches down to the next.
        for (int id = 0; id <= 4; ++id) {
            const TButton& b = button[static_cast<size_t>(id)];
            const int bottom = id < 4 ? button[static_cast<size_t>(id + 1)].posY + 1 : b.posY + b.height;
            out.push_back(strictly(b.posX, b.posY, b.posX + b.width, bottom));
        }
        break;
    case menuscreen::profiles:
        for (int row = 0; row < static_cast<int>(menuProfile.size()); ++row)
            if (menuProfile[static_cast<size_t>(row)].isUsed == 1)
                out.push_back(strictly(503, 228 + 41 * row - 1, 769, std::min(433, 228 + 41 * (row + 1))));
        add(5, Role::Back);
        add(6);
        add(7);
        break;
    case menuscreen::difficulty:
        out.push_back(strictly(481, 264, 806, 383));
        out.push_back(strictly(481, 382, 806, 501));
        add(8);
        break;
    case menuscreen::options:
        out.push_back(strictly(522, 413, 735, 502));
        add(9, Role::Back);
        break;
    case menuscreen::credits:
        add(10, Role::Back);
        break;
    case menuscreen::quit:
        add(11);
        add(12, Role::Back);
        break;
    case menuscreen::newProfile:
        for (const letterrow::Key& key : letterrow::keys())
            out.push_back(strictly(key.x, key.y, key.x + key.w, key.y + key.h));
        add(13);
        break;
    case menuscreen::deleteProfile:
        add(14);
        add(15, Role::Back);
        break;
    }
    return out;
}
