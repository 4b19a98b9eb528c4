/*
 * Runs a node's actions, keyed schedules and per-frame update from the Director's clock. The first
 * use of timers() creates the storage and puts the node on the clock, and stepTimers then advances
 * actions, schedules and update in that order. Stopping only marks an entry; eraseStoppedTimers
 * frees it when no step of this node is under way. Entries remember the clock pass they were born
 * in, so that they first advance in a later one.
 */
#include "engine/scene/NodeTimers.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"

namespace eng {

namespace {
// The action being stepped, for ActionState::interrupted().
struct Stepping {
    const bool* stopped = nullptr;
    const Node* node = nullptr;
};
// Shared by all nodes, so stepTimers saves and restores it in case one step runs inside another.
Stepping stepping;

template <class List>
void eraseStopped(List& list) {
    std::erase_if(list, [](const auto& entry) { return entry->stopped; });
}
}  // namespace

// True once the action being stepped has been stopped or its node has left the running tree; false
// when no action is being stepped.
bool ActionState::interrupted() {
    return stepping.stopped && (*stepping.stopped || !stepping.node->isRunning());
}

Node::Timers& Node::timers() {
    if (!timers_) timers_ = std::make_unique<Timers>();
    if (!timers_->onClock) {
        timers_->onClock = true;
        Director::get().addToClock(this);
    }
    return *timers_;
}

void Node::eraseStoppedTimers() {
    // Erasing during a step would destroy the entry whose callback is still executing and shift
    // the indexes of the loops.
    if (!timers_ || timers_->stepping > 0) return;
    eraseStopped(timers_->actions);
    eraseStopped(timers_->schedules);
}

// ---- actions ----

void Node::run(const Action& action) {
    if (!action) return;
    auto entry = std::make_unique<Timers::RunningAction>();
    entry->action = action;
    entry->born = Director::get().clockPass();
    timers().actions.push_back(std::move(entry));
    markFrameDirty();
}

void Node::stopActions() {
    if (!timers_) return;
    for (auto& a : timers_->actions) {
        if (a->stopped) continue;
        a->stopped = true;
        // An action that has not yet stepped has no state to stop.
        if (a->state) a->state->stop();
    }
    eraseStoppedTimers();
}

void Node::stopActionsByTag(int tag) {
    if (!timers_) return;
    for (auto& a : timers_->actions) {
        if (a->stopped || a->action.tag() != tag) continue;
        a->stopped = true;
        if (a->state) a->state->stop();
    }
    eraseStoppedTimers();
}

bool Node::hasAction(int tag) const {
    if (!timers_) return false;
    return std::any_of(timers_->actions.begin(), timers_->actions.end(),
                       [tag](const auto& a) { return !a->stopped && a->action.tag() == tag; });
}

std::size_t Node::runningActions() const {
    if (!timers_) return 0;
    return std::size_t(
        std::count_if(timers_->actions.begin(), timers_->actions.end(), [](const auto& a) { return !a->stopped; }));
}

void Node::pauseActions() {
    timers().actionsPaused = true;
}

void Node::resumeActions() {
    timers().actionsPaused = false;
}

// ---- schedules ----

void Node::schedule(ScheduleKey key, std::function<void(float)> fn, float interval, int repeat, float delay) {
    // Keeps at most one live schedule per key. It must come before the key is moved from below.
    unschedule(key);
    auto entry = std::make_unique<Timers::Schedule>();
    entry->key = std::move(key);
    entry->fn = std::move(fn);
    entry->interval = std::max(0.0f, interval);
    entry->delay = std::max(0.0f, delay);
    entry->remaining = repeat;
    entry->born = Director::get().clockPass();
    timers().schedules.push_back(std::move(entry));
}

void Node::scheduleOnce(ScheduleKey key, std::function<void()> fn, float delay) {
    // Zero repeats means a single call: stepTimers marks the entry stopped just before making it.
    schedule(
        std::move(key), [fn = std::move(fn)](float) { fn(); }, 0, 0, delay);
}

void Node::unschedule(const ScheduleKey& key) {
    if (!timers_) return;
    for (auto& s : timers_->schedules)
        if (s->key == key) s->stopped = true;
    eraseStoppedTimers();
}

void Node::unscheduleAll() {
    if (!timers_) return;
    for (auto& s : timers_->schedules) s->stopped = true;
    eraseStoppedTimers();
}

bool Node::isScheduled(const ScheduleKey& key) const {
    if (!timers_) return false;
    return std::any_of(timers_->schedules.begin(), timers_->schedules.end(),
                       [&key](const auto& s) { return !s->stopped && s->key == key; });
}

void Node::scheduleUpdate() {
    Timers& t = timers();
    if (t.updating) return;
    t.updating = true;
    t.updateBorn = Director::get().clockPass();
}

void Node::unscheduleUpdate() {
    if (timers_) timers_->updating = false;
}

// ---- the step ----

// Whether a schedule is due after dt more seconds; a call consumes one interval (or the first delay).
bool Node::Timers::Schedule::becomesDue(float dt) {
    sinceDue += dt;
    sinceCall += dt;
    // The delay replaces the interval for the first call only. With interval 0.5 and no delay, a
    // first frame of 1.3 s makes one call and carries fmod(0.8, 0.5) = 0.3 toward the next.
    float wait = !called && delay > 0 ? delay : interval;
    if (sinceDue < wait) return false;
    // At most one call a frame; a long frame leaves no backlog of calls.
    sinceDue = interval > 0 ? std::fmod(sinceDue - wait, interval) : 0;
    return true;
}

void Node::stepTimers(float dt, std::uint64_t pass) {
    if (!timers_) return;
    Timers& t = *timers_;
    // A count and not a flag, so that the end of a nested step does not allow erasing while an
    // outer one is still looping.
    ++t.stepping;
    Stepping outer = stepping;
    // Goes by index and rereads the size because a callback may add entries and reallocate the
    // vector. The entries are separate heap objects, so the pointer taken below outlives that.
    for (std::size_t i = 0; i < t.actions.size() && running_ && !t.actionsPaused; ++i) {
        Timers::RunningAction* a = t.actions[i].get();
        if (a->stopped || a->born >= pass) continue;
        stepping = {&a->stopped, this};
        if (!a->state) a->state = a->action.recipe()->start(*this);
        // A result of zero or more ends the action; a negative one keeps it for the next pass.
        if (a->state->step(dt) >= 0) a->stopped = true;
        markFrameDirty();
    }
    stepping = outer;
    for (std::size_t i = 0; i < t.schedules.size() && running_; ++i) {
        Timers::Schedule* s = t.schedules[i].get();
        if (s->stopped || s->born >= pass || !s->becomesDue(dt)) continue;
        s->called = true;
        // The count is of calls after the first: a repeat of 2 goes 2, 1, 0 and so makes three
        // calls. A negative count is never lowered and goes on until stopped. All this is settled
        // before the call, so the callback may unschedule or replace itself.
        if (s->remaining == 0) s->stopped = true;
        if (s->remaining > 0) --s->remaining;
        // Passes the time really elapsed since the last call, which may exceed the interval, and
        // restarts that count.
        s->fn(std::exchange(s->sinceCall, 0.0f));
    }
    if (t.updating && t.updateBorn < pass && running_) update(dt);
    --t.stepping;
    eraseStoppedTimers();
}

}  // namespace eng
