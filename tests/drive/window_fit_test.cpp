// Screens reached by taps at the shapes a player's window may have, from 16:9 to 21:9: what covers the
// screen covers what the window shows, and what must be read stays inside its frame.

#include <string>

#include <gtest/gtest.h>

#include "core/account/LocationPermissionPopup.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/home/HomeScene.h"
#include "core/home/NotificationCalculator.h"
#include "core/home/ScreenShotLayer.h"
#include "core/profile/EditSelfProfileLayer.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tools/drive/Driver.h"
#include "tools/drive/check/IntendedFindings.h"

namespace {

using drive::Driver;
using drive::Target;

// The height stays at 1080 and only the width grows, giving 16:9, 20:9 and 21:9. Each test that
// loops over these builds a new Driver for every window, and the old one is gone before the next
// begins.
constexpr eng::Size kWindows[] = {{1920, 1080}, {2400, 1080}, {2520, 1080}};
constexpr float kSlack = 0.5f;  // design points of rounding

// Read from the director at each call, so it must be called while the Driver of the window under
// test is alive. The origin is taken along with the size, since the visible part need not begin at
// zero.
eng::Rect visibleArea() {
    const eng::Director& director = eng::Director::get();
    return {director.visibleOrigin(), director.visibleSize()};
}

// Writes a box as left, bottom, width and height for the failure messages.
std::string shown(const eng::Rect& r) {
    return "[" + std::to_string(r.minX()) + ", " + std::to_string(r.minY()) + ", " + std::to_string(r.size.width) +
           ", " + std::to_string(r.size.height) + "]";
}

// Compares all four edges in both directions, so a node that reaches beyond the window by more
// than the slack fails just as one that falls short. It returns void because ASSERT_TRUE leaves
// the function with a plain return.
void expectCoversTheWindow(const eng::Node* node) {
    ASSERT_TRUE(node);
    const eng::Rect box = node->worldBox(), view = visibleArea();
    EXPECT_NEAR(box.minX(), view.minX(), kSlack) << shown(box) << " over " << shown(view);
    EXPECT_NEAR(box.minY(), view.minY(), kSlack) << shown(box) << " over " << shown(view);
    EXPECT_NEAR(box.maxX(), view.maxX(), kSlack) << shown(box) << " over " << shown(view);
    EXPECT_NEAR(box.maxY(), view.maxY(), kSlack) << shown(box) << " over " << shown(view);
}

// The margin moves every edge of the outer box inwards and the slack gives half a point back: with
// a margin of 10 and an outer left edge at 100, the inner one may start at 109.5 or later.
void expectInside(const eng::Rect& inner, const eng::Rect& outer, float margin = 0) {
    EXPECT_GE(inner.minX(), outer.minX() + margin - kSlack) << shown(inner) << " in " << shown(outer);
    EXPECT_GE(inner.minY(), outer.minY() + margin - kSlack) << shown(inner) << " in " << shown(outer);
    EXPECT_LE(inner.maxX(), outer.maxX() - margin + kSlack) << shown(inner) << " in " << shown(outer);
    EXPECT_LE(inner.maxY(), outer.maxY() - margin + kSlack) << shown(inner) << " in " << shown(outer);
}

/// A label's text fits the box it was given, and the box lies inside frame.
void expectTextInside(const eng::Label* label, const eng::Node* frame, float margin = 0) {
    // The size of the drawn text is checked apart from the label's box, because text can run over
    // a box that itself lies well inside the frame.
    ASSERT_TRUE(label && frame);
    EXPECT_LE(label->textSize().width, label->contentSize().width + kSlack) << label->text();
    EXPECT_LE(label->textSize().height, label->contentSize().height + kSlack) << label->text();
    expectInside(label->worldBox(), frame->worldBox(), margin);
}

HomeScene* home() {
    return HomeScene::running();
}

// Looks a node up by its name through the text target. The result is null both when nothing is
// found and when the node is of another type, so callers check it before relying on it.
template <typename T>
T* named(const Driver& app, const char* name) {
    return dynamic_cast<T*>(app.find(Target::text(name)));
}

}  // namespace

TEST(WindowFit, TheProfileEditorCoversTheWindowWithBackAndDoneInView) {
    for (eng::Size window : kWindows) {
        SCOPED_TRACE(window.width);
        // The braces set the window's size and start the app on home; the tests that leave out
        // home open a named sample screen instead.
        Driver app({.size = window, .home = true});
        app.wait(2);
        app.tap(Target::picture("Profile-bg.png"));
        app.expect(Target::picture("UserProfile/btnEdit.png"));
        app.tap(Target::picture("UserProfile/btnEdit.png"));
        app.expect(Target::text("btnRotate"));
        auto* editor = named<EditSelfProfileLayer>(app, EditSelfProfileLayer::kNodeName);
        expectCoversTheWindow(editor);
        expectInside(app.find(Target::text("btnRotate"))->worldBox(), visibleArea());
        // Done shows once something changed; its place is fixed when the editor is built.
        auto* done = editor->findPath("Panel_title/btnDone");
        ASSERT_TRUE(done);
        expectInside(done->worldBox(), visibleArea());
        // Done keeps to the right end as back keeps to the left one.
        EXPECT_GT(done->worldBox().maxX(), visibleArea().maxX() - 0.1f * visibleArea().size.width);
    }
}

TEST(WindowFit, TheHomeRetryLoaderCoversTheWindowWithItsSpinnerInTheMiddle) {
    for (eng::Size window : kWindows) {
        SCOPED_TRACE(window.width);
        Driver app({.size = window, .home = true});
        app.wait(2);
        // The event reports a lost connection as the server link would, which brings up Retry;
        // tapping that puts up the loader under test.
        app.event(R"({"cmd":"connection","connectionStatus":"false"})");
        app.expect(Target::text("Retry"));
        app.tap(Target::text("Retry"));
        auto* loader = named<LoaderLayer>(app, LoaderLayer::kNodeName);
        expectCoversTheWindow(loader);
        auto* spinner = app.find(Target::picture("loader.png"));
        ASSERT_TRUE(spinner);
        // The spinner is measured on its own, since a loader that covers the window may still hold
        // it off centre.
        EXPECT_NEAR(spinner->worldBox().midX(), visibleArea().midX(), kSlack);
        EXPECT_NEAR(spinner->worldBox().midY(), visibleArea().midY(), kSlack);
    }
}

TEST(WindowFit, TheScreenshotPopupDimsTheWholeWindowAndItsTitleKeepsOffTheCardsEdge) {
    for (eng::Size window : kWindows) {
        SCOPED_TRACE(window.width);
        Driver app({.size = window});
        app.open("screenshot");
        app.expect(Target::text(ScreenShotLayer::kLayerName), 1);  // the capture waits for the hand to be drawn
        auto* popup = named<ScreenShotLayer>(app, ScreenShotLayer::kLayerName);
        expectCoversTheWindow(popup);
        auto* card = app.find(Target::picture("rate-us-bg.png"));
        auto* title = dynamic_cast<eng::Label*>(app.find(Target::text("Screenshot saved.Choose your action.")));
        ASSERT_TRUE(card && title);
        expectInside(card->worldBox(), visibleArea());
        // The margin is 4% of the card's height and holds on all four sides: on a card 500 points
        // high the title keeps 20 points from each edge, less the slack.
        expectTextInside(title, card, 0.04f * card->worldBox().size.height);
    }
}

TEST(WindowFit, AThreeFigureBadgeStaysInsideItsCounter) {
    Driver app({.home = true});
    app.wait(2);
    // The count is a static member, so it is set directly and the badges change only with the
    // update call that follows. 150 has three figures, which both badges must shorten to "99+".
    NotificationCalculator::totalPandingCount = 150;
    home()->updateUnreadChatCounter();
    for (eng::Node* badge : {home()->messagesBadge(), home()->newsBadge()}) {
        ASSERT_TRUE(badge);
        // The number is taken to be the badge's first child. An empty badge or a first child that
        // is no label gives null, which the assertion reports.
        auto* number = badge->children().empty() ? nullptr : dynamic_cast<eng::Label*>(badge->children()[0].get());
        ASSERT_TRUE(number);
        EXPECT_EQ(number->text(), "99+");
        expectTextInside(number, badge);
    }
}

TEST(WindowFit, TheGenderChoicesStandUnderTheirQuestionAndContinueInsideTheFrame) {
    for (eng::Size window : kWindows) {
        SCOPED_TRACE(window.width);
        Driver app({.size = window});
        app.open("signup-gender");
        auto* question = app.find(Target::text("I am a"));
        auto* frame = app.find(Target::picture("Sign_Up_panels/page_first_Box.png"));
        ASSERT_TRUE(question && frame);
        for (const char* choice : {"Female", "Male", "More"}) {
            auto* label = app.find(Target::text(choice));
            ASSERT_TRUE(label) << choice;
            // The label's parent is measured rather than the label, so it is the whole choice that
            // must be centred under the question, to within one point.
            EXPECT_NEAR(label->parent()->worldBox().midX(), question->worldBox().midX(), 1) << choice;
        }
        auto* proceed = app.find(Target::text("CONTINUE"));
        ASSERT_TRUE(proceed);
        // These two checks form a chain: the button lies in the frame and the frame in the visible
        // area, so the button is in view too.
        expectInside(proceed->parent()->worldBox(), frame->worldBox());
        expectInside(frame->worldBox(), visibleArea());
    }
}

TEST(WindowFit, TheSignUpPhotoFillsItsRoundFrameWithoutCroppingIt) {
    Driver app({.size = {1920, 1080}});
    app.open("signup-photo");
    auto* frame = app.find(Target::text("btnPhoto"));
    ASSERT_TRUE(frame);
    eng::Node* clip = frame->childByName("cliping");
    ASSERT_TRUE(clip && !clip->children().empty());
    const eng::Node* photo = clip->children().back().get();  // the button that shows the chosen picture
    // The local name hides the helper shown() from here to the end of the test, so boxes cannot be
    // printed with it in these messages.
    const eng::Rect shown = photo->worldBox(), round = frame->worldBox();
    // The photo has to match the frame in both directions: a smaller one would leave a rim
    // uncovered, a larger one would be cut by the clipping node.
    EXPECT_NEAR(shown.size.width, round.size.width, kSlack);
    EXPECT_NEAR(shown.size.height, round.size.height, kSlack);
    EXPECT_NEAR(shown.midX(), round.midX(), kSlack);
}

TEST(WindowFit, TheLoaderGenderPanelHelpRankingsAndTheLessonsRaisePanelShowNothingCutShiftedOrUncovered) {
    for (eng::Size window : kWindows) {
        // Six samples at three windows make 18 runs, each with a Driver of its own, so nothing one
        // screen leaves behind reaches the next.
        for (const char* sample :
             {"loader", "signup-gender", "teenpatti-help", "tp-hand-panel", "tutorial-river", "tutorial-raise"}) {
            // The cast to int keeps the decimals out of the trace: "loader at 2400", not "loader
            // at 2400.000000".
            SCOPED_TRACE(std::string(sample) + " at " + std::to_string(int(window.width)));
            Driver app({.size = window});
            app.open(sample);
            // What the design lays so is named among the intended findings, with its reason.
            for (const std::string& finding : app.check())
                if (!drive::intendedFinding(sample, finding)) ADD_FAILURE() << finding;
        }
    }
}

TEST(WindowFit, TheSideShowBannerStandsClearOfTheOwnHandsName) {
    for (eng::Size window : kWindows) {
        SCOPED_TRACE(std::to_string(int(window.width)));
        Driver app({.size = window});
        app.open("tp-table");
        const eng::Node* banner = app.find(Target::text("Meera has requested a sideshow"));
        const eng::Node* hand = app.find(Target::text("Sequence"));
        ASSERT_TRUE(banner && hand);
        // The parents' boxes are compared, as they hold the backgrounds around the two texts. Y
        // grows upwards, so the banner is clear when its lower edge is no lower than the hand
        // name's upper edge; touching is allowed, and no slack is given.
        const eng::Rect above = banner->parent()->worldBox(), below = hand->parent()->worldBox();
        EXPECT_GE(above.minY(), below.maxY()) << shown(above) << " over " << shown(below);
    }
}

TEST(WindowFit, TheLocationAccessPopupStandsInTheMiddleOfTheWindowOverSignUpAndTheEditor) {
    for (eng::Size window : kWindows) {
        for (const char* sample : {"signup-location-permission", "profile-editor-location-wait"}) {
            SCOPED_TRACE(std::string(sample) + " at " + std::to_string(int(window.width)));
            Driver app({.size = window});
            app.open(sample);
            const eng::Node* popup = app.find(Target::text(LocationPermissionPopup::kNodeName));
            expectCoversTheWindow(popup);
            // The popup node fills the window, so its own middle says nothing about where the
            // panel stands. The panel is found among the direct children by its picture, and stays
            // null if it is moved deeper into the tree.
            const eng::Node* panel = nullptr;
            for (const auto& child : popup->children())
                if (child->describe().picture == "Sign_Up_panels/popup_BG.png") panel = child.get();
            ASSERT_TRUE(panel);
            EXPECT_NEAR(panel->worldBox().midX(), visibleArea().midX(), kSlack);
            EXPECT_NEAR(panel->worldBox().midY(), visibleArea().midY(), kSlack);
        }
    }
}

TEST(WindowFit, AProfileOpenedFromTheRankingListCoversTheWindowThoughTheListIsShrunkToFit) {
    for (eng::Size window : kWindows) {
        SCOPED_TRACE(std::to_string(int(window.width)));
        Driver app({.size = window, .home = true});
        app.open("leaderboard-top");
        app.expect(Target::text("Mei"), 10);
        app.tap(Target::text("Mei"));
        app.expect(Target::text("Mei's Location"), 10);
        // World boxes include the scale of every parent, so a profile hung under the shrunken list
        // without making up for it would come out too small here. The cast to the base node leaves
        // null to mean only that the profile was not found.
        expectCoversTheWindow(named<eng::Node>(app, UserProfileLayer::kNodeName));
        // Only findings that name the profile layer count; those about the ranking list behind it
        // are passed over.
        for (const std::string& finding : app.check())
            if (finding.find(UserProfileLayer::kNodeName) != std::string::npos) ADD_FAILURE() << finding;
    }
}
