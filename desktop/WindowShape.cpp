#include "desktop/WindowShape.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// A window whose shape misses the range by less than this (rounding of a 1366x768 screen) is taken as it is.
constexpr float kShapeSlack = 0.005f;

}  // namespace

bool supportedShape(eng::Size window) {
    if (window.width <= 0 || window.height <= 0) return true;
    const float shape = window.width / window.height;
    return shape >= kNarrowestShape - kShapeSlack && shape <= kWidestShape + kShapeSlack;
}

eng::Rect appArea(eng::Size window) {
    if (supportedShape(window)) return {{0, 0}, window};
    const float shape = std::clamp(window.width / window.height, kNarrowestShape, kWidestShape);
    // Too narrow keeps the width, too wide keeps the height.
    const eng::Size area = shape == kNarrowestShape ? eng::Size{window.width, std::round(window.width / shape)}
                                                    : eng::Size{std::round(window.height * shape), window.height};
    const eng::Vec2 origin{std::floor((window.width - area.width) / 2), std::floor((window.height - area.height) / 2)};
    return {origin, area};
}

}  // namespace desktop
