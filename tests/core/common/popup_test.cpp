/*
 * Opens message popups, built from code or from a server's JSON, and checks their buttons, their
 * handling of touches and the Back key, and the fit of their texts. Nodes are looked up by their
 * path in the popup's layout, so a renamed node breaks these tests. Most tests open a popup on the
 * stage's scene, send input or run frames, and then read tap counts, visibility or boxes.
 */
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/CustomResponsePopup.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/support/Stage.h"

namespace {

// The popup's callbacks keep references to these counters, so a Taps must outlive any tap on its
// popup.
struct Taps {
    int yes = 0, no = 0;
};

// Both callbacks only count, so a tap by itself does not close a popup made here.
CustomPopUpLayer* openPopup(int buttons, Taps& taps, const char* message = "Its message",
                            const char* title = "A title") {
    auto* popup = CustomPopUpLayer::create(
        title, message, "OK", "Cancel", "", "", buttons, [&taps](eng::Node*) { ++taps.yes; },
        [&taps](eng::Node*) { ++taps.no; }, nullptr);
    Common::showLayerOnScene(popup);
    return popup;
}

eng::Button* button(CustomPopUpLayer* popup, const char* name) {
    return popup->find<eng::Button>(std::string("Canvas/MessagePopups/ExitPopup/") + name);
}

}  // namespace

TEST(MessagePopup, OneButtonIsCentredAndTheOtherHidden) {
    Stage stage;
    Taps taps;
    auto* popup = openPopup(1, taps);
    stage.frames();
    auto* yes = button(popup, "yesBtn");
    ASSERT_TRUE(yes);
    // The single button moves to the middle of its parent.
    EXPECT_FLOAT_EQ(yes->position().x, yes->parent()->contentSize().width / 2);
    EXPECT_FALSE(button(popup, "noBtn")->isVisible());
    EXPECT_EQ(yes->titleText(), "OK");
    stage.tap(yes);
    stage.frames();
    EXPECT_EQ(taps.yes, 1);
}

TEST(MessagePopup, AnyOtherCountShowsBothButtons) {
    // Only a count of 1 hides the second button; 0 and 3 act like 2.
    for (int count : {0, 2, 3}) {
        Stage stage;
        Taps taps;
        auto* popup = openPopup(count, taps);
        stage.frames();
        EXPECT_TRUE(button(popup, "noBtn")->isVisible()) << count;
        stage.tap(button(popup, "noBtn"));
        stage.tap(button(popup, "yesBtn"));
        stage.frames();
        EXPECT_EQ(taps.no, 1) << count;
        EXPECT_EQ(taps.yes, 1) << count;
        // Clears the director before the next round builds its own Stage.
        eng::Director::get().reset();
    }
}

TEST(MessagePopup, TouchesOutsideTheBoxReachNothingBelow) {
    Stage stage;
    int below = 0;
    auto* under = eng::Button::create("SGreen-btn.png");
    under->setPosition(150, 100);
    under->onTap([&below] { ++below; });
    stage.scene()->addChild(under);
    Taps taps;
    auto* popup = openPopup(2, taps);
    // The button at 150, 100 lies outside the popup's box, so the tap would reach it if the popup
    // let touches through.
    stage.tap(under);
    EXPECT_EQ(below, 0);
    // A tap outside the box does not close the popup either.
    EXPECT_TRUE(popup->parent());
}

TEST(MessagePopup, BackClosesOnlyTheTopPopupAndIsConsumedEvenWhenItMayNot) {
    Stage stage;
    Taps taps;
    auto* lower = openPopup(2, taps);
    auto* upper = openPopup(2, taps);
    // A closed popup may be destroyed, which would leave a plain pointer dangling. A handle tests
    // false then and can be checked after the key.
    eng::Handle<CustomPopUpLayer> lowerHandle(lower), upperHandle(upper);
    stage.key(eng::Key::Back);
    // Closed means either destroyed or merely taken off its parent, so both count.
    EXPECT_FALSE(upperHandle && upperHandle->parent());
    EXPECT_TRUE(lowerHandle && lowerHandle->parent());

    // With Back turned off, the popup that is now on top must survive the key.
    lowerHandle->setBackEnableStatus(false);
    stage.key(eng::Key::Back);
    EXPECT_TRUE(lowerHandle && lowerHandle->parent());
}

TEST(MessagePopup, RemovePopUpRemovesExactlyThatPopup) {
    Stage stage;
    auto* panel = eng::Node::create();
    stage.scene()->addChild(panel);
    // removePopUp is passed as the tap callback itself. The popup hangs under a panel to show that
    // only the popup goes and its parent stays in the scene.
    auto* popup =
        CustomPopUpLayer::create("t", "m", "Close", "", "", "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr);
    panel->addChild(popup);
    eng::Handle<CustomPopUpLayer> handle(popup);
    stage.frames();
    stage.tap(button(popup, "yesBtn"));
    stage.frames(2);
    EXPECT_FALSE(handle);
    EXPECT_EQ(panel->parent(), stage.scene());
}

TEST(MessagePopup, ALongMessageShrinksIntoItsBox) {
    Stage stage;
    Taps taps;
    std::string longText(2000, 'w');
    auto* popup = openPopup(1, taps, longText.c_str());
    auto* message = popup->find<eng::Label>("Canvas/MessagePopups/ExitPopup/descLbl");
    EXPECT_LT(message->renderedFontSize(), message->fontSize());
    // The text shrinks while the box it is laid out in keeps its size.
    EXPECT_EQ(message->dimensions(), (eng::Size{1100, 300}));
}

// A title or message of the server's too long for its box even at the smallest size it shrinks to is cut short with
// dots inside its box (a message has room enough to shrink into): a title of seventy thousand letters had stood 1233
// points tall over the popup and its buttons.
TEST(MessagePopup, ATextTooLongToShrinkIntoItsBoxEndsInDotsInsideIt) {
    // The first pair has a title that is too long, the second such a message, each beside a short
    // text, so one overlong text is tested at a time.
    for (const auto& [title, message] : {std::pair{std::string(70000, 'x'), std::string("Its message")},
                                         std::pair{std::string("A title"), std::string(70000, 'w')}}) {
        Stage stage;
        Taps taps;
        auto* popup = openPopup(1, taps, message.c_str(), title.c_str());
        for (const char* name : {"exitLbl", "descLbl"}) {
            auto* label = popup->find<eng::Label>(std::string("Canvas/MessagePopups/ExitPopup/") + name);
            ASSERT_TRUE(label);
            const eng::Rect shown = label->textBox();
            // One point of slack is allowed in each direction.
            EXPECT_LE(shown.size.height, label->dimensions().height + 1) << name;
            EXPECT_LE(shown.size.width, label->dimensions().width + 1) << name;
            // The dots are checked only for the long title; for the message only its size is
            // checked.
            if (std::string(name) == "exitLbl" && title.size() > 100) {
                EXPECT_EQ(label->text().substr(label->text().size() - 3), "...");
            }
        }
    }
}

TEST(MessagePopup, ALongTitleStaysInsideItsBoxAboveTheMessage) {
    const std::string title = "This is a rather long title that a server could send for a refused seat at the table";
    // This starts with a comma and ends with the closing brace, so it completes an object left
    // open after its message.
    const std::string serverButtons =
        R"(,"buttons":[{"text":"A","action":"no_action"},{"text":"B","action":"no_action"},)"
        R"({"text":"C","action":"no_action"}]})";
    struct Case {
        const char* kind;
        // The popup is opened by a function because it must be built after the Stage of its own
        // round exists.
        std::function<eng::Node*()> open;
        // The path depends on the number of buttons: the popup with three uses CommonPopup, the
        // others ExitPopup.
        const char* box;
    };
    const Case cases[] = {
        {"message popup",
         [&] {
             Taps taps;
             return openPopup(1, taps, "Come back with more chips", title.c_str());
         },
         "Canvas/MessagePopups/ExitPopup"},
        {"server popup",
         [&] {
             auto* popup = CustomResponsePopup::create(
                 *eng::Json::parse(R"({"title":")" + title + R"(","message":"Come back with more chips"})"));
             Common::showLayerOnScene(popup);
             return popup;
         },
         "Canvas/MessagePopups/ExitPopup"},
        {"server popup with three buttons",
         [&] {
             auto* popup = CustomResponsePopup::create(*eng::Json::parse(
                 R"({"title":")" + title + R"(","message":"Come back with more chips")" + serverButtons));
             Common::showLayerOnScene(popup);
             return popup;
         },
         "Canvas/MessagePopups/CommonPopup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Stage stage;
        eng::Node* popup = c.open();
        stage.frames();
        eng::Node* box = popup->findPath(c.box);
        ASSERT_TRUE(box);
        auto* label = box->child<eng::Label>("exitLbl");
        auto* message = box->child<eng::Label>("descLbl");
        ASSERT_TRUE(label && message);
        // The full title is kept, so it must fit by shrinking and not by being cut short.
        EXPECT_EQ(label->text(), title);
        constexpr float kShapingSlack = 0.5f;  // points a shrunk text may pass its box by
        EXPECT_LE(label->textSize().width, label->contentSize().width + kShapingSlack);
        EXPECT_LE(label->textSize().height, label->contentSize().height + kShapingSlack);
        const eng::Rect shown = label->worldBox(), frame = box->worldBox();
        EXPECT_GE(shown.minX(), frame.minX());
        EXPECT_LE(shown.maxX(), frame.maxX());
        EXPECT_LE(shown.maxY(), frame.maxY());
        // World y grows upwards, so the title's lower edge must be at or above the message's upper
        // edge.
        EXPECT_GE(shown.minY(), message->worldBox().maxY());
    }
}
