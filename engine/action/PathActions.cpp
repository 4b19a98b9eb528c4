/*
 * Builds actions that move a node along hops, a cubic Bezier or a spline. Each one hands
 * interval() a setup lambda that takes the node and returns a second lambda, which places the node
 * for a given t. The hop and Bezier setups read the node's position, so those paths start where
 * the node is when setup runs, not when the action was built.
 */
#include <cmath>

#include "engine/action/ActionKinds.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {
// The point at t (0..1) between p1 and p2 of a cardinal spline through p0..p3.
Vec2 cardinalPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float tension, float t) {
    float t2 = t * t, t3 = t2 * t;
    // At t = 0 only b2 is 1 and at t = 1 only b3 is, the rest being 0, so the curve meets p1 and
    // p2 and segments join. Tension 1 makes s zero, which gives straight segments.
    float s = (1 - tension) / 2;
    float b1 = s * (-t3 + 2 * t2 - t);
    float b2 = s * (-t3 + t2) + (2 * t3 - 3 * t2 + 1);
    float b3 = s * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2);
    float b4 = s * (t3 - t2);
    return p0 * b1 + p1 * b2 + p2 * b3 + p3 * b4;
}

// Each segment between neighbouring points takes an equal share of the time.
Vec2 splineAt(const std::vector<Vec2>& points, float tension, float t) {
    std::size_t last = points.size() - 1;
    if (last == 0) return points[0];
    float along = std::clamp(t, 0.0f, 1.0f) * float(last);
    // With four points, t = 1 gives along 3; the cap keeps segment at 2 with local 1, the very end
    // of the path.
    std::size_t segment = std::min(std::size_t(along), last - 1);
    float local = along - float(segment);
    auto at = [&](std::ptrdiff_t i) {
        return points[std::size_t(std::clamp<std::ptrdiff_t>(i, 0, std::ptrdiff_t(last)))];
    };
    auto i = std::ptrdiff_t(segment);
    return cardinalPoint(at(i - 1), at(i), at(i + 1), at(i + 2), tension, local);
}

Vec2 cubicBezier(Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p1, float t) {
    float u = 1 - t;
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t);
}
// Hops of the given height along the straight line from..from+by.
Vec2 jumpPoint(Vec2 from, Vec2 by, float height, int jumps, float t) {
    float hop = t >= 1 ? 0 : std::fmod(t * float(std::max(1, jumps)), 1.0f);
    // The parabola peaks at hop 0.5: two jumps at t = 0.25 give the full height.
    return from + by * t + Vec2{0, height * 4 * hop * (1 - hop)};
}
}  // namespace

Action jumpBy(float seconds, Vec2 by, float height, int jumps) {
    return interval(seconds, [by, height, jumps](Node& n) {
        Vec2 from = n.position();
        return [&n, from, by, height, jumps](float t) { n.setPosition(jumpPoint(from, by, height, jumps, t)); };
    });
}

Action jumpTo(float seconds, Vec2 to, float height, int jumps) {
    return interval(seconds, [to, height, jumps](Node& n) {
        Vec2 from = n.position();
        return [&n, from, to, height, jumps](float t) { n.setPosition(jumpPoint(from, to - from, height, jumps, t)); };
    });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 to) {
    return interval(seconds, [control1, control2, to](Node& n) {
        Vec2 from = n.position();
        return [&n, from, control1, control2, to](float t) {
            n.setPosition(cubicBezier(from, control1, control2, to, t));
        };
    });
}

Action splineTo(float seconds, std::vector<Vec2> points, float tension) {
    return interval(seconds, [points = std::move(points), tension](Node& n) -> std::function<void(float)> {
        // splineAt() needs at least one point, as size() - 1 would wrap. The path starts at
        // points[0], wherever the node was.
        if (points.empty()) return [](float) {};
        return [&n, points, tension](float t) { n.setPosition(splineAt(points, tension, t)); };
    });
}

}  // namespace eng
