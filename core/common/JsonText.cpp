/*
 * Builds a JSON string literal byte by byte, escaping quotes, backslashes and control characters
 * and copying other bytes unchanged.
 */
#include "core/common/JsonText.h"

#include "fmt/format.h"

std::string jsonQuoted(const std::string& text) {
    std::string out = "\"";
    // unsigned matters: as signed char, UTF-8 bytes from 0x80 up would be negative and pass the
    // test for control characters.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20)
                    out += fmt::format("\\u{:04x}", c);
                else
                    out += char(c);
        }
    }
    return out + "\"";
}
