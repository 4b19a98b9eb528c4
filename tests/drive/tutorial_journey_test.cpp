// The lesson and the help popups reached by taps, as a new player would.

#include <gtest/gtest.h>

#include "core/home/HomeScene.h"
#include "core/home/RulePopups.h"
#include "core/tutorial/TutorialScene.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::Target;

// The settings panel, the rules over it and the Back key are taken in turn: Back must remove the
// rules' picture, while "General" on the panel beneath must still be found.
TEST(HelpJourney, TheTeenPattiRulesOfTheSettingsScrollAndBackClosesOnlyThem) {
    Driver::Options options;
    options.home = true;
    Driver app(options);
    app.tap(Target::picture("setting-btn.png"));
    app.expect(Target::text("Accounts"), 1);
    app.tap(Target::text("General"));
    // Two drags, each with a second for the scrolling to settle, bring the button into reach
    // before it is tapped.
    for (int i = 0; i < 2; ++i) {
        app.drag({1200, 300}, {1200, 900});  // the help button lies at the foot of the panel
        app.wait(1);
    }
    app.tap(Target::text("btnTeenPattiRules"));
    app.expect(Target::picture("teenPatti_Tutorial/text1.png"), 1);
    // The scroll view is reached from its content, two parents above the first picture. If the
    // nesting changes, the cast gives null and the assertion below stops the test.
    auto* view =
        dynamic_cast<eng::ScrollView*>(app.find(Target::picture("teenPatti_Tutorial/text1.png"))->parent()->parent());
    ASSERT_TRUE(view);
    float before = view->innerContainerPosition().y;
    app.drag({1200, 300}, {1200, 900});
    app.wait(1);
    // Only a change of position is asked for, so neither the distance nor the direction of the
    // scroll matters.
    EXPECT_NE(view->innerContainerPosition().y, before) << "the pictures scroll";
    app.key(eng::Key::Back);
    app.wait(0.5);
    EXPECT_FALSE(app.find(Target::picture("teenPatti_Tutorial/text1.png")));
    app.expect(Target::text("General"), 1);  // the settings screen stays
}

TEST(HelpJourney, TheLessonByNextEndsOnHomeByPlay) {
    Driver app(Driver::Options{});
    app.open("tutorial");
    TutorialScene* lesson = TutorialScene::running();
    ASSERT_TRUE(lesson);
    // Each round must raise the step, or the assertion ends the test, so the loop cannot run
    // forever. Next may stay disabled while a step plays out, which is waited for up to 40 × 0.5 =
    // 20 seconds.
    while (lesson->step() < TutorialScene::kLastStep) {
        int step = lesson->step();
        for (int i = 0; i < 40 && !lesson->nextButton()->isEnabled(); ++i) app.wait(0.5);
        app.tap(Target::text("Next"));
        app.wait(0.1);
        ASSERT_GT(lesson->step(), step) << "Next did nothing at step " << step;
        if (lesson->step() == 33) {
            app.wait(1);
            EXPECT_EQ(lesson->seat(0)->tableChips(), 350);
        }
    }
    app.tap(Target::picture("tutorial-play-btn.png"));
    app.expectScene(HomeScene::kSceneName, 5);
    // A depth of one shows that the lesson was not left on the stack beneath home.
    EXPECT_EQ(eng::Director::get().sceneDepth(), 1u);
}

TEST(HelpJourney, ThePokerRulesOpenOnRevealingHandAndEachTabSwapsThePicture) {
    Driver app(Driver::Options{});
    app.open("poker-rules");
    app.expect(Target::picture("Tavlin_tutorial/scrollRule_5.png"), 1);
    // The order matters: entry i goes with picture i + 1, so "HANDS" expects scrollRule_1 and
    // "REVEALING HAND" scrollRule_5. The tab that is open at the start comes last, so tapping it
    // has to bring its picture back.
    const char* tabs[] = {"HANDS", "BETS", "ACTIONS", "ROUNDS", "REVEALING HAND"};
    for (int i = 0; i < 5; ++i) {
        app.tap(Target::text(tabs[i]));
        app.expect(Target::text("Tavlin_tutorial/scrollRule_" + std::to_string(i + 1) + ".png"), 1);
    }
}

}  // namespace
