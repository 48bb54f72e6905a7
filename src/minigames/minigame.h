#pragma once
// What every puzzle offers its host (TGame): the common fields, the three
// standard buttons (back, help, reset) and the operations the host calls each
// frame. A puzzle is one subclass in its own file and one row of the table in
// minigame_table.cpp.

#include <string>

#include "platform/image.h"
#include "platform/platform.h"

class TMiniGame {
public:
    platform::ImagePtr imageBackground;  // the full-screen picture
    int isFinished = 0;        // 1 once solved; the host reads it every frame
    int isAbandon = 0;         // set by a press on the back area; the host reads and clears it
    int mouseOverAbandon = 0;  // 1 while the mouse is over the back area
    platform::ImagePtr imageBack;  // the back cursor
    platform::ImagePtr imageHelp;  // the help picture
    int showHelp = 0;          // 1 while the help picture is shown

    virtual ~TMiniGame() = default;

    // Back to the starting position (the reset button).
    virtual void reset() = 0;
    // Once for each new or loaded game, right after the object is made.
    virtual void init() = 0;
    // On every entry; unloadGraphics only after a solved puzzle has been left.
    virtual void loadGraphics() = 0;
    virtual void unloadGraphics();
    // One frame of input at the mouse position; objectInHand is -1 for an empty
    // hand (the types that take no inventory object ignore it).
    virtual void checkInput(int x, int y, int objectInHand) = 0;
    // 1 in the frame in which the held object has been placed (types that take one).
    virtual int checkHand() { return 0; }
    // One frame of logic.
    virtual void update(float time) = 0;
    virtual void render() = 0;
    // The back cursor, drawn over the interface.
    virtual void renderCursor();

protected:
    // The standard buttons, in the 1280 x 768 layout shifted by screenOffsetX.
    static bool inBackArea(int x, int y);
    static bool onHelpButton(int x, int y);
    static bool onResetButton(int x, int y);
    // mouseOverAbandon for this frame.
    void trackBackArea(int x, int y) { mouseOverAbandon = inBackArea(x, y) ? 1 : 0; }
    // The start of a press in a puzzle that waits for one inventory object: with
    // an empty hand the back area leaves; whatever is held is let go, and the
    // awaited object brings puzzle `number` to life (`placed` becomes 1). True
    // when the press goes on into the puzzle itself.
    bool pressReachesPuzzle(int held, int awaited, int& placed, int number);
    // The background, back cursor and help picture every puzzle loads.
    void loadCommonGraphics(const std::string& background, const std::string& help);
    void unloadCommonGraphics();
    // The help picture over the puzzle while shown.
    void renderHelp() const;
    // White, opaque, alpha blending: the state every render() starts from.
    static void startDrawing();
};

// A picture of the data pack's graphics archive by its path ("graphics/levels/...").
// The default flags are those of the other game pictures (masked, filtered).
// Whether puzzle `number` has its object placed and may be played (0 without a game).
int minigameMayBePlayed(int number);
// The Euclidean distance truncated to an integer, as the ring puzzles measure it.
int truncatedDistance(int x1, int y1, int x2, int y2);

platform::ImagePtr loadMinigamePicture(const std::string& path, int flags = platform::MASKEDIMAGE | platform::FILTEREDIMAGE);
platform::ImagePtr loadMinigameStrip(const std::string& path, int cellWidth, int cellHeight, int count);

// Plays one of the shared effects at the effects volume (silent without sounds).
void playMinigameEffect(const platform::SoundPtr& sound);
