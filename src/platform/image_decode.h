#pragma once
// The two halves of decoding a picture (image.h's decodeImage does both and
// reports a failure on the console).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image.h"

namespace platform {

// Decodes PNG, JPEG or BMP bytes into one cell, without flags and without a word
// on the console: nullptr and `problem` when they are not a picture. Safe on
// any thread.
ImagePtr decodePixels(const std::vector<uint8_t>& bytes, const std::string& url, std::string& problem);
// Applies `flags` to a decoded picture.
void applyImageFlags(Image& image, int flags);

}  // namespace platform
