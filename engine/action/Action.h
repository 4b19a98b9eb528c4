#pragma once
// Actions are values: describe one with the functions below, copy it freely, and start it with
// Node::run(). Each run makes its own running state, so one value may run on many nodes.
//
//     card->run(sequence(moveTo(0.3f, target), call([] { ... }), removeSelf()));
//
// Timing: a running action advances at each step of its node's clock by the frame time; a sequence
// hands the time left over by one step to the next. A duration of zero or less completes at the next
// step. call() fires at a step, never inside run(), and may start further actions (they first step
// at the next frame). An action's starting values (the position a moveTo leaves from) are read when
// it first steps, not when it is run.

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {

class Node;
class ActionState;

/// An immutable description of a timed change to a node.
class ActionRecipe {
public:
    virtual ~ActionRecipe() = default;
    /// Seconds; 0 for instant ones, infinite for forever().
    [[nodiscard]] virtual float duration() const = 0;
    [[nodiscard]] virtual std::unique_ptr<ActionState> start(Node& target) const = 0;
};

class Action {
public:
    Action() = default;
    explicit Action(std::shared_ptr<const ActionRecipe> recipe, int tag = -1) : recipe_(std::move(recipe)), tag_(tag) {}

    /// A copy that carries a tag, for stopActionsByTag() and hasAction().
    [[nodiscard]] Action tagged(int tag) const { return Action(recipe_, tag); }
    [[nodiscard]] int tag() const { return tag_; }
    [[nodiscard]] float duration() const;
    [[nodiscard]] const ActionRecipe* recipe() const { return recipe_.get(); }
    explicit operator bool() const { return recipe_ != nullptr; }

private:
    std::shared_ptr<const ActionRecipe> recipe_;
    int tag_ = -1;
};

/// The running state of one action on one node.
class ActionState {
public:
    virtual ~ActionState() = default;
    /// Advances by dt seconds and returns the time left over once it has completed, or a negative
    /// number while it is still running.
    virtual float step(float dt) = 0;
    /// Called when the action is stopped before it completed.
    virtual void stop() {}

protected:
    /// True once the action being stepped has been stopped, or its node has left the stage, during
    /// this step: a composition then goes no further.
    static bool interrupted();
};

/// Easing curves of progress t in 0..1. Back and Elastic overshoot; easing a composition (a sequence,
/// say) follows the curve without overshooting, and an instant inside it fires once.
enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicOut,
    ExpoOut,
    CircIn,
    BackIn,
    BackOut,
    BackInOut,
    ElasticOut,
    BounceOut,
    In,     // t^rate
    Out,    // t^(1/rate)
    InOut,  // the two halves
};
float applyEase(Ease ease, float t, float rate = 2.0f);

// ---- interval actions ----
Action moveTo(float seconds, Vec2 to);
Action moveBy(float seconds, Vec2 by);
Action scaleTo(float seconds, float s);
Action scaleTo(float seconds, float sx, float sy);
Action scaleBy(float seconds, float s);
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, std::uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color3 color);
Action delay(float seconds);
Action blink(float seconds, int times);
Action jumpBy(float seconds, Vec2 by, float height, int jumps);
Action jumpTo(float seconds, Vec2 to, float height, int jumps);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 to);
/// A cardinal spline through the points (absolute positions); tension 0 is Catmull-Rom.
Action splineTo(float seconds, std::vector<Vec2> points, float tension);
/// Calls fn with progress from 0 to 1 over the duration; the tween for anything else.
Action tween(float seconds, std::function<void(Node&, float progress)> fn);
/// For nodes that implement ProgressTarget (engine/action/ProgressTarget.h); others stay as they are.
/// From the current percentage, or from..to.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float fromPercent, float toPercent);

// ---- instant actions ----
Action call(std::function<void()> fn);
Action callOn(std::function<void(Node&)> fn);
/// Removes the node from its parent with cleanup; the rest of a sequence after it does not run.
Action removeSelf();
Action show();
Action hide();
Action place(Vec2 at);

// ---- composition ----
Action sequence(std::vector<Action> steps);
template <class... A>
Action sequence(A&&... steps) {
    return sequence(std::vector<Action>{Action(std::forward<A>(steps))...});
}
Action spawn(std::vector<Action> parts);
template <class... A>
Action spawn(A&&... parts) {
    return spawn(std::vector<Action>{Action(std::forward<A>(parts))...});
}
Action repeat(Action a, int times);
/// Repeats without end; an inner action of no duration runs once a step.
Action forever(Action a);
Action eased(Action a, Ease ease, float rate = 2.0f);
/// Runs the action on another node (held weakly) while it belongs to this one.
Action onTarget(Node* target, Action a);

}  // namespace eng
