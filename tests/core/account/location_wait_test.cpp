/*
 * Checks how a LocationWait puts its loader and permission popup on a screen and how the wait
 * ends: by an answer, by its time-out, by a new start or by the popup's close button. The fixture
 * hangs one transparent layer under the running scene, and each test starts a wait on it and moves
 * time on with run(). The loader and the popup are looked for on that layer, while the time-out's
 * message is looked for among the running scene's own children.
 */
#include <gtest/gtest.h>

#include "core/account/LocationWait.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

class LocationWaitTest : public AppTest {
protected:
    LocationWaitTest() {
        screen = eng::ColorLayer::create({0, 0, 0, 0});
        running()->addChild(screen);
    }
    // Returns the text of the first message popup directly under the running scene, or an empty
    // string when there is none, so comparing with "" checks that no message came up.
    [[nodiscard]] static std::string shownMessage() {
        for (const auto& child : running()->children())
            if (auto* found = dynamic_cast<CustomPopUpLayer*>(child.get())) return found->messageText();
        return "";
    }
    eng::ColorLayer* screen = nullptr;
};

TEST_F(LocationWaitTest, TheTimeOutActsOnlyWhileTheLoaderShows) {
    struct Case {
        const char* what;
        LocationWait::Ask ask;
        bool answered;  // the host answers after five seconds
        bool popup;
        const char* message;
    };
    const Case cases[] = {
        {"no answer", LocationWait::Ask::Nothing, false, false, "Enable to find location"},
        {"answered", LocationWait::Ask::Nothing, true, false, ""},
        {"asked, no answer", LocationWait::Ask::Permission, false, true, "Enable to find location"},
        {"asked, answered", LocationWait::Ask::Permission, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocationWait wait(*screen);
        wait.start("", c.ask);
        ASSERT_TRUE(wait.waiting());
        EXPECT_EQ(wait.loader()->parent(), screen);
        EXPECT_EQ(wait.permissionPopup() != nullptr, c.popup);
        run(5);
        if (c.answered) wait.end();
        EXPECT_EQ(wait.waiting(), !c.answered);
        // Five seconds have already run, so this passes the time-out in every case; in the
        // answered ones it shows that no late message follows.
        run(LocationWait::kTimeout);
        EXPECT_FALSE(wait.waiting());
        // The time-out takes an open popup with it; after an answer it stays until it is itself answered.
        EXPECT_EQ(wait.permissionPopup() != nullptr, c.popup && c.answered);
        EXPECT_EQ(shownMessage(), c.message);
        if (!c.answered) {
            EXPECT_FALSE(screen->childByName(LocationPermissionPopup::kNodeName));
        }
        // An answered wait leaves its permission popup on the screen, and the next case must start
        // without it.
        screen->removeAllChildren();
        // Message popups hang from the running scene, so clearing the screen misses them: the
        // first case's message would fail the second, which expects none. The loop walks a copy
        // because removeFromParent changes the list of children.
        for (const auto& child : std::vector(running()->children()))
            if (dynamic_cast<CustomPopUpLayer*>(child.get())) child->removeFromParent();
        run(0.1f);
    }
}

TEST_F(LocationWaitTest, TheReasonStandsInTheMiddleOfTheWindowOverTheLoaderAndTheLoaderOverTheScreensBars) {
    // The height stays at 1080 while the width grows, from 16:9 through 20:9 to 21:9.
    for (eng::Size window : {eng::Size{1920, 1080}, eng::Size{2400, 1080}, eng::Size{2520, 1080}}) {
        SCOPED_TRACE(window.width);
        eng::Director::get().setWindowSize(window);
        const eng::Rect view{eng::Director::get().visibleOrigin(), eng::Director::get().visibleSize()};
        // A screen that stands at the visible origin, as the profile editor does, with a bar that stays put.
        screen->setPosition(view.origin);
        auto* bar = eng::ColorLayer::create({40, 30, 90, 255}, {view.size.width, 100});
        // The loader must get a z above this 10, and the popup one above the loader's.
        screen->addChild(bar, 10);
        LocationWait wait(*screen);
        wait.start("Fetching Your City ...", LocationWait::Ask::Permission);
        run(0.1f);
        LocationPermissionPopup* popup = wait.permissionPopup();
        ASSERT_TRUE(popup);
        const eng::Node* panel = nullptr;
        for (const auto& child : popup->children())
            if (dynamic_cast<eng::Sprite*>(child.get())) panel = child.get();
        ASSERT_TRUE(panel);
        EXPECT_NEAR(panel->worldBox().midX(), view.midX(), 0.5f);
        EXPECT_NEAR(panel->worldBox().midY(), view.midY(), 0.5f);
        EXPECT_GT(wait.loader()->localZ(), bar->localZ());
        EXPECT_GT(popup->localZ(), wait.loader()->localZ());
        screen->removeAllChildren();
        run(0.1f);
    }
}

TEST_F(LocationWaitTest, ANewWaitReplacesTheOldOneAndItsTimeOut) {
    LocationWait wait(*screen);
    wait.start("Fetching Your City ...", LocationWait::Ask::Nothing);
    run(15);
    wait.start("", LocationWait::Ask::Nothing);
    run(10);  // past the first wait's time-out
    EXPECT_TRUE(wait.waiting());
    EXPECT_EQ(shownMessage(), "");
    int loaders = 0;
    // Each cast that succeeds adds 1, so a loader left over from the first start would make the
    // count 2.
    for (const auto& child : screen->children()) loaders += dynamic_cast<LoaderLayer*>(child.get()) != nullptr;
    EXPECT_EQ(loaders, 1);
    run(LocationWait::kTimeout);
    EXPECT_EQ(shownMessage(), "Enable to find location");
}

TEST_F(LocationWaitTest, ThePopupsCloseButtonEndsTheWait) {
    LocationWait wait(*screen);
    wait.start("", LocationWait::Ask::PermissionWithClose);
    // This node only carries the close tag into the click handler, which is called directly
    // without a touch.
    auto* close = eng::Node::create();
    close->setTag(LocationPermissionPopup::kCloseTag);
    wait.permissionPopup()->onClickContinueBtn(close);
    run(0.1f);
    EXPECT_FALSE(wait.waiting());
    EXPECT_FALSE(wait.permissionPopup());
    EXPECT_EQ(host.locationRequests, 0);
    // Running past the time-out shows that closing also stopped the message, not just the loader.
    run(LocationWait::kTimeout + 1);
    EXPECT_EQ(shownMessage(), "");
}

}  // namespace
}  // namespace apptest
