/*
 * Builds the world each interface test runs in. A temp folder is made once and holds a zip of
 * solid-colour pictures under the names the interface loads, plus silent sounds. Each SetUp resets
 * the game globals, installs a headless backend, loads the sounds, copies a TGui whose graphics
 * were loaded once, and places the player in adventure scene 5. Tests send input with press and
 * hover, which set the backend mouse and run one checkInput on the fixture's scene. picture,
 * countPictures and text only read the backend's last recorded frame, so drawFrame must run before
 * them.
 */
#include "gui_fixture.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <map>

#include "assets/asset_streams.h"
#include "core/game_sounds.h"
#include "core/game_wide.h"
#include "core/settings.h"
#include "menus/story.h"
#include "platform/platform.h"
#include "progress/game_logic.h"
#include "support/temp_folder.h"
#include "support/wav.h"

namespace guitest {

namespace {

// An opaque 24-bit BMP of one colour; the decoder reads it whatever the name says.
std::string solidBmp(int width, int height, uint8_t shade) {
    // Rows of a BMP are padded to a multiple of four bytes. For example, width 3 gives 9 bytes,
    // and (9 + 3) / 4 * 4 = 12; width 49 gives 147 bytes and pads to 148.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const uint32_t dataBytes = static_cast<uint32_t>(rowBytes * height);
    std::string out;
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff)); };
    auto put16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) out.push_back(char((v >> (8 * i)) & 0xff)); };
    // The 14-byte file header comes first: signature, total size, a reserved word, then offset 54
    // to the pixels (14 + 40 header bytes).
    out += "BM";
    put32(54 + dataBytes);
    put32(0);
    put32(54);
    // The 40-byte info header follows: size, width, height, one plane, 24 bits per pixel, no
    // compression, pixel byte count, the two resolution fields, then zero palette counts.
    put32(40);
    put32(static_cast<uint32_t>(width));
    put32(static_cast<uint32_t>(height));
    put16(1);
    put16(24);
    put32(0);
    put32(dataBytes);
    put32(2835);
    put32(2835);
    put32(0);
    put32(0);
    // Only the first width * 3 bytes of each row take the shade, and the padding stays zero. A
    // positive height makes the rows bottom-up, which does not matter for a single colour.
    for (int y = 0; y < height; ++y) {
        std::string row(static_cast<size_t>(rowBytes), '\0');
        for (int x = 0; x < width * 3; ++x) row[static_cast<size_t>(x)] = static_cast<char>(shade);
        out += row;
    }
    return out;
}

// One archive entry: its path inside the zip, the size of one cell, and how many cells are stacked
// vertically.
struct Member {
    std::string name;
    int cellW, cellH, frames;
};

std::vector<Member> members() {
    std::vector<Member> list;
    // Plain pictures get a single 16x16 cell, so only their presence and name matter to the
    // loader.
    auto single = [&](const std::string& name) { list.push_back({"graphics/gui/" + name, 16, 16, 1}); };
    auto strip = [&](const std::string& name, int w, int h, int n) { list.push_back({"graphics/gui/" + name, w, h, n}); };
    for (const char* name :
         {"cursor.png", "navup.png", "navright.png", "navdown.png", "navleft.png", "navaction.png", "navgrab.png",
          "navobserve.png", "p_smoke.png", "smoke.png", "hud_109_585.png", "inventoryBoard235_606.png",
          "slots_362x673.png", "skip_1057_735.png", "time_1057_735.png", "minigame.png", "puzzle_back_485_594.png", "reset_over_61_103.png",
          "hint_over_61_42.png", "leftArrow.png", "rightArrow.png", "leftArrowMouseOver.png",
          "rightArrowMouseOver.png", "tooltip_inventory.png", "jurnal.png", "map_1.png", "map_2.png", "closeMap.png",
          "object_found_dialog_471_226.png", "blacklabel.png", "storyBox.png", "ingamemenu.png",
          "resume_579_208.png", "mainmenu_579_429.png", "yes_482_437.png", "no_675_437.png", "quit_418_218.png",
          "quit_minigame_418_218.png", "bulina.png"})
        single(name);
    for (int k = 0; k < 4; ++k) single("char" + std::to_string(k) + ".png");
    for (int k = 0; k < 4; ++k) single("journal/" + std::to_string(k) + ".png");
    // Pages 1 to 6 are JPG names and pages 7 to 16 are PNG, so page7 ends in .png.
    for (int i = 1; i <= 16; ++i) single("journal/page" + std::to_string(i) + (i <= 6 ? ".jpg" : ".png"));
    for (int i = 1; i <= 9; ++i) single("journal/maze" + std::to_string(i) + ".png");
    for (const char* name : {"menu_53_593.png", "journal_24_483.png", "map_95_477.png", "inventory_486_485.png",
                             "items.png", "hint_420_459.png", "skip_524_459.png", "time_524_459.png"})
        single(std::string("tutorial/") + name);
    // The ids match the keys of inventoryPictureName exactly; any other id would throw from
    // map::at.
    for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 80}) single("inventory/" + inventoryPictureName(id));
    for (int scene : {0, 1}) single("hint/" + std::to_string(scene) + ".png");

    // Each strip becomes a cellW x (cellH * frames) bitmap. For example, busola is 93 x 5346 for
    // 54 frames of 93x99.
    strip("cursorspark.png", 64, 64, 14);
    strip("busola.png", 93, 99, 54);
    strip("journal.png", 123, 122, 10);
    for (const char* name : {"bluespin.png", "yellowspin.png", "magentaspin.png"}) strip(name, 49, 77, 16);
    for (const char* name : {"bluefill.png", "yellowfill.png"}) strip(name, 49, 77, 6);
    strip("menuanimation.png", 83, 22, 30);
    for (const char* name : {"hintanimation.png", "skipanimation.png", "timeanimation.png"}) strip(name, 62, 22, 30);
    strip("thumbs_map_1_03.png", 124, 124, 7);
    list.push_back({"graphics/anim/fxHint.png", 128, 128, 31});
    list.push_back({"graphics/anim/fxJournal.png", 128, 128, 44});
    list.push_back({"graphics/anim/spoof.png", 128, 128, 14});
    list.push_back({"graphics/cursor.bmp", 3, 3, 1});
    return list;
}

void writeArchive(const std::string& path) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    // A fatal gtest assertion here returns only from writeArchive, so the test fails, and SetUp
    // later fails at the imageCursor check.
    ASSERT_NE(zip, nullptr);
    for (const Member& member : members()) {
        // Cells stacked top to bottom: the strip loader takes them row by row.
        const std::string bytes = solidBmp(member.cellW, member.cellH * member.frames, 200);
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zip, member.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

// One archive for the whole test program: it never changes.
TempFolder& dataFolder() {
    // Statics keep the folder and archive alive for the whole test program, and they are built
    // lazily on the first SetUp.
    static TempFolder folder;
    static bool made = false;
    if (!made) {
        // The flag is set before writing, so an archive that fails is not rebuilt by later tests.
        made = true;
        writeArchive(folder.file("graphics.zip"));
        for (const char* sound : {"click", "steps", "inventory", "openmap", "openjournal", "wrong", "found", "hint",
                                  "portal", "win", "turnpage", "closemap", "addnote"})
            folder.write(std::string(sound) + ".wav", silentWav(100));
    }
    return folder;
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The size check comes first so the unsigned subtraction cannot wrap. An empty tail always
    // matches.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string inventoryPictureName(int id) {
    static const std::map<int, std::string> names{{0, "chiesel.png"},    {1, "stone.png"},      {2, "hammer.png"},
                                                  {3, "rope.png"},       {4, "gearwheel1.png"}, {5, "gearwheel2.png"},
                                                  {6, "gearwheel3.png"}, {7, "gearwheel4.png"}, {80, "magnet.png"}};
    // at throws std::out_of_range for ids outside the table, such as 8.
    return names.at(id);
}

void GuiTest::SetUp() {
    // Game-wide state left by the previous test is cleared before anything is built on it.
    resetGameWide();
    backend = std::make_shared<platform::HeadlessBackend>();
    // The backend is installed before the window opens and before any picture or sound is loaded,
    // so all of them go to the headless backend.
    platform::installBackend(backend);
    backend->openGraphics(1280, 768, 0, 60);
    registerAssetStreams();
    TempFolder& folder = dataFolder();
    // The archive folder is entered before loadGraphics runs below.
    folder.enter();

    settings = std::make_shared<TSettings>();
    settings->audioVolumeEffects = 10;
    gameLogic = std::make_shared<TGameLogic>();
    gameLogic->createNewGame();
    gameSounds = std::make_shared<TGameSounds>();
    gameSounds->soundClick = platform::loadSound(folder.file("click.wav"));
    gameSounds->soundSteps = platform::loadSound(folder.file("steps.wav"));
    gameSounds->soundInventory = platform::loadSound(folder.file("inventory.wav"));
    gameSounds->soundOpenMap = platform::loadSound(folder.file("openmap.wav"));
    gameSounds->soundOpenJournal = platform::loadSound(folder.file("openjournal.wav"));
    gameSounds->soundWrong = platform::loadSound(folder.file("wrong.wav"));
    gameSounds->soundHint = platform::loadSound(folder.file("hint.wav"));
    gameSounds->soundPortal = platform::loadSound(folder.file("portal.wav"));
    gameSounds->soundWin = platform::loadSound(folder.file("win.wav"));
    gameSounds->soundTurnPage = platform::loadSound(folder.file("turnpage.wav"));
    gameSounds->soundCloseMap = platform::loadSound(folder.file("closemap.wav"));
    gameSounds->soundAddNote = platform::loadSound(folder.file("addnote.wav"));
    story = std::make_shared<TStory>();
    story->createNewStory();

    // The font is read from this absolute system path. If it is missing, the assertion below stops
    // the test.
    platform::setImageFont(platform::loadImageFont("/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf", 24));
    ASSERT_NE(platform::currentImageFont(), nullptr);

    // Pictures are loaded once for the program; every test starts from init.
    static const TGui loaded = [] {
        TGui g;
        g.init();
        g.loadGraphics();
        return g;
    }();
    gui = loaded;
    gui.init();
    ASSERT_NE(gui.imageCursor, nullptr) << "the test archive is not readable";

    // The scene and the progress record must agree on scene 5 of type 0 (adventure), since input
    // handlers may read either one.
    scene.sceneType = 0;
    scene.sceneID = 5;
    gameLogic->currentSceneType = 0;
    gameLogic->currentSceneID = 5;
    platform::captureConsole(true, false);
}

void GuiTest::TearDown() {
    // Teardown runs in reverse order of setup: console capture, then the font, then the globals.
    platform::captureConsole(false);
    platform::setImageFont(nullptr);
    resetGameWide();
}

void GuiTest::press(int x, int y) {
    // The mouse position is set before the button so that checkInput sees the press at (x, y).
    backend->setMouse(x, y);
    backend->setMouseButton(1, true);
    gui.checkInput(scene);
}

void GuiTest::hover(int x, int y) {
    // The button is released before moving, so this input never counts as a click.
    backend->setMouseButton(1, false);
    backend->setMouse(x, y);
    gui.checkInput(scene);
}

const std::vector<platform::DrawCall>& GuiTest::drawFrame() {
    backend->cls();
    // The mode drawn is the global guiMode, and the scene type is taken from the fixture's scene.
    gui.draw(guiMode, scene.sceneType);
    backend->flip();
    return backend->lastFrame();
}

std::optional<platform::DrawCall> GuiTest::picture(const std::string& name) const {
    // This is a suffix match on the full picture path. For example, "leftArrow.png" does not match
    // "leftArrowMouseOver.png", because the endings differ.
    for (const platform::DrawCall& call : backend->lastFrame())
        if (call.kind == platform::DrawCall::Kind::Image && endsWith(call.name, name)) return call;
    return std::nullopt;
}

int GuiTest::countPictures(const std::string& name) const {
    return static_cast<int>(std::count_if(backend->lastFrame().begin(), backend->lastFrame().end(), [&](const auto& call) {
        return call.kind == platform::DrawCall::Kind::Image && endsWith(call.name, name);
    }));
}

std::optional<platform::DrawCall> GuiTest::text(const std::string& content) const {
    // Text needs an exact match of the drawn string, unlike the suffix match used for pictures.
    for (const platform::DrawCall& call : backend->lastFrame())
        if (call.kind == platform::DrawCall::Kind::Text && call.name == content) return call;
    return std::nullopt;
}

bool GuiTest::heard(const std::string& file) const {
    // Every channel the backend has opened is searched, not only the ones started by the last
    // input.
    return std::any_of(backend->channels().begin(), backend->channels().end(),
                       [&](const auto& channel) { return endsWith(channel->path(), file); });
}

bool GuiTest::printed(const std::string& line) const {
    const auto& lines = platform::capturedConsole();
    // The captured line must match whole.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void GuiTest::take(std::initializer_list<int> ids) {
    // The id is used directly as an index into InvetoryObject.
    for (int id : ids) gameLogic->InvetoryObject[static_cast<size_t>(id)].taken = 1;
}

int GuiTest::addHotspot(int x, int y, int w, int h, int type, int jumpTo, int jumpToMinigame, int navigationIcon,
                        const std::string& text, int logicID) {
    THotspot hotspot;
    hotspot.posX = x;
    hotspot.posY = y;
    hotspot.width = w;
    hotspot.height = h;
    hotspot.hotspotType = type;
    hotspot.jumpTo = jumpTo;
    hotspot.jumpToMinigame = jumpToMinigame;
    hotspot.navigationIcon = navigationIcon;
    hotspot.text = text;
    hotspot.logicID = logicID;
    scene.sceneHotspot.push_back(hotspot);
    // numberOfHotspots is kept equal to the vector size, so the first call returns 0, the second
    // 1, and so on.
    scene.numberOfHotspots = static_cast<int>(scene.sceneHotspot.size());
    return scene.numberOfHotspots - 1;
}

}  // namespace guitest
