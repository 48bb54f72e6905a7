/*
 * Loads and draws strips and sequences through the platform layer. Every path is resolved inside
 * the graphics archive by graphicsUrl.
 */
#include "scenes/frame_containers.h"

#include "platform/platform.h"
#include "scenes/asset_names.h"

using sceneassets::graphicsUrl;

void TAnimation::Load(const std::string& fileName, int cellWidth, int cellHeight, int count) {
    // The whole strip is one image, handed to the platform loader with the cell size and the frame
    // count.
    Image = platform::loadAnimImage(graphicsUrl("graphics/anim/" + fileName), cellWidth, cellHeight, 0,
                                    count);
}

void TAnimation::Draw(float x, float y, int frame) const { platform::drawImage(Image, x, y, frame); }

void TAnimation2::Load(const std::string& folderName, int count) {
    // Earlier frames are dropped first, so loading again replaces the sequence instead of adding
    // to it.
    Image.clear();
    // A negative count is treated as zero, which loads nothing.
    numberOfFrames = count > 0 ? count : 0;
    const std::string base = graphicsUrl("graphics/anim2/" + folderName + "/");
    for (int i = 0; i < numberOfFrames; ++i) {
        platform::ImagePtr frame = platform::loadImage(base + std::to_string(i) + ".png");
        if (!frame) frame = platform::loadImage(base + std::to_string(i) + ".jpg");
        // A frame missing in both formats still adds an entry, so frame i always stays at index i.
        Image.push_back(frame);
    }
}

void TAnimation2::Draw(float x, float y, int frame) const {
    // A frame number outside the sequence (a wrong "Frames" in a scene file) draws nothing.
    if (frame < 0 || frame >= static_cast<int>(Image.size())) return;
    platform::drawImage(Image[frame], x, y);
}

void TAnimation2::Unload() {
    // After this, isLoaded is false.
    Image.clear();
    numberOfFrames = 0;
}
