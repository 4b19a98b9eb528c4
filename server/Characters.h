#pragma once

#include <string>
#include <string_view>

namespace srv {

/// Lengths that players read are counted in characters (code points of UTF-8 text), never in bytes.
inline bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

inline std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += startsCharacter(byte) ? 1 : 0;
    return count;
}

/// At most `limit` characters of the text, never cutting one in two.
inline std::string firstCharacters(const std::string& text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (startsCharacter(text[at]) && characters++ == limit) return text.substr(0, at);
    }
    return text;
}

}  // namespace srv
