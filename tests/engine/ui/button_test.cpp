/*
 * Drives a push button with simulated touches and checks what it reports, what it shows and where
 * it can be hit. The fixture centres a 200 by 100 button on (500, 500), so its box runs from 400
 * to 600 across and from 450 to 550 up, and most touch points are chosen against those edges. Two
 * callbacks write to fixture fields, which the tests read after a press, drag and release. Where
 * it matters who else gets a touch, a Catcher lies behind; the scrolling tests put a button of
 * their own in a ScrollView.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiStage.h"

using namespace eng;
using ui_test::Catcher;

namespace {

class ButtonTest : public ui_test::UiStage {
protected:
    Button* button = nullptr;
    // Phases in the order they were reported. Tests compare the whole list, so an extra or
    // repeated report fails as well as a lost one.
    std::vector<TouchPhase> phases;
    int taps = 0;

    void SetUp() override {
        UiStage::SetUp();
        // The pictures are registered before the button is created, since it looks them up by name
        // and takes its size from them. Both measure 200 by 100, so pressing does not change the
        // box.
        picture("btn.png", 200, 100, {53, 211, 153, 255});
        picture("btn-down.png", 200, 100, {14, 148, 99, 255});
        button = Button::create("btn.png", "btn-down.png");
        button->setPosition(500, 500);
        scene->addChild(button);
        button->onTouch([this](Widget*, TouchPhase p) { phases.push_back(p); });
        button->onClick([this](Widget* sender) {
            EXPECT_EQ(sender, button);
            ++taps;
        });
    }
};

TEST_F(ButtonTest, TakesTheSizeOfItsPictureAndIsPlacedByItsCentre) {
    EXPECT_EQ(button->contentSize(), (Size{200, 100}));
    EXPECT_EQ(button->worldBox(), (Rect{{400, 450}, {200, 100}}));
}

TEST_F(ButtonTest, ATapReportsBeganEndedAndTheClick) {
    press({450, 520});
    EXPECT_TRUE(button->isHighlighted());
    // The release lands a little away from the press without a drag between, and the phase list
    // below shows that this shift alone gives no Moved.
    release({452, 521});
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(phases, (std::vector{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_EQ(taps, 1);
}

TEST_F(ButtonTest, ATouchThatEndsOffTheButtonIsCancelledWithoutAClick) {
    press({450, 520});
    // At y 700 the finger is far above the top edge at 550, so the highlight goes, but the button
    // keeps following the touch and can be pressed again.
    drag({460, 700});
    EXPECT_FALSE(button->isHighlighted());
    drag({455, 520});
    EXPECT_TRUE(button->isHighlighted()) << "back on the button, it is pressed again";
    // The finger lifts outside without a drag to that point first. The button was highlighted
    // until now, so the choice between Ended and Cancelled has to come from where the release
    // happens.
    release({800, 800});
    EXPECT_EQ(phases, (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Cancelled}));
    EXPECT_EQ(taps, 0);
}

TEST_F(ButtonTest, AHitRectTakesTapsBelowTheBoxInItsPlace) {
    // The rectangle is in the button's own space, with its origin at the lower left of the box. In
    // the scene it spans y from 450 - 60 = 390 up to 550, so 420 hits and 380 misses.
    button->setHitRect(Rect{{0, -60}, {200, 160}});  // the box and a caption 60 points below it
    press({500, 420});
    release({500, 420});
    EXPECT_EQ(taps, 1) << "below the picture, on the caption";
    press({500, 380});
    release({500, 380});
    EXPECT_EQ(taps, 1) << "below the caption";
    button->setHitRect(std::nullopt);
    press({500, 420});
    release({500, 420});
    EXPECT_EQ(taps, 1) << "back to the box alone";
}

TEST_F(ButtonTest, HitTestFollowsRotationMirroringAndScale) {
    struct Case {
        const char* what;
        float rotation, scaleX, scaleY;
        Vec2 point;
        bool hits;
    };
    // Positive angles turn clockwise, which decides the 45 degree case: (590, 540) is (90, 40)
    // from the centre, about 35 along the turned length but 92 across it, beyond the half height
    // of 50. Turned the other way, the same point would be a hit. At double size the half extents
    // are 200 and 100, so an offset of (190, 90) still hits.
    const Case cases[] = {
        {"plain, inside the right end", 0, 1, 1, {595, 500}, true},
        {"plain, above the box", 0, 1, 1, {500, 560}, false},
        {"turned 90 degrees, the box stands upright", 90, 1, 1, {500, 595}, true},
        {"turned 90 degrees, the old right end is empty", 90, 1, 1, {595, 500}, false},
        {"turned 45 degrees, a corner of the old box is empty", 45, 1, 1, {590, 540}, false},
        {"mirrored, still the same box", 0, -1, 1, {405, 455}, true},
        {"mirrored upside down", 0, -1, -1, {595, 545}, true},
        {"doubled, reaches further", 0, 2, 2, {690, 590}, true},
        {"scale 0 takes nothing", 0, 0, 0, {500, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rotation and both scales are set anew for each case, so nothing carries over from the
        // one before.
        button->setRotation(c.rotation);
        button->setScale(c.scaleX, c.scaleY);
        taps = 0;
        tap(c.point);
        EXPECT_EQ(taps, c.hits ? 1 : 0);
    }
}

TEST_F(ButtonTest, OnlyAShownEnabledButtonStopsTheTouch) {
    Catcher behind(scene);
    struct Case {
        const char* what;
        std::function<void(Button*)> set;
        bool taken;
    };
    const Case cases[] = {
        {"plain", [](Button*) {}, true},
        {"at opacity 0", [](Button* b) { b->setOpacity(0); }, true},
        {"hidden", [](Button* b) { b->setVisible(false); }, false},
        {"under a hidden parent", [](Button* b) { b->parent()->setVisible(false); }, false},
        {"under a parent of scale 0", [](Button* b) { b->parent()->setScale(0); }, false},
        {"disabled", [](Button* b) { b->setEnabled(false); }, false},
        {"touch disabled", [](Button* b) { b->setTouchEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own holder, because some of them hide or shrink the parent. Doing
        // that to the scene itself would spoil the cases that follow, and the Catcher with them.
        auto* holder = Node::create();
        scene->addChild(holder);
        auto* b = Button::create("btn.png");
        b->setPosition(1500, 500);
        holder->addChild(b);
        int clicks = 0;
        b->onClick([&](Widget*) { ++clicks; });
        // This has to come after the button is added to the holder, since two of the changes go
        // through its parent.
        c.set(b);
        behind.began = 0;
        tap({1500, 500});
        EXPECT_EQ(clicks, c.taken ? 1 : 0);
        EXPECT_EQ(behind.began, c.taken ? 0 : 1) << "a button swallows what it takes, and only that";
        holder->removeFromParent();
    }
}

TEST_F(ButtonTest, ANonSwallowingButtonSharesTheTouchWithWhatLiesBehind) {
    Catcher behind(scene);
    button->setSwallowTouches(false);
    tap({500, 500});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(behind.began, 1);
}

TEST_F(ButtonTest, ADisabledButtonShowsItsDisabledPictureAndReportsNothing) {
    picture("btn-off.png", 200, 100, {58, 53, 102, 255});
    button->loadDisabled("btn-off.png");
    button->setEnabled(false);
    tap({500, 500});
    EXPECT_TRUE(phases.empty());
    EXPECT_EQ(taps, 0);
    // Counts the visible pictures as well as naming them, so a normal picture left showing beneath
    // the disabled one would fail the test.
    int shown = 0;
    for (auto& c : button->children())
        if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->isVisible()) {
            ++shown;
            EXPECT_EQ(s->file(), "btn-off.png");
        }
    EXPECT_EQ(shown, 1);
}

TEST_F(ButtonTest, AForcedHighlightShowsThePressedPicture) {
    auto visibleFile = [&] {
        for (auto& c : button->children())
            if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->isVisible()) return s->file();
        return std::string();
    };
    EXPECT_EQ(visibleFile(), "btn.png");
    button->setHighlighted(true);
    EXPECT_EQ(visibleFile(), "btn-down.png");
    // A tab button highlights itself again when its touch ends.
    button->onTouch([](Widget* w, TouchPhase p) {
        // The highlight set here must outlast the tap, so the button may not clear its highlight
        // after it has reported Ended.
        if (p == TouchPhase::Ended) static_cast<Button*>(w)->setHighlighted(true);
    });
    tap({500, 500});
    EXPECT_EQ(visibleFile(), "btn-down.png");
}

TEST_F(ButtonTest, EmptyAndMissingPictureNamesAreTolerated) {
    std::vector<std::string> missing;
    TextureCache::get().setMissingHandler([&](const std::string& name) { missing.push_back(name); });
    auto* a = Button::create("", "", "");
    auto* b = Button::create("no-such-button.png", "no-such-button.png", "");
    // This is the third request for the same missing name, after the two in create, yet the
    // handler is expected to hear of it once.
    b->loadNormal("no-such-button.png");
    scene->addChild(a);
    scene->addChild(b);
    EXPECT_EQ(a->contentSize(), (Size{}));
    EXPECT_EQ(missing, std::vector<std::string>{"no-such-button.png"}) << "reported once, an empty name never";
    b->setContentSize({80, 40});
    b->setPosition(1000, 200);
    int clicks = 0;
    b->onClick([&](Widget*) { ++clicks; });
    tap({1000, 200});
    EXPECT_EQ(clicks, 1) << "a button without pictures but with a size still takes taps";
    // The cache is shared by the whole process and the handler refers to a local list, so it must
    // be taken off before the test returns.
    TextureCache::get().setMissingHandler(nullptr);
}

TEST_F(ButtonTest, TheTitleIsALabelCentredOnTheButtonThatFadesWithIt) {
    button->setTitleText("Call $2K");
    button->setTitleColor({255, 255, 255, 255});
    button->setTitleFontSize(36);
    Label* title = button->titleLabel();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(button->titleText(), "Call $2K");
    // Half of 200 by 100, in the button's own space.
    EXPECT_EQ(title->position(), (Vec2{100, 50}));
    EXPECT_FLOAT_EQ(title->fontSize(), 36);
    button->setOpacity(100);
    EXPECT_EQ(title->displayedOpacity(), 100);
    EXPECT_EQ(button->describe().text, "Call $2K");

    // Once a label is handed over, the button reads its title from that label and becomes its
    // parent.
    auto* own = Label::create("Raise", "Roboto-Bold.ttf", 30);
    button->setTitleLabel(own);
    EXPECT_EQ(button->titleText(), "Raise");
    EXPECT_EQ(own->parent(), button);
}

TEST_F(ButtonTest, PressedZoomScalesThePicturesNotTheHitBox) {
    button->setPressedZoom(0.1f);
    press({500, 500});
    // While pressed, the visible children should stand at 1 + 0.1 = 1.1 and the button itself at
    // 1, which keeps the area that takes touches unchanged. After the release the hidden children
    // are checked too, so no picture may stay enlarged.
    for (auto& c : button->children()) {
        if (c->isVisible()) {
            EXPECT_FLOAT_EQ(c->scaleX(), 1.1f);
        }
    }
    EXPECT_FLOAT_EQ(button->scaleX(), 1);
    release({500, 500});
    for (auto& c : button->children()) EXPECT_FLOAT_EQ(c->scaleX(), 1);
}

TEST_F(ButtonTest, AHandlerMayRemoveItsOwnButton) {
    // Watches the button without keeping it alive, so it turns false once the button is destroyed.
    // The plain pointer in the fixture must not be used after that.
    Handle<Button> weak(button);
    button->onClick([](Widget* w) { w->removeFromParent(); });
    tap({500, 500});
    frames(1);
    EXPECT_FALSE(weak) << "gone at the end of the frame";
}

TEST_F(ButtonTest, ADragFromAButtonInAScrollViewScrollsItAndCancelsTheTap) {
    auto* view = ScrollView::create({600, 400});
    view->setPosition(1200, 300);
    view->setInnerContainerSize({600, 1200});
    scene->addChild(view);
    auto* row = Button::create("btn.png");
    row->setPosition(300, 1000);  // in the top third of the content, in view
    view->addChild(row);
    int rowTaps = 0;
    std::vector<TouchPhase> rowPhases;
    row->onClick([&](Widget*) { ++rowTaps; });
    row->onTouch([&](Widget*, TouchPhase p) { rowPhases.push_back(p); });
    // Taken from the row itself, because its place in the scene depends on how far the content is
    // scrolled. The view starts at the top, with the content at 400 - 1200 = -800.
    Vec2 onRow = row->toWorld(row->contentSize().center());
    float before = view->innerContainerPosition().y;

    slowDrag(onRow, onRow + Vec2{0, 150});
    EXPECT_EQ(rowTaps, 0);
    // Just the first and last phases are checked, which leaves open how many moves the row sees
    // before the view takes over the drag.
    EXPECT_EQ(rowPhases.front(), TouchPhase::Began);
    EXPECT_EQ(rowPhases.back(), TouchPhase::Cancelled);
    EXPECT_NEAR(view->innerContainerPosition().y - before, 150, 0.5f) << "the content followed the whole drag";

    // A small wobble is still a tap.
    rowPhases.clear();
    // The content has moved up by 150, so the old point is out of date. The wobble of (4, 5) is
    // about 6.4 points long, short enough not to start a scroll.
    onRow = row->toWorld(row->contentSize().center());
    press(onRow);
    drag(onRow + Vec2{4, 5});
    release(onRow + Vec2{4, 5});
    EXPECT_EQ(rowTaps, 1);
}

TEST_F(ButtonTest, AButtonClippedAwayByItsScrollViewTakesNoTouch) {
    Catcher behind(scene);
    auto* view = ScrollView::create({600, 400});
    view->setPosition(1200, 300);
    view->setInnerContainerSize({600, 1200});
    scene->addChild(view);
    // With the view's own touches off, a touch that fails to reach the Catcher can be put down to
    // the row.
    view->setTouchEnabled(false);
    auto* row = Button::create("btn.png");
    row->setPosition(300, 100);  // at the bottom of the content, out of view below the window
    view->addChild(row);
    int rowTaps = 0;
    row->onClick([&](Widget*) { ++rowTaps; });
    Vec2 where = row->toWorld(row->contentSize().center());
    ASSERT_LT(where.y, 300);
    tap(where);
    EXPECT_EQ(rowTaps, 0);
    EXPECT_EQ(behind.began, 1);
    view->jumpToBottom();
    // The position is worked out again after the jump. The content now sits at 0, which puts the
    // row 100 points above the bottom of the 400 point window.
    tap(row->toWorld(row->contentSize().center()));
    EXPECT_EQ(rowTaps, 1);
}

}  // namespace

TEST_F(ButtonTest, EmptyingItTakesWhatWasAddedAndKeepsItsPicturesAndTitle) {
    button->setTitleText("PLAY");
    auto* seat = Node::create();
    auto* badge = Node::create();
    button->addChild(seat);
    button->addChild(badge, -5);
    ASSERT_EQ(button->childCount(), 5u) << "the two pictures, the title and what was added";

    button->removeAllChildren();
    // Both nodes are read before another frame runs, because a node taken out of the tree may be
    // gone once the frame ends.
    EXPECT_EQ(seat->parent(), nullptr);
    EXPECT_EQ(badge->parent(), nullptr);
    ASSERT_EQ(button->childCount(), 3u);
    EXPECT_NE(button->normalTexture(), nullptr);
    EXPECT_EQ(button->titleText(), "PLAY");
    EXPECT_EQ(button->titleLabel()->parent(), button);
}
