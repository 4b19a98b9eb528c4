/*
 * Drives a check box, a drop-down and a toggle through simulated touches and checks when each
 * reports to its callback. The tests press and release at a control's window position, then
 * advance the stage, because callbacks arrive on a later step than the touch. The helpers put a
 * control on the stage's scene and record its callbacks in a Calls that the test owns.
 */
#include <gtest/gtest.h>

#include "core/common/widgets/CustomCheckBox.h"
#include "core/common/widgets/ToggleButton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "tests/support/Stage.h"

namespace {

// stateSeen keeps the state as it was during the callback, which a check made after the test's
// frames could not tell apart from a later change.
struct Calls {
    int count = 0;
    eng::Node* sender = nullptr;
    bool stateSeen = false;
};

// A null calls leaves the callback empty, which gives a box that reports to no one. Otherwise
// calls must outlive the box, since the lambda keeps the pointer.
CustomCheckBox* checkBox(Stage& stage, Calls* calls, bool checked) {
    CustomCheckBox::Callback callback;
    if (calls)
        callback = [calls](eng::Node* sender) {
            ++calls->count;
            calls->sender = sender;
            calls->stateSeen = static_cast<CustomCheckBox*>(sender)->getStatus();
        };
    auto* box = CustomCheckBox::create("check_box_mark.png", "check_box_bg.png", "Call Any", {200, 60}, callback,
                                       checked, "Roboto-Regular.ttf", 30);
    box->setPosition(600, 500);
    stage.scene()->addChild(box);
    return box;
}

// The callback holds calls by reference, so the caller's Calls must live as long as the toggle can
// be tapped.
ToggleButton* toggle(Stage& stage, Calls& calls) {
    auto* t = ToggleButton::create("SGreen-btn.png", "SRed-btn.png", "check_box_mark.png", "SGrey-btn.png",
                                   [&calls](eng::Node* sender) {
                                       ++calls.count;
                                       calls.sender = sender;
                                   });
    t->setPosition(1200, 540);
    stage.scene()->addChild(t);
    return t;
}

}  // namespace

TEST(CheckBox, ATapFlipsThePictureAndTheValueAndCallsBackAStepLater) {
    Stage stage;
    Calls calls;
    auto* box = checkBox(stage, &calls, true);
    EXPECT_EQ(box->normalFile(), "check_box_mark.png");
    EXPECT_EQ(box->getCheckBoxValue(), "Call Any");
    auto& director = eng::Director::get();
    eng::Vec2 at = director.designToWindow(box->worldBox().center());
    director.touchBegan(0, at);
    director.touchEnded(0, at);
    EXPECT_EQ(box->normalFile(), "check_box_bg.png");  // shown before the callback
    // Releasing the touch has changed the picture but not yet run the callback; the frames below
    // do that.
    EXPECT_EQ(calls.count, 0);
    stage.frames(2);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.sender, box);
    EXPECT_FALSE(calls.stateSeen);
    // The value is the label's text while the box is checked and empty while it is not.
    EXPECT_EQ(box->getCheckBoxValue(), "");
}

TEST(CheckBox, TheLabelTogglesLikeTheBoxAndSetSelectedCallsNoOne) {
    Stage stage;
    Calls calls;
    auto* box = checkBox(stage, &calls, false);
    stage.frames();
    eng::Rect label = box->label()->worldBox();
    // The label lies wholly to the right of the box, so a tap on its centre cannot hit the box
    // itself.
    EXPECT_GT(label.minX(), box->worldBox().maxX());
    stage.tap(label.center());
    stage.frames();
    EXPECT_TRUE(box->getStatus());
    EXPECT_EQ(calls.count, 1);
    // The tap has already checked the box, so this sets the state it has; the count must stay at
    // 1.
    box->setSelected(true);
    stage.frames(2);
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(box->normalFile(), "check_box_mark.png");

    auto* quiet = checkBox(stage, nullptr, false);
    // With no callback, a tap must still flip the state.
    stage.tap(quiet);
    EXPECT_TRUE(quiet->getStatus());
}

TEST(DropDown, ATapCallsBackAStepLaterWithTheDropDown) {
    Stage stage;
    eng::Node* seen = nullptr;
    auto* dropDown = CustomDropDown::create("SGrey-btn.png", "check_box_mark.png", "Country",
                                            [&seen](eng::Node* sender) { seen = sender; });
    dropDown->setPosition(800, 500);
    stage.scene()->addChild(dropDown);
    EXPECT_EQ(dropDown->label()->text(), "Country");
    auto& director = eng::Director::get();
    eng::Vec2 at = director.designToWindow({800, 500});
    director.touchBegan(0, at);
    director.touchEnded(0, at);
    EXPECT_EQ(seen, nullptr);
    stage.frames(2);
    EXPECT_EQ(seen, dropDown);
}

TEST(Toggle, SettingWithoutNotifyIsNotReportedButTheNextTapIs) {
    Stage stage;
    Calls calls;
    auto* t = toggle(stage, calls);
    // The first argument is the new state and the last one asks for a report. Here the toggle goes
    // off in silence, so the tap below turns it on and makes the first report.
    t->customSetOnOff(false, true, false);
    stage.wait(0.5f);
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(calls.count, 0);
    stage.tap(t);
    stage.frames(3);
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(calls.count, 1);
    EXPECT_EQ(calls.sender, t);
}

TEST(Toggle, SettingWithNotifyIsReportedEvenWithoutAChange) {
    Stage stage;
    Calls calls;
    auto* t = toggle(stage, calls);
    t->customSetOnOff(true, false, true);
    stage.frames(3);
    EXPECT_EQ(calls.count, 1);
    // A real change from on to off, yet unreported: the notify argument decides, not the change.
    t->customSetOnOff(false, false, false);
    stage.frames(3);
    EXPECT_EQ(calls.count, 1);
    t->customSetOnOff(true, false, true);
    stage.frames(3);
    EXPECT_EQ(calls.count, 2);
}
