/*
 * Presses, holds, drags and cancels touches on a copyable bubble and checks what reaches the
 * clipboard and how the bubble's opacity changes. The fixture installs a recording host and a
 * clock of its own, and its hold() moves that clock and the stage's frames forward together, so
 * the tests depend on no real waiting.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomSprite.h"
#include "core/host/Host.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/Stage.h"

namespace {

/// A host that remembers what was put on the clipboard.
class ClipboardHost final : public SilentHost {
public:
    std::vector<std::string> copies;
    void copyToClipboard(const std::string& text) override { copies.push_back(text); }
};

/// A stage whose wall clock runs with its frames, as the bubble reads whole seconds from it.
struct Chat {
    Stage stage;
    ClipboardHost host;
    double seconds = 1'000'000;
    CustomSprite* bubble = nullptr;
    eng::Vec2 at;

    Chat() {
        Host::install(&host);
        Common::setClock([this] { return std::time_t(seconds); });
        bubble = CustomSprite::create("toast_box.png");
        bubble->setCopyText("see you at the table");
        bubble->setPosition(1200, 540);
        stage.scene()->addChild(bubble);
        at = eng::Director::get().designToWindow({1200, 540});
    }
    // Runs before the host member is destroyed, so the installed pointer is withdrawn while it is
    // still valid.
    ~Chat() { Host::install(nullptr); }
    // Time moves before each frame, so the frame already sees the new second. Rounding keeps the
    // frame count whole: 2.0 gives 120 frames and 0.1 gives 6, even if the float product falls
    // just below.
    void hold(float s) {
        for (int i = 0; i < int(std::lround(s * 60)); ++i) {
            seconds += 1.0 / 60;
            stage.frames();
        }
    }
};

}  // namespace

TEST(CopyableBubble, AHoldOfTwoSecondsCopiesOnceWhileTheFingerIsDown) {
    Chat chat;
    auto& director = eng::Director::get();
    director.touchBegan(0, chat.at);
    EXPECT_EQ(chat.bubble->opacity(), CustomSprite::kPressedOpacity);
    chat.hold(2.0f);
    ASSERT_EQ(chat.host.copies.size(), 1u);
    EXPECT_EQ(chat.host.copies[0], "see you at the table");
    // Full opacity comes back with the copy, while the finger is still down.
    EXPECT_EQ(chat.bubble->opacity(), 255);
    // Another two seconds of the same touch, and then its release, must not add a second copy.
    chat.hold(2.0f);
    director.touchEnded(0, chat.at);
    chat.hold(0.1f);
    EXPECT_EQ(chat.host.copies.size(), 1u);
}

TEST(CopyableBubble, AShortPressOrADragCopiesNothing) {
    {
        Chat chat;
        chat.seconds = 2'000'000.0;  // the press starts just as a second begins
        eng::Director::get().touchBegan(0, chat.at);
        // Half a second takes the clock to about 2,000,000.5, so the whole second it reports has
        // not changed by the release. The three seconds that follow would reveal a press that was
        // still being timed.
        chat.hold(0.5f);
        eng::Director::get().touchEnded(0, chat.at);
        chat.hold(3);
        EXPECT_TRUE(chat.host.copies.empty());
        EXPECT_EQ(chat.bubble->opacity(), 255);
    }
    {
        Chat chat;
        auto& director = eng::Director::get();
        director.touchBegan(0, chat.at);
        // Moves 11 units sideways and leaves the finger down, so it is the drag and not a release
        // that ends the press.
        director.touchMoved(0, director.designToWindow({1211, 540}));
        chat.hold(3);
        EXPECT_TRUE(chat.host.copies.empty());
        EXPECT_EQ(chat.bubble->opacity(), 255);
    }
}

TEST(CopyableBubble, ACancelledTouchEndsThePressWithoutACopy) {
    Chat chat;
    eng::Director::get().touchBegan(0, chat.at);
    eng::Director::get().touchCancelled(0);
    // Longer than the two seconds a copy takes, so a press that survived the cancel would show up.
    chat.hold(3);
    EXPECT_TRUE(chat.host.copies.empty());
    EXPECT_EQ(chat.bubble->opacity(), 255);
}

TEST(CopyableBubble, ATouchOutsideIsNotClaimed) {
    Chat chat;
    auto& director = eng::Director::get();
    // Far from the bubble's centre at 1200, 540, and held long enough to copy had the touch been
    // claimed.
    eng::Vec2 outside = director.designToWindow({100, 100});
    director.touchBegan(0, outside);
    chat.hold(3);
    EXPECT_TRUE(chat.host.copies.empty());
    EXPECT_EQ(chat.bubble->opacity(), 255);
}
