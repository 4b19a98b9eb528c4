/*
 * Parses hex colour strings two digits at a time, giving up with the default colour at the first
 * thing that does not fit.
 */
#include "engine/base/Geometry.h"

#include <cstring>

namespace eng {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color4 colorFromHex(const char* hex) {
    if (!hex || hex[0] != '#') return {};
    std::size_t n = std::strlen(hex + 1);
    if (n != 6 && n != 8) return {};
    // Alpha stays 255 when only six digits are given.
    std::uint8_t parts[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < n / 2; ++i) {
        int hi = hexDigit(hex[1 + 2 * i]), lo = hexDigit(hex[2 + 2 * i]);
        if (hi < 0 || lo < 0) return {};
        // "#ff8000" gives 255, 128, 0.
        parts[i] = std::uint8_t(hi * 16 + lo);
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace eng
