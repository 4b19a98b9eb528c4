/*
 * Checks how ListView and PageView lay out, scroll, snap and report, using simulated drags,
 * swipes, wheel notches and calls from code, with frames run by hand in between. The list tests
 * mostly build the same horizontal carousel, collect its scroll events and measure how far an item
 * lies from the view's centre. The page tests share a view of four pages and count the reported
 * turns. Touches and scroll calls only start a movement, so a test runs enough frames for it to
 * finish before it looks at the final position.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "tests/engine/ui/UiStage.h"

using namespace eng;

namespace {

class ListViewTest : public ui_test::UiStage {
protected:
    ListView* list = nullptr;
    // Filled by the handler that carousel installs. Tests clear it just before the movement they
    // study, so earlier jumps and drags are not counted.
    std::vector<ScrollEvent> events;

    void TearDown() override {
        // The speed factor belongs to the whole process, so a test that changed it would speed up
        // every scroll in the tests after it.
        ScrollView::setScrollSpeedFactor(1);
        UiStage::TearDown();
    }

    Node* item(Size s, int tag) {
        auto* n = Node::create();
        n->setContentSize(s);
        // Anchored in the middle, so an item's position is its centre, which the layout test
        // relies on.
        n->setAnchor({0.5f, 0.5f});
        n->setTag(tag);
        return n;
    }
    /// A horizontal carousel: 800 wide, items 200 wide with 50 between them, snapping to the centre.
    void carousel(int count) {
        // Item centres lie 250 apart (200 plus the margin of 50), so a drag of more than 125
        // brings the next item nearer. The view spans x 200 to 1000 with its centre at 600, and
        // the touches are chosen to fall inside it.
        list = ListView::create({800, 300}, ScrollView::Direction::Horizontal);
        list->setPosition(200, 200);
        list->setItemsMargin(50);
        list->setSnapToCenter(true);
        list->setBounceEnabled(true);
        for (int i = 0; i < count; ++i) list->pushBackItem(item({200, 200}, i + 1));
        list->onScroll([this](ScrollView*, ScrollEvent e) { events.push_back(e); });
        scene->addChild(list);
    }
    // Counts finished automatic movements. A fling that glides and then snaps gives two.
    int ends() const { return int(std::count(events.begin(), events.end(), ScrollEvent::AutoscrollEnded)); }
    /// How far the item's centre is from the view's centre, in points.
    float offCentre(int index) const {
        // Both centres are taken to world space before subtracting. The result is negative when
        // the item lies left of the middle: the first item of an unsnapped list at its start gives
        // 100 - 400 = -300.
        Node* it = list->item(std::size_t(index));
        return it->toWorld(it->contentSize().center()).x - list->toWorld(list->contentSize().center()).x;
    }
};

TEST_F(ListViewTest, AVerticalListStacksItsItemsFromTheTopWithTheMargin) {
    list = ListView::create({400, 500});
    list->setItemsMargin(10);
    list->setGravity(ListView::Gravity::Left);
    for (int i = 0; i < 4; ++i) list->pushBackItem(item({200 + 20.0f * float(i), 100}, i));
    scene->addChild(list);
    // Lays out at once, so the positions can be read without running a frame.
    list->doLayout();
    EXPECT_EQ(list->innerContainerSize(), (Size{400, 500})) << "430 of items in a 500 view";
    for (int i = 0; i < 4; ++i) {
        Rect box = list->item(std::size_t(i))->boundingBox();
        // The content is shorter than the view and hangs from its top: the items' top edges are at
        // 500, 390, 280 and 170.
        EXPECT_FLOAT_EQ(box.maxY(), 500 - 110.0f * float(i)) << i;
        EXPECT_FLOAT_EQ(box.minX(), 0) << "gravity left";
    }
    list->setGravity(ListView::Gravity::CenterHorizontal);
    list->insertItem(item({100, 200}, 9), 0);
    list->doLayout();
    EXPECT_EQ(list->innerContainerSize().height, 200 + 4 * 100 + 4 * 10);
    // The content is now 640 high, taller than the view, so the first item's top is at 640 and no
    // longer at the view's 500.
    EXPECT_EQ(list->item(0)->boundingBox().maxY(), 640);
    EXPECT_FLOAT_EQ(list->item(0)->position().x, 200) << "an item's x is its centre";
    EXPECT_EQ(list->scrolledPercentVertical(), 0) << "the top stays in view";
    list->removeItem(0);
    list->removeLastItem();
    EXPECT_EQ(list->itemCount(), 3u);
    EXPECT_EQ(list->indexOf(list->item(2)), 2);
    // Removed items must leave the inner container too, not just the list's own record of items.
    EXPECT_EQ(list->innerContainer()->childCount(), 3u);

    list->item(0)->removeFromParent();  // behind the list's back
    // The list notices at its next layout that an item was taken out directly, drops it from its
    // record and closes the gap.
    list->doLayout();
    EXPECT_EQ(list->itemCount(), 2u);
    EXPECT_EQ(list->item(0)->boundingBox().maxY(), 500) << "the next item moved up";
}

TEST_F(ListViewTest, AJumpRightAfterAddingItemsLaysThemOutFirst) {
    carousel(6);
    // No frame has run since the items were added, so the jump itself has to bring the layout up
    // to date before it can find item 3.
    list->jumpToItem(3);
    EXPECT_NEAR(offCentre(3), 0, 0.01f);
    EXPECT_EQ(list->centerItemIndex(), 3);
    // Indices beyond either end are ignored, so item 3 stays centred.
    list->jumpToItem(17);  // nothing
    list->jumpToItem(-1);
    EXPECT_EQ(list->centerItemIndex(), 3);
}

TEST_F(ListViewTest, TheEndItemsOfASnappingListReachTheCentre) {
    carousel(6);
    // Visits both ends and comes back, since centring the first or last item means scrolling 300
    // points further than the plain edge, half of 800 - 200.
    for (int index : {0, 5, 0}) {
        list->scrollToItem(index);
        frames(60);
        EXPECT_NEAR(offCentre(index), 0, 0.01f) << index;
        EXPECT_EQ(list->centerItemIndex(), index);
    }
    list->jumpToItem(5);
    EXPECT_NEAR(offCentre(5), 0, 0.01f);
    slowDrag({300, 300}, {150, 300});  // past the last item, then back
    frames(60);
    EXPECT_NEAR(offCentre(5), 0, 0.01f);

    list->setSnapToCenter(false);
    list->jumpToItem(0);
    EXPECT_NEAR(offCentre(0), -300, 0.01f) << "without snapping the list stops at its edge";
}

TEST_F(ListViewTest, ADragEndsWithTheNearestItemSnappedToTheCentre) {
    carousel(8);
    list->jumpToItem(2);
    events.clear();
    // Item 2 ends 140 left of the centre and item 3 is 250 - 140 = 110 right of it, so the snap
    // goes on to item 3.
    slowDrag({600, 300}, {460, 300});  // 140 points: item 3 is now nearer
    frames(60);
    EXPECT_NEAR(offCentre(3), 0, 0.01f);
    EXPECT_EQ(list->centerItemIndex(), 3);
    EXPECT_EQ(events.front(), ScrollEvent::DragBegan);
    EXPECT_GE(ends(), 1);
    EXPECT_EQ(events.back(), ScrollEvent::AutoscrollEnded);
}

TEST_F(ListViewTest, AFlingGlidesThenSnaps) {
    carousel(12);
    list->jumpToItem(1);
    events.clear();
    swipe({900, 300}, {500, 300}, 4);
    frames(180);
    int c = list->centerItemIndex();
    EXPECT_GT(c, 2) << "it glided past the items the finger covered";
    EXPECT_NEAR(offCentre(c), 0, 0.01f);
    EXPECT_EQ(ends(), 2) << "the glide's end, then the snap's";
}

// Held mid-glide or mid-snap by a finger that then lifts without a drag, the list still snaps an item to the centre.
TEST_F(ListViewTest, AListHeldWhileItMovesAndLetGoSnaps) {
    struct Case {
        const char* what;
        // Zero does not mean an immediate hold: it waits for the glide's end and then two frames
        // into the snap. Any other value is the number of frames after the swipe.
        int framesBeforeHold;
    };
    const Case cases[] = {{"held while it glides", 3}, {"held while it snaps after the glide", 0}};
    for (const Case& c : cases) {
        carousel(12);
        list->jumpToItem(1);
        swipe({900, 300}, {500, 300}, 4);
        if (c.framesBeforeHold == 0) {
            // The limit of 600 frames keeps a list that never reports an end from hanging the
            // test; the assertion after it then decides.
            for (int n = 0; n < 600 && ends() == 0; ++n) frames(1);  // the glide's end starts the snap
            frames(2);
        } else {
            frames(c.framesBeforeHold);
        }
        // Makes sure the finger comes down on a moving list, as otherwise the case would test
        // nothing.
        ASSERT_TRUE(list->isAutoScrolling()) << c.what;
        press({300, 300});
        frames(2);
        ASSERT_FALSE(list->isAutoScrolling()) << c.what;
        events.clear();
        // Lifted where it was pressed, so no drag happens. The snap that follows is the single end
        // counted below, as events were cleared while the list was held.
        release({300, 300});
        frames(120);
        const int centre = list->centerItemIndex();
        EXPECT_NEAR(offCentre(centre), 0, 0.01f) << c.what;
        EXPECT_EQ(ends(), 1) << c.what;
        // The next case builds a new list in the same place, so this one must go first or both
        // would lie under the touches. Clearing the events lets the wait for the glide's end start
        // from zero.
        list->removeFromParent();
        events.clear();
    }
}

TEST_F(ListViewTest, ScrollingToTheItemAlreadyCentredStillReportsItsEnd) {
    carousel(5);
    list->jumpToItem(2);
    events.clear();
    list->scrollToItem(2);
    // The end is reported by a later frame even with no distance to cover, so the caller is not
    // called back in the middle of its own call.
    EXPECT_EQ(ends(), 0) << "not inside the call";
    frames(40);
    EXPECT_EQ(ends(), 1);
    list->scrollToItem(99);  // a bad index does nothing
    frames(40);
    EXPECT_EQ(ends(), 1);
}

TEST_F(ListViewTest, TheSpeedFactorShortensTheSnap) {
    auto snapFrames = [&] {
        list->jumpToItem(2);
        // A drag of 90 is less than half of 250, so the list goes back to item 2. Both runs then
        // snap over the same distance and their frame counts can be compared.
        slowDrag({600, 300}, {510, 300});
        int n = 0;
        while (list->isAutoScrolling() && n < 600) {
            frames(1);
            ++n;
        }
        return n;
    };
    carousel(8);
    int normal = snapFrames();
    ScrollView::setScrollSpeedFactor(4);
    int fast = snapFrames();
    // Durations are counted in whole frames, so the ratio only comes close to 4.
    EXPECT_NEAR(float(normal) / float(fast), 4, 0.5f);
    EXPECT_FLOAT_EQ(ScrollView::scrollSpeedFactor(), 4) << "one setting for the whole process";
}

TEST_F(ListViewTest, ADragGoesOnWhenItsBeganHandlerRemovesTheButtonItStartedOn) {
    picture("play.png", 120, 60);
    carousel(6);
    // Runs a frame and centres item 2 before the button goes in, so the touch point worked out
    // later is where the button really is.
    frames(1);
    list->jumpToItem(2);
    auto* play = Button::create("play.png");
    play->setPosition(100, 100);
    list->item(2)->addChild(play);
    int plays = 0;
    play->onClick([&](Widget*) { ++plays; });
    list->onScroll([&](ScrollView*, ScrollEvent e) {
        if (e == ScrollEvent::DragBegan) list->item(2)->removeAllChildren();  // the detail view goes
    });
    // A handle turns false once the button is gone, which the plain pointer could not show.
    Handle<Button> weak(play);
    // Worked out beforehand, because the button no longer exists when the drag is over.
    Vec2 on = play->toWorld(play->contentSize().center());
    // After 300 points item 3 is 50 left of the centre and item 4 is 200 right of it. Had the drag
    // been dropped along with the button, item 2 would still be the centre item.
    slowDrag(on, on + Vec2{-300, 0});
    EXPECT_EQ(plays, 0);
    EXPECT_FALSE(weak) << "removed at the drag's start, gone by its end";
    frames(60);
    EXPECT_EQ(list->centerItemIndex(), 3) << "the whole drag moved the list, and it snapped";
}

TEST_F(ListViewTest, SnappingCanBeSwitchedOffWhileTheListMoves) {
    carousel(8);
    list->jumpToItem(2);
    list->onScroll([this](ScrollView*, ScrollEvent e) {
        // Switches snapping off from inside the scroll callback, at the first movement of the
        // drag.
        if (e == ScrollEvent::ContainerMoved) list->setSnapToCenter(false);
    });
    slowDrag({600, 300}, {510, 300});
    frames(60);
    // With snapping still on, a drag this short would have gone back to 0. The list is also well
    // inside its ends here, so nothing else pulls it.
    EXPECT_NEAR(offCentre(2), -90, 0.01f) << "left where the finger put it";
}

// Its first item at the centre, the list stops snapping, as a carousel does for an empty place at its end: a glide
// under way then goes no further past the list's end as it now stands, and the list comes back to that end.
TEST_F(ListViewTest, AGlideGoesNoFurtherPastTheEndOfAListThatStoppedSnappingOnTheWay) {
    carousel(6);
    list->jumpToItem(2);
    float furthest = -1e9f, whenSwitchedOff = 0;
    list->onScroll([&](ScrollView*, ScrollEvent e) {
        // This handler takes the place of the one from carousel, so it has to record the events
        // itself for the counts at the end.
        events.push_back(e);
        if (e != ScrollEvent::ContainerMoved) return;
        furthest = std::max(furthest, list->innerContainerPosition().x);
        // Item 0 is centred at an inner x of 300 and item 1 at 50, so item 0 becomes the nearest
        // from 175 on. That is already past 0, the end of a list that does not snap. Testing
        // snapsToCenter first makes the switch happen just once.
        if (list->snapsToCenter() && list->centerItemIndex() == 0) {
            list->setSnapToCenter(false);
            whenSwitchedOff = list->innerContainerPosition().x;
        }
    });
    // Item 2 sits at an inner x of -200, and 300 points take it to about 100, still nearer to item
    // 1 at 50. The glide has to do the rest.
    swipe({300, 300}, {600, 300}, 4);
    ASSERT_TRUE(list->snapsToCenter()) << "the second item was still the nearest when the finger lifted";
    ASSERT_TRUE(list->isAutoScrolling()) << "gliding towards the start";
    frames(120);
    ASSERT_FALSE(list->snapsToCenter());
    EXPECT_GT(whenSwitchedOff, 0) << "already past the end that a list without snapping has";
    // An exact comparison on purpose: one more step towards the start would have made furthest
    // larger.
    EXPECT_EQ(furthest, whenSwitchedOff) << "no further";
    EXPECT_EQ(list->innerContainerPosition().x, 0) << "back at the end";
    EXPECT_EQ(ends(), 2) << "the glide's end, then the return's";
    EXPECT_EQ(events.back(), ScrollEvent::AutoscrollEnded);
}

class PageViewTest : public ui_test::UiStage {
protected:
    PageView* pages = nullptr;
    // Counts reports, not changes of page: a drag that falls back to the same page adds one too.
    int turns = 0;

    void SetUp() override {
        UiStage::SetUp();
        pages = PageView::create({600, 300});
        // The view covers x 300 to 900 and y 300 to 600, so touches at y 450 run through its
        // middle. Page n is in view when the inner container's x is -600 times n.
        pages->setPosition(300, 300);
        for (int i = 0; i < 4; ++i) {
            auto* page = Node::create();
            page->setContentSize({600, 300});
            pages->addPage(page);
        }
        pages->onPageTurned([this](PageView*) { ++turns; });
        scene->addChild(pages);
    }
};

TEST_F(PageViewTest, ADragPastAShareOfThePageTurnsItAndReportsTheTurn) {
    // 150 of 600 points, a quarter of the page, is enough to turn it; the 30 points further down,
    // 5 %, are not.
    slowDrag({800, 450}, {650, 450});
    frames(40);
    EXPECT_EQ(pages->currentPageIndex(), 1);
    EXPECT_EQ(turns, 1);
    EXPECT_FLOAT_EQ(pages->innerContainerPosition().x, -600);

    slowDrag({800, 450}, {770, 450});  // too short: back to the same page, still reported
    frames(40);
    EXPECT_EQ(pages->currentPageIndex(), 1);
    EXPECT_EQ(turns, 2);

    // 60 points are only a tenth of the page, so here the speed decides.
    swipe({800, 450}, {740, 450}, 2);  // short but fast
    frames(40);
    EXPECT_EQ(pages->currentPageIndex(), 2);
}

TEST_F(PageViewTest, APageHeldMidTurnAndLetGoFinishesTheTurn) {
    pages->scrollToPage(1);
    frames(4);
    press({600, 450});
    frames(2);
    // Confirms that the hold caught the page on its way; a finished turn would make the rest
    // pointless.
    ASSERT_GT(pages->innerContainerPosition().x, -600) << "held before the turn ends";
    release({600, 450});
    frames(40);
    EXPECT_EQ(pages->currentPageIndex(), 1);
    EXPECT_FLOAT_EQ(pages->innerContainerPosition().x, -600);
    // The interrupted turn and its completion after the release are reported as one.
    EXPECT_EQ(turns, 1);
}

TEST_F(PageViewTest, PagesTurnedFromCode) {
    pages->setCurrentPageIndex(3);
    EXPECT_EQ(pages->currentPageIndex(), 3);
    EXPECT_EQ(turns, 0) << "setting the page raises no event";
    // Valid indices are 0 to 3, so 4 is ignored and not taken as the last page.
    pages->setCurrentPageIndex(4);
    EXPECT_EQ(pages->currentPageIndex(), 3);
    pages->scrollToPage(1);
    frames(40);
    EXPECT_EQ(pages->currentPageIndex(), 1);
    // Going from page 3 to page 1 passes page 2 but is still a single turn.
    EXPECT_EQ(turns, 1) << "a scroll from code reports its turn too";
    slowDrag({800, 450}, {1100, 450});  // no page before the first
    frames(40);
    // The drag before has already gone from page 1 to page 0, and an index below zero leaves it
    // there.
    pages->scrollToPage(-1);
    frames(40);
    EXPECT_EQ(pages->currentPageIndex(), 0);
}

TEST_F(PageViewTest, TheWheelTurnsOnePageANotch) {
    director.wheel(px({600, 450}), -1);
    // Forty frames let one turn finish before the next notch arrives.
    frames(40);
    EXPECT_EQ(pages->currentPageIndex(), 1);
    director.wheel(px({600, 450}), 1);
    frames(40);
    EXPECT_EQ(pages->currentPageIndex(), 0);
    director.wheel(px({600, 450}), 1);
    frames(40);
    EXPECT_EQ(pages->currentPageIndex(), 0);
    // The third notch had no page to go to, yet it is reported like the other two.
    EXPECT_EQ(turns, 3);
}

TEST_F(PageViewTest, TheIndicatorHasADotPerPageWithTheCurrentOneMarked) {
    pages->setIndicatorEnabled(true);
    pages->setIndicatorColor({255, 255, 0});
    pages->setIndicatorSelectedColor({255, 127, 0});
    pages->setIndicatorScale(0.4f);
    // Keeps the x and changes only the y. The check below expects 300, the middle of the 600-wide
    // view, and -10, just under its bottom edge.
    pages->setIndicatorPosition({pages->indicatorPosition().x, -10});
    frames(1);
    Node* row = pages->indicator();
    // An assertion, because the lines below index the children directly.
    ASSERT_EQ(row->childCount(), 4u);
    EXPECT_EQ(row->position(), (Vec2{300, -10}));
    EXPECT_EQ(row->children()[0]->color(), (Color3{255, 127, 0}));
    EXPECT_EQ(row->children()[1]->color(), (Color3{255, 255, 0}));
    // Both dots are checked afterwards: the new one must take the selected colour and the old one
    // must give it up.
    pages->setCurrentPageIndex(2);
    frames(1);
    EXPECT_EQ(row->children()[2]->color(), (Color3{255, 127, 0}));
    EXPECT_EQ(row->children()[0]->color(), (Color3{255, 255, 0}));
    pages->addPage(Node::create());
    frames(1);
    EXPECT_EQ(row->childCount(), 5u);
}

TEST_F(PageViewTest, ADragThatStartsOnAButtonTurnsThePageWithoutATap) {
    picture("user.png", 150, 150);
    auto* b = Button::create("user.png");
    // The page's middle, which is (600, 450) in the world, exactly where the drag begins. Its 200
    // points are a third of the page, enough to turn it, and the button must not take the release
    // as a click.
    b->setPosition(300, 150);
    pages->page(0)->addChild(b);
    int taps = 0;
    b->onClick([&](Widget*) { ++taps; });
    slowDrag({600, 450}, {400, 450});
    frames(40);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(pages->currentPageIndex(), 1);
}

}  // namespace
