/*
 * Drives a popup built from a JSON record as a player would, by tapping its buttons or pressing
 * Back, and checks what shows and what happens next. The cases build a record as text and show it
 * on the scene of a Stage, which has to exist by then. With up to two buttons they look in the
 * ExitPopup box, with three or more in the CommonPopup box. Whether a popup has closed is read
 * through a handle, since closing may destroy it.
 */
#include <gtest/gtest.h>

#include "core/app/ConnectionScene.h"
#include "core/common/Common.h"
#include "core/common/StorePage.h"
#include "core/common/widgets/CustomResponsePopup.h"
#include "engine/io/Json.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/support/Stage.h"

namespace {

// The parse result is dereferenced unchecked, so record must be valid JSON. The popup goes on the
// scene through Common, so a Stage has to be alive before the call. A test that later taps or
// closes the popup puts an eng::Handle around the returned pointer instead of trusting it.
CustomResponsePopup* show(const std::string& record) {
    auto* popup = CustomResponsePopup::create(*eng::Json::parse(record));
    Common::showLayerOnScene(popup);
    return popup;
}

// Builds the array with texts numbered from 1: buttons(2) holds "B1" and "B2", and a count of 0
// gives "[]". Every entry gets the same action, so a test can tap either button and expect the
// same outcome.
std::string buttons(int count, const char* action = "no_action") {
    std::string list = "[";
    for (int i = 0; i < count; ++i) {
        if (i) list += ",";
        list += R"({"text":"B)" + std::to_string(i + 1) + R"(","style":"x","action":")" + action + R"("})";
    }
    return list + "]";
}

eng::Button* exitButton(eng::Node* popup, const char* name) {
    return popup->find<eng::Button>(std::string("Canvas/MessagePopups/ExitPopup/") + name);
}

/// Remembers the addresses handed to the browser.
class Browser final : public eng::NullPlatform {
public:
    std::vector<std::string> opened;
    void openUrl(const std::string& url) override { opened.push_back(url); }
};

}  // namespace

TEST(ServerPopup, BackClosesOnlyWhenNotStrictAndIsAlwaysConsumed) {
    // The key is left out, set to "1" or set to "0"; only "1" keeps the popup open.
    for (const char* strict : {"", R"(,"strict":"1")", R"(,"strict":"0")"}) {
        Stage stage;
        int below = 0;
        // This listener is on the scene before the popup, so below counts the Back releases the
        // popup let through. It has to stay 0 even when strict keeps the popup open.
        eng::KeyListener under;
        under.released = [&below](eng::KeyEvent&) { ++below; };
        stage.scene()->addKeyListener(under);
        auto* popup =
            show(std::string(R"({"type":"x","title":"T","message":"M","buttons":)") + buttons(1) + strict + "}");
        eng::Handle<CustomResponsePopup> handle(popup);
        stage.key(eng::Key::Back);
        bool closes = std::string(strict) != R"(,"strict":"1")";
        // Closed means either that the object is gone or that it has no parent any more; the
        // handle is tested first so a destroyed popup is not touched.
        EXPECT_EQ(!handle || !handle->parent(), closes) << strict;
        EXPECT_EQ(below, 0) << strict;
    }
}

TEST(ServerPopup, OneButtonIsCentredAndTwoUseBothButtons) {
    Stage stage;
    auto* one = show(R"({"title":"Hello","message":"There","buttons":)" + buttons(1) + "}");
    auto* yes = exitButton(one, "yesBtn");
    // With one button, yesBtn moves to half the width of its parent and noBtn is hidden; from two
    // buttons on, noBtn carries the second text.
    EXPECT_FLOAT_EQ(yes->position().x, yes->parent()->contentSize().width / 2);
    EXPECT_FALSE(exitButton(one, "noBtn")->isVisible());
    EXPECT_EQ(yes->titleText(), "B1");
    EXPECT_EQ(one->find<eng::Label>("Canvas/MessagePopups/ExitPopup/exitLbl")->text(), "Hello");
    EXPECT_EQ(one->find<eng::Label>("Canvas/MessagePopups/ExitPopup/descLbl")->text(), "There");

    auto* two = show(R"({"buttons":)" + buttons(2) + "}");
    EXPECT_TRUE(exitButton(two, "noBtn")->isVisible());
    EXPECT_EQ(exitButton(two, "noBtn")->titleText(), "B2");
}

TEST(ServerPopup, ThreeOrMoreButtonsUseTheThreeButtonBox) {
    // Three fills the box exactly and five has more entries than the buttons looked at here; in
    // both cases btn3 shows the third text.
    for (int count : {3, 5}) {
        Stage stage;
        auto* popup = show(R"({"title":"Three","buttons":)" + buttons(count) + "}");
        auto* box = popup->findPath("Canvas/MessagePopups/CommonPopup");
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(popup->findPath("Canvas/MessagePopups/ExitPopup")->isVisible());
        EXPECT_EQ(box->find<eng::Button>("CommonPopup/box/btn3")->titleText(), "B3");
        EXPECT_EQ(box->child<eng::Label>("exitLbl")->text(), "Three");
        eng::Handle<CustomResponsePopup> handle(popup);
        // The action here is the default "no_action", which closes the popup without doing
        // anything else.
        stage.tap(box->find<eng::Button>("CommonPopup/box/btn2"));
        EXPECT_FALSE(handle && handle->parent()) << count;
    }
}

TEST(ServerPopup, WithNoButtonsTheTitleAndMessageStillShow) {
    Stage stage;
    auto* popup = show(R"({"title":"Paused","message":"Back soon"})");
    auto* box = popup->findPath("Canvas/MessagePopups/ExitPopup");
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isShown());
    EXPECT_EQ(box->child<eng::Label>("exitLbl")->text(), "Paused");
    // Without a "buttons" key both buttons are hidden, while the box itself stays up for the title
    // and message.
    EXPECT_FALSE(exitButton(popup, "yesBtn")->isVisible());
    EXPECT_FALSE(exitButton(popup, "noBtn")->isVisible());
}

TEST(ServerPopup, ActionsInAnyCaseAndUnknownOnesDoNothing) {
    {
        Stage stage;
        // Upper case here and lower case in the restart test below: the action is matched without
        // regard to case.
        auto* popup = show(R"({"buttons":)" + buttons(1, "APP_CLOSE") + "}");
        stage.tap(exitButton(popup, "yesBtn"));
        EXPECT_TRUE(eng::Director::get().ended());
    }
    {
        Stage stage;
        // An action that is not recognised leaves the popup open, unlike "no_action", which closes
        // it.
        auto* popup = show(R"({"buttons":)" + buttons(1, "whatever") + "}");
        eng::Handle<CustomResponsePopup> handle(popup);
        stage.tap(exitButton(popup, "yesBtn"));
        EXPECT_TRUE(handle && handle->parent());
        EXPECT_FALSE(eng::Director::get().ended());
    }
}

TEST(ServerPopup, TouchesOutsideTheBoxReachNothingBelow) {
    Stage stage;
    int below = 0;
    auto* under = eng::Button::create("SGreen-btn.png");
    // Placed near a corner, away from the box, so the tap lands on the area around it. The button
    // is added before the popup and therefore lies under it.
    under->setPosition(150, 100);
    under->onTap([&below] { ++below; });
    stage.scene()->addChild(under);
    show(R"({"buttons":[]})");
    stage.tap(under);
    EXPECT_EQ(below, 0);
}

TEST(ServerPopup, ALinkClosesThePopupAndOpensTheStorePage) {
    Stage stage;
    Browser browser;
    eng::Director::get().setPlatform(&browser);
    auto* popup = show(R"({"buttons":)" + buttons(2, "Link") + "}");
    eng::Handle<CustomResponsePopup> handle(popup);
    // The second button is tapped, which shows that noBtn runs the action of its own record too.
    stage.tap(exitButton(popup, "noBtn"));
    EXPECT_FALSE(handle && handle->parent());
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], kStorePageLink);
    eng::Director::get().setPlatform(nullptr);
}

TEST(ServerPopup, ARestartStartsTheConnectionOverOnANewScene) {
    Stage stage;
    eng::Scene* before = stage.scene();
    auto* popup = show(R"({"buttons":)" + buttons(1, "app_restart") + "}");
    stage.tap(exitButton(popup, "yesBtn"));
    // The new scene is looked for only after two frames, which gives the change of scene time to
    // take effect. The old pointer is then only compared, not followed.
    stage.frames(2);
    EXPECT_NE(stage.scene(), before);
    EXPECT_EQ(ConnectionScene::running(), stage.scene());
}
