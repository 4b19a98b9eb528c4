/*
 * Drives touches through a stage and checks which node listeners hear them, in what order and in
 * which phase. Listeners built by two fixture helpers write a line to a shared log, and each test
 * compares that log, or a scrolled position, with what should have happened. A listener claims a
 * touch by returning true from its began callback, and that answer decides whether it hears the
 * later phases. The cases cover drawing order, swallowing, pausing, removal mid-touch, scene
 * changes and coordinate mapping.
 */
#include <string>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "tests/engine/scene/Stage.h"

using namespace eng;

namespace {

class Touches : public stage::Stage {
protected:
    // Order matters as much as content: the tests compare the whole vector, so a phase too many,
    // too few or out of turn fails. A test that taps again for a second expectation clears it
    // first.
    std::vector<std::string> log;

    /// A listener that claims touches inside its node's box and logs each phase.
    TouchListener& button(Node* node, const std::string& name, bool swallow = true) {
        // The callbacks hold the node as a plain pointer and the name as a copy, so the name
        // outlives the caller's argument but the node is not kept alive by its listener.
        return node->addTouchListener({
            .began =
                [this, node, name](const Touch& t) {
                    // The touch is taken into the node's own space, where the box starts at the
                    // origin whatever the node's position, rotation or scale. A miss returns
                    // before logging, so it leaves no trace in the log.
                    if (!Rect{{}, node->contentSize()}.contains(node->toLocal(t.location))) return false;
                    log.push_back(name + " began");
                    return true;
                },
            .moved = [this, name](const Touch&) { log.push_back(name + " moved"); },
            .ended = [this, name](const Touch&) { log.push_back(name + " ended"); },
            .cancelled = [this, name](const Touch&) { log.push_back(name + " cancelled"); },
            .swallow = swallow,
        });
    }
    /// A listener with no hit test that watches without claiming.
    void watcher(Node* node, const std::string& name) {
        node->addTouchListener({.began = [this, name](const Touch&) {
            log.push_back(name + " saw");
            return false;
        }});
    }
};

TEST_F(Touches, GoFrontToBackInDrawingOrderChildrenBeforeTheirParent) {
    Node* panel = box(scene, {{0, 0}, {500, 500}});
    // A negative z puts this child behind its own parent, so it is asked after the panel, while
    // children at z 0 are asked before it.
    Node* behind = box(panel, {{0, 0}, {500, 500}}, -1);
    Node* low = box(panel, {{0, 0}, {500, 500}}, 0);
    Node* high = box(panel, {{0, 0}, {500, 500}}, 0);  // same z, added later: drawn above
    Node* top = box(scene, {{0, 0}, {500, 500}}, 5);
    // The top node is listed twice to show that two listeners on one node are called in the order
    // they were added.
    for (auto [node, name] : std::vector<std::pair<Node*, std::string>>{
             {panel, "panel"}, {behind, "behind"}, {low, "low"}, {high, "high"}, {top, "top"}, {top, "top again"}})
        watcher(node, name);
    tap({10, 10});
    EXPECT_EQ(log,
              (std::vector<std::string>{"top saw", "top again saw", "high saw", "low saw", "panel saw", "behind saw"}));

    // The order comes from the tree at the time the touch begins.
    log.clear();
    // Raising it to z 10 swaps it with its sibling, which stays at 0, so the second tap asks low
    // before high.
    low->setLocalZ(10);
    top->setVisible(false);  // plain listeners fire on hidden nodes
    tap({10, 10});
    EXPECT_EQ(log,
              (std::vector<std::string>{"top saw", "top again saw", "low saw", "high saw", "panel saw", "behind saw"}));
}

TEST_F(Touches, ASwallowingClaimHidesTheTouchAndEveryClaimerGetsTheLaterPhases) {
    Node* back = box(scene, {{0, 0}, {500, 500}});
    Node* middle = box(scene, {{0, 0}, {500, 500}});
    Node* front = box(scene, {{0, 0}, {500, 500}});
    button(back, "back");
    button(middle, "middle", true);
    // The front button claims without swallowing, so the touch goes on to the middle one. That one
    // swallows, so the back button stays out of the log altogether.
    button(front, "front", false);
    Vec2 start;
    // Replacing the moved callback removes its log line, which is why the expected log has no
    // "front moved". The new one keeps the touch's start, which must still be the press point
    // (100, 100) after the drag to (150, 120).
    front->touchListeners().front()->moved = [&](const Touch& t) { start = t.start; };
    press({100, 100});
    drag({150, 120});
    release({150, 120});
    EXPECT_EQ(log,
              (std::vector<std::string>{"front began", "middle began", "middle moved", "front ended", "middle ended"}));
    EXPECT_NEAR(start.x, 100, 1e-3);
    EXPECT_NEAR(start.y, 100, 1e-3);
}

TEST_F(Touches, PausedSubtreesHearNothingChildrenAddedLaterIncluded) {
    Node* popup = box(scene, {{0, 0}, {500, 500}});
    Node* row = box(popup, {{0, 0}, {500, 500}});
    watcher(row, "row");
    watcher(scene, "scene");
    popup->pauseListeners(true);
    // Added after the pause, yet silent in the first tap: the pause has to cover the subtree as it
    // is when touched, not only the nodes present when it was called.
    Node* late = box(popup, {{0, 0}, {500, 500}});
    watcher(late, "late");
    tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"scene saw"}));
    // The row gets a pause of its own just before its parent is resumed. The second tap still
    // reaches it, so resuming the parent overrides a pause set lower down.
    row->pauseListeners(true);
    popup->pauseListeners(false);  // resumes the whole subtree
    log.clear();
    tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"late saw", "row saw", "scene saw"}));
}

// A claimer paused while it holds a touch hears no moves; when the touch ends it is cancelled for it, so that it lets
// go. A list held that way had stayed dragged past its end and refused every later touch.
TEST_F(Touches, AClaimerPausedMidTouchHearsNoMovesAndIsCancelledWhenTheTouchEnds) {
    // Both ways a touch can finish, a release and a cancel from the system, must reach the paused
    // claimer as one "cancelled" and never as "ended".
    for (bool cancelled : {false, true}) {
        log.clear();
        Node* popup = box(scene, {{0, 0}, {500, 500}});
        Node* row = box(popup, {{0, 0}, {500, 500}});
        button(row, "row");
        press({10, 10});
        popup->pauseListeners(true);
        drag({40, 20});
        if (cancelled)
            director.touchCancelled(1);
        else
            release({40, 20});
        EXPECT_EQ(log, (std::vector<std::string>{"row began", "row cancelled"})) << cancelled;
        // Takes this pass's popup off the scene so that the next pass presses on a fresh one
        // alone.
        popup->removeFromParent();
    }
}

TEST_F(Touches, AScrollViewPausedMidDragSpringsBackAndTakesTheNextTouch) {
    auto* list = ScrollView::create({400, 400}, ScrollView::Direction::Vertical);
    list->setInnerContainerSize({400, 1200});
    list->setBounceEnabled(true);
    scene->addChild(list);
    frames(1);
    const Vec2 rest = list->innerContainerPosition();
    press({200, 200});
    drag({200, 150});
    drag({200, 60});  // down past the top end
    // Guards the test itself: if the drag had not moved the list, the later check that it returned
    // to rest would pass without proving anything.
    ASSERT_NE(list->innerContainerPosition().y, rest.y);
    list->pauseListeners(true);
    // The release arrives while the list is paused, so it can learn of it only through the cancel.
    // Without that it would still think it was being dragged when resumed.
    release({200, 60});
    list->pauseListeners(false);
    // Gives the bounce 120 frames to run out before the position is compared, with a tolerance of
    // one point.
    frames(120);
    EXPECT_NEAR(list->innerContainerPosition().y, rest.y, 1);
    press({200, 200});
    drag({200, 260});
    drag({200, 320});
    release({200, 320});
    EXPECT_GT(list->innerContainerPosition().y, rest.y) << "the list took the next drag";
}

TEST_F(Touches, AListenerMayRemoveItsNodeOrOthersMidTouch) {
    Node* a = box(scene, {{0, 0}, {500, 500}});
    Node* b = box(scene, {{0, 0}, {500, 500}});
    // Added before b and not swallowing, this button lies behind b and would be asked second, if
    // it were still there.
    button(a, "a", false);
    b->addTouchListener({.began =
                             [&](const Touch&) {
                                 log.push_back("b began");
                                 a->removeFromParent();  // cleanup drops a's listener before it is asked
                                 b->removeListeners();   // and b's own, while it runs
                                 return true;
                             },
                         .ended = [&](const Touch&) { log.push_back("b ended"); }});
    tap({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"b began"}));
}

TEST_F(Touches, AClaimerThatLeavesTheStageGetsNoMorePhases) {
    Node* a = box(scene, {{0, 0}, {500, 500}});
    // Keeps the node alive after it leaves the tree, so the silence that follows comes from its
    // having left the stage and not from its destruction.
    Ref<Node> held = a;
    button(a, "a");
    press({10, 10});
    a->removeFromParent(false);
    drag({20, 20});
    release({20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"a began"}));
}

TEST_F(Touches, ChangingTheSceneCancelsATouchInProgress) {
    Node* a = box(scene, {{0, 0}, {500, 500}});
    button(a, "a");
    press({10, 10});
    director.replaceScene(Scene::create());
    // The release comes only after a frame with the new scene. The log must then hold a single
    // cancel for the old claimer and no "ended".
    frames(1);
    release({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"a began", "a cancelled"}));
}

TEST_F(Touches, TouchesArriveInDesignPointsThroughTheCroppedWindow) {
    // 1600 pixels show 1920 design points, so one pixel is 1.2 points. Window y runs downwards:
    // pixel (5, 895) is 5 from the left and 5 from the bottom, which gives (246, 6), inside the
    // 20-point box at (240, 0).
    director.setWindowSize({1600, 900});  // shows x 240..2160 of the design
    Node* corner = box(scene, {{240, 0}, {20, 20}});
    button(corner, "corner");
    director.touchBegan(1, {5, 895});  // a few pixels from the window's lower-left corner
    director.touchEnded(1, {5, 895});
    EXPECT_EQ(log, (std::vector<std::string>{"corner began", "corner ended"}));
}

TEST_F(Touches, HitTestsWorkRotatedMirroredAndMissAtScaleZero) {
    Node* n = box(scene, {{1000, 500}, {200, 100}});
    n->setAnchor({0.5f, 0.5f});
    n->setPlacedByCorner(false);
    n->setPosition(1000, 500);
    button(n, "n");
    n->setRotation(90);  // now 100 wide and 200 tall around (1000, 500)
    tap({1000, 590});
    // Inside the unrotated box, which spans x 900 to 1100, but outside the rotated one, which
    // spans 950 to 1050. It must add nothing to the log.
    tap({1090, 500});
    n->setRotation(0);
    n->setScale(-1, 1);
    // Mirrored about its centre the box still covers x 900 to 1100, and this point lands at local
    // x 190 of 200.
    tap({910, 500});
    n->setScale(0);
    // At scale zero the node has no area and its transform no inverse, so even a tap on its exact
    // centre must miss.
    tap({1000, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"n began", "n ended", "n began", "n ended"}));
}

}  // namespace
