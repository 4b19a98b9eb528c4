/*
 * Drags cards about on a UserSwipeScene with made-up touches and checks in which order, at which
 * place and with which tilt they come to rest. The fixture's tests start with build(), which fills
 * the scene and hands it to the Director; drag() then sends its touches through the Director, as a
 * finger would. The waits let the card's movement run out before the stack is read through
 * cards(), whose first entry is the bottom card and whose last is the one on top.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/profile/UserSwipeScene.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "tests/support/Stage.h"

namespace {

constexpr eng::Size kCard{640, 900};
const eng::Vec2 kRest{880, 90};
// The centre of a card whose lower left corner lies at kRest: 880 + 640 / 2 = 1200 and 90 + 900 /
// 2 = 540, so a touch here lands on the top card.
constexpr eng::Vec2 kGrab{1200, 540};

struct Swipe : ::testing::Test {
    Stage stage;
    UserSwipeScene* scene = static_cast<UserSwipeScene*>(UserSwipeScene::createScene());
    std::vector<eng::Button*> controls;
    eng::Node* left = eng::Node::create();
    eng::Node* right = eng::Node::create();

    void build(int cards) {
        for (int i = 0; i < cards; ++i) {
            // Cards get their ids in the order they are added, from 1, and the last one added lies
            // on top. The loop's index becomes the tilt, so card 3 of three rests at a tilt of 2.
            auto* card = UserSelectionLayer::create(kCard, *eng::Json::parse("{}"));
            auto* control = eng::Button::create();
            card->addChild(control);
            card->setCardControl(control);
            controls.push_back(control);
            scene->addCard(card, kRest, float(i));
        }
        left->setPosition(200, 540);
        right->setPosition(2200, 540);
        scene->addChild(left);
        scene->addChild(right);
        scene->setIndicators(left, right);
        eng::Director::get().replaceScene(scene);
        stage.frames(2);
    }
    /// A touch on the top card that moves through the points and ends at the last.
    void drag(std::vector<eng::Vec2> path) {
        auto& director = eng::Director::get();
        director.touchBegan(0, director.designToWindow(kGrab));
        // A frame after each event lets the scene act on one step before the next arrives. The
        // first move counts on its own, as the upright case below shows.
        stage.frames();
        for (eng::Vec2 p : path) {
            director.touchMoved(0, director.designToWindow(p));
            stage.frames();
        }
        director.touchEnded(0, director.designToWindow(path.back()));
        stage.frames();
    }
    [[nodiscard]] std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& card : scene->cards()) out.push_back(card->getLayerId());
        return out;
    }
    [[nodiscard]] UserSelectionLayer* layer(int id) const {
        for (const auto& card : scene->cards())
            if (card->getLayerId() == id) return card->getUserSelectionLayer();
        return nullptr;
    }
};

TEST_F(Swipe, AFarDragSendsTheTopCardToTheBottom) {
    build(3);
    ASSERT_EQ(ids(), (std::vector<int>{1, 2, 3}));
    drag({{1300, 545}, {1500, 550}});
    EXPECT_GT(left->opacity(), 0);
    EXPECT_EQ(right->position(), (eng::Vec2{2200, 540}));  // back home at the touch's end
    stage.wait(UserSwipeScene::kFlyOffTime + 0.1f);
    EXPECT_EQ(ids(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(layer(3)->localZ(), UserSwipeScene::kBottomZ);
    // The card sent away takes kBottomZ itself, while card 1, now second, lies at kBottomZ + 2 and
    // the top card has the index kBottomZ + 3. So kBottomZ + 1 stays free between the lowest two.
    EXPECT_EQ(layer(1)->localZ(), UserSwipeScene::kBottomZ + 2);
    EXPECT_EQ(scene->cards()[2]->getLayerIndex(), UserSwipeScene::kBottomZ + 3);
    EXPECT_EQ(layer(3)->position(), kRest);
    EXPECT_FLOAT_EQ(layer(3)->rotation(), 2);
    EXPECT_TRUE(controls[2]->isEnabled());

    // The next drag moves the new top card, to the left this time.
    drag({{1100, 540}, {900, 540}});
    stage.wait(UserSwipeScene::kFlyOffTime + 0.1f);
    EXPECT_EQ(ids(), (std::vector<int>{2, 3, 1}));
}

TEST_F(Swipe, AShortOrUprightDragLeavesTheStack) {
    struct Case {
        const char* what;
        std::vector<eng::Vec2> path;
    };
    build(3);
    // Both paths must spring back. The first ends only 100 points from the grab at x 1200; the
    // second gets 400 points away, farther than the 300 of the far drag above, but its first step
    // goes straight up.
    for (const Case& c :
         {Case{"short", {{1260, 540}, {1300, 540}}}, Case{"upright first", {{1200, 600}, {1500, 610}, {1600, 610}}}}) {
        SCOPED_TRACE(c.what);
        drag(c.path);
        stage.wait(UserSwipeScene::kSpringTime + 0.1f);
        EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(layer(3)->position(), kRest);
        EXPECT_FLOAT_EQ(layer(3)->rotation(), 2);
        EXPECT_TRUE(controls[2]->isEnabled());
    }
}

// A card still springing back or flying off when the next touch takes it: wherever that touch ends, the card comes
// to rest in the stack, upright at its own tilt, and its control answers again.
TEST_F(Swipe, ADragWhileTheCardStillMovesLeavesItAtRest) {
    build(3);
    auto& director = eng::Director::get();
    for (const float first : {1300.f, 1500.f}) {  // springs back, flies off
        SCOPED_TRACE(first);
        drag({{first, 540}});
        director.touchBegan(0, director.designToWindow(kGrab));
        stage.frames();
        director.touchMoved(0, director.designToWindow({1380, 540}));
        stage.frames();
        stage.wait(UserSwipeScene::kFlyOffTime + 0.1f);  // the first move ends meanwhile
        director.touchEnded(0, director.designToWindow({1380, 540}));
        stage.wait(UserSwipeScene::kFlyOffTime + 0.1f);
        for (const auto& card : scene->cards()) {
            EXPECT_EQ(card->getUserSelectionLayer()->position(), kRest) << card->getLayerId();
            EXPECT_FLOAT_EQ(card->getUserSelectionLayer()->rotation(), card->getLayerRotate()) << card->getLayerId();
        }
        for (const eng::Button* control : controls) EXPECT_TRUE(control->isEnabled());
    }
}

TEST_F(Swipe, ALoneCardStaysPutAndItsControlStaysOff) {
    build(1);
    drag({{1300, 540}, {1600, 540}});
    stage.wait(0.5f);
    EXPECT_EQ(layer(1)->position(), kRest);
    // A move of 400 points sends a card away in a fuller stack. With a single card it does not,
    // and the card's control is off even at rest.
    EXPECT_FALSE(controls[0]->isEnabled());
}

TEST(SwipeScene, StartsEmptyAndAnEmptySceneTakesNoTouch) {
    Stage stage;
    auto* scene = static_cast<UserSwipeScene*>(UserSwipeScene::createScene());
    EXPECT_EQ(scene->name(), UserSwipeScene::kSceneName);
    EXPECT_TRUE(scene->cards().empty());
    eng::Director::get().replaceScene(scene);
    stage.frames(2);
    stage.tap(kGrab);
    EXPECT_TRUE(scene->cards().empty());
}

}  // namespace
