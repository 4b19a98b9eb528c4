// The Hold'em lesson played by taps on Next and Back, and its way out.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "core/table/Player.h"
#include "core/table/RaiseSliderLayer.h"
#include "core/tutorial/TutorialScene.h"
#include "engine/scene/Director.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

// Drives the lesson through its own buttons in simulated time and reads back what a player would
// see: the message, the seats, the board and the scene left running at the end. A test calls
// open(), which sets scene, and then nextTo(), which taps Next until the wanted step is reached.
// Animations need time to play, so run() comes before a check on a deal, a bet or a change of
// scene. Back is tapped without waiting, since several tests need it to interrupt a step that is
// still playing.
class Lesson : public AppTest {
protected:
    Lesson() {
        // The 900 chips saved here belong to the player's account. The seats at the lesson's table
        // hold 200 each at the start, as the Back tests check.
        setAddresses();
        ApiFunctions::saveUserDetails(R"({"user_token":"own-token","name":"Asha Rao","chips_amount":"900",)"
                                      R"("online":[],"bookmarks":[],"friends":[]})");
    }

    /// Pushes the lesson over a scene of its own, as an opener would.
    TutorialScene* open(bool overAnotherScene = true) {
        auto& director = eng::Director::get();
        if (overAnotherScene) {
            director.runWithScene(eng::Scene::create());
            // The scene beneath gets a moment to start before the lesson goes on top of it.
            run(0.1f);
        }
        scene = TutorialScene::createScene();
        if (overAnotherScene)
            director.pushScene(scene);
        else
            director.runWithScene(scene);
        run(0.1f);
        return scene;
    }

    /// Taps Next as a player would: when it is enabled again.
    void next() {
        // Waits up to 20 simulated seconds, 20 * 60 frames of 1/60 s, and stops at the first frame
        // with the button enabled. The short run after the tap leaves the new step still under
        // way, which the tests of Back rely on.
        for (int i = 0; i < 20 * 60 && !scene->nextButton()->isEnabled(); ++i) run(1.0f / 60);
        ASSERT_TRUE(scene->nextButton()->isEnabled()) << "Next stayed disabled at step " << scene->step();
        stage.tap(scene->nextButton());
        run(0.05f);
    }
    // A failed ASSERT leaves next() but not its caller, so the loop asks HasFatalFailure() itself;
    // otherwise a stuck button would be waited for without end. When the step is already reached,
    // nothing is tapped.
    void nextTo(int step) {
        while (scene->step() < step && !HasFatalFailure()) next();
    }
    [[nodiscard]] std::int64_t balance(int seat) const { return scene->seat(seat)->tableChips(); }

    // Set by open() and not deleted here. Once the lesson has been left, the tests ask the
    // Director instead of using this pointer.
    TutorialScene* scene = nullptr;
};

TEST_F(Lesson, OpensOnKimAndBackAndNextMoveOneStepAtTheStart) {
    open();
    EXPECT_EQ(scene->messageLabel()->text(), TutorialScene::lessonText(1));
    EXPECT_FALSE(scene->backButton()->isEnabled());
    EXPECT_TRUE(scene->nextButton()->isEnabled());
    next();
    EXPECT_EQ(scene->step(), 2);
    EXPECT_TRUE(scene->backButton()->isEnabled());
    stage.tap(scene->backButton());
    EXPECT_EQ(scene->step(), 1);
    EXPECT_FALSE(scene->backButton()->isEnabled());
    EXPECT_EQ(TutorialScene::lessonText(48), "no step");
}

TEST_F(Lesson, TheWholeLessonWinsAFlushLosesToAStraightAndPlayLeavesOnlyHome) {
    Common::gameType = 2;  // Teen Patti chosen: the lesson still teaches Hold'em
    open();
    nextTo(30);
    EXPECT_EQ(scene->strengthLabel()->text(), "FLUSH");
    nextTo(33);
    run(1);
    EXPECT_EQ(scene->seat(0)->nameLine()->text(), "Flush");
    // Seat 0 sat down with 200, so the first hand leaves it 150 ahead.
    EXPECT_EQ(balance(0), 350);
    EXPECT_EQ(scene->boardCards().size(), 5u);
    nextTo(43);
    run(1);
    EXPECT_EQ(scene->seat(2)->nameLine()->text(), "Straight");
    EXPECT_EQ(balance(2), 340);
    EXPECT_EQ(scene->strengthLabel()->text(), "STRAIGHT");
    nextTo(47);
    EXPECT_FALSE(scene->nextButton()->isEnabled());
    EXPECT_FALSE(scene->backButton()->isEnabled());
    // The lesson runs with game type 1 whatever was chosen before; the 2 set above has to return
    // once it is left.
    EXPECT_EQ(Common::gameType, 1);

    ASSERT_TRUE(scene->playButton());
    stage.tap(scene->playButton());
    run(0.2f);
    EXPECT_EQ(eng::Director::get().runningScene()->name(), HomeScene::kSceneName);
    // open() had laid the lesson over another scene, a depth of 2. Play must drop both, not put
    // home on top of them.
    EXPECT_EQ(eng::Director::get().sceneDepth(), 1u);
    EXPECT_EQ(Common::gameType, 2);
}

TEST_F(Lesson, BackInTheFirstHandCancelsTheStepAndClearsTheTable) {
    open();
    nextTo(21);  // the flop is being dealt
    stage.tap(scene->backButton());
    // Within the first hand Back does not go from 21 to 20 but to 15, the last step before the
    // cards are dealt.
    EXPECT_EQ(scene->step(), 15);
    EXPECT_EQ(scene->messageLabel()->text(), TutorialScene::lessonText(15));
    run(5);  // nothing of the cancelled step comes back
    EXPECT_TRUE(scene->boardCards().empty());
    for (int seat = 0; seat < 3; ++seat) {
        EXPECT_EQ(balance(seat), 200) << seat;
        EXPECT_FALSE(scene->seat(seat)->firstCard()) << seat;
        EXPECT_EQ(scene->seat(seat)->roundBet(), 0) << seat;
    }
    EXPECT_TRUE(scene->nextButton()->isEnabled());
    // Step 16 has to deal again from the cleared table, which shows that Back left the lesson
    // playable.
    next();
    run(1);
    EXPECT_EQ(scene->step(), 16);
    EXPECT_TRUE(scene->seat(0)->firstCard());
    EXPECT_EQ(scene->seat(0)->holeCards(), "c_11,c_13");
}

TEST_F(Lesson, BackWhileTheDealIsInTheAirLeavesNoCardBehind) {
    open();
    nextTo(16);
    stage.tap(scene->backButton());  // the deal's flights have just left the table's centre
    run(2);
    for (int seat = 0; seat < 3; ++seat) EXPECT_FALSE(scene->seat(seat)->firstCard()) << seat;
    // A card in flight is a child of the table and not yet of a seat, so empty seats alone would
    // not reveal one left behind.
    std::size_t cards = 0;
    for (const auto& child : scene->table()->children())
        if (dynamic_cast<CustomCardSprite*>(child.get())) ++cards;
    EXPECT_EQ(cards, 0u);
}

TEST_F(Lesson, BackInTheSecondHandReturnsToItsStartWithTheWonChips) {
    open();
    nextTo(39);
    stage.tap(scene->backButton());
    EXPECT_EQ(scene->step(), 34);
    run(1);
    // Seat 0 keeps its winnings from the first hand, while the other two start the second with 200
    // again.
    EXPECT_EQ(balance(0), 350);
    EXPECT_EQ(balance(1), 200);
    EXPECT_EQ(balance(2), 200);
}

TEST_F(Lesson, TheRaiseDemonstrationStopsAtFiftyAndTakesNoTouch) {
    open();
    nextTo(31);
    // About 3.5 s into the step the slider is up but disabled, at 6.5 s it stands at 50, and by
    // 12.5 s it has been removed.
    run(3.5f);
    auto* slider = scene->background()->child<RaiseSliderLayer>(RaiseSliderLayer::kLayerName);
    ASSERT_TRUE(slider);
    EXPECT_FALSE(slider->slider()->isEnabled());
    run(3);
    EXPECT_EQ(slider->valueLabel()->text(), Common::addCurrency("50"));
    run(6);
    EXPECT_FALSE(scene->background()->child<RaiseSliderLayer>(RaiseSliderLayer::kLayerName));
    EXPECT_EQ(scene->seat(0)->roundBet(), 20 + 40 + 50) << "the lesson's bets add up over the hand";
}

/// Where a node lies on the screen.
eng::Rect screenRect(const eng::Node* node) {
    // Opposite corners can change sides when a node is turned or mirrored, hence the min and abs
    // below. Corners at (30, 10) and (10, 50) give the origin (10, 10) and the size 20 by 40.
    eng::Vec2 low = node->toWorld({0, 0});
    eng::Vec2 high = node->toWorld({node->contentSize().width, node->contentSize().height});
    return {{std::min(low.x, high.x), std::min(low.y, high.y)}, {std::abs(high.x - low.x), std::abs(high.y - low.y)}};
}

TEST_F(Lesson, TheMessageBoxShowsItsWholeTextAndLeavesEverySeatInView) {
    for (eng::Size window : {eng::Size{2400, 1080}, eng::Size{1920, 1080}}) {
        SCOPED_TRACE(window.width);
        // The size is set before open(), so that the lesson is created for the window under test.
        eng::Director::get().setWindowSize(window);
        open();
        nextTo(16);  // the longest texts start here, with every seat taken
        eng::Rect text = scene->messageLabel()->boundingBox();
        for (const CustomButton* button : {scene->backButton(), scene->nextButton()})
            EXPECT_GE(text.minY(), button->boundingBox().maxY()) << "the buttons cover the last line";
        eng::Rect box = screenRect(scene->messageBox());
        for (int seat = 0; seat < 3; ++seat)
            EXPECT_FALSE(box.intersects(screenRect(scene->seat(seat)->avatarButton()))) << "seat " << seat;
        nextTo(43);  // Daniel turns up the straight that beats us
        run(1);
        auto* shown = dynamic_cast<CustomCardSprite*>(scene->seat(2)->childByTag(Player::kShownCardsTag));
        ASSERT_TRUE(shown);
        // The second card is a child of the first, so checking the first sprite alone would miss
        // half the hand.
        std::vector<const eng::Node*> hand{shown};
        for (const auto& child : shown->children())
            if (dynamic_cast<CustomCardSprite*>(child.get())) hand.push_back(child.get());
        ASSERT_EQ(hand.size(), 2u);
        for (const eng::Node* card : hand) EXPECT_FALSE(box.intersects(screenRect(card))) << "Daniel's hand is hidden";
    }
}

TEST_F(Lesson, ExitAndPlayEndWithExactlyOneLiveScene) {
    struct Case {
        bool overAnotherScene;
        bool play;
    };
    // The cases are Exit back to the opener, Exit with nothing beneath, and Play over an opener.
    for (Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        Common::gameType = 2;
        open(c.overAnotherScene);
        // Calling the handlers directly spares each case the walk to step 47, where the Play
        // button is tapped in the full lesson.
        if (c.play)
            scene->clickOnPlayBtn(nullptr);
        else
            scene->exitTutorialScene(nullptr);
        run(0.2f);
        auto& director = eng::Director::get();
        EXPECT_EQ(director.sceneDepth(), 1u) << c.overAnotherScene << c.play;
        EXPECT_NE(director.runningScene()->name(), TutorialScene::kSceneName);
        bool home = HomeScene::running() != nullptr;
        // Home is expected after Play, or after Exit with no opener to return to: {true, false}
        // gives false, the other two cases give true.
        EXPECT_EQ(home, c.play || !c.overAnotherScene) << c.overAnotherScene << c.play;
        if (!home) {
            EXPECT_FALSE(director.ended()) << "Exit popped the last scene";
        }
        EXPECT_EQ(Common::gameType, 2) << "the chosen game is given back";
    }
}

}  // namespace
}  // namespace apptest
