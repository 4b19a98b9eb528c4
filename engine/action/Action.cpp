/*
 * Turns actions into recipes and steps the states they start. A factory wraps a function in a
 * MadeRecipe; starting that recipe builds a fresh state for one node, so the action itself stays
 * unchanged. Compositions start their parts through startStep(), step them, and read the result: a
 * negative number means still running, anything else is time left over to pass on. After a part
 * has stepped, sequence, spawn and repeat ask interrupted() before touching the node again.
 */
#include "engine/action/Action.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/action/ActionKinds.h"
#include "engine/scene/Node.h"

namespace eng {

namespace {
constexpr float kForever = std::numeric_limits<float>::infinity();
// Zero is a completion that used up the whole step, so a state that has finished must not return
// less than zero.
constexpr float kStillRunning = -1;
}  // namespace

float Action::duration() const {
    return recipe_ ? recipe_->duration() : 0;
}

// The overshoot past the end is returned, not lost: with a duration of 0.3, a step of 0.1 from
// 0.25 calls update(1) and returns 0.05.
float IntervalState::step(float dt) {
    elapsed_ += dt;
    // Avoids dividing by zero; no time was used, so the whole step is handed back.
    if (duration_ <= 0) {
        update(1);
        return dt;
    }
    update(std::min(1.0f, elapsed_ / duration_));
    return elapsed_ >= duration_ ? elapsed_ - duration_ : kStillRunning;
}

Action makeAction(float seconds, StateMaker make) {
    return Action(std::make_shared<MadeRecipe>(seconds, std::move(make)));
}

// begin runs when the state is made, not when the action is described. In a sequence that is once
// the earlier steps are done, so it reads the values they left.
Action interval(float seconds, std::function<std::function<void(float)>(Node&)> begin) {
    return makeAction(seconds, [seconds, begin = std::move(begin)](Node& n) -> std::unique_ptr<ActionState> {
        return std::make_unique<TweenState>(seconds, begin(n));
    });
}

namespace {
class InstantState final : public ActionState {
public:
    explicit InstantState(std::function<void()> fire) : fire_(std::move(fire)) {}
    float step(float dt) override {
        // The flag is set before the call, so stepping this state again, even from within fire_,
        // does not fire twice.
        if (!std::exchange(done_, true)) fire_();
        return dt;
    }

private:
    std::function<void()> fire_;
    bool done_ = false;
};
}  // namespace

Action instant(std::function<void(Node&)> fire) {
    return makeAction(0, [fire = std::move(fire)](Node& n) -> std::unique_ptr<ActionState> {
        // fire is copied, not moved, because the same recipe may be started again.
        return std::make_unique<InstantState>([&n, fire] { fire(n); });
    });
}

std::unique_ptr<ActionState> startStep(const Action& a, Node& target) {
    // An empty Action becomes a state that does nothing and completes, so compositions need no
    // null checks of their own.
    if (a) return a.recipe()->start(target);
    return std::make_unique<InstantState>([] {});
}

// ---- composition ----

namespace {
// Runs the steps one at a time, making each state only when its turn comes.
class SequenceState final : public ActionState {
public:
    SequenceState(Node& target, std::vector<Action> steps) : target_(target), steps_(std::move(steps)) {}
    float step(float dt) override {
        float left = dt;
        // Several steps may finish in one call. With steps of 0.2, 0.2 and 0.3 and a dt of 0.5,
        // the first leaves 0.3, the second 0.1, and the third runs for that 0.1.
        while (next_ < steps_.size()) {
            if (!current_) current_ = startStep(steps_[next_], target_);
            float over = current_->step(left);
            if (over < 0) return kStillRunning;
            // Dropped at once, so that a later stop() does not reach a step that has completed.
            current_.reset();
            ++next_;
            left = over;
            // The finished step may have stopped this action or taken the node off the stage; the
            // next one must then not start.
            if (interrupted()) return kStillRunning;
        }
        return left;
    }
    void stop() override {
        if (current_) current_->stop();
    }

private:
    Node& target_;
    std::vector<Action> steps_;
    std::size_t next_ = 0;
    std::unique_ptr<ActionState> current_;
};

// Runs its parts side by side. All states are made in the constructor, before any part steps, so
// no part's first step affects how another is started.
class SpawnState final : public ActionState {
public:
    SpawnState(Node& target, const std::vector<Action>& parts) {
        for (const Action& a : parts) parts_.push_back(startStep(a, target));
    }
    float step(float dt) override {
        // The part that finishes last decides the time left over.
        float left = dt;
        for (auto& part : parts_) {
            // A finished part stays in the list as null and is not stepped again.
            if (!part) continue;
            float over = part->step(dt);
            if (over >= 0) {
                part.reset();
                // Each part gets the full dt, so the smallest remainder belongs to the one that
                // ended last: parts of 0.2 and 0.4 in a step of 0.5 leave 0.3 and 0.1, and 0.1 is
                // returned.
                left = std::min(left, over);
            }
            if (interrupted()) return kStillRunning;
        }
        bool done = std::all_of(parts_.begin(), parts_.end(), [](const auto& p) { return !p; });
        return done ? left : kStillRunning;
    }
    void stop() override {
        for (auto& part : parts_)
            if (part) part->stop();
    }

private:
    std::vector<std::unique_ptr<ActionState>> parts_;
};

// Makes a new state for each round, so starting values are read again: a repeated moveBy goes on
// from where the last round ended.
class RepeatState final : public ActionState {
public:
    RepeatState(Node& target, Action inner, int times) : target_(target), inner_(std::move(inner)), times_(times) {}
    float step(float dt) override {
        float left = dt;
        while (times_ < 0 || done_ < times_) {
            if (!current_) current_ = startStep(inner_, target_);
            float over = current_->step(left);
            if (over < 0) return kStillRunning;
            current_.reset();
            ++done_;
            if (interrupted()) return kStillRunning;
            // Without end, an inner action of no duration would never let the step finish.
            if (times_ < 0 && !(inner_.duration() > 0)) return kStillRunning;
            left = over;
        }
        return left;
    }
    void stop() override {
        if (current_) current_->stop();
    }

private:
    Node& target_;
    Action inner_;
    int times_;  // negative: forever
    int done_ = 0;
    std::unique_ptr<ActionState> current_;
};

// Drives an interval by eased progress, overshoot included.
class EasedIntervalState final : public IntervalState {
public:
    // The casts rely on eased() having checked that inner is an IntervalState. The base is
    // initialised before the members, so inner is still set when its duration is read.
    EasedIntervalState(std::unique_ptr<ActionState> inner, Ease ease, float rate)
        : IntervalState(static_cast<IntervalState&>(*inner).duration()),
          inner_(std::move(inner)),
          ease_(ease),
          rate_(rate) {}
    void update(float t) override {
        // Bypasses the inner step() and its clock. At the end the curve is skipped, so the inner
        // state gets exactly 1.
        static_cast<IntervalState&>(*inner_).update(t >= 1 ? 1 : applyEase(ease_, t, rate_));
    }
    void stop() override { inner_->stop(); }

private:
    std::unique_ptr<ActionState> inner_;
    Ease ease_;
    float rate_;
};

// Drives a composition by eased time, clamped so that time never runs backwards through it.
class EasedCompositeState final : public ActionState {
public:
    EasedCompositeState(std::unique_ptr<ActionState> inner, float duration, Ease ease, float rate)
        : inner_(std::move(inner)), duration_(duration), ease_(ease), rate_(rate) {}
    float step(float dt) override {
        // Endless time has no progress to ease, so it passes through unchanged.
        if (!std::isfinite(duration_)) return inner_->step(dt);
        elapsed_ += dt;
        float progress = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1;
        float easedTime =
            progress >= 1 ? duration_ : duration_ * std::clamp(applyEase(ease_, progress, rate_), 0.0f, 1.0f);
        // Only the eased time not yet handed over is passed on. For a duration of 2 with QuadIn,
        // elapsed 1 gives eased time 0.5 and a delta of 0.5; elapsed 2 then gives a delta of 1.5.
        // Where a curve falls back, delta is 0 and the inner action waits.
        float delta = std::max(0.0f, easedTime - consumed_);
        consumed_ += delta;
        float over = inner_->step(delta);
        if (progress < 1) return kStillRunning;
        // Rounding may leave the inner action a hair short of its end.
        if (over < 0 && !interrupted()) over = inner_->step(duration_);
        // The remainder comes from real elapsed time, since the inner one is in eased time.
        return over < 0 ? kStillRunning : std::max(0.0f, elapsed_ - duration_);
    }
    void stop() override { inner_->stop(); }

private:
    std::unique_ptr<ActionState> inner_;
    float duration_, elapsed_ = 0, consumed_ = 0;
    Ease ease_;
    float rate_;
};

// Steps the inner action on another node, started at the first step. If that node is gone, the
// action counts as complete and returns the whole dt.
class OnTargetState final : public ActionState {
public:
    OnTargetState(Handle<Node> target, Action inner) : target_(std::move(target)), inner_(std::move(inner)) {}
    float step(float dt) override {
        if (!target_) return dt;
        if (!current_) current_ = startStep(inner_, *target_);
        return current_->step(dt);
    }
    void stop() override {
        // The inner state may hold a plain reference to the node, so it is told to stop only while
        // the node exists.
        if (current_ && target_) current_->stop();
    }

private:
    Handle<Node> target_;
    Action inner_;
    std::unique_ptr<ActionState> current_;
};

// A negative duration adds nothing, in line with IntervalState::step(), which completes it at
// once.
float sumOf(const std::vector<Action>& steps) {
    float total = 0;
    for (const Action& a : steps) total += std::max(0.0f, a.duration());
    return total;
}

float longestOf(const std::vector<Action>& parts) {
    float longest = 0;
    for (const Action& a : parts) longest = std::max(longest, a.duration());
    return longest;
}
}  // namespace

Action sequence(std::vector<Action> steps) {
    float total = sumOf(steps);
    return makeAction(total, [steps = std::move(steps)](Node& n) -> std::unique_ptr<ActionState> {
        return std::make_unique<SequenceState>(n, steps);
    });
}

Action spawn(std::vector<Action> parts) {
    float longest = longestOf(parts);
    return makeAction(longest, [parts = std::move(parts)](Node& n) -> std::unique_ptr<ActionState> {
        return std::make_unique<SpawnState>(n, parts);
    });
}

Action repeat(Action a, int times) {
    // RepeatState takes a negative count as endless, so it is raised to 0 here, which completes
    // without starting the action.
    times = std::max(0, times);
    float total = std::max(0.0f, a.duration()) * float(times);
    return makeAction(total, [a = std::move(a), times](Node& n) -> std::unique_ptr<ActionState> {
        return std::make_unique<RepeatState>(n, a, times);
    });
}

Action forever(Action a) {
    return makeAction(kForever, [a = std::move(a)](Node& n) -> std::unique_ptr<ActionState> {
        return std::make_unique<RepeatState>(n, a, -1);
    });
}

Action eased(Action a, Ease ease, float rate) {
    // Duration and tag are read before the lambda below moves the action away.
    float total = a.duration();
    int tag = a.tag();
    Action made = makeAction(total, [a = std::move(a), ease, rate, total](Node& n) -> std::unique_ptr<ActionState> {
        std::unique_ptr<ActionState> inner = startStep(a, n);
        // Which kind of state an action has shows only once it is started. An interval can follow
        // an overshooting curve through update(); anything else can only have its time bent.
        if (dynamic_cast<IntervalState*>(inner.get()))
            return std::make_unique<EasedIntervalState>(std::move(inner), ease, rate);
        return std::make_unique<EasedCompositeState>(std::move(inner), total, ease, rate);
    });
    return made.tagged(tag);
}

// The node that runs the action supplies the steps but is otherwise ignored; the handle names the
// one that changes.
Action onTarget(Node* target, Action a) {
    float total = a.duration();
    return makeAction(total, [target = Handle<Node>(target), a = std::move(a)](Node&) -> std::unique_ptr<ActionState> {
        return std::make_unique<OnTargetState>(target, a);
    });
}

}  // namespace eng
