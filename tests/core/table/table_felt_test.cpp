// The table's felt as a part of its own: the won piles that never stand on one another, and what is laid and flown
// on the felt, or refused on a table that was never laid out.
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/core/table/LaidTable.h"
#include "tests/support/Stage.h"

namespace {

struct FeltTable : LaidTable {
    [[nodiscard]] TableFelt& felt() const { return table->felt(); }
};

ChipAmountLayer* pile() {
    return ChipAmountLayer::create({120, 60}, "chips-blue.png", 0);
}

}  // namespace

TEST(TableFelt, AWonPileHidesTheEarlierOneOfItsChairAndASeatOrANewHandHidesThemAll) {
    FeltTable t;
    ChipAmountLayer* first = pile();
    ChipAmountLayer* second = pile();
    ChipAmountLayer* other = pile();
    // The pile of chair 6 is laid between the two of chair 3, so hiding by order of laying instead
    // of by chair would hide the wrong one.
    ASSERT_TRUE(t.felt().layWonPile(first, 3, 5));
    ASSERT_TRUE(t.felt().layWonPile(other, 6, 5));
    ASSERT_TRUE(t.felt().layWonPile(second, 3, 5));
    // The replaced pile is hidden but stays a child of the felt, so the pointer can still be asked
    // for its parent and visibility.
    EXPECT_EQ(first->parent(), t.felt().picture());
    EXPECT_FALSE(first->isVisible()) << "no two won amounts stand on one another";
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(other->isVisible());

    t.felt().hideWonPile(3);
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(other->isVisible()) << "another chair's pile stays";
    EXPECT_EQ(second->parent(), t.felt().picture()) << "hidden, it keeps its steps";

    // Chair 3 gets a visible pile again, so hideWonPiles has two chairs to deal with, 3 and 6, and
    // cannot pass by hiding just the latest.
    ChipAmountLayer* later = pile();
    ASSERT_TRUE(t.felt().layWonPile(later, 3, 5));
    t.felt().hideWonPiles();
    EXPECT_FALSE(other->isVisible());
    EXPECT_FALSE(later->isVisible());
}

TEST(TableFelt, ChipsAndCardsLieOnTheFeltAndNothingLiesOnATableNeverLaidOut) {
    FeltTable t;
    const std::size_t before = t.felt().picture()->childCount();
    CustomCardSprite* card = t.felt().layCardToDeal();
    ASSERT_NE(card, nullptr);
    const eng::Size size = t.felt().picture()->contentSize();
    EXPECT_FLOAT_EQ(card->position().x, 0.5f * size.width);
    EXPECT_FLOAT_EQ(card->position().y, 0.5f * size.height);
    // Taking the card away brings the child count back to the starting value, which the chip
    // checks below compare with.
    card->removeFromParent();

    t.felt().flyChip("chips-blue.png", {10, 10}, {400, 300}, 0.5f);
    EXPECT_EQ(t.felt().picture()->childCount(), before + 1);
    // The flight takes half a second, so after a whole second the chip must have landed and
    // removed itself.
    t.stage.wait(1);
    EXPECT_EQ(t.felt().picture()->childCount(), before) << "a chip that arrived goes";

    // This table is shown without a layout, so it has no felt picture. Each call below has to
    // refuse by its result and must not attach the node it was given.
    auto* bare = showScene<GamePlay>(GamePlay::kSceneName);
    EXPECT_FALSE(bare->felt().laid());
    auto* node = eng::Node::create();
    EXPECT_FALSE(bare->felt().lay(node));
    EXPECT_EQ(node->parent(), nullptr);
    EXPECT_FALSE(bare->felt().layWonPile(pile(), 3, 0));
    EXPECT_EQ(bare->felt().layCardToDeal(), nullptr);
    // flyChip returns nothing, so the empty child list is the only sign that no chip was made.
    bare->felt().flyChip("chips-blue.png", {0, 0}, {1, 1}, 0);
    EXPECT_EQ(bare->childCount(), 0U);
}
