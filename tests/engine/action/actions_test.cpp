/*
 * Steps a scene by hand and checks where nodes stand after a known amount of time, which pins down
 * how actions share, carry over and drop time. A test hands an action to run(), advances the stage
 * with frames(count, seconds), then reads the node back. Without a second argument a frame is 1/60
 * s, so a move of 60 units in one second covers one unit per frame. Nothing happens inside run()
 * itself; effects show only after a frame.
 */
#include <cmath>

#include "engine/action/ProgressTarget.h"
#include "tests/engine/scene/Stage.h"

using namespace eng;

namespace {

class Actions : public stage::Stage {
protected:
    // Not an owner: once a test lets the node be removed, this pointer dangles, so such a test
    // must look through a weak Handle instead.
    Node* n = nullptr;
    void SetUp() override {
        Stage::SetUp();
        n = box(scene, {{0, 0}, {10, 10}});
    }
};

// The tolerance absorbs the rounding that builds up when many 1/60 s steps are added.
void expectAt(const Node* node, float x, float y) {
    EXPECT_NEAR(node->position().x, x, 1e-3);
    EXPECT_NEAR(node->position().y, y, 1e-3);
}

TEST_F(Actions, ASequenceCarriesTheLeftoverTimeToTheNextStep) {
    n->run(sequence(moveBy(0.1f, {100, 0}), moveBy(0.1f, {0, 100}), moveBy(0.1f, {100, 0})));
    // 0.15 s finishes the first move and leaves 0.05 s, half of the second, so y is 50. The next
    // 0.1 s splits the same way: half ends the second move, half takes the third to x = 150.
    frames(1, 0.15f);
    expectAt(n, 100, 50);
    frames(1, 0.1f);
    expectAt(n, 150, 100);
    // Far more time than is left: the surplus is dropped and the finished sequence leaves the
    // node's list.
    frames(1, 1);
    expectAt(n, 200, 100);
    EXPECT_EQ(n->runningActions(), 0u);
}

TEST_F(Actions, ZeroAndNegativeDurationsCompleteAtTheNextStepNeverInsideRun) {
    // The position is reset each round, so the second duration can't pass on the first one's
    // result.
    for (float seconds : {0.0f, -1.0f}) {
        n->setPosition(0, 0);
        n->run(moveTo(seconds, {30, 40}));
        expectAt(n, 0, 0);
        frames(1);
        expectAt(n, 30, 40);
        EXPECT_EQ(n->runningActions(), 0u);
    }
    bool called = false;
    n->run(call([&] { called = true; }));
    EXPECT_FALSE(called);
    frames(1);
    EXPECT_TRUE(called);
}

TEST_F(Actions, ACallMayStartAnotherActionOnTheSameNodeWhichStepsFromTheNextFrame) {
    std::vector<std::uint64_t> calledAt;
    n->run(call([&] {
        calledAt.push_back(director.frameCount());
        // The inner call takes no time, so the whole second frame goes to the move, which lasts
        // exactly 1/60 s and reaches x = 60 in it.
        n->run(sequence(call([&] { calledAt.push_back(director.frameCount()); }), moveBy(1.0f / 60, {60, 0})));
    }));
    frames(1);
    EXPECT_EQ(calledAt.size(), 1u);
    frames(1);
    ASSERT_EQ(calledAt.size(), 2u);
    EXPECT_EQ(calledAt[1], calledAt[0] + 1);
    expectAt(n, 60, 0);
}

TEST_F(Actions, AnActionStoppedInsideItsOwnCallbackGoesNoFurther) {
    int after = 0;
    n->run(sequence(call([&] { n->stopActions(); }), call([&] { ++after; })));
    n->run(sequence(delay(0.5f), call([&] { ++after; })).tagged(7));
    n->run(sequence(call([&] { n->stopActionsByTag(7); }), moveBy(1, {60, 0})));
    // One second outlasts the 0.5 s delay, so a delayed call that had survived the stop would show
    // up in the count.
    frames(60);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n->position().x, 0);  // stopActions ran first in the same step and stopped it too
}

TEST_F(Actions, RemoveSelfEndsTheSequenceAndTheNode) {
    // The handle empties when the node is destroyed, which makes it the one thing that may still
    // be asked afterwards; n may not.
    Handle<Node> weak = n;
    int after = 0;
    // The move takes six frames; ten leave time for the removal and for a wrongly continued
    // sequence to reach its last call.
    n->run(sequence(moveBy(0.1f, {10, 0}), removeSelf(), call([&] { ++after; })));
    frames(10);
    EXPECT_FALSE(weak);
    EXPECT_EQ(after, 0);
}

TEST_F(Actions, TagsFindAndStopActions) {
    n->run(moveBy(1, {60, 0}).tagged(1));
    n->run(moveBy(1, {0, 60}).tagged(2));
    EXPECT_TRUE(n->hasAction(1));
    // Stopped before any frame has passed, so x stays 0 while the other move makes 30 of its 60
    // units.
    n->stopActionsByTag(1);
    EXPECT_FALSE(n->hasAction(1));
    EXPECT_TRUE(n->hasAction(2));
    frames(30);
    expectAt(n, 0, 30);
}

TEST_F(Actions, StoppingActionsLeavesSchedulesAndChildrenAlone) {
    Node* child = box(n, {{0, 0}, {1, 1}});
    child->run(moveBy(1, {60, 0}));
    int ticks = 0;
    n->schedule("tick", [&](float) { ++ticks; });
    n->run(moveBy(1, {60, 0}));
    frames(1);
    n->stopActions();
    frames(10);
    // One tick before the stop and ten after it. In the same way n keeps the single unit it had
    // moved, and the child goes on to 11.
    EXPECT_EQ(ticks, 11);
    expectAt(n, 1, 0);
    expectAt(child, 11, 0);
}

TEST_F(Actions, ActionsWaitForTheirNodeToRunAndDieWithIt) {
    // The Ref keeps the node alive while it has no parent.
    Ref<Node> loose = Node::create();
    loose->run(moveBy(0.1f, {10, 0}));
    // This time is not saved up for later: after joining the scene the move starts from zero, and
    // 0.05 of 0.1 s gives x = 5.
    frames(1, 0.05f);
    expectAt(loose, 0, 0);
    scene->addChild(loose);
    frames(1, 0.05f);
    expectAt(loose, 5, 0);

    // The node dies mid-flight; its callback never fires.
    bool fired = false;
    // A plain pointer, so it must not be touched once the node has been removed.
    auto* doomed = Node::create();
    scene->addChild(doomed);
    doomed->run(sequence(delay(0.5f), call([&] { fired = true; })));
    frames(1);
    doomed->removeFromParent();
    frames(60);
    EXPECT_FALSE(fired);
}

TEST_F(Actions, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::SineIn, Ease::SineOut, Ease::SineInOut, Ease::QuadIn, Ease::QuadOut,
                   Ease::QuadInOut, Ease::CubicOut, Ease::ExpoOut, Ease::BackIn, Ease::BackOut, Ease::BackInOut,
                   Ease::ElasticOut, Ease::BounceOut, Ease::In, Ease::Out, Ease::InOut}) {
        EXPECT_NEAR(applyEase(e, 0), 0, 1e-3) << int(e);
        EXPECT_NEAR(applyEase(e, 1), 1, 1e-3) << int(e);
        // The curves differ half way and some leave the range 0 to 1, so all they share there is a
        // finite value.
        float mid = applyEase(e, 0.5f);
        EXPECT_TRUE(std::isfinite(mid)) << int(e);
    }
    // Half squared is 0.25; for Ease::In the third argument is the power, and half cubed is 0.125.
    EXPECT_NEAR(applyEase(Ease::QuadIn, 0.5f), 0.25f, 1e-4);
    EXPECT_NEAR(applyEase(Ease::In, 0.5f, 3), 0.125f, 1e-4);
    EXPECT_GT(applyEase(Ease::BackOut, 0.7f), 1.0f);  // overshoots
    EXPECT_LT(applyEase(Ease::BackIn, 0.2f), 0.0f);
}

TEST_F(Actions, EasedActionsFollowTheCurveAndEndExactly) {
    n->run(eased(moveTo(1, {100, 0}), Ease::QuadIn));
    // Half the time gives a quarter of the way under QuadIn: 0.5 * 0.5 * 100 = 25.
    frames(30);
    EXPECT_NEAR(n->position().x, 25, 0.1);
    // One frame more than the second needs, so that rounding in the summed steps can't leave the
    // action just short of its end.
    frames(31);
    expectAt(n, 100, 0);

    Node* m = box(scene, {{0, 0}, {1, 1}});
    bool ended = false;
    // The curve bends the time of the sequence as a whole, not of each move. BackInOut runs below
    // 0 and above 1 on the way, yet the steps must still end at (50, 50) and the call must fire.
    // The tag sits on the outer action.
    m->run(eased(sequence(moveTo(0.5f, {50, 0}), moveTo(0.5f, {50, 50}), call([&] { ended = true; })), Ease::BackInOut)
               .tagged(3));
    EXPECT_EQ(m->hasAction(3), true);
    frames(61);
    EXPECT_TRUE(ended);
    expectAt(m, 50, 50);
}

TEST_F(Actions, RepeatSpawnAndForever) {
    int calls = 0;
    n->run(repeat(sequence(delay(0.1f), call([&] { ++calls; })), 3));
    // 0.25 s holds two rounds of 0.1 s and carries 0.05 s into the third. The full second that
    // follows could hold many more, but the count stops at three.
    frames(1, 0.25f);
    EXPECT_EQ(calls, 2);
    frames(1, 1);
    EXPECT_EQ(calls, 3);

    int perStep = 0;
    // An instant uses up no time, so without a limit of one round per step this would never leave
    // the frame.
    n->run(forever(call([&] { ++perStep; })));
    frames(5);
    EXPECT_EQ(perStep, 5);  // an instant repeated without end fires once a step

    Node* m = box(scene, {{0, 0}, {1, 1}});
    // A spawn lasts as long as its longest part, and its parts add up on the same node. Here x is
    // 10 from the spawn plus 50 from half of the last move.
    m->run(sequence(spawn(moveBy(0.1f, {10, 0}), moveBy(0.2f, {0, 20})), moveBy(0.1f, {100, 0})));
    frames(1, 0.25f);  // the spawn ends at 0.2; 0.05 goes to the last move
    expectAt(m, 60, 20);
}

TEST_F(Actions, PathsPassThroughTheirPoints) {
    std::vector<Vec2> points{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    // Four points make three segments that share the three seconds equally, so each 60 frames
    // should land on the next point.
    n->run(splineTo(3, points, 0));
    for (int segment = 1; segment <= 3; ++segment) {
        frames(60);
        expectAt(n, points[std::size_t(segment)].x, points[std::size_t(segment)].y);
    }

    // Tension 0 (Catmull-Rom) bulges past the corner at (100, 0); tension 1 runs straight.
    for (auto [tension, bulges] : {std::pair{0.0f, true}, std::pair{1.0f, false}}) {
        Node* s = box(scene, {{0, 0}, {1, 1}});
        s->run(splineTo(2, {{0, 0}, {100, 0}, {100, 100}}, tension));
        // 1.5 of 2 s is the middle of the second segment. There y is 50 for both tensions, so only
        // x tells them apart.
        frames(90);
        EXPECT_EQ(s->position().x > 100.5f, bulges) << tension;
        EXPECT_NEAR(s->position().y, 50, 1e-3);
    }

    Node* m = box(scene, {{0, 0}, {1, 1}});
    m->run(sequence(jumpBy(1, {100, 0}, 50, 1), bezierTo(1, {0, 100}, {100, 100}, {0, 0})));
    frames(30);
    EXPECT_NEAR(m->position().x, 50, 0.1);
    EXPECT_NEAR(m->position().y, 50, 0.1);  // the top of the hop
    frames(30);
    expectAt(m, 100, 0);
    // Half way along the cubic each control point weighs 3/8, so y is about 3/8 * 100 + 3/8 * 100
    // = 75.
    frames(30);
    EXPECT_GT(m->position().y, 50);  // the curve bends towards its control points
    frames(30);
    expectAt(m, 0, 0);
}

TEST_F(Actions, AppearanceActions) {
    n->run(spawn(fadeTo(1, 0), tintTo(1, {0, 0, 255}), scaleTo(1, 2), rotateTo(1, 270)));
    // Half of 255 is 127.5, hence 128 give or take one. Turning to 270 is the same as turning to
    // -90, so half way is -45.
    frames(30);
    EXPECT_NEAR(n->opacity(), 128, 1);
    EXPECT_NEAR(n->rotation(), -45, 0.1);  // the short way round
    frames(30);
    EXPECT_EQ(n->opacity(), 0);
    EXPECT_EQ(n->color(), (Color3{0, 0, 255}));
    EXPECT_FLOAT_EQ(n->scale(), 2);

    std::vector<bool> seen;
    Node* m = box(scene, {{0, 0}, {1, 1}});
    // All four are instants and run in order within one frame; the callback sits between hide and
    // show and so sees the node hidden.
    m->run(sequence(hide(), callOn([&](Node& self) { seen.push_back(self.isVisible()); }), show(), place({7, 8})));
    frames(1);
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_TRUE(m->isVisible());
    expectAt(m, 7, 8);
}

TEST_F(Actions, BlinkTogglesAndRestoresVisibilityEvenWhenStopped) {
    int changes = 0;
    bool last = true;
    n->run(blink(1, 5));
    n->schedule("watch", [&](float) {
        // The comma keeps both assignments under the if, so a change is counted once and then
        // remembered.
        if (n->isVisible() != last) ++changes, last = n->isVisible();
    });
    frames(30);
    EXPECT_GE(changes, 4);
    n->setVisible(true);
    n->stopActions();
    n->run(blink(1, 5));
    // Each of the five blinks lasts 0.2 s and seven frames are about 0.117 s, so the stop comes in
    // the middle of one.
    frames(7);
    n->stopActions();
    EXPECT_TRUE(n->isVisible());
}

class Meter final : public Node, public ProgressTarget {
public:
    void setPercent(float p) override { percent_ = p; }
    [[nodiscard]] float percent() const override { return percent_; }

private:
    // Starts away from zero to show that progressTo sets out from the current value: half way from
    // 20 to 60 is 40.
    float percent_ = 20;
};

TEST_F(Actions, ProgressActionsDriveAProgressTarget) {
    auto* meter = Node::make<Meter>();
    scene->addChild(meter);
    meter->run(sequence(progressTo(1, 60), progressFromTo(1, 100, 0)));
    frames(30);
    EXPECT_NEAR(meter->percent(), 40, 0.1);
    frames(30);
    EXPECT_NEAR(meter->percent(), 60, 0.1);
    frames(60);
    EXPECT_NEAR(meter->percent(), 0, 0.1);
    n->run(progressTo(1, 50));  // a node that is no progress target stays as it is
    frames(60);
}

TEST_F(Actions, OnTargetDrivesAnotherNodeAndStopsHarmlesslyWhenItIsGone) {
    Node* card = box(scene, {{0, 0}, {1, 1}});
    bool after = false;
    // The action belongs to n and is stepped with it, but the move is applied to the card, so n
    // itself stays at the origin.
    n->run(sequence(onTarget(card, moveBy(1, {60, 0})), call([&] { after = true; })));
    frames(30);
    expectAt(card, 30, 0);
    expectAt(n, 0, 0);
    // The move still has half a second to go. With its target gone it ends early, and the sequence
    // goes straight on to the call.
    card->removeFromParent();
    frames(1);  // the card is destroyed at the end of this frame
    frames(1);
    EXPECT_TRUE(after);
}

TEST_F(Actions, ATweenCallsWithProgress) {
    std::vector<float> seen;
    n->run(tween(0.1f, [&](Node&, float t) { seen.push_back(t); }));
    frames(1, 0.05f);
    frames(1, 0.1f);
    // Progress is the share of the duration, 0.05 / 0.1 = 0.5, and the overlong second step is
    // capped at 1.
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
}

}  // namespace
