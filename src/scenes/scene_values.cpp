/*
 * Turns the text of scene fields into numbers without ever failing. Integers are read digit by
 * digit in wrapping 32-bit arithmetic after an optional sign and base prefix. Decimals go through
 * std::from_chars, then are clamped to the float range or truncated and clamped to the int range.
 * readIntOrNone and readFloatOr only add the "null" and empty-text cases in front of readInt and
 * readFloat.
 */
#include "scenes/scene_values.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>

namespace scenevalues {

namespace {

size_t skipSpace(const std::string& text, size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// 99 is above every base readInt uses, so any non-digit character ends its loop.
int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

}  // namespace

int readInt(const std::string& text) {
    size_t at = skipSpace(text, 0);
    bool negative = false;
    // Only one sign is taken, so "--5" reads 0 because the second '-' is no digit.
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    int base = 10;
    if (at < text.size() && text[at] == '$') {
        base = 16;
        ++at;
    } else if (at < text.size() && text[at] == '%') {
        base = 2;
        ++at;
    }
    // 32-bit arithmetic that wraps, as the data's integers do, instead of
    // overflowing into undefined behaviour on absurd input.
    uint32_t value = 0;
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text[at]);
        // A digit too large for the base ends the number. "12abc" reads 12 because 'a' is 10,
        // "%102" reads 2, and "$ff" reads 255.
        if (digit >= base) break;
        value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
    }
    // Negation is done unsigned, so "-2147483648" comes out as INT_MIN and "4294967296" wraps to
    // 0.
    if (negative) value = 0u - value;
    return static_cast<int>(value);
}

// Only the exact text "null" gives -1; "NULL" or " null" read 0 through readInt.
int readIntOrNone(const std::string& text) { return text == "null" ? -1 : readInt(text); }

namespace {

double readDouble(const std::string& text) {
    size_t at = skipSpace(text, 0);
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    // Only a plain decimal form: digits, an optional point and digits, an
    // optional exponent. from_chars reads the longest such prefix.
    double value = 0.0;
    const char* first = text.data() + at;
    const char* last = text.data() + text.size();
    // Text that starts with neither a digit nor a point after the sign reads 0, e.g. "abc", "- 5"
    // or "inf". If from_chars fails, including on out of range as with "1e999", the value is 0 as
    // well.
    if (first < last && (std::isdigit(static_cast<unsigned char>(*first)) || *first == '.')) {
        auto result = std::from_chars(first, last, value, std::chars_format::general);
        if (result.ec != std::errc()) value = 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

float readFloat(const std::string& text) {
    const double value = readDouble(text);
    // Clamping before narrowing turns a double such as 1e300 into FLT_MAX instead of converting an
    // out-of-range double to float.
    return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

float readFloatOr(const std::string& text, float fallback) {
    // Only empty text takes the fallback; " " reads 0.
    return text.empty() ? fallback : readFloat(text);
}

int readTruncated(const std::string& text) {
    const double value = std::trunc(readDouble(text));
    // Truncation comes first, so "-2147483648.9" gives INT_MIN exactly and "3e9" stops at INT_MAX;
    // the final cast only ever sees in-range values.
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

}  // namespace scenevalues
