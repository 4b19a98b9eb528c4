/*
 * Swipes through a stack of five picture cards and checks which one lies on top, where it sits and
 * how far a drag must go to send it to the bottom. cards() runs from the bottom card at the front
 * to the top card at the back, and the helpers of the fixture read the top from there. Its drag()
 * performs a whole gesture; one test sends the touches itself to look at a card in mid-drag.
 */
#include <gtest/gtest.h>

#include "core/common/widgets/CustomSliderLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "tests/support/Stage.h"

namespace {

struct Deck {
    Stage stage;
    // Declared after stage, so the stage exists before the layer is created.
    CustomSliderLayer* layer = CustomSliderLayer::create();
    Deck() { stage.scene()->addChild(layer); }

    // Converts from the box's own coordinates, so touches land correctly wherever the layer puts
    // the box.
    [[nodiscard]] eng::Vec2 centre() const { return layer->box()->toWorld(CustomSliderLayer::kBoxSize.center()); }
    [[nodiscard]] int top() const { return layer->cards().back().number; }
    [[nodiscard]] float halfWidth() const { return layer->cards().back().sprite->contentSize().width / 2; }

    /// A drag from the centre of the box to dx points to the side, in steps, then let go.
    void drag(float dx) {
        auto& director = eng::Director::get();
        eng::Vec2 from = centre();
        director.touchBegan(0, director.designToWindow(from));
        // Ten even moves, the last of them already at the full distance, so the release adds no
        // movement. For dx = 40 the finger moves 4 points at a time.
        for (int step = 1; step <= 10; ++step)
            director.touchMoved(0, director.designToWindow(from + eng::Vec2{dx * float(step) / 10, 0}));
        director.touchEnded(0, director.designToWindow(from + eng::Vec2{dx, 0}));
        stage.frames();
    }
};

}  // namespace

TEST(CardStack, FivePicturesWithTheFifthOnTop) {
    Deck deck;
    ASSERT_EQ(deck.layer->cards().size(), 5u);
    EXPECT_EQ(deck.top(), 4);
    // Card numbers start at 0 and file numbers at 1, so number 4 is the fifth picture.
    EXPECT_EQ(deck.layer->cards().back().sprite->file(), "Ad_reward_5.png");
}

TEST(CardStack, ATapOrASmallDragChangesNothing) {
    Deck deck;
    deck.stage.tap(deck.centre());
    deck.drag(10);
    EXPECT_EQ(deck.top(), 4);
    // The card must also be back at the centre, not left 10 points aside.
    EXPECT_EQ(deck.layer->cards().back().sprite->position(), CustomSliderLayer::kBoxSize.center());
}

TEST(CardStack, ADragFollowsTheFingerSidewaysOnly) {
    Deck deck;
    auto& director = eng::Director::get();
    eng::Vec2 from = deck.centre();
    director.touchBegan(0, director.designToWindow(from));
    // The finger stays down so that the position can be read during the drag. Of the offset 40, 30
    // only the 40 may reach the card.
    director.touchMoved(0, director.designToWindow(from + eng::Vec2{40, 30}));
    eng::Sprite* card = deck.layer->cards().back().sprite;
    EXPECT_FLOAT_EQ(card->position().x, CustomSliderLayer::kBoxSize.width / 2 + 40);
    EXPECT_FLOAT_EQ(card->position().y, CustomSliderLayer::kBoxSize.height / 2);
}

TEST(CardStack, ASwipeOfHalfACardToTheLeftSendsItToTheBottom) {
    Deck deck;
    // Exactly half a card is enough to the left, while to the right it takes more than half, as
    // the second deck shows.
    deck.drag(-deck.halfWidth());
    EXPECT_EQ(deck.top(), 3);
    EXPECT_EQ(deck.layer->cards().front().number, 4);
    EXPECT_EQ(deck.layer->cards().front().sprite->localZ(), CustomSliderLayer::kBaseOrder);
    EXPECT_EQ(deck.layer->cards().front().sprite->position(), CustomSliderLayer::kBoxSize.center());

    Deck right;
    right.drag(right.halfWidth());
    EXPECT_EQ(right.top(), 4);  // exactly half a card to the right is not enough
    // Goes on with the same deck, so the swipe that fell short must have left the stack ready for
    // another.
    right.drag(right.halfWidth() + 1);
    EXPECT_EQ(right.top(), 3);
}

TEST(CardStack, FiveSwipesBringTheFirstOrderBackAndNothingBehindIsTouched) {
    Deck deck;
    int below = 0;
    auto* under = eng::Button::create("SGreen-btn.png");
    under->setPosition(150, 100);
    under->onTap([&below] { ++below; });
    deck.stage.scene()->addChild(under, -1);
    // Each swipe goes 20 points past half a card. The top number runs 4, 3, 2, 1, 0 and then 4
    // again.
    for (int i = 0; i < 5; ++i) deck.drag(-deck.halfWidth() - 20);
    EXPECT_EQ(deck.top(), 4);
    // Aims straight at the button behind the layer, so a count of zero means the layer kept both
    // the tap and the earlier swipes from it.
    deck.stage.tap(eng::Vec2{150, 100});
    EXPECT_EQ(below, 0);
}
