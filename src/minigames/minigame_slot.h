#pragma once
// A place for a tile in the rune puzzles: the top-left corner of its picture and
// of its hit area.

class TSlot {
public:
    int posX = 0;
    int posY = 0;
};
