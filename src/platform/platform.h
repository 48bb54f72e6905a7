#pragma once
// The only door from game code to the machine: screen, pictures, fonts, input,
// audio, clock, random numbers and the console. Streams and files are in
// stream.h and files.h.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/image.h"
#include "platform/pointer_target.h"

namespace platform {

// Keys the game asks for.
enum Key : int { KEY_BACKSPACE = 8, KEY_ENTER = 13, KEY_ESCAPE = 27, KEY_SPACE = 32 };

// ---- screen
void setAppTitle(const std::string& title);
bool graphicsModeExists(int width, int height, int depth, int hertz);
bool openGraphics(int width, int height, int depth, int hertz);
// The size of the desktop full screen would cover; 0 x 0 when unknown.
ScreenSize desktopSize();
// Full screen at the desktop's size, the width x height picture scaled onto it
// with its aspect kept and the pointer mapped back to it (platform/screen_fit.h).
bool openScaledFullScreen(int width, int height, int hertz);
void closeGraphics();
int graphicsWidth();
int graphicsHeight();
void cls();
void flip();
// Writes the frame drawn since the last cls() as a PNG of the screen's size.
// Call it before flip(): once presented, what the screen held is the driver's.
// False with `problem` set to one line saying why (the headless backend has no pixels).
bool saveScreenshot(const std::string& pngPath, std::string& problem);

// ---- pictures
ImagePtr loadImage(const std::string& url, int flags = FILTEREDIMAGE);
ImagePtr loadAnimImage(const std::string& url, int cellW, int cellH, int first, int count,
                       int flags = FILTEREDIMAGE);
// Once the read-ahead worker is done, makes the textures of its pictures, a
// few each call, so that the frame which switches the scene only draws.
void prepareReadAheadPictures();
// While one lives, the pictures loaded belong to the scene or minigame being
// entered: the backend may let the view's small pictures share textures, as
// it does with the ones read ahead.
class LoadingAView {
public:
    LoadingAView();
    ~LoadingAView();
    LoadingAView(const LoadingAView&) = delete;
    LoadingAView& operator=(const LoadingAView&) = delete;
};
// While one lives, the pictures loaded are shown only now and then (the
// journal, the map, an effect of one scene): a backend that keeps the colours
// itself lets them go at once, keeping what clicks need, and the first draw
// reads them again. (Not for pictures a scene may show on the frame it is
// entered: reading them there would stall the switch.)
class LoadingSeldomShown {
public:
    LoadingSeldomShown();
    ~LoadingSeldomShown();
    LoadingSeldomShown(const LoadingSeldomShown&) = delete;
    LoadingSeldomShown& operator=(const LoadingSeldomShown&) = delete;
};
// Reads the pictures of the view about to be entered ahead (platform/read_ahead.h),
// leaving out the pictures seldom shown that are ready to draw.
void readAheadForView(std::vector<std::string> urls);
// After the switch: pictures seldom shown that were read ahead for the view
// take their colours back (and let them go again at the next switch unless
// drawn); the rest of what was read ahead goes.
void endReadAhead();
void midHandleImage(const ImagePtr& image);
void setImageHandle(const ImagePtr& image, int x, int y);
int imageWidth(const ImagePtr& image);   // 0 for a null picture
int imageHeight(const ImagePtr& image);
// Draws nothing for a null picture (and logs it once per name), so that a missing
// picture never brings the game down.
void drawImage(const ImagePtr& image, float x, float y, int frame = 0);
void drawRect(float x, float y, float w, float h);
Rgba readPixel(const ImagePtr& image, int frame, int x, int y);
// Pixel-exact: true when a non-transparent pixel of one placed frame lies on a
// non-transparent pixel of the other. Handles are honoured; scale and rotation are not.
bool imagesCollide(const ImagePtr& a, float ax, float ay, int aFrame,
                   const ImagePtr& b, float bx, float by, int bFrame);

void setColor(int r, int g, int b);
void setAlpha(float alpha);
void setBlend(Blend blend);
void setRotation(float degrees);
void setScale(float sx, float sy);
DrawState drawState();
void resetDrawState();

// ---- fonts
struct Font;
using FontPtr = std::shared_ptr<Font>;
enum FontStyle : int { FONT_NORMAL = 0, FONT_BOLD = 1, FONT_ITALIC = 2 };
FontPtr loadImageFont(const std::string& url, int size, int style = FONT_NORMAL);
void setImageFont(const FontPtr& font);
FontPtr currentImageFont();
void drawText(const std::string& text, float x, float y);
int textWidth(const std::string& text);
int textHeight();
// The text as the current font can show it in `maxWidth` pixels: a mark for
// each character the font lacks, and cut with "..." when it is wider.
std::string fitText(const std::string& text, int maxWidth);

// ---- input
int mouseX();
int mouseY();
bool mouseDown(int button = 1);
void flushMouse();
bool keyDown(int key);
bool keyHit(int key);
int getChar();
void flushKeys();
void showMouse();
void hideMouse();
bool appTerminate();
uintptr_t focusWindow();
uintptr_t activeWindow();
// What a press would act on now, listed by the game once a frame: a gamepad's
// pointer settles on these and finds its way between them (platform/gamepad.h).
void setPointerTargets(std::vector<PointerTarget> targets);
const std::vector<PointerTarget>& pointerTargets();
// A gamepad moved the pointer last: the system pointer is hidden then, so the
// game draws its own cursor even where it otherwise shows the system one.
bool pointerFromPad();

// ---- audio
struct Sound;
using SoundPtr = std::shared_ptr<Sound>;
SoundPtr loadSound(const std::string& path);  // nullptr when missing or undecodable
ChannelPtr cueSound(const SoundPtr& sound);   // started paused; nullptr for a null sound
ChannelPtr playSound(const SoundPtr& sound);

// ---- what was loaded
// Every picture, font and sound load since recording began, with whether it
// succeeded: tests and the content lint compare it with the data pack.
struct LoadRecord {
    std::string url;
    bool ok;
};
void recordLoads(bool on);
const std::vector<LoadRecord>& loadRecords();

// ---- clock, random numbers, console
int64_t millisecs();
void seedRnd(uint64_t seed);
double rnd(double low, double high);  // uniform in [low, high)
int rand(int low, int high);          // uniform in [low, high], both included
void print(const std::string& line);
// Lines printed since capture began (tests read the console through this);
// without echo they are kept from standard output.
void captureConsole(bool on, bool echo = true);
const std::vector<std::string>& capturedConsole();

}  // namespace platform
