#pragma once
// Reading rendered text back: where the ink is and what colour it has.

#include <algorithm>
#include <cstdlib>

#include "engine/render/Image.h"

namespace textpixels {

struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;  // inclusive pixel bounds; empty when right < left
    [[nodiscard]] bool empty() const { return right < left; }
    [[nodiscard]] int width() const { return right - left + 1; }
    [[nodiscard]] int height() const { return bottom - top + 1; }
};

constexpr int kInk = 96;  // alpha that counts as drawn

inline Box inkBox(const eng::Image& image) {
    Box box{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixel(x, y)[3] >= kInk) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.top = std::min(box.top, y);
                box.bottom = std::max(box.bottom, y);
            }
    if (box.right < 0) return {};
    return box;
}

/// Drawn pixels whose channels differ by more than spread: colour, not grey.
inline int colouredPixels(const eng::Image& image, int spread = 60) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const auto* p = image.pixel(x, y);
            int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
            if (p[3] >= kInk && hi - lo > spread) ++count;
        }
    return count;
}

/// Drawn pixels close to an opaque colour.
inline int pixelsNear(const eng::Image& image, int r, int g, int b, int tolerance = 40) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const auto* p = image.pixel(x, y);
            if (p[3] >= 200 && std::abs(p[0] - r) <= tolerance && std::abs(p[1] - g) <= tolerance &&
                std::abs(p[2] - b) <= tolerance)
                ++count;
        }
    return count;
}

}  // namespace textpixels
