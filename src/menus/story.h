#pragma once
// The game's narrative: the intro shown when a new game starts, the dialogue lines
// read in a box over the scene during play, and the outro picture at the end.

#include <array>
#include <span>
#include <string>

#include "platform/platform.h"

class TStory {
public:
    std::string textToShow;  // never used; kept for the field order
    std::string textColor;   // never used; kept for the field order
    std::array<std::string, 100> text;  // dialogue lines; an empty one ends a dialogue
    int currentDialogID = 0;            // line shown, -1 when no dialogue has started
    std::array<int, 100> currentDialogChar{};  // portrait of each line
    std::array<platform::ImagePtr, 7> frame;   // intro pictures
    int currentFrame = 0;
    std::array<std::string, 30> textStory;     // intro lines (17 used)
    int textStoryToShow = 0;
    platform::FontPtr fontIntro;
    platform::ImagePtr storyBoard;
    platform::ImagePtr imageStoryBk1;
    platform::ImagePtr imageStoryBk2;
    float alphaImage1 = 0;   // opacity of the second intro background
    float lastCheck = 0;     // never moves, so the cross-fade steps every frame
    int alphaDirection = 0;  // 1 rising, 0 falling
    platform::ImagePtr imageOutro;

    virtual ~TStory() = default;

    // Loads the intro's pictures and font and rewinds it to its first line.
    virtual void initIntro();
    // Lets the intro's pictures and font go once it is over (about 15 MB that
    // would otherwise stay for the whole game); a new game loads them again.
    void endIntro();
    // offset is screenOffsetX: the intro is laid out for the screen actually open.
    virtual void renderIntro(int offset, float time);
    virtual void initOutro();
    virtual void renderOutro(int offset);
    // One click shows the next intro line; the frame loop leaves the intro at 17.
    virtual void inputIntro();
    // Fills the dialogue table; no dialogue is running afterwards.
    virtual void createNewStory();
    // Moves to the next line; true when that line is empty (the dialogue is over).
    virtual bool advanceInStory();

    // The intro pictures, both backgrounds, the text box and the intro font
    // (made the current font).
    void loadGraphics();

    // ---- the dialogue box, an overlay of the in-game interface (guiMode 7)

    // Opens the dialogue that starts at `firstLine`.
    void showDialog(int firstLine);
    // The darkened screen with the portrait, the box and the current line. The
    // interface passes its own box picture and its four portraits.
    void drawDialog(int offset, const platform::ImagePtr& box,
                    std::span<const platform::ImagePtr> portraits) const;
    // What a press does while the box is open: the next line, or closing the box
    // after the last one. The interface calls it for a press in guiMode 7.
    void dialogPressed();

    // Lines at which the intro moves on to its next picture.
    static constexpr std::array<int, 6> introPictureChanges{1, 3, 5, 6, 11, 14};
    static constexpr int introLineCount = 17;
    // The empty line after the final conversation: reaching it ends the game.
    static constexpr int lastDialogID = 34;
};

// Where every story picture lies in the archive.
std::string storyPicture(const std::string& name);
// Story pictures load with the drawing layer's usual flags, as the interface's
// do: pure black is see-through, and scaling is smooth.
inline constexpr int storyPictureFlags = platform::MASKEDIMAGE | platform::FILTEREDIMAGE;
// Loads a story picture by its file name.
platform::ImagePtr loadStoryPicture(const std::string& name);
