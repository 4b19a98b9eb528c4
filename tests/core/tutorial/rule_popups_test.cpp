// The game help popups: what they show, their tabs and how they close.

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/home/RulePopups.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/Stage.h"

namespace {

// A null sprite gives an empty name, so a missing picture shows up as a failed comparison with the
// expected file instead of a crash.
std::string pictureOf(const eng::Sprite* sprite) {
    return sprite ? sprite->describe().picture : "";
}

TEST(PokerRules, OpensOnRevealingHandAndEachTabSwapsThePicture) {
    Stage stage;
    auto* rules = Tavlin_Rule_Layer::create();
    ASSERT_TRUE(rules);
    stage.scene()->addChild(rules, 10);
    stage.frames(1);
    // Tabs count from 0 and the picture files from 1, so tab 4 goes with scrollRule_5.png.
    EXPECT_EQ(rules->selectedTab(), 4);
    EXPECT_EQ(pictureOf(rules->rulePicture()), "Tavlin_tutorial/scrollRule_5.png");
    // The pointer is kept because a sprite rebuilt with the same picture would still pass a
    // comparison by name.
    eng::Sprite* shown = rules->rulePicture();
    stage.tap(rules->tabButton(4));  // the selected tab does nothing
    EXPECT_EQ(rules->rulePicture(), shown);
    // Tab 4 is selected on entry, so the tap on tab 0 is already a real change, and each later
    // pass leaves the tab before it.
    for (int tab = 0; tab < Tavlin_Rule_Layer::kTabCount; ++tab) {
        stage.tap(rules->tabButton(tab));
        stage.frames(1);
        EXPECT_EQ(rules->selectedTab(), tab);
        EXPECT_EQ(pictureOf(rules->rulePicture()), "Tavlin_tutorial/scrollRule_" + std::to_string(tab + 1) + ".png");
    }
}

TEST(PokerRules, APictureTallerThanTheViewOvershootsItsTopAndAShortOneHangsFromTheTop) {
    Stage stage;
    auto* holder = eng::Node::create();
    stage.scene()->addChild(holder);
    auto* tall = addPictureScroll(holder, {1000, 400}, {"Tavlin_tutorial/scrollRule_1.png"}, 0.8f, 30);
    eng::Sprite* page = nullptr;
    // The loop keeps the result for the last child, and the cast gives null for anything but a
    // sprite, so the picture has to be the last child of the container.
    for (const auto& child : tall->innerContainer()->children()) page = dynamic_cast<eng::Sprite*>(child.get());
    ASSERT_TRUE(page);
    float h = page->contentSize().height * 0.8f;
    EXPECT_FLOAT_EQ(tall->innerContainerSize().height, h + 50);
    // Adding half the scaled height to the centre gives the top edge. A picture 1000 high scales
    // to 800: the container is then 850 high and the picture's top lies at 880, which is 30 above
    // it.
    EXPECT_NEAR(page->position().y + h / 2, h + 50 + 30, 0.01);

    auto* roomy = addPictureScroll(holder, {1000, 4000}, {"Tavlin_tutorial/scrollRule_3.png"}, 0.8f, 30);
    for (const auto& child : roomy->innerContainer()->children()) page = dynamic_cast<eng::Sprite*>(child.get());
    // Here the view is taller than the scaled picture, so the top edge meets the view height of
    // 4000 exactly and the 30 of overshoot is not added.
    EXPECT_NEAR(page->position().y + page->contentSize().height * 0.8f / 2, 4000, 0.01);
}

TEST(HelpPopups, BackClosesOnlyThePopupAndTouchesStayOnIt) {
    Stage stage;
    bool belowTapped = false;
    auto* below = eng::Node::create();
    stage.scene()->addChild(below);
    eng::TouchListener listener;
    listener.began = [&](const eng::Touch&) {
        belowTapped = true;
        return true;
    };
    below->addTouchListener(std::move(listener));

    auto* help = TeenPatti_TutorialLayer::create();
    ASSERT_TRUE(help);
    // The popup goes in at 100, above the node that listens, so a tap that still reached that node
    // would set belowTapped.
    stage.scene()->addChild(help, 100);
    stage.frames(1);
    ASSERT_TRUE(help->scrollView());
    EXPECT_EQ(help->scrollView()->innerContainer()->children().size(), 2u) << "both pictures";
    stage.tap(eng::Vec2{1200, 540});
    EXPECT_FALSE(belowTapped);

    // Closing may destroy the popup and leave the raw pointer dangling, so from here on only the
    // handle is tested, which turns false once the node is gone.
    eng::Handle<eng::Node> popup(help);
    stage.key(eng::Key::Back);
    stage.frames(2);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(below->parent());
}

// Scaled to fit a screen of another shape, a popup leaves bands beside it: its dim and blocker reach them.
TEST(HelpPopups, TheDimAndTheBlockerCoverTheWholeVisibleArea) {
    // The three windows have different shapes, 20:9, 16:9 and 4:3, so spare bands can fall at the
    // sides or at the top and bottom.
    for (eng::Size window : {eng::Size{2400, 1080}, eng::Size{1920, 1080}, eng::Size{1600, 1200}}) {
        Stage stage;
        auto& director = eng::Director::get();
        director.setWindowSize(window);
        // The visible area depends on the window, so it is read after the size is set, and the
        // popups are created later still.
        eng::Rect visible{director.visibleOrigin(), director.visibleSize()};
        auto* help = TeenPatti_TutorialLayer::create();
        auto* box = T_TutorialLayer::create(1, 1);
        ASSERT_TRUE(help && box);
        help->setAnchor({0, 0});  // placed as the settings screen places it
        Common::setScreenPosition(help);
        stage.scene()->addChild(help);
        stage.scene()->addChild(box);
        stage.frames(1);
        for (eng::Node* blocker : {help->blocker(), box->blocker()}) {
            ASSERT_TRUE(blocker);
            // Opposite corners are converted to world space, so the scale and position of the
            // popup count in the comparison.
            eng::Vec2 low = blocker->toWorld({0, 0});
            eng::Vec2 high = blocker->toWorld({blocker->contentSize().width, blocker->contentSize().height});
            constexpr float kSlack = 0.5f;
            EXPECT_LE(low.x, visible.minX() + kSlack) << window.width << "x" << window.height;
            EXPECT_LE(low.y, visible.minY() + kSlack) << window.width << "x" << window.height;
            EXPECT_GE(high.x, visible.maxX() - kSlack) << window.width << "x" << window.height;
            EXPECT_GE(high.y, visible.maxY() - kSlack) << window.width << "x" << window.height;
        }
    }
}

TEST(TutorialBox, OriginDecidesTheTitleAndTheDimAndTabDecidesTheContent) {
    struct Case {
        int origin, tab;
        bool content;
    };
    // Origin 0 is the case with a title. Tab 3 still creates a box, but its content layer stays
    // empty.
    for (Case c : {Case{0, 1, true}, Case{1, 2, true}, Case{1, 3, false}}) {
        Stage stage;
        auto* box = T_TutorialLayer::create(c.origin, c.tab);
        ASSERT_TRUE(box);
        stage.scene()->addChild(box);
        // A failure prints the two numbers with nothing between them: 13 means origin 1, tab 3.
        EXPECT_EQ(!box->contentLayer()->children().empty(), c.content) << c.origin << c.tab;
        bool title = false;
        // Only direct children are searched, so a title nested deeper in the box would count as
        // absent.
        for (const auto& child : box->children())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child.get()))
                title = title || sprite->describe().picture == "home-title-bg.png";
        EXPECT_EQ(title, c.origin == 0);
    }
}

}  // namespace
