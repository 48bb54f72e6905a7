// The shared half of the platform: drawing state, loading, random numbers and the
// console live here once; the installed backend only puts things on a screen,
// reads devices and plays sounds.
#include "platform/platform.h"

#include <algorithm>
#include <map>
#include <cstdio>
#include <random>
#include <set>
#include <stdexcept>

#include "platform/font.h"
#include "platform/image_decode.h"
#include "platform/input_state.h"
#include "platform/load_problems.h"
#include "platform/picture_cache.h"
#include "platform/picture_language.h"
#include "platform/read_ahead.h"
#include "platform/recording_session.h"
#include "platform/shared_file.h"
#include "platform/sound.h"
#include "platform/stream.h"

namespace platform {

namespace {
// backend() throws std::logic_error until one is installed.
std::shared_ptr<Backend> installed;
InputState input;
// Frames presented since the backend was installed.
int presented = 0;
// Pictures seldom shown that the last switch gave their colours back.
std::vector<std::weak_ptr<Sheet>> takenBack;
DrawState state;
FontPtr currentFont;
// Seeded with 0, so the numbers repeat until seedRnd is called.
std::mt19937_64 generator{0};
bool capturing = false;
bool echoing = true;
bool recording = false;
std::vector<LoadRecord> loads;
// Raised by each installBackend. Cached sheets and sounds stamped with an older value are not
// reused.
uint64_t backendGeneration = 0;
std::vector<PointerTarget> targets;

// Passes the loaded value through, noting the URL and whether it loaded while recordLoads is on.
template <typename T>
T logged(const std::string& url, T loaded) {
    if (recording) loads.push_back({url, loaded != nullptr});
    return loaded;
}
std::vector<std::string> captured;

// A static set keyed by kind plus name, so each missing thing prints once per run.
void reportMissingOnce(const std::string& what, const std::string& name) {
    static std::set<std::string> reported;
    if (reported.insert(what + name).second) print("missing " + what + ": " + name);
}
}  // namespace

// Resets everything tied to the previous backend: input, pointer targets, frame count, taken-back
// sheets and the session.
void installBackend(std::shared_ptr<Backend> backend) {
    installed = std::move(backend);
    ++backendGeneration;  // what the last backend prepared is not this one's
    takenBack.clear();
    input = InputState{};
    targets.clear();
    presented = 0;
    session::reset();
}

void feedInput(const InputEvent& event) {
    // Only events the session accepts reach the input state.
    if (session::acceptLive(event)) input.apply(event);
}

InputState& inputState() { return input; }
int64_t backendMillisecs() { return backend().millisecs(); }

Backend& backend() {
    if (!installed) throw std::logic_error("no platform backend installed");
    return *installed;
}

// ---- screen
void setAppTitle(const std::string& title) { backend().setAppTitle(title); }
bool graphicsModeExists(int w, int h, int depth, int hertz) { return backend().graphicsModeExists(w, h, depth, hertz); }
bool openGraphics(int w, int h, int depth, int hertz) { return backend().openGraphics(w, h, depth, hertz); }
ScreenSize desktopSize() { return backend().desktopSize(); }
bool openScaledFullScreen(int w, int h, int hertz) { return backend().openScaledFullScreen(w, h, hertz); }
void closeGraphics() {
    dropReadAhead();  // the worker must not be decoding while the screen goes
    backend().closeGraphics();
}
int graphicsWidth() { return backend().graphicsWidth(); }
int graphicsHeight() { return backend().graphicsHeight(); }
void cls() { backend().cls(); }
bool saveScreenshot(const std::string& pngPath, std::string& problem) {
    return backend().saveScreenshot(pngPath, problem);
}
void flip() {
    // The events of the pump inside the backend's flip belong to the next frame.
    input.beginPump();
    // Raised before the session hears of it, so the first presented frame is 1.
    ++presented;
    session::framePresented(presented, input);
    backend().flip();
}

// ---- pictures
namespace {
// A sheet read ahead, made for this load alone when black must be masked on
// pixels another load shares; nullptr when there is none to take.
std::shared_ptr<Sheet> takeReadAheadFor(const std::string& url, bool masked) {
    std::shared_ptr<Sheet> sheet = takeReadAhead(url);
    if (!sheet || !masked) return sheet;
    // A sheet with other owners is not masked in place. With its colours gone there is nothing to
    // copy, so this load decodes for itself; otherwise a private copy is masked.
    if (sheet.use_count() > 1) {
        if (sheet->coloursGone) return nullptr;
        auto own = std::make_shared<Sheet>();
        own->width = sheet->width;
        own->height = sheet->height;
        own->rgba = sheet->rgba;
        sheet = std::move(own);
    }
    maskBlack(*sheet);
    sheet->backendData.reset();  // anything made ahead showed the black
    return sheet;
}

// coloursPutAway records whether the backend actually let the colours go. readAheadForView and
// endReadAhead test it.
void putAway(Sheet& sheet) {
    if (sheet.coloursGone) return;
    backend().putAway(sheet);
    sheet.coloursPutAway = sheet.coloursGone;
}

// Counts of live LoadingAView and LoadingSeldomShown guards. prepare checks views first.
int viewsLoading = 0;
int seldomShownLoading = 0;

// The sheet of a picture file: held already, read ahead, or read and decoded
// now (saying why on the console when it cannot be).
std::shared_ptr<Sheet> sheetFor(const std::string& requested, int flags) {
    // The cache is keyed by the file the pixels come from, so a language's version and the
    // original are held apart.
    const std::string url = pictureSource(requested);
    const bool masked = (flags & MASKEDIMAGE) != 0;
    // A held sheet is tried first, then one read ahead, then reading and decoding now.
    if (std::shared_ptr<Sheet> held = picturecache::find(url, masked, backendGeneration)) return held;
    std::shared_ptr<Sheet> sheet = takeReadAheadFor(url, masked);
    if (!sheet) {
        std::vector<uint8_t> bytes;
        if (!loadBytes(url, bytes)) return nullptr;
        std::string problem;
        sheet = decodeSheet(bytes, problem);
        if (!sheet) {
            reportUnreadable(url, problem);
            return nullptr;
        }
        if (masked) maskBlack(*sheet);
    }
    // Set on every sheet returned here, so letColoursGo and restoreColours can read the file
    // again.
    sheet->sourceUrl = url;
    picturecache::note(url, masked, backendGeneration, sheet);
    return sheet;
}

// After the backend prepares the image, a picture loaded for a view also gets the view's
// preparation. Otherwise a picture loaded as seldom shown is marked and has its colours put away
// at once.
void prepare(Image& image) {
    backend().prepareImage(image);
    if (!image.sheet) return;
    if (viewsLoading > 0) backend().prepareForView(*image.sheet);
    else if (seldomShownLoading > 0) {
        image.sheet->seldomShown = true;
        putAway(*image.sheet);
    }
}
}  // namespace

LoadingAView::LoadingAView() { ++viewsLoading; }
LoadingAView::~LoadingAView() { --viewsLoading; }

LoadingSeldomShown::LoadingSeldomShown() { ++seldomShownLoading; }
LoadingSeldomShown::~LoadingSeldomShown() { --seldomShownLoading; }

ImagePtr loadImage(const std::string& url, int flags) {
    std::shared_ptr<Sheet> sheet = sheetFor(url, flags);
    ImagePtr image = sheet ? wholeSheet(std::move(sheet), url, flags) : nullptr;
    if (image) prepare(*image);
    return logged(url, image);
}

ImagePtr loadAnimImage(const std::string& url, int cellW, int cellH, int first, int count, int flags) {
    std::shared_ptr<Sheet> sheet = sheetFor(url, flags);
    // The whole-sheet image is temporary; cutCells copies it, so the cells share its sheet.
    ImagePtr cells = sheet ? cutCells(*wholeSheet(std::move(sheet), url, flags), cellW, cellH, first, count) : nullptr;
    if (cells) prepare(*cells);
    return logged(url, cells);
}

void prepareReadAheadPictures() {
    // A few milliseconds a frame keep the fade smooth.
    constexpr double kBudgetMs = 4.0;
    // Each call gives the backend about 4 ms to prepare read-ahead sheets.
    prepareReadAhead([](Sheet& sheet) { return backend().prepareAhead(sheet); }, kBudgetMs);
}

void readAheadForView(std::vector<std::string> urls) {
    // Translated first so the held check and the reads use the same files as sheetFor.
    for (std::string& url : urls) url = pictureSource(url);
    // A picture seldom shown that holds its colours, or textures made of them,
    // needs nothing read; one put away does.
    std::erase_if(urls, [](const std::string& url) {
        // Both masking states are checked, since either may hold the file.
        for (const bool masked : {false, true}) {
            const std::shared_ptr<Sheet> held = picturecache::find(url, masked, backendGeneration);
            if (held && held->seldomShown && !held->coloursPutAway) return true;
        }
        return false;
    });
    readAhead(std::move(urls));
}

void endReadAhead() {
    // What the last switch gave back and that view did not draw goes again.
    for (const std::weak_ptr<Sheet>& given : takenBack)
        if (const std::shared_ptr<Sheet> sheet = given.lock()) putAway(*sheet);
    takenBack.clear();
    // A picture put away that the view may show (an effect of the scene) takes
    // the colours read ahead, and what was made of them, so that its first
    // draw neither decodes nor stalls.
    picturecache::forEachHeld([](const std::shared_ptr<Sheet>& sheet) {
        if (!sheet->coloursPutAway) return;
        std::shared_ptr<Sheet> ahead = takeUnclaimedReadAhead(sheet->sourceUrl);
        // Only colours of the same size, not themselves let go, can stand in.
        if (!ahead || ahead->coloursGone || ahead->width != sheet->width || ahead->height != sheet->height) return;
        if (sheet->masked) {
            maskBlack(*ahead);
            ahead->backendData.reset();  // made from the unmasked colours
        }
        sheet->rgba = std::move(ahead->rgba);
        // Backend data is moved only when some was made; otherwise the sheet keeps its own.
        if (ahead->backendData) sheet->backendData = std::move(ahead->backendData);
        sheet->coloursGone = sheet->coloursPutAway = false;
        takenBack.push_back(sheet);
    });
    // Read-ahead sheets nobody claimed are dropped.
    dropReadAhead();
}

void midHandleImage(const ImagePtr& image) {
    if (image) setImageHandle(image, image->width / 2, image->height / 2);
}

void setImageHandle(const ImagePtr& image, int x, int y) {
    if (!image) return;
    image->handleX = x;
    image->handleY = y;
}

int imageWidth(const ImagePtr& image) { return image ? image->width : 0; }
int imageHeight(const ImagePtr& image) { return image ? image->height : 0; }

void drawImage(const ImagePtr& image, float x, float y, int frame) {
    if (!image) {
        reportMissingOnce("picture", "(null)");
        return;
    }
    // A frame outside 0 to frames - 1 draws nothing and reports nothing.
    if (frame < 0 || frame >= image->frames) return;
    backend().drawImage(*image, x, y, frame, state);
}

void drawRect(float x, float y, float w, float h) { backend().drawRect(x, y, w, h, state); }

Rgba readPixel(const ImagePtr& image, int frame, int x, int y) {
    return image ? image->pixel(frame, x, y) : Rgba{};
}

// Places each image by its handle and tests only the overlap of the two rectangles. A hit is the
// first pixel where both alphas are non-zero. A 10x10 at (0, 0) and another at (5, 5), both with
// handle 0, test 25 pixels. Alpha survives letColoursGo, so this works without colours.
bool imagesCollide(const ImagePtr& a, float ax, float ay, int aFrame,
                   const ImagePtr& b, float bx, float by, int bFrame) {
    if (!a || !b) return false;
    const int aLeft = static_cast<int>(ax) - a->handleX, aTop = static_cast<int>(ay) - a->handleY;
    const int bLeft = static_cast<int>(bx) - b->handleX, bTop = static_cast<int>(by) - b->handleY;
    const int left = std::max(aLeft, bLeft), right = std::min(aLeft + a->width, bLeft + b->width);
    const int top = std::max(aTop, bTop), bottom = std::min(aTop + a->height, bTop + b->height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (a->pixel(aFrame, x - aLeft, y - aTop).a && b->pixel(bFrame, x - bLeft, y - bTop).a)
                return true;
    return false;
}

void setColor(int r, int g, int b) {
    // Clamping before narrowing makes 300 become 255 rather than 44.
    state.r = static_cast<uint8_t>(std::clamp(r, 0, 255));
    state.g = static_cast<uint8_t>(std::clamp(g, 0, 255));
    state.b = static_cast<uint8_t>(std::clamp(b, 0, 255));
}
void setAlpha(float alpha) { state.alpha = std::clamp(alpha, 0.0f, 1.0f); }
void setBlend(Blend blend) { state.blend = blend; }
void setRotation(float degrees) { state.rotation = degrees; }
void setScale(float sx, float sy) {
    state.scaleX = sx;
    state.scaleY = sy;
}
DrawState drawState() { return state; }
void resetDrawState() { state = DrawState{}; }

// ---- fonts
FontPtr loadImageFont(const std::string& url, int size, int style) {
    std::vector<uint8_t> bytes;
    // A missing file is logged as a failed load.
    if (!loadBytes(url, bytes)) return logged<FontPtr>(url, nullptr);
    return logged(url, openFont(std::move(bytes), url, size, style));
}
void setImageFont(const FontPtr& font) { currentFont = font; }
FontPtr currentImageFont() { return currentFont; }
void drawText(const std::string& text, float x, float y) {
    if (!currentFont) {
        reportMissingOnce("font", "(none set)");
        return;
    }
    if (!text.empty()) backend().drawText(*currentFont, text, x, y, state);
}
int textWidth(const std::string& text) { return currentFont ? currentFont->textWidth(text) : 0; }
int textHeight() { return currentFont ? currentFont->height() : 0; }
std::string fitText(const std::string& text, int maxWidth) {
    return currentFont ? currentFont->fitted(text, maxWidth) : text;
}

// ---- input
int mouseX() { return input.mouseX(); }
int mouseY() { return input.mouseY(); }
bool mouseDown(int button) { return input.mouseDown(button); }
void flushMouse() { input.flushMouse(); }
bool keyDown(int key) { return input.keyDown(key); }
bool keyHit(int key) { return input.keyHit(key); }
int getChar() { return input.getChar(); }
void flushKeys() { input.flushKeys(); }
void showMouse() { backend().showPointer(true); }
void hideMouse() { backend().showPointer(false); }
bool appTerminate() { return input.takeCloseRequest(); }
uintptr_t focusWindow() { return backend().focusWindow(); }
// 0 while the game window is not the active one.
uintptr_t activeWindow() { return input.active() ? backend().focusWindow() : 0; }
void setPointerTargets(std::vector<PointerTarget> now) { targets = std::move(now); }
const std::vector<PointerTarget>& pointerTargets() { return targets; }
bool pointerFromPad() { return backend().pointerFromPad(); }

// ---- audio
namespace {
// Sounds still held by the game, by file: loading one again (every loaded game
// loads the effects) gives the same sound while the file and backend stay.
struct HeldSound {
    FileIdentity file;
    uint64_t backend = 0;
    std::weak_ptr<Sound> sound;
};
// Keyed by path and streamed, so a sound and music made from one file are separate.
std::map<std::pair<std::string, bool>, HeldSound> heldSounds;

SoundPtr loadSoundAs(const std::string& path, bool streamed) {
    FileIdentity file;
    const bool exists = identifyFile(path, file);
    // The entry is made on first sight, even if the load then fails; a successful load overwrites
    // it.
    HeldSound& held = heldSounds[{path, streamed}];
    // Reused only while the sound lives, the file exists unchanged and the backend is the same.
    if (SoundPtr same = held.sound.lock(); same && exists && held.file == file && held.backend == backendGeneration)
        return logged(path, same);

    auto sound = std::make_shared<Sound>();
    sound->path = path;
    sound->streamed = streamed;
    // A missing file is reported as missing and one that cannot be measured as unreadable; both
    // give nullptr.
    if (!loadBytes(path, sound->bytes)) {
        reportMissingOnce("sound", path);
        return logged<SoundPtr>(path, nullptr);
    }
    std::string problem;
    if (!measureSound(sound->bytes, sound->lengthMs, &problem)) {
        reportUnreadable(path, problem);
        return logged<SoundPtr>(path, nullptr);
    }
    backend().prepareSound(*sound);
    held = HeldSound{file, backendGeneration, sound};
    return logged(path, sound);
}
}  // namespace

SoundPtr loadSound(const std::string& path) { return loadSoundAs(path, false); }
SoundPtr loadMusic(const std::string& path) { return loadSoundAs(path, true); }

ChannelPtr cueSound(const SoundPtr& sound) { return sound ? backend().startSound(*sound, true) : nullptr; }
ChannelPtr playSound(const SoundPtr& sound) { return sound ? backend().startSound(*sound, false) : nullptr; }

// ---- clock, random numbers, console
int64_t millisecs() { return session::clock(backend().millisecs()); }
void seedRnd(uint64_t seed) { generator.seed(session::seed(seed)); }
double rnd(double low, double high) {
    // An empty or reversed range gives low without touching the generator.
    if (high <= low) return low;
    return std::uniform_real_distribution<double>(low, high)(generator);
}
int rand(int low, int high) {
    // Bounds given the wrong way round are swapped; both ends are inclusive.
    if (high < low) std::swap(low, high);
    return std::uniform_int_distribution<int>(low, high)(generator);
}
void print(const std::string& line) {
    if (echoing) {
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
        // Flushed at each line so the output appears at once.
        std::fflush(stdout);
    }
    if (capturing) captured.push_back(line);
}
void recordLoads(bool on) {
    recording = on;
    // Switching either way starts an empty list.
    loads.clear();
}
const std::vector<LoadRecord>& loadRecords() { return loads; }

void captureConsole(bool on, bool echo) {
    capturing = on;
    // Echo is on whenever capture is off; while capturing, it follows echo.
    echoing = !on || echo;
    captured.clear();
}
const std::vector<std::string>& capturedConsole() { return captured; }

}  // namespace platform
