#pragma once
// Something on the screen that a press acts on now, as the game lists it once a
// frame for the gamepad: its pointer settles on these, steps between them and
// finds the inventory, the hint crystal, the menu and the way back by their role.

namespace platform {

struct PointerTarget {
    enum class Role {
        Thing,          // anything a press acts on
        InventorySlot,  // a bar slot holding an object, listed left to right
        InventoryBack,  // the arrow that shows earlier objects
        InventoryOn,    // the arrow that shows later objects
        Hint,           // the hint crystal
        Menu,           // what opens (or closes) the in-game menu
        Back,           // the way back or out of the screen shown
    };
    // Screen coordinates (the layout shifted by the screen's offset).
    int x = 0, y = 0, w = 0, h = 0;
    Role role = Role::Thing;

    int centreX() const { return x + w / 2; }
    int centreY() const { return y + h / 2; }
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool operator==(const PointerTarget&) const = default;
};

}  // namespace platform
