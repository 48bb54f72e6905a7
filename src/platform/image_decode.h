#pragma once
// The halves of making a picture (image.h's decodeImage does them all and
// reports a failure on the console).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/image.h"

namespace platform {

// Decodes PNG, JPEG or BMP bytes into a sheet, without masking and without a
// word on the console: nullptr and `problem` when they are not a picture.
// Safe on any thread.
std::shared_ptr<Sheet> decodeSheet(const std::vector<uint8_t>& bytes, std::string& problem);
// Pure black becomes transparent.
void maskBlack(Sheet& sheet);
// Makes the alpha a sheet keeps once its colours go, ahead of time (the
// read-ahead worker does, so that the frame which draws it first need not).
void noteAlpha(Sheet& sheet);
// One picture of the whole sheet.
ImagePtr wholeSheet(std::shared_ptr<Sheet> sheet, const std::string& url, int flags);
// Makes the colours of a sheet that let them go again, from its file, without
// a word on the console. False when the file no longer gives the same picture.
bool restoreColours(Sheet& sheet);

}  // namespace platform
