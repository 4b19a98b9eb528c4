/*
 * Exercises the smaller widgets by touching them at known points and reading back their state,
 * their child nodes and the events they raise. The fixture registers plain pictures whose sizes
 * the expected numbers rest on, such as the 400 point bar behind the slider and loading bar sums.
 * A recurring question is whether a change made from code stays silent while the same change by
 * touch is reported. Some results arrive on a later frame, so the tests step frames before they
 * look.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/VideoView.h"
#include "tests/engine/ui/UiStage.h"

using namespace eng;
using ui_test::Catcher;

namespace {

class ControlsTest : public ui_test::UiStage {
protected:
    void SetUp() override {
        UiStage::SetUp();
        picture("box.png", 60, 60, {58, 53, 102, 255});
        picture("tick.png", 40, 40, {53, 211, 153, 255});
        picture("mask.png", 120, 50);
        picture("on.png", 120, 50, {53, 211, 153, 255});
        picture("off.png", 120, 50, {58, 53, 102, 255});
        picture("thumb.png", 50, 50);
        picture("bar.png", 400, 20, {39, 35, 73, 255});
        picture("fill.png", 400, 20, {255, 209, 102, 255});
    }
    // Looks at direct children and stops at the first sprite with that file. False can mean hidden
    // or not there at all, so it is the true results that prove something.
    static bool visibleFile(Node* n, const std::string& file) {
        for (auto& c : n->children())
            if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->file() == file) return s->isVisible();
        return false;
    }
};

TEST_F(ControlsTest, ACheckBoxTogglesOnATapAndNotFromCode) {
    auto* box = CheckBox::create("box.png", "tick.png");
    box->setPosition(300, 300);
    scene->addChild(box);
    std::vector<bool> changes;
    box->onChange([&](CheckBox* sender, bool on) {
        EXPECT_EQ(sender, box);
        EXPECT_EQ(sender->isSelected(), on) << "the new state is shown before the callback runs";
        changes.push_back(on);
    });
    // Starting from selected, the two taps below must give false and then true. Both points lie
    // within the box, which spans 270 to 330 each way.
    box->setSelected(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(visibleFile(box, "tick.png"));
    tap({300, 300});
    tap({310, 290});
    EXPECT_EQ(changes, (std::vector{false, true}));
    box->setEnabled(false);
    tap({300, 300});
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ControlsTest, ARadioGroupKeepsOneChoice) {
    auto* group = RadioGroup::create();
    scene->addChild(group);
    std::vector<RadioButton*> radios;
    for (int i = 0; i < 3; ++i) {
        auto* r = RadioButton::create("box.png", "tick.png");
        // The buttons stand at x 300, 400 and 500 and are 60 wide, so they do not overlap and a
        // tap at 500 can only mean index 2.
        r->setPosition(300 + 100.0f * float(i), 300);
        scene->addChild(r);
        // The group is told of each button separately, as the buttons are children of the scene
        // and not of the group.
        group->addRadioButton(r);
        radios.push_back(r);
    }
    EXPECT_EQ(group->selectedIndex(), 0) << "a group that may not be empty selects its first button";
    std::vector<int> picked;
    group->onSelect([&](RadioButton*, int index) { picked.push_back(index); });
    tap({500, 300});
    EXPECT_EQ(group->selectedIndex(), 2);
    EXPECT_FALSE(radios[0]->isSelected());
    tap({500, 300});  // the selected one stays selected, without an event
    EXPECT_TRUE(radios[2]->isSelected());
    group->setSelectedIndex(1);
    EXPECT_EQ(picked, std::vector<int>{2}) << "only taps report";
    EXPECT_EQ(group->selectedIndex(), 1);
}

TEST_F(ControlsTest, ASwitchReportsTouchesOneStepLaterAndCodeOnlyWhenAsked) {
    std::vector<bool> reports;
    Switch* sw =
        Switch::create("mask.png", "on.png", "off.png", "thumb.png", [&](Switch*, bool on) { reports.push_back(on); });
    ASSERT_NE(sw, nullptr);
    sw->setPosition(600, 300);
    scene->addChild(sw);
    EXPECT_TRUE(sw->isOn()) << "a new switch is on";

    // The second argument asks for a slide and the third, left out here, for a report. Twenty
    // frames give the thumb time to arrive before its position is read.
    sw->setOn(false, true);
    frames(20);
    EXPECT_FALSE(sw->isOn());
    EXPECT_TRUE(reports.empty()) << "set from code, unasked";
    Node* thumb = nullptr;
    for (auto& c : sw->children())
        if (auto* s = dynamic_cast<Sprite*>(c.get()); s && s->file() == "thumb.png") thumb = s;
    ASSERT_NE(thumb, nullptr);
    // The thumb is 50 wide, so its centre rests at 25 when its left edge meets the left edge of
    // the switch.
    EXPECT_FLOAT_EQ(thumb->position().x, 25) << "slid to the off end";

    tap({600, 300});
    EXPECT_TRUE(reports.empty()) << "not inside the touch";
    // The report is held back to the next step. Without this frame the list would still be empty.
    frames(1);
    EXPECT_EQ(reports, std::vector<bool>{true});

    sw->setOn(true, false, true);  // already on, but asked to report
    frames(1);
    EXPECT_EQ(reports, (std::vector{true, true}));

    // A drag let go on the left half turns it off, whatever a tap would do.
    slowDrag({620, 300}, {560, 300});
    frames(20);
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(reports.back(), false);
    EXPECT_FLOAT_EQ(thumb->position().x, 25);

    // A missing picture makes create return null, so callers that load from files have to check
    // the result.
    EXPECT_EQ(Switch::create("mask.png", "on.png", "missing-off.png", "thumb.png"), nullptr);
}

TEST_F(ControlsTest, ASliderFollowsTheFingerAndSettingItRaisesNothing) {
    auto* slider = Slider::create("bar.png", "fill.png", "thumb.png");
    slider->setPosition(1000, 500);
    // Percent counts up to this maximum and not to 100. A value of 360 is half of 720, hence a
    // fill of 200 points on the 400 point bar.
    slider->setMaxPercent(720);
    scene->addChild(slider);
    std::vector<SliderEvent> events;
    slider->onEvent([&](Slider*, SliderEvent e) { events.push_back(e); });
    slider->setPercent(360);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(slider->percent(), 360);
    EXPECT_FLOAT_EQ(slider->progressNode()->contentSize().width, 200);
    EXPECT_FLOAT_EQ(slider->thumbNode()->position().x, 200);

    // The bar runs from x 800 to 1200, so x 1100 is 300 of 400 points along, and 0.75 * 720 = 540.
    // The value jumps there on the press, without waiting for a drag.
    press({1000 + 100, 505});  // a quarter of the way from the centre to the right end
    EXPECT_EQ(slider->percent(), 540);
    drag({1000 + 200, 540});  // the thumb's own height above the bar still counts
    EXPECT_EQ(slider->percent(), 720);
    drag({1000 + 500, 500});  // beyond the end
    EXPECT_EQ(slider->percent(), 720);
    release({1000 + 500, 500});
    // The press gives Down and then a change, the first drag gives the second change, and the drag
    // beyond the end gives none because the value already stands at 720.
    EXPECT_EQ(events, (std::vector{SliderEvent::Down, SliderEvent::PercentChanged, SliderEvent::PercentChanged,
                                   SliderEvent::Released}));

    // The standing bar runs from y 300 to 700, so the tap at 600 is again three quarters along and
    // brings the value from 720 to 540. This shows that touches are measured along the turned bar.
    slider->setRotation(-90);  // standing up: its right end is now at the top
    events.clear();
    tap({1000, 500 + 100});
    EXPECT_EQ(slider->percent(), 540);
    tap({1000 + 100, 500});  // beside the standing bar: nothing
    EXPECT_EQ(slider->percent(), 540);
}

TEST_F(ControlsTest, ALoadingBarShowsItsShareFromEitherSide) {
    auto* bar = LoadingBar::create("fill.png", 25);
    scene->addChild(bar);
    Node* fill = bar->children().front().get();
    // A quarter of 400. From the right the same 100 points must lie between 300 and 400, so the
    // direction moves the fill without changing its width.
    EXPECT_FLOAT_EQ(fill->contentSize().width, 100);
    EXPECT_FLOAT_EQ(fill->boundingBox().minX(), 0);
    bar->setDirection(LoadingBar::Direction::RightToLeft);
    EXPECT_FLOAT_EQ(fill->boundingBox().maxX(), 400);
    EXPECT_FLOAT_EQ(fill->boundingBox().minX(), 300);
    // Values outside 0 to 100 are clamped, not refused. At 0 the fill is hidden instead of being
    // drawn with no width.
    bar->setPercent(140);
    EXPECT_FLOAT_EQ(bar->percent(), 100);
    bar->setPercent(-3);
    EXPECT_FLOAT_EQ(bar->percent(), 0);
    EXPECT_FALSE(fill->isVisible());

    auto* nine = LoadingBar::create("fill.png", 50);
    nine->setNinePatch(true, {4, 4, 4, 4});
    nine->setContentSize({800, 20});
    // Fetched after the change to nine patch, which needs another kind of node for the fill. Half
    // of the new 800 point width gives 400, so the share follows the bar's size and not the
    // picture's.
    Node* stretched = nine->children().front().get();
    EXPECT_NE(dynamic_cast<NineSlice*>(stretched), nullptr);
    EXPECT_FLOAT_EQ(stretched->contentSize().width, 400);
}

TEST_F(ControlsTest, MenuItemsRunTheirCallbacksAndItemsWithoutOneLetTouchesThrough) {
    Catcher behind(scene);
    auto* menu = Menu::create();
    menu->setPosition(700, 700);
    scene->addChild(menu);
    int images = 0, labels = 0;
    auto* image = MenuItemImage::create("box.png", "tick.png", {}, [&](MenuItem*) { ++images; });
    auto* text = MenuItemLabel::create(Label::create("Sort", "Roboto-Medium.ttf", 30), [&](MenuItem*) { ++labels; });
    auto* idle = MenuItemImage::create("box.png");
    menu->addItem(image);
    menu->addItem(text);
    menu->addItem(idle);
    // Item positions are relative to the menu at (700, 700). The image therefore stands at (500,
    // 700), the text in the middle and the idle item at (900, 700).
    image->setPosition(-200, 0);
    idle->setPosition(200, 0);

    press({500, 700});
    EXPECT_TRUE(visibleFile(image, "tick.png")) << "the selected picture while pressed";
    release({500, 700});
    EXPECT_EQ(images, 1);
    tap({700, 700});
    EXPECT_EQ(labels, 1);
    EXPECT_EQ(behind.began, 0) << "a menu swallows what it takes";
    tap({900, 700});
    EXPECT_EQ(behind.began, 1) << "an item without an action does not block what lies under it";

    // A new callback replaces the old one: the count goes from 1 to 11, where running both would
    // give 12.
    image->setCallback([&](MenuItem*) { images += 10; });
    // Swapping the picture also changes the item's size, and so the area that takes touches, to 40
    // by 40.
    image->setNormalImage("tick.png");
    EXPECT_EQ(image->contentSize(), (Size{40, 40}));
    tap({500, 700});
    EXPECT_EQ(images, 11);
    press({500, 700});
    release({900, 900});
    EXPECT_EQ(images, 11) << "let go elsewhere";
}

TEST_F(ControlsTest, AResizedImageItemStretchesItsPicturesAndTakesTouchesOnItsNewBox) {
    auto* menu = Menu::create();
    menu->setPosition(700, 700);
    scene->addChild(menu);
    int taps = 0;
    auto* item = MenuItemImage::create("box.png", "tick.png", {}, [&](MenuItem*) { ++taps; });
    menu->addItem(item);
    // Centred on (700, 700), the item now reaches from 600 to 800 across and 650 to 750 up. The
    // picture's own box ended at 730 both ways, so the tap at (790, 740) needs the new size.
    item->setContentSize({200, 100});
    for (auto& c : item->children()) EXPECT_EQ(c->contentSize(), (Size{200, 100}));
    tap({790, 740});
    EXPECT_EQ(taps, 1) << "inside the new box, outside the picture's own";
}

TEST_F(ControlsTest, ADragFromAMenuItemInAScrollViewScrollsItInstead) {
    auto* view = ScrollView::create({600, 400});
    view->setPosition(100, 100);
    view->setInnerContainerSize({600, 1000});
    scene->addChild(view);
    auto* menu = Menu::create();
    menu->setPosition(300, 900);
    view->addChild(menu);
    int taps = 0;
    menu->addItem(MenuItemImage::create("box.png", {}, {}, [&](MenuItem*) { ++taps; }));
    Vec2 on = menu->toWorld({0, 0});
    slowDrag(on, on + Vec2{0, 100});
    EXPECT_EQ(taps, 0);
    // The content starts with its top in view at 400 - 1000 = -600, and a drag of 100 up brings it
    // to -500.
    EXPECT_FLOAT_EQ(view->innerContainerPosition().y, -500);
    // The menu now sits at 900 - 500 = 400 within the view, right at its top edge, so a longer
    // drag would carry the point out of the window.
    on = menu->toWorld({0, 0});
    tap(on);
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, AVideoViewKeepsItsStatesAndCompletesAnEmptyFile) {
    std::string dir = std::string(::testing::TempDir()) + "/video";
    Files::get().createDirectories(dir);
    Files::get().writeText(dir + "/empty.mp4", "");
    Files::get().writeText(dir + "/clip.mp4", "not really a video");
    auto* video = VideoView::create({500, 500});
    scene->addChild(video);
    std::vector<VideoEvent> events;
    video->onEvent([&](VideoView*, VideoEvent e) { events.push_back(e); });

    video->setFileName(dir + "/empty.mp4");
    video->play();
    EXPECT_EQ(video->state(), VideoView::State::Playing);
    // Playing is seen straight after play, and the end of an empty file comes as the frames run.
    frames(2);
    EXPECT_EQ(video->state(), VideoView::State::Completed);
    EXPECT_EQ(events, (std::vector{VideoEvent::Playing, VideoEvent::Completed}));

    events.clear();
    video->setFileName(dir + "/clip.mp4");
    video->play();
    // The content is no real video, yet the view must not complete by itself in these frames. The
    // calls below then run without a frame between them, so their events have to be raised at once
    // and in order.
    frames(5);
    video->pause();
    video->resume();
    video->stop();
    EXPECT_EQ(events, (std::vector{VideoEvent::Playing, VideoEvent::Paused, VideoEvent::Playing, VideoEvent::Stopped}));
    EXPECT_EQ(video->state(), VideoView::State::Stopped);
}

}  // namespace
