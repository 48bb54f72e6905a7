#pragma once
// The two ways a scene animation keeps its frames: a strip (one picture cut into
// equal cells) and a sequence (one picture per frame).

#include <string>
#include <vector>

#include "platform/image.h"

// A strip under "graphics/anim/".
class TAnimation {
public:
    platform::ImagePtr Image;

    void Load(const std::string& fileName, int cellWidth, int cellHeight, int count);
    // Cell `frame` with its top-left at (x, y), in the current drawing state.
    void Draw(float x, float y, int frame) const;
    void Unload() { Image.reset(); }
    bool isLoaded() const { return Image != nullptr; }
};

// A sequence under "graphics/anim2/<folder>/": 0.png, 1.png, ... where a frame
// missing as ".png" is taken from the same name with ".jpg".
class TAnimation2 {
public:
    std::vector<platform::ImagePtr> Image;
    int numberOfFrames = 0;

    void Load(const std::string& folderName, int count);
    void Draw(float x, float y, int frame) const;
    void Unload();
    bool isLoaded() const { return numberOfFrames > 0; }
};
