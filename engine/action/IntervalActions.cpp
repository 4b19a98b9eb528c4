/*
 * Builds the timed changes to a node on top of interval(). The outer lambda reads the starting
 * values when the state is made, and the one it returns sets the node for a given progress,
 * computing from those values, so uneven frame times do not add up to drift. The updates hold the
 * node by reference or pointer, so it must outlive the running state.
 */
#include <cmath>

#include "engine/action/ActionKinds.h"
#include "engine/action/ProgressTarget.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {
constexpr std::uint8_t kOpaque = 255;
constexpr float kHalfTurn = 180, kFullTurn = 360;

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    // Overshooting curves pass progress outside 0..1. From 0 to 255 at 1.2 gives 306, which would
    // wrap to 50 in a byte without the clamp.
    return std::uint8_t(std::clamp(std::lround(lerp(a, b, t)), 0L, 255L));
}

// The turn from one angle to another the short way round, in -180..180.
float shortestTurn(float from, float to) {
    // From 350 to 10 the difference is -340, which becomes a turn of 20.
    float turn = std::fmod(to - from, kFullTurn);
    if (turn > kHalfTurn) turn -= kFullTurn;
    if (turn < -kHalfTurn) turn += kFullTurn;
    return turn;
}

// Moves along from..from+by, keeping any change that something else (another move running at the same
// time, say) made to the position since the last step.
std::function<void(float)> moveAlong(Node& n, Vec2 by) {
    Vec2 start = n.position(), last = start;
    return [&n, start, last, by](float t) mutable {
        // Shifts the start by whatever others added. With by = 100 and last = 30, a node found at
        // 35 moves the start from 0 to 5, and progress 0.5 then places it at 55.
        start += n.position() - last;
        last = start + by * t;
        n.setPosition(last);
    };
}

}  // namespace

Action moveTo(float seconds, Vec2 to) {
    // The distance is fixed at the start, so a shift made by something else meanwhile also shifts
    // the end point.
    return interval(seconds, [to](Node& n) { return moveAlong(n, to - n.position()); });
}

Action moveBy(float seconds, Vec2 by) {
    return interval(seconds, [by](Node& n) { return moveAlong(n, by); });
}

Action scaleTo(float seconds, float s) {
    return scaleTo(seconds, s, s);
}

Action scaleTo(float seconds, float sx, float sy) {
    return interval(seconds, [sx, sy](Node& n) {
        float fromX = n.scaleX(), fromY = n.scaleY();
        return [&n, fromX, fromY, sx, sy](float t) { n.setScale(lerp(fromX, sx, t), lerp(fromY, sy, t)); };
    });
}

Action scaleBy(float seconds, float s) {
    // The factor applies to the scale found at the start: 1.5 scaled by 2 ends at 3.
    return interval(seconds, [s](Node& n) {
        float fromX = n.scaleX(), fromY = n.scaleY();
        return [&n, fromX, fromY, s](float t) { n.setScale(lerp(fromX, fromX * s, t), lerp(fromY, fromY * s, t)); };
    });
}

Action rotateTo(float seconds, float degrees) {
    return interval(seconds, [degrees](Node& n) {
        float from = n.rotation(), turn = shortestTurn(from, degrees);
        return [&n, from, turn](float t) { n.setRotation(from + turn * t); };
    });
}

Action rotateBy(float seconds, float degrees) {
    // The angle is not shortened as in rotateTo(), so 720 makes two full turns.
    return interval(seconds, [degrees](Node& n) {
        float from = n.rotation();
        return [&n, from, degrees](float t) { n.setRotation(from + degrees * t); };
    });
}

Action fadeTo(float seconds, std::uint8_t opacity) {
    return interval(seconds, [opacity](Node& n) {
        std::uint8_t from = n.opacity();
        return [&n, from, opacity](float t) { n.setOpacity(lerpByte(from, opacity, t)); };
    });
}

// Fades from the current opacity, so a node that is already opaque shows no change.
Action fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color3 color) {
    return interval(seconds, [color](Node& n) {
        Color3 from = n.color();
        return [&n, from, color](float t) {
            n.setColor({lerpByte(from.r, color.r, t), lerpByte(from.g, color.g, t), lerpByte(from.b, color.b, t)});
        };
    });
}

// Changes nothing; only the interval's clock matters.
Action delay(float seconds) {
    return interval(seconds, [](Node&) { return [](float) {}; });
}

Action blink(float seconds, int times) {
    return makeAction(seconds, [seconds, times](Node& n) -> std::unique_ptr<ActionState> {
        bool wasVisible = n.isVisible();
        // One slice is one blink, hidden in its first half and shown in its second. With times = 2
        // a slice is 0.5, so progress 0.1 hides the node and 0.3 shows it. At least one blink is
        // assumed, which avoids dividing by zero.
        float slice = 1.0f / float(std::max(1, times));
        auto update = [&n, slice, wasVisible](float t) {
            // Ends with the visibility found at the start, so a hidden node is hidden again.
            if (t >= 1) return n.setVisible(wasVisible);
            n.setVisible(std::fmod(t, slice) > slice / 2);
        };
        // Stopping early restores the visibility too, or the node could stay hidden in mid-blink.
        return std::make_unique<TweenState>(seconds, update, [&n, wasVisible] { n.setVisible(wasVisible); });
    });
}

Action tween(float seconds, std::function<void(Node&, float progress)> fn) {
    return interval(seconds, [fn = std::move(fn)](Node& n) { return [&n, fn](float t) { fn(n, t); }; });
}

Action progressTo(float seconds, float percent) {
    return interval(seconds, [percent](Node& n) -> std::function<void(float)> {
        // Looked up once per run. A node of another kind gets an empty update, but the duration
        // still passes, so a sequence keeps its timing.
        auto* target = dynamic_cast<ProgressTarget*>(&n);
        if (!target) return [](float) {};
        float from = target->percent();
        return [target, from, percent](float t) { target->setPercent(lerp(from, percent, t)); };
    });
}

Action progressFromTo(float seconds, float fromPercent, float toPercent) {
    return interval(seconds, [fromPercent, toPercent](Node& n) -> std::function<void(float)> {
        auto* target = dynamic_cast<ProgressTarget*>(&n);
        if (!target) return [](float) {};
        return [target, fromPercent, toPercent](float t) { target->setPercent(lerp(fromPercent, toPercent, t)); };
    });
}

}  // namespace eng
