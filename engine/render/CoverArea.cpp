/*
 * Works out how much of the window a backdrop should fill beyond its own box. Each axis gets a
 * reach, the sum of every reason the box may fall short; the box is widened by it and cut to the
 * visible area. The reach is generous on purpose, as the cut removes any excess.
 */
#include "engine/render/CoverArea.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace eng {

namespace {

constexpr float kNudgeShare = 0.1f;  // of the window, the most by which a backdrop moved still covers it

float nudge(float shift, float extent) {
    // In a window 1000 wide, a shift of 80 counts in full, one of 150 counts as 50, and from 200
    // on it counts as 0. Both formulas meet at 100, so nothing jumps.
    const float most = kNudgeShare * extent;
    return shift <= most ? shift : std::max(0.0f, 2 * most - shift);
}

}  // namespace

Rect visibleAreaToCover(const Rect& world, Vec2 shift) {
    const Director& director = Director::get();
    const Size design = director.designSize();
    const Rect view{director.visibleOrigin(), director.visibleSize()};
    // For a design 1000 wide seen from -100 to 1100, an unmoved box from 0 to 1000 gets a reach of
    // 200 + 100 + 100 = 400, and the cut leaves -100 to 1100.
    const float reachX = std::max(0.0f, view.size.width - world.size.width) + std::abs(view.minX()) +
                         std::abs(view.maxX() - design.width) + nudge(std::abs(shift.x), view.size.width);
    const float reachY = std::max(0.0f, view.size.height - world.size.height) + std::abs(view.minY()) +
                         std::abs(view.maxY() - design.height) + nudge(std::abs(shift.y), view.size.height);
    const float x0 = std::max(view.minX(), world.minX() - reachX), x1 = std::min(view.maxX(), world.maxX() + reachX);
    const float y0 = std::max(view.minY(), world.minY() - reachY), y1 = std::min(view.maxY(), world.maxY() + reachY);
    // The box has moved so far that even its reach misses the window.
    if (x1 <= x0 || y1 <= y0) return {};
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

}  // namespace eng
