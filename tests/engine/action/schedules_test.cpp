/*
 * Checks the keyed timers of a node: when they first fire, how often they repeat, and what happens
 * when callbacks change the timers or the scene during a frame. Each test registers callbacks
 * under string keys, steps the stage with frames(), and compares counters or recorded times. The
 * key identifies a timer on its node, so scheduling, cancelling and asking all go through it.
 */
#include "tests/engine/scene/Stage.h"

using namespace eng;

namespace {

class Schedules : public stage::Stage {
protected:
    Node* n = nullptr;
    void SetUp() override {
        Stage::SetUp();
        n = box(scene, {{0, 0}, {10, 10}});
    }
};

TEST_F(Schedules, TheSameKeyTwiceGivesOneTimer) {
    int first = 0, second = 0;
    n->schedule("tick", [&](float) { ++first; });
    // Replaces the first timer instead of joining it, so the first callback is never called.
    n->schedule("tick", [&](float) { ++second; });
    frames(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 3);
}

TEST_F(Schedules, DelayZeroMeansTheNextFrame) {
    bool fired = false;
    n->scheduleOnce(
        "soon", [&] { fired = true; }, 0);
    EXPECT_FALSE(fired);
    frames(1);
    EXPECT_TRUE(fired);
    EXPECT_FALSE(n->isScheduled("soon"));
}

TEST_F(Schedules, IntervalsRepeatsAndTheTimeSinceTheLastCall) {
    std::vector<float> gaps;
    // The arguments after the callback are interval, repeats and delay: calls are due at 1.0, 1.5
    // and 2.0 s.
    n->schedule(
        "count", [&](float since) { gaps.push_back(since); }, 0.5f, 2, 1.0f);
    frames(1, 0.75f);
    EXPECT_TRUE(gaps.empty());
    frames(1, 0.25f);  // the delay is up
    frames(1, 0.5f);
    frames(1, 0.5f);
    // The first of these four frames brings the third call; the rest show that no fourth follows.
    frames(4, 0.5f);  // two repeats after the first call, then done
    ASSERT_EQ(gaps.size(), 3u);
    // The first gap counts from scheduling, delay included: 0.75 + 0.25.
    EXPECT_FLOAT_EQ(gaps[0], 1.0f);
    EXPECT_FLOAT_EQ(gaps[1], 0.5f);
    EXPECT_FALSE(n->isScheduled("count"));
}

TEST_F(Schedules, ACallbackMayCancelItselfAndOthers) {
    int self = 0, other = 0;
    n->schedule("other", [&](float) { ++other; });
    // The callback goes on using its captures after cancelling itself, so it must stay alive until
    // it returns.
    n->schedule("self", [&](float) {
        ++self;
        n->unschedule("self");
        n->unschedule("other");
    });
    frames(5);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(other, 1);  // it came first in this frame
}

TEST_F(Schedules, ACallbackMayRescheduleItsOwnKey) {
    int calls = 0;
    // The function captures itself by reference, so it has to outlive the frames that call it.
    std::function<void()> again = [&] {
        ++calls;
        if (calls < 3) n->scheduleOnce("again", again, 0);
    };
    n->scheduleOnce("again", again, 0);
    frames(10);
    EXPECT_EQ(calls, 3);
}

TEST_F(Schedules, SchedulesAddedDuringAFrameWaitForTheNextAndTheNodeMayDieInOne) {
    Node* other = box(scene, {{0, 0}, {1, 1}});
    Handle<Node> weak = other;
    int otherCalls = 0;
    n->schedule("spawn", [&](float) {
        // Without the isScheduled test, each frame would replace the timer with a new one.
        if (weak && !weak->isScheduled("late")) weak->schedule("late", [&](float) { ++otherCalls; });
    });
    frames(1);
    EXPECT_EQ(otherCalls, 0);
    frames(1);
    EXPECT_EQ(otherCalls, 1);
    n->schedule("kill", [&](float) {
        if (weak) weak->removeFromParent();
    });
    frames(3);
    EXPECT_FALSE(weak);
}

class Counter final : public Node {
public:
    float total = 0;
    // Summing the time shows both missed and doubled calls.
    void update(float dt) override { total += dt; }
};

TEST_F(Schedules, ScheduleUpdateCallsUpdateEveryFrameWhileRunning) {
    Ref<Counter> c = Node::make<Counter>();
    c->scheduleUpdate();
    // The second request adds nothing: three frames of 0.5 s give 1.5, not 3.
    c->scheduleUpdate();
    frames(2);
    EXPECT_EQ(c->total, 0);
    scene->addChild(c);
    frames(3, 0.5f);
    EXPECT_FLOAT_EQ(c->total, 1.5f);
    c->unscheduleUpdate();
    frames(1);
    EXPECT_FLOAT_EQ(c->total, 1.5f);
}

}  // namespace
