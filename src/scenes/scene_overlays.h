#pragma once
// The pictures that show what the player has already changed in a scene, chosen
// by the progress flags. Each row: scene, condition, pictures (drawn left to
// right). Within a scene the rows are drawn top to bottom.

#include <initializer_list>
#include <string>
#include <vector>

namespace sceneoverlays {

// A test on the progress record.
struct Condition {
    enum class Kind { Always, FlagsEqual, FlagsNotZero, QuestObjectAlive };
    Kind kind = Kind::Always;
    std::vector<int> flags;  // FlagsEqual: every flag equals value; FlagsNotZero: none is 0
    int value = 0;
    int questObject = -1;

    bool holds() const;
};

// One picture of "graphics/levels/additional/" at a layout position.
struct OverlayPicture {
    std::string file;
    int x = 0;
    int y = 0;
    int frame = 0;
    int frameFlag = -1;  // when >= 0 the cell shown is the value of this flag

    int frameToShow() const;
};

// Something drawn by the scene itself at the place of a row.
enum class OverlayEffect { None, Explosion, Sparks };

struct OverlayRow {
    int scene = 0;
    Condition when;
    std::vector<OverlayPicture> pictures;
    OverlayEffect effect = OverlayEffect::None;
};

// Rows under the scene's animations, and rows above them.
const std::vector<OverlayRow>& additionalRows();
const std::vector<OverlayRow>& additionalLastRows();

// The overlay pictures that are strips of equal cells rather than one picture.
struct OverlayStrip {
    const char* file;
    int cellWidth, cellHeight, count;
};
const OverlayStrip* overlayStrip(const std::string& file);

// The distinct pictures named by a scene's rows, in the order first named.
std::vector<std::string> overlayPicturesOf(int scene);

// "bricks_376_430.png" -> (376, 430); "fragment_1_697x382.png" -> (697, 382).
// False when the name carries no position.
bool positionFromName(const std::string& file, int& x, int& y);

}  // namespace sceneoverlays
