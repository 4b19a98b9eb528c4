/*
 * Checks when nodes die and what survives their removal. A node without an owner lives until the
 * end of the frame, so code running inside a callback can go on using nodes it has just removed,
 * and tests step one frame before expecting a Handle to read null. Ref keeps a node alive outside
 * the tree, where its actions and schedules wait; whether they resume depends on how the node was
 * removed. The last part logs the order in which a subtree enters and leaves the stage.
 */
#include "engine/base/Object.h"
#include "tests/engine/scene/Stage.h"

using namespace eng;

namespace {

class Lifetime : public stage::Stage {};

TEST_F(Lifetime, AnUnattachedNodeLivesUntilTheFrameEnds) {
    // Both nodes start without an owner; attaching one to the scene is all that separates their
    // fates when the frame ends.
    Handle<Node> loose = Node::create();
    Handle<Node> kept = Node::create();
    scene->addChild(kept);
    EXPECT_TRUE(loose);
    frames(1);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(kept);
}

// A child dies inside its parent's destruction, after the parent's own members: a handle to the parent must
// read null there rather than give half an object.
TEST_F(Lifetime, AHandleReadsNullInsideTheDestructorsOfItsNode) {
    struct Panel : Node {
        std::string title = "panel";
    };
    struct Badge : Node {
        Handle<Panel> panel;
        Handle<Badge> self;
        std::string* seen = nullptr;
        // The result goes through a pointer to a string in the test body, which outlives the node,
        // because the badge is gone by the time it can be checked. Its handle to itself must read
        // null here too.
        ~Badge() override { *seen = std::string(panel ? "panel" : "no panel") + (self ? ", self" : ", no self"); }
    };
    std::string seen;
    auto* panel = Node::make<Panel>();
    scene->addChild(panel);
    auto* badge = Node::make<Badge>();
    badge->panel = panel;
    badge->self = badge;
    badge->seen = &seen;
    panel->addChild(badge);

    panel->removeFromParent();
    frames(1);
    EXPECT_EQ(seen, "no panel, no self");
}

TEST_F(Lifetime, ARemovedNodeStaysGoodForTheRestOfTheCallbackAndDiesAtFrameEnd) {
    Node* parent = box(scene, {{0, 0}, {10, 10}});
    Node* child = box(parent, {{0, 0}, {10, 10}});
    Handle<Node> weakParent = parent, weakChild = child;
    std::string seen;
    child->run(call([&] {
        // Removing the parent takes the child out of the tree while the child's own action is
        // still running, so both must stay usable until the callback and the frame are over.
        parent->removeFromParent();  // an ancestor of the running action's node
        child->setName("still here");
        seen = child->name();
    }));
    frames(1);
    EXPECT_EQ(seen, "still here");
    EXPECT_FALSE(weakParent);
    EXPECT_FALSE(weakChild);
}

TEST_F(Lifetime, AHeldNodeChangesOutsideTheTreeAndJoinsLater) {
    Ref<Node> held = Node::create();
    frames(2);
    held->setPosition(5, 6);
    held->run(moveBy(0.1f, {10, 0}));
    // Ten frames are about 0.167 s, longer than the 0.1 s move, so the node would have arrived at
    // 15 had the action been running.
    frames(10);
    EXPECT_EQ(held->position(), (Vec2{5, 6}));  // waits while it is not running
    scene->addChild(held);
    // From here the scene is the sole owner, which is why the position is read through its
    // children.
    held = nullptr;
    frames(10);
    EXPECT_NEAR(scene->children().back()->position().x, 15, 1e-3);
}

TEST_F(Lifetime, ADetachedSubtreeKeepsItsActionsSchedulesAndListenersWhenReparented) {
    Node* first = box(scene, {{0, 0}, {100, 100}});
    Node* second = box(scene, {{1000, 0}, {100, 100}});
    Node* moving = box(first, {{0, 0}, {100, 100}});
    Node* inner = box(moving, {{0, 0}, {100, 100}});
    int ticks = 0, touches = 0;
    inner->schedule("tick", [&](float) { ++ticks; });
    inner->run(moveBy(1, {100, 0}));
    // The comma expression counts the touch and then returns true to claim it.
    inner->addTouchListener({.began = [&](const Touch&) { return ++touches, true; }});
    frames(1);
    // Detached and without this reference, the subtree would be destroyed at the end of the next
    // frame.
    Ref<Node> held = moving;
    // Passing false skips the cleanup, so the schedule, the action and the listener stay with the
    // nodes.
    moving->removeFromParent(false);
    frames(5);  // held outside the tree: nothing runs
    EXPECT_EQ(ticks, 1);
    second->addChild(moving);
    frames(1);
    EXPECT_EQ(ticks, 2);
    // Two running frames at 100 points a second give about 3.33, while one alone would give 1.67,
    // so progress from before the detachment is kept.
    EXPECT_GT(inner->position().x, 3);
    // The second parent starts at x 1000, so the listener has to follow the node to its new place
    // to be hit at 1050.
    tap({1050, 50});
    EXPECT_EQ(touches, 1);
}

TEST_F(Lifetime, RemovalWithCleanupStopsEverythingForGood) {
    Ref<Node> n = box(scene, {{0, 0}, {100, 100}});
    Node* child = box(n, {{0, 0}, {100, 100}});
    int calls = 0;
    child->schedule("tick", [&](float) { ++calls; });
    child->run(forever(call([&] { ++calls; })));
    child->addTouchListener({.began = [&](const Touch&) { return ++calls, true; }});
    // The default removal cleans up the whole subtree, child included. Putting the node back on
    // stage then brings back the nodes but none of their work, so the count stays at 0.
    n->removeFromParent();
    scene->addChild(n);
    frames(3);
    tap({50, 50});
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(child->runningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
}

TEST_F(Lifetime, AHandlerMayRemoveItsOwnNodeAndCarryOn) {
    Node* button = box(scene, {{0, 0}, {100, 100}});
    Handle<Node> weak = button;
    bool after = false;
    // The touch has to be claimed here for the ended handler to be called.
    button->addTouchListener({.began = [&](const Touch&) { return true; },
                              .ended =
                                  [&, button](const Touch&) {
                                      button->removeFromParent();
                                      button->removeListeners();
                                      // The button pointer is copied into the handler and read
                                      // again after the listeners are removed, so the running
                                      // handler must itself outlast its removal.
                                      after = button->parent() == nullptr;
                                  }});
    tap({50, 50});
    EXPECT_TRUE(after);
    frames(1);
    EXPECT_FALSE(weak);
}

TEST_F(Lifetime, DestroyingANodeDropsItsNamedEventSubscriptions) {
    Node* owner = box(scene, {{0, 0}, {1, 1}});
    int heard = 0;
    director.listen(owner, "renderer recreated", [&] { ++heard; });
    // Adding 100 makes a wrongly delivered event stand out from a repeated one in the total.
    director.listen(scene, "something else", [&] { heard += 100; });
    director.dispatch("renderer recreated");
    owner->removeFromParent();
    frames(1);
    director.dispatch("renderer recreated");
    EXPECT_EQ(heard, 1);
}

}  // namespace

namespace {

/// Logs its entering and leaving the stage.
class Logged final : public Node {
public:
    // The log and the name must be set before the node enters the stage, because the hooks write
    // through log_ without a null check.
    static Logged* create(std::string* log, std::string name) {
        auto* n = make<Logged>();
        n->log_ = log;
        n->setName(name);
        return n;
    }
    void onEnter() override {
        // The base call comes first and lets the children enter, so they are logged before their
        // parent: "+row+panel".
        Node::onEnter();
        *log_ += "+" + name();
    }
    void onExit() override {
        *log_ += "-" + name();
        // Here the base call comes last, so a parent is logged before its children:
        // "-panel-row-late".
        Node::onExit();
    }

private:
    std::string* log_ = nullptr;
};

class Staging : public stage::Stage {};

TEST_F(Staging, EnteringAndLeavingReachTheWholeSubtreeOnlyOnStage) {
    std::string log;
    auto* panel = Logged::create(&log, "panel");
    panel->addChild(Logged::create(&log, "row"));
    EXPECT_EQ(log, "");  // built off stage
    EXPECT_FALSE(panel->isRunning());
    scene->addChild(panel);
    EXPECT_EQ(log, "+row+panel");
    EXPECT_TRUE(panel->childByName("row")->isRunning());
    // A child added to a running parent enters at once, without waiting for a frame.
    panel->addChild(Logged::create(&log, "late"));
    EXPECT_EQ(log, "+row+panel+late");
    log.clear();
    panel->removeFromParent();
    EXPECT_EQ(log, "-panel-row-late");
    EXPECT_FALSE(panel->childByName("late")->isRunning());
}

}  // namespace
