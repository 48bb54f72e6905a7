#pragma once
// Small value types shared by the interface, the scenes and the minigames.

#include <string>

struct TRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    void Create(int x, int y, int w, int h) { X = x; Y = y; Width = w; Height = h; }
};

struct TVector2 {
    int X = 0, Y = 0;
};

// A named rectangle: the twelve entries of hiddenObjectList are these.
struct TGuiObject {
    std::string name;
    int posX = 0;
    int posY = 0;
    int isVisible = 0;
    int width = 0;
    int height = 0;
};
