#pragma once
// What the scene tests share: pictures made in memory or written as PNG files,
// a data folder with "levels/" and "graphics.zip" as the game expects them, and
// reading back what the headless backend drew.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "support/temp_folder.h"

class TScene;
enum class SceneSound;

namespace scenetest {

platform::HeadlessBackend& headless();

// A w x h picture of one colour; `edge` pixels wide at the border get `edgeAlpha`.
platform::Image solidPicture(int w, int h, uint8_t alpha = 255, int edge = 0, uint8_t edgeAlpha = 0);
platform::ImagePtr sharedPicture(const platform::Image& image, const std::string& url = "");

// PNG file bytes of a picture (all its cells stacked as one sheet, left to right).
std::string pngBytes(const platform::Image& image);

// A working folder with "levels/" and a "graphics.zip" built from the pictures
// added before zip() is called. The folder is the working folder while it lives.
class SceneDataFolder {
public:
    SceneDataFolder();
    void level(int n, const std::string& xml) const;
    // Adds a picture member, e.g. "graphics/levels/additional/bricks_376_430.png".
    void picture(const std::string& member, const platform::Image& image) const;
    void picture(const std::string& member, int w, int h) const { picture(member, solidPicture(w, h)); }
    // The pictures every scene uses: marker and glint strips, the marker
    // sequence, sparks, label and font; the explosion strip only when asked
    // (it is large).
    void everyScenePictures(bool withExplosion = false) const;
    // A picture of w x h cut into `count` cells of w/count x h.
    void strip(const std::string& member, int cellW, int cellH, int count) const;
    void zip() const;
    const TempFolder& folder() const { return folder_; }

private:
    TempFolder folder_;
};

// The picture draws of a frame, each as "<member name> @x,y #frame".
std::vector<std::string> drawnPictures(const std::vector<platform::DrawCall>& frame, const std::string& folder);
// The draw calls whose picture URL ends with `member`.
std::vector<platform::DrawCall> drawsOf(const std::vector<platform::DrawCall>& frame, const std::string& member);

// Records the sounds a scene asks for.
struct SoundLog {
    std::vector<SceneSound> played;
    void attach(TScene& scene);
};

// A scene file with the given entries after a "SceneInfo" of this scene.
std::string sceneFile(int id, int type, const std::string& entries = "", const std::string& background = "bg.jpg",
                      const std::string& items = "");

}  // namespace scenetest
