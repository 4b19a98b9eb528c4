/*
 * Checks where a toast appears, how large it is, how long it stays and that it does not get in the
 * way of touches. Each case shows toasts on the running scene of a Stage and finds them again
 * among that scene's direct children. Time passes only through stage.wait.
 */
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/widgets/Toast.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/support/Stage.h"

namespace {
// Gives the first toast, or null when none is showing.
Toast* findToast(eng::Node* scene) {
    for (const auto& child : scene->children())
        if (auto* toast = dynamic_cast<Toast*>(child.get())) return toast;
    return nullptr;
}
}  // namespace

TEST(Toast, ShowsOnTheRunningSceneWhateverTheParentAndLeavesAfterItsTime) {
    Stage stage;
    // This node is not part of the scene, so finding the toast on the scene shows that the parent
    // passed in does not decide.
    auto* elsewhere = eng::Node::create();
    Toast::displayToast("Profile Saved!", 2, elsewhere);
    Toast* toast = findToast(stage.scene());
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->localZ(), Toast::kToastZ);
    auto* box = dynamic_cast<eng::ColorLayer*>(toast->children().front().get());
    ASSERT_TRUE(box);
    auto* label = dynamic_cast<eng::Label*>(box->children().front().get());
    EXPECT_EQ(label->text(), "Profile Saved!");
    // The box is 80 larger than its text in both directions.
    EXPECT_EQ(box->contentSize().width, label->contentSize().width + 80);
    EXPECT_EQ(box->contentSize().height, label->contentSize().height + 80);
    EXPECT_EQ(box->worldBox().center(), stage.scene()->contentSize().center());

    // 1.9 and then 0.2 more seconds bracket the two-second life.
    stage.wait(1.9f);
    EXPECT_TRUE(findToast(stage.scene()));
    stage.wait(0.2f);
    EXPECT_FALSE(findToast(stage.scene()));
}

TEST(Toast, TakesNoTouchesAndPopupsDrawAboveIt) {
    Stage stage;
    int taps = 0;
    auto* under = eng::Button::create("SGreen-btn.png");
    under->setPosition(stage.scene()->contentSize().center());
    under->onTap([&taps] { ++taps; });
    stage.scene()->addChild(under);
    Toast::displayToast("Over the button", 3, nullptr);
    stage.tap(under);
    EXPECT_EQ(taps, 1);
    EXPECT_LT(Toast::kToastZ, Common::kAboveEverything);
}

TEST(Toast, ANewOneTakesThePlaceOfOneStillShowing) {
    Stage stage;
    Toast::displayToast("Profile Saved!", 2, nullptr);
    stage.wait(0.5f);
    Toast::displayToast("Profile Saved!", 2, nullptr);
    int shown = 0;
    for (const auto& child : stage.scene()->children()) shown += dynamic_cast<Toast*>(child.get()) != nullptr;
    EXPECT_EQ(shown, 1);
    // This is 2.4 seconds after the first call but 1.9 after the second, so only a toast with its
    // own timer is still there.
    stage.wait(1.9f);
    EXPECT_TRUE(findToast(stage.scene())) << "the newer keeps its own time";
}
