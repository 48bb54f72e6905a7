#pragma once
// How the text of a scene-file field becomes a value. Scene files are written
// by hand, so every reader accepts any text and never fails: what is not a
// number reads as the value of its leading digits, or 0.

#include <string>

namespace scenevalues {

// Decimal integer; leading white space and one sign allowed, "$" reads base 16,
// "%" base 2. Empty or missing text reads 0.
int readInt(const std::string& text);

// As readInt, but the exact text "null" reads -1 (fields that may name nothing).
int readIntOrNone(const std::string& text);

// Decimal number with a point; leading white space and one sign allowed.
float readFloat(const std::string& text);

// As readFloat, but empty text gives the fallback (scales default to 1).
float readFloatOr(const std::string& text, float fallback);

// A decimal number truncated toward zero to an int; beyond the int range it
// stops at the nearest end of that range.
int readTruncated(const std::string& text);

}  // namespace scenevalues
