/*
 * Drives a ScrollView through scripted touches, wheel turns, jumps and timed scrolls on a test
 * stage and checks where its inner container ends up and which events it raises. Most tests build
 * a view with makeView, whose listener records events and percents, act on it, step the clock with
 * frames, then read the position. The y axis points up: a 400 high view with 1000 high content
 * shows its top at y = 400 - 1000 = -600 and its bottom at y = 0. The numbers in the tests follow
 * from that range. Exact comparisons are used at the ends, looser ones in between.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiStage.h"

using namespace eng;

namespace {

class ScrollViewTest : public ui_test::UiStage {
protected:
    ScrollView* view = nullptr;
    // Grows over the whole test, even across several makeView calls, since they share one fixture.
    // Tests that count events or compare the list clear it first.
    std::vector<ScrollEvent> events;
    std::vector<float> percents;  // the vertical percent at each Scrolling event

    // The listener is set after the content size, so events raised by that first sizing are not
    // recorded, while those raised on attaching are. A second call only repoints view: the earlier
    // view stays on the stage, at the same place, unless the test removes it.
    ScrollView* makeView(Size content, bool attach = true) {
        view = ScrollView::create({600, 400});
        view->setPosition(100, 100);
        view->setInnerContainerSize(content);
        view->onScroll([this](ScrollView* v, ScrollEvent e) {
            events.push_back(e);
            if (e == ScrollEvent::Scrolling) percents.push_back(v->scrolledPercentVertical());
        });
        if (attach) scene->addChild(view);
        return view;
    }
    bool saw(ScrollEvent e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
};

TEST_F(ScrollViewTest, ChildOperationsActOnTheInnerContainer) {
    makeView({600, 1000});
    auto* a = Node::create();
    auto* b = Node::create();
    view->addChild(a, 0, "a");
    view->addChild(b, 0, 7);
    EXPECT_EQ(a->parent(), view->innerContainer());
    EXPECT_EQ(view->childByName("a"), a);
    EXPECT_EQ(view->childByTag(7), b);
    EXPECT_EQ(view->childCount(), 2u);
    // Removing and then adding again shows that the inner container survives and still takes
    // children.
    view->removeAllChildren();
    EXPECT_EQ(view->childCount(), 0u);
    EXPECT_EQ(view->innerContainer()->parent(), view) << "remove-all empties only the inner container";
    auto* again = Node::create();
    view->addChild(again);
    EXPECT_EQ(again->parent(), view->innerContainer());
}

// Each axis is raised on its own to the view's size, so 300 x 100 becomes 600 x 400. The scroll
// range is then zero and top and bottom are both y = 0.
TEST_F(ScrollViewTest, TheInnerContainerIsNeverSmallerThanTheView) {
    makeView({300, 100});
    EXPECT_EQ(view->innerContainerSize(), (Size{600, 400}));
    EXPECT_EQ(view->innerContainerPosition(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, PercentRunsFromTopToExactlyOneHundredAtTheBottom) {
    makeView({600, 1000});
    EXPECT_EQ(view->scrolledPercentVertical(), 0) << "a new view shows the top";
    EXPECT_EQ(view->innerContainerPosition().y, -600);
    view->jumpToPercentVertical(50);
    EXPECT_FLOAT_EQ(view->scrolledPercentVertical(), 50);
    view->jumpToBottom();
    // Compared exactly, not with EXPECT_FLOAT_EQ, so that a listener may test for 100 itself. A
    // result such as 99.99999 would fail here.
    EXPECT_EQ(view->scrolledPercentVertical(), 100.0f);
    EXPECT_TRUE(saw(ScrollEvent::ScrollToBottom));
    // An assertion that ends the test, because back() on an empty vector is undefined.
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100.0f) << "a scrolling event is raised at exactly 100";
    view->jumpToTop();
    EXPECT_EQ(view->scrolledPercentVertical(), 0);
    EXPECT_TRUE(saw(ScrollEvent::ScrollToTop));
}

TEST_F(ScrollViewTest, PercentIsNeverNaN) {
    struct Case {
        const char* what;
        Size content;
        float jumpTo;
    };
    // The first two cases leave no room to scroll, where position over range would be 0 / 0. The
    // others feed a percent that has to be clamped or replaced before it reaches the position. All
    // contents end up 600 wide, so the horizontal range is zero in each case.
    const Case cases[] = {
        {"content smaller than the view", {100, 100}, 100},
        {"content exactly the view", {600, 400}, 50},
        {"a huge jump", {600, 1000}, 1e30f},
        {"a NaN jump", {600, 1000}, std::nanf("")},
        {"a negative jump", {600, 1000}, -40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeView(c.content);
        view->jumpToPercentVertical(c.jumpTo);
        view->jumpToPercentHorizontal(c.jumpTo);
        float v = view->scrolledPercentVertical(), h = view->scrolledPercentHorizontal();
        EXPECT_FALSE(std::isnan(v));
        EXPECT_FALSE(std::isnan(h));
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 100);
        Vec2 p = view->innerContainerPosition();
        // The lowest allowed y is the view height less the content height: 400 - 1000 = -600 for
        // tall content, 400 - 400 = 0 when it just fits, which pins y to 0.
        EXPECT_GE(p.y, view->contentSize().height - view->innerContainerSize().height) << "the jump was clamped";
        EXPECT_LE(p.y, 0);
        // Takes the view off before the next case puts another in the same place.
        view->removeFromParent();
    }
}

TEST_F(ScrollViewTest, JumpsWorkBeforeTheViewIsOnStage) {
    makeView({600, 1000}, false);
    view->jumpToBottom();
    EXPECT_EQ(view->scrolledPercentVertical(), 100.0f);
    scene->addChild(view);
    // Frames run after attaching, so a position reset on entering the stage or on the first
    // updates would show.
    frames(2);
    EXPECT_EQ(view->scrolledPercentVertical(), 100.0f);
}

TEST_F(ScrollViewTest, AViewSentToTheBottomStaysThereAsItsContentGrows) {
    makeView({600, 1000});
    view->jumpToBottom();
    // Growing to 1500 widens the range to -1100..0. Staying at the bottom means y remains 0; at
    // the top, the later growth to 2000 must instead move y from -1100 to -1600.
    view->setInnerContainerSize({600, 1500});
    EXPECT_EQ(view->scrolledPercentVertical(), 100.0f);
    view->jumpToTop();
    view->setInnerContainerSize({600, 2000});
    EXPECT_EQ(view->scrolledPercentVertical(), 0) << "otherwise the top stays in view";

    makeView({600, 400});  // a log that never scrolls, with its newest line at the bottom
    // Content exactly as high as the view is at its top and its bottom at once, so the position
    // cannot tell which end to hold. The flag settles it: after growth to 900, y stays 0 rather
    // than going to -500.
    view->setKeepsBottomInView(true);
    view->setInnerContainerSize({600, 900});
    EXPECT_EQ(view->scrolledPercentVertical(), 100.0f);
}

TEST_F(ScrollViewTest, AZeroDurationScrollAppliesAtOnceClampedAndReportsItsEnd) {
    makeView({600, 1000});
    view->scrollToPercentVertical(250, 0);
    // No frame has run since the call, so the clamped position and the end event must both come
    // from within it.
    EXPECT_EQ(view->scrolledPercentVertical(), 100.0f);
    EXPECT_TRUE(saw(ScrollEvent::AutoscrollEnded));
    EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(ScrollViewTest, ATimedScrollArrivesAfterItsDuration) {
    makeView({600, 1000});
    view->scrollToBottom(0.5f);
    // Fifteen frames are a quarter of a second, half of the duration, so the view must be strictly
    // between its ends. Sixteen more make 31, one beyond the 30 that half a second needs.
    frames(15);
    EXPECT_GT(view->scrolledPercentVertical(), 0);
    EXPECT_LT(view->scrolledPercentVertical(), 100);
    EXPECT_FALSE(saw(ScrollEvent::AutoscrollEnded));
    frames(16);
    EXPECT_EQ(view->scrolledPercentVertical(), 100.0f);
    EXPECT_TRUE(saw(ScrollEvent::AutoscrollEnded));
}

TEST_F(ScrollViewTest, DraggingMovesTheContentWithTheFinger) {
    makeView({600, 1000});
    slowDrag({300, 200}, {300, 350});
    EXPECT_FLOAT_EQ(view->innerContainerPosition().y, -600 + 150);
    EXPECT_TRUE(saw(ScrollEvent::DragBegan));
    EXPECT_TRUE(saw(ScrollEvent::DragEnded));
    EXPECT_FALSE(view->isAutoScrolling()) << "a finger that rested does not glide";
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndStopsAtTheEnd) {
    makeView({600, 3000});
    swipe({300, 150}, {300, 450}, 5);
    float atRelease = view->innerContainerPosition().y;
    EXPECT_TRUE(view->isAutoScrolling());
    frames(120);
    EXPECT_GT(view->innerContainerPosition().y, atRelease + 100) << "it glided";
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_TRUE(saw(ScrollEvent::AutoscrollEnded));
    // A fling far past the end stops at the bottom, exactly.
    for (int i = 0; i < 6; ++i) {
        swipe({300, 150}, {300, 480}, 3);
        frames(120);
    }
    EXPECT_EQ(view->scrolledPercentVertical(), 100.0f);
}

TEST_F(ScrollViewTest, ABouncingViewGoesPastItsEndAndComesBack) {
    makeView({600, 1000});
    view->setBounceEnabled(true);
    // The final false keeps the finger down, so the pulled position can be read before release. A
    // pull of 200 without damping would reach -600 - 200 = -800, hence the two bounds below.
    swipe({300, 450}, {300, 250}, 10, false);  // pulls the top down
    EXPECT_LT(view->innerContainerPosition().y, -600) << "past the top, damped";
    EXPECT_GT(view->innerContainerPosition().y, -800);
    EXPECT_TRUE(saw(ScrollEvent::BounceTop));
    release({300, 250});
    frames(60);
    EXPECT_EQ(view->innerContainerPosition().y, -600);
    EXPECT_EQ(view->scrolledPercentVertical(), 0);

    makeView({600, 1000});  // without bounce, the end is a wall
    swipe({300, 450}, {300, 250});
    EXPECT_EQ(view->innerContainerPosition().y, -600);
}

// A finger that lands on the view while it moves by itself holds it; lifted without a drag, it lets the view go on
// as a released drag would, so that the view never rests past its end, and the held scroll's end is reported.
TEST_F(ScrollViewTest, AViewHeldWhileItMovesByItselfGoesOnWhenLetGo) {
    makeView({600, 1000});
    view->setBounceEnabled(true);
    swipe({300, 450}, {300, 250}, 10, false);  // pulls the top down
    // The finger rests before lifting, then three frames let the way back start without finishing
    // it.
    frames(30);
    release({300, 250});
    frames(3);
    ASSERT_TRUE(view->isAutoScrolling()) << "bouncing back";
    press({300, 300});
    frames(5);
    EXPECT_LT(view->innerContainerPosition().y, -600) << "held past the top";
    EXPECT_FALSE(view->isAutoScrolling());
    // Cleared while the finger holds the view, so the count below covers only what follows the
    // release: one end for the whole movement, not one for the hold and another for the bounce.
    events.clear();
    release({300, 300});
    frames(60);
    EXPECT_EQ(view->innerContainerPosition().y, -600) << "back at the top";
    EXPECT_EQ(std::count(events.begin(), events.end(), ScrollEvent::AutoscrollEnded), 1);
    EXPECT_FALSE(saw(ScrollEvent::DragEnded)) << "no drag began";

    view->removeFromParent();
    makeView({600, 3000});
    swipe({300, 150}, {300, 450}, 5);
    frames(3);
    ASSERT_TRUE(view->isAutoScrolling()) << "gliding";
    press({300, 300});
    frames(2);
    const float held = view->innerContainerPosition().y;
    events.clear();
    release({300, 300});
    // Checked before any frame runs: the end is reported by the release itself, and comparing the
    // whole list rules out any other event.
    EXPECT_EQ(events, std::vector{ScrollEvent::AutoscrollEnded}) << "held inside its ends, it ends there";
    frames(60);
    EXPECT_EQ(view->innerContainerPosition().y, held);

    events.clear();
    tap({300, 300});  // a tap on a view at rest moves nothing and reports nothing
    frames(60);
    EXPECT_EQ(view->innerContainerPosition().y, held);
    EXPECT_TRUE(events.empty());
}

TEST_F(ScrollViewTest, AStripHeldWhileItBouncesBackComesBackWhenTheViewAroundItTakesTheDrag) {
    makeView({600, 1000});
    auto* strip = ScrollView::create({600, 200}, ScrollView::Direction::Horizontal);
    strip->setInnerContainerSize({1800, 200});
    strip->setBounceEnabled(true);
    strip->setPosition(0, 700);
    view->addChild(strip);
    // The strip's lower left corner is at (100, 100 - 600 + 700) = (100, 200) on stage, so this
    // point is (400, 300), inside the visible part of the view. It is taken after addChild,
    // because it depends on the parents' positions.
    Vec2 on = strip->toWorld({300, 100});
    swipe(on, on + Vec2{300, 0}, 10, false);  // pulls the strip's left end in
    frames(30);
    release(on + Vec2{300, 0});
    frames(3);
    ASSERT_GT(strip->innerContainerPosition().x, 0) << "bouncing back";
    // The finger lands on the strip and stops its bounce, then the outer view claims the movement.
    // The strip must still finish its way back to x = 0, though the drag was not its own.
    slowDrag(on, on + Vec2{0, 120});
    EXPECT_FLOAT_EQ(view->innerContainerPosition().y, -600 + 120) << "the view around it took the drag";
    frames(60);
    EXPECT_EQ(strip->innerContainerPosition().x, 0);
}

TEST_F(ScrollViewTest, TheMouseWheelScrollsTheViewUnderIt) {
    makeView({600, 1000});
    director.wheel(px({300, 300}), -2);
    EXPECT_FLOAT_EQ(view->innerContainerPosition().y, -600 + 2 * ScrollView::kWheelStep);
    director.wheel(px({1500, 900}), -2);  // elsewhere
    EXPECT_FLOAT_EQ(view->innerContainerPosition().y, -600 + 2 * ScrollView::kWheelStep);
    // With the two steps above, 22 in all must cover the range of 600, so this needs a kWheelStep
    // of at least 600 / 22, about 27.3. The single turn of 30 back also relies on clamping.
    for (int i = 0; i < 20; ++i) director.wheel(px({300, 300}), -1);
    EXPECT_EQ(view->scrolledPercentVertical(), 100.0f);
    EXPECT_EQ(percents.back(), 100.0f) << "the wheel too raises the event at 100";
    director.wheel(px({300, 300}), 30);
    EXPECT_EQ(view->scrolledPercentVertical(), 0);
}

TEST_F(ScrollViewTest, ANewListenerReplacesTheOld) {
    makeView({600, 1000});
    int second = 0;
    view->onScroll([&](ScrollView*, ScrollEvent) { ++second; });
    events.clear();
    view->jumpToBottom();
    EXPECT_TRUE(events.empty());
    EXPECT_GT(second, 0);
}

TEST_F(ScrollViewTest, ThreeOverlappingNonSwallowingViewsAllFollowOneDrag) {
    std::vector<ScrollView*> views;
    for (int i = 0; i < 3; ++i) {
        auto* v = ScrollView::create({600, 400});
        v->setPosition(100, 100);
        v->setInnerContainerSize({600, 1000});
        v->setSwallowTouches(false);
        scene->addChild(v);
        views.push_back(v);
    }
    // All three lie at the same place, so one finger meets them all; each must move by the full
    // 100, from -600 to -500.
    slowDrag({300, 200}, {300, 300});
    for (auto* v : views) EXPECT_FLOAT_EQ(v->innerContainerPosition().y, -500);
}

TEST_F(ScrollViewTest, AViewWhoseTouchesAreSwitchedOffInTouchBeganDoesNotScroll) {
    makeView({600, 1000});
    picture("row.png", 200, 80);
    auto* row = Button::create("row.png");
    row->setPosition(300, 850);
    // Lets the touch go on past the row. If the row kept it, a view that stays still would prove
    // nothing.
    row->setSwallowTouches(false);
    view->addChild(row);
    row->onTouch([this](Widget*, TouchPhase p) {
        if (p == TouchPhase::Began) view->setTouchEnabled(false);
    });
    Vec2 on = row->toWorld(row->contentSize().center());
    slowDrag(on, on + Vec2{0, 150});
    EXPECT_EQ(view->innerContainerPosition().y, -600);
}

TEST_F(ScrollViewTest, AHorizontalListInsideAVerticalViewPassesVerticalDragsOut) {
    makeView({600, 1000});
    auto* strip = ScrollView::create({600, 200}, ScrollView::Direction::Horizontal);
    strip->setInnerContainerSize({1800, 200});
    strip->setPosition(0, 700);
    view->addChild(strip);
    Vec2 on = strip->toWorld({300, 100});
    slowDrag(on, on + Vec2{0, 120});
    EXPECT_FLOAT_EQ(view->innerContainerPosition().y, -600 + 120);
    EXPECT_EQ(strip->innerContainerPosition().x, 0);
    // Worked out again because the view has scrolled by 120 and carried the strip along. The strip
    // now starts at y = 320, so the old point at y = 300 would miss it by 20.
    on = strip->toWorld({300, 100});
    slowDrag(on, on + Vec2{-200, 0});
    EXPECT_FLOAT_EQ(strip->innerContainerPosition().x, -200);
    EXPECT_FLOAT_EQ(view->innerContainerPosition().y, -600 + 120);
}

TEST_F(ScrollViewTest, TheSpeedFactorDividesEveryAutomaticScroll) {
    makeView({600, 1000});
    ScrollView::setScrollSpeedFactor(4);
    view->scrollToBottom(1);
    frames(16);  // a quarter of a second and a frame
    EXPECT_EQ(view->scrolledPercentVertical(), 100.0f);
    EXPECT_TRUE(saw(ScrollEvent::AutoscrollEnded));
    // The factor is static and would speed up scrolls in later tests too. The checks above are
    // EXPECTs, which do not leave the test on failure, so this line is still reached.
    ScrollView::setScrollSpeedFactor(1);
}

}  // namespace
