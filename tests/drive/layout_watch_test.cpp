// The layout watch: the check on each settled frame of the app's own screens, as the journeys pass them. Every
// journey of this program fails on what the watch finds (tests/support/drive/JourneyWatch.h).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "core/home/HomeScene.h"
#include "engine/action/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "tests/support/drive/JourneyWatch.h"
#include "tools/drive/Driver.h"
#include "tools/drive/check/IntendedFindings.h"

namespace {

using drive::Driver;
using drive::Target;

using testsupport::OwnFindings;

eng::Label* addText(const std::string& words, eng::Vec2 at, eng::Size box = {}) {
    auto* label = eng::Label::create(words, "Roboto-Regular.ttf", 40, box);
    label->setPosition(at);
    eng::Director::get().runningScene()->addChild(label, 1000);
    return label;
}

std::size_t findingsHolding(const Driver& app, const std::string& part) {
    return std::size_t(std::count_if(app.findings().begin(), app.findings().end(),
                                     [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

TEST(LayoutWatch, AFindingFailsTheTestThatMeetsIt) {
    Driver app({.size = {1920, 1080}, .home = true});
    app.wait(1);
    EXPECT_NONFATAL_FAILURE(
        {
            addText("Three of a Kind", {960, 720}, {120, 50});
            app.wait(2);
        },
        "layout: 1920x1080, seed ");
}

TEST(LayoutWatch, FindsAFaultOnceNamingTheStepTheSceneAndTheBox) {
    ASSERT_TRUE(testsupport::journeysWatched());
    OwnFindings own;
    Driver app({.size = {1920, 1080}, .home = true});
    app.wait(1);
    addText("Three of a Kind", {960, 720}, {120, 50});
    app.wait(2);
    ASSERT_EQ(findingsHolding(app, "overflow: label \"Three of a Kind\""), 1u);
    const std::string& line = *std::find_if(app.findings().begin(), app.findings().end(),
                                            [](const std::string& l) { return l.find("Three of a Kind") != l.npos; });
    EXPECT_EQ(line.rfind("1920x1080, seed 1, step ", 0), 0u) << line;
    EXPECT_NE(line.find("(wait 2.0), scene \"" + std::string(HomeScene::kSceneName) +
                        "\": overflow: label \"Three of "
                        "a Kind\""),
              std::string::npos)
        << line;
    EXPECT_NE(line.find("in its box ["), std::string::npos) << line;
    // Met again on the next screens, it is the same fault.
    app.key(eng::Key::Back);
    app.wait(2);
    EXPECT_EQ(findingsHolding(app, "overflow: label \"Three of a Kind\""), 1u);
}

TEST(LayoutWatch, AFindingIsOneFaultWhateverItsBoxesAndAmounts) {
    struct Case {
        std::string finding, key;
    };
    for (const Case& c : std::vector<Case>{
             {"label \"$1,200\" [10,-20,300,40] lies under sprite \"a.png\" [0,0,5,5]",
              "label # # lies under sprite \"a.png\" #"},
             {"2400x1080 text 3 of 12 cut", "# text # cut"},
             {"seat 12 [1,2,3] x9 \"no digits\"", "seat 12 [1,2,3] x9 \"no digits\""},
             {"\"a\" then \"b7\" and \"unclosed 5", "\"a\" then # and \"unclosed 5"},
             {"12x 3 of", "12x 3 of"},
         })
        EXPECT_EQ(drive::findingAsOneFault(c.finding), c.key) << c.finding;
    // A text as long as a hostile peer sends, read without a pattern's recursion running out of stack.
    const std::string huge = "label \"" + std::string(2'000'000, '7') + "\" [1,2,3,4] overflows";
    EXPECT_EQ(drive::findingAsOneFault(huge), "label # # overflows");
}

TEST(LayoutWatch, LooksOnlyOnceWhatMovesHasStopped) {
    OwnFindings own;
    Driver app({.size = {2400, 1080}, .home = true});
    app.wait(1);
    // A text that slides in from past the window's edge is never a fault on the way, nor where it stops.
    eng::Label* sliding = addText("Sliding in", {-100, 500});
    sliding->run(eng::moveTo(1.0f, {1200, 500}));
    app.wait(2);
    EXPECT_EQ(findingsHolding(app, "outside: text label \"Sliding in\""), 0u);
    // Nor is a banner that stays a while and then slides away past the top, on its way out.
    eng::Label* banner = addText("Banner", {1200, 500});
    banner->run(eng::sequence(eng::delay(2.0f), eng::moveTo(1.5f, {1200, 1300})));
    app.wait(4);
    EXPECT_EQ(findingsHolding(app, "outside: text label \"Banner\""), 0u);
    // One that stops across the edge is.
    sliding->run(eng::moveTo(0.5f, {1, 500}));
    app.wait(2);
    EXPECT_EQ(findingsHolding(app, "outside: text label \"Sliding in\""), 1u);
}

TEST(LayoutWatch, LooksNotAtAnAppInTheBackground) {
    OwnFindings own;
    Driver app({.size = {2400, 1080}, .home = true});
    app.wait(1);
    // Sent to the background halfway out past the top, the banner stands there unseen until the app comes back.
    eng::Label* banner = addText("Banner", {1200, 500});
    banner->run(eng::sequence(eng::delay(0.5f), eng::moveTo(1.0f, {1200, 1300})));
    app.wait(1.2);
    app.background();
    app.wait(5);
    EXPECT_EQ(findingsHolding(app, "outside: text label \"Banner\""), 0u);
    app.foreground();
    app.wait(2);
    EXPECT_EQ(findingsHolding(app, "outside: text label \"Banner\""), 0u);
    // Still watched once it is back: a text left across the edge is a fault.
    addText("Left across", {1, 500});
    app.wait(2);
    EXPECT_EQ(findingsHolding(app, "outside: text label \"Left across\""), 1u);
}

TEST(LayoutWatch, LeavesATestsOwnSceneAndAnAppUnwatchedAlone) {
    OwnFindings own;
    {
        auto* scene = eng::Scene::create();
        Driver app({}, scene);
        addText("Three of a Kind", {960, 720}, {120, 50});
        app.wait(1);
        EXPECT_TRUE(app.findings().empty());
        EXPECT_FALSE(app.check().empty());
    }
    Driver app({.home = true, .watchLayout = false});
    addText("Three of a Kind", {960, 720}, {120, 50});
    app.wait(1);
    EXPECT_TRUE(app.findings().empty());
}

}  // namespace
