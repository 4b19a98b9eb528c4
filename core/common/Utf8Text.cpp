/*
 * Converts text between UTF-8 and code points with the utf8 library.
 */
#include "core/common/Utf8Text.h"

#include <utf8.h>

std::optional<std::u32string> utf8ToCodePoints(const std::string& text) {
    // Checked first because utf8to32 throws on malformed input; a valid two-byte "é" becomes one
    // code point.
    if (!utf8::is_valid(text.begin(), text.end())) return std::nullopt;
    std::u32string out;
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

std::string codePointsToUtf8(const std::u32string& codePoints) {
    std::string out;
    utf8::utf32to8(codePoints.begin(), codePoints.end(), std::back_inserter(out));
    return out;
}
