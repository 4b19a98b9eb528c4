#pragma once
// The building blocks behind the action functions: a timed state driven by progress, an instant
// one, and a recipe made from a function that starts a state.

#include <functional>
#include <memory>

#include "engine/action/Action.h"

namespace eng {

/// A state that spans a duration and maps the time passed to progress 0..1.
class IntervalState : public ActionState {
public:
    explicit IntervalState(float seconds) : duration_(seconds) {}
    float step(float dt) final;
    /// Progress; eased actions may pass values a little outside 0..1.
    virtual void update(float t) = 0;
    [[nodiscard]] float duration() const { return duration_; }

private:
    float duration_;
    float elapsed_ = 0;
};

/// An interval state whose update is a function; onStop runs if it is stopped early.
class TweenState final : public IntervalState {
public:
    TweenState(float seconds, std::function<void(float)> update, std::function<void()> onStop = {})
        : IntervalState(seconds), update_(std::move(update)), onStop_(std::move(onStop)) {}
    void update(float t) override { update_(t); }
    void stop() override {
        if (onStop_) onStop_();
    }

private:
    std::function<void(float)> update_;
    std::function<void()> onStop_;
};

using StateMaker = std::function<std::unique_ptr<ActionState>(Node&)>;

/// A recipe that starts its state with a function.
class MadeRecipe final : public ActionRecipe {
public:
    MadeRecipe(float seconds, StateMaker make) : duration_(seconds), make_(std::move(make)) {}
    [[nodiscard]] float duration() const override { return duration_; }
    [[nodiscard]] std::unique_ptr<ActionState> start(Node& target) const override { return make_(target); }

private:
    float duration_;
    StateMaker make_;
};

Action makeAction(float seconds, StateMaker make);

/// A timed change: begin(node) reads the starting values and returns the update for progress t.
Action interval(float seconds, std::function<std::function<void(float)>(Node&)> begin);

/// A change that happens at once, at the next step.
Action instant(std::function<void(Node&)> fire);

/// Starts the state of a step of a composition; an empty Action starts one that completes at once.
std::unique_ptr<ActionState> startStep(const Action& a, Node& target);

}  // namespace eng
