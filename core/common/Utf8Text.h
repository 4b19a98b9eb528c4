#pragma once
// UTF-8 to code points and back, for counting characters rather than bytes.

#include <optional>
#include <string>
#include <vector>

/// The code points of a UTF-8 text; none when the text is not valid UTF-8.
std::optional<std::u32string> utf8ToCodePoints(const std::string& text);
std::string codePointsToUtf8(const std::u32string& codePoints);
