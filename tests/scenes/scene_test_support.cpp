/*
 * Builds the data the scene tests run on. Solid-colour images are made in memory, and hand-built
 * PNG bytes (zlib deflate plus a CRC for each chunk) are written into a SceneDataFolder, a
 * temporary working folder with levels/ and graphics/. The zip command then packs graphics/ into
 * graphics.zip, so every picture must be added before zip() is called. Draws recorded by the
 * headless backend are filtered back into names or calls, and sceneFile writes a minimal scene XML
 * around given entries.
 */
#include "scene_test_support.h"

#include <zlib.h>

#include <filesystem>

#include "assets/asset_streams.h"
#include "platform/platform.h"
#include "scenes/scene.h"

namespace scenetest {

// The static_cast does not check the type, so this is only valid while a HeadlessBackend is the
// installed backend.
platform::HeadlessBackend& headless() { return static_cast<platform::HeadlessBackend&>(platform::backend()); }

platform::Image solidPicture(int w, int h, uint8_t alpha, int edge, uint8_t edgeAlpha) {
    std::vector<platform::Rgba> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With w = 4 and edge = 1, columns 0 and 3 and rows 0 and h-1 are border; with edge 0
            // no pixel is.
            const bool border = x < edge || y < edge || x >= w - edge || y >= h - edge;
            pixels[static_cast<size_t>(y) * w + x] = {200, 120, 40, border ? edgeAlpha : alpha};
        }
    // The result is a single-frame image that is dereferenced and returned by value.
    return *platform::makeImage(w, h, 1, std::move(pixels));
}

// Copies the image into shared ownership and sets its url on the copy only.
platform::ImagePtr sharedPicture(const platform::Image& image, const std::string& url) {
    auto shared = std::make_shared<platform::Image>(image);
    shared->url = url;
    return shared;
}

namespace {

// Most significant byte first, as PNG requires: 16 becomes 00 00 00 10.
void appendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

// A PNG chunk is the length of the data alone, then type plus data, then a CRC computed over type
// and data but not the length.
void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    appendBigEndian(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

}  // namespace

std::string pngBytes(const platform::Image& image) {
    // The cells sit side by side: 3 frames 8 pixels wide make a sheet 24 wide.
    const int sheetWidth = image.width * image.frames;
    std::string raw;
    // Row y of the sheet is row y of frame 0, then row y of frame 1, and so on.
    for (int y = 0; y < image.height; ++y) {
        raw.push_back('\0');  // no filter
        for (int f = 0; f < image.frames; ++f)
            for (int x = 0; x < image.width; ++x) {
                const platform::Rgba p = image.pixel(f, x, y);
                raw += {static_cast<char>(p.r), static_cast<char>(p.g), static_cast<char>(p.b), static_cast<char>(p.a)};
            }
    }
    // compressBound gives a buffer large enough for any input, and compress lowers packedSize to
    // the actual zlib stream length, which IDAT holds.
    uLongf packedSize = compressBound(raw.size());
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    packed.resize(packedSize);

    // IHDR is width, height, then five bytes: bit depth, colour type, compression, filter and
    // interlace.
    std::string header;
    appendBigEndian(header, static_cast<uint32_t>(sheetWidth));
    appendBigEndian(header, static_cast<uint32_t>(image.height));
    header += {8, 6, 0, 0, 0};  // 8 bits, RGBA

    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", "");
    return png;
}

// Asset streams are registered so that zip:: URLs resolve; entering the folder makes relative
// paths like levels/level18.xml resolve, and TempFolder's destructor restores the old working
// folder.
SceneDataFolder::SceneDataFolder() {
    registerAssetStreams();
    std::filesystem::create_directories(folder_.path() / "levels");
    std::filesystem::create_directories(folder_.path() / "graphics");
    folder_.enter();
}

// Level files sit outside graphics/, so zip() leaves them out.
void SceneDataFolder::level(int n, const std::string& xml) const {
    folder_.write("levels/level" + std::to_string(n) + ".xml", xml);
}

void SceneDataFolder::picture(const std::string& member, const platform::Image& image) const {
    folder_.write(member, pngBytes(image));
}

void SceneDataFolder::strip(const std::string& member, int cellW, int cellH, int count) const {
    const platform::Rgba colour = solidPicture(1, 1).pixel(0, 0, 0);
    // count cells of cellW x cellH in the default solid colour, stored as one sheet cellW * count
    // wide.
    picture(member, *platform::makeImage(cellW, cellH, count,
                                         std::vector<platform::Rgba>(static_cast<size_t>(cellW) * cellH * count, colour)));
}

void SceneDataFolder::everyScenePictures(bool withExplosion) const {
    strip("graphics/anim/star.png", 55, 55, 9);
    strip("graphics/anim/star3.png", 160, 160, 30);
    // Thirty single pictures named 0.png to 29.png.
    for (int i = 0; i < 30; ++i) picture("graphics/anim2/hospot/" + std::to_string(i) + ".png", 4, 4);
    if (withExplosion) strip("graphics/anim/explosion.png", 256, 256, 48);
    for (int i = 0; i < 3; ++i) {
        picture("graphics/levels/additional/spark" + std::to_string(i) + ".png", 8, 8);
        picture("graphics/levels/additional/sparkGlow" + std::to_string(i) + ".png", 8, 8);
    }
    picture("graphics/gui/blacklabel.png", 1000, 40);
    // Needs this system font to exist; copy_file throws when it is absent.
    std::filesystem::copy_file("/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf",
                               folder_.file("graphics/Melbourne_reg.otf"),
                               std::filesystem::copy_options::overwrite_existing);
}

void SceneDataFolder::zip() const {
    // The old archive is removed first so that zip -r builds a new one instead of updating stale
    // members; the ASSERT returns early from this function when the command fails.
    std::filesystem::remove(folder_.path() / "graphics.zip");
    ASSERT_TRUE(folder_.run("zip -qr graphics.zip graphics")) << "the zip command failed";
}

// rfind(prefix, 0) == 0 is a starts-with test; with folder "graphics/levels/",
// "zip::graphics.zip//graphics/levels/hall.jpg" drawn at 0.0,0.0 frame 0 becomes "hall.jpg @0,0
// #0", its coordinates truncated to int.
std::vector<std::string> drawnPictures(const std::vector<platform::DrawCall>& frame, const std::string& folder) {
    const std::string prefix = "zip::graphics.zip//" + folder;
    std::vector<std::string> names;
    for (const platform::DrawCall& call : frame) {
        if (call.kind != platform::DrawCall::Kind::Image || call.name.rfind(prefix, 0) != 0) continue;
        names.push_back(call.name.substr(prefix.size()) + " @" + std::to_string(static_cast<int>(call.x)) + "," +
                        std::to_string(static_cast<int>(call.y)) + " #" + std::to_string(call.frame));
    }
    return names;
}

// A suffix match on the URL; names shorter than member are skipped before compare would run out of
// range.
std::vector<platform::DrawCall> drawsOf(const std::vector<platform::DrawCall>& frame, const std::string& member) {
    std::vector<platform::DrawCall> calls;
    for (const platform::DrawCall& call : frame)
        if (call.kind == platform::DrawCall::Kind::Image && call.name.size() >= member.size() &&
            call.name.compare(call.name.size() - member.size(), member.size(), member) == 0)
            calls.push_back(call);
    return calls;
}

void SoundLog::attach(TScene& scene) {
    // Replaces the scene's sound hook, and the lambda keeps this, so the log must outlive the
    // scene or be detached.
    scene.playSceneSound = [this](SceneSound sound) { played.push_back(sound); };
}

std::string sceneFile(int id, int type, const std::string& entries, const std::string& background,
                      const std::string& items) {
    // SceneInfo fields in a fixed order, with BackInTime always null.
    return "<?xml version=\"1.0\"?>\n<Scene>\n  <SceneInfo><FileName>" + background + "</FileName><Type>" +
           std::to_string(type) + "</Type><Id>" + std::to_string(id) + "</Id><FolderItems>" + items +
           "</FolderItems><BackInTime>null</BackInTime></SceneInfo>\n" + entries + "</Scene>\n";
}

}  // namespace scenetest
