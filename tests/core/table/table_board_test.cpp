// The table's board as a part of its own: the own hand it names and ranks and a new hand clears with the pot, and
// the community cards that leave it.
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/core/table/LaidTable.h"
#include "tests/support/Stage.h"

namespace {

struct BoardTable : LaidTable {
    [[nodiscard]] TableBoard& board() const { return table->board(); }
};

}  // namespace

TEST(TableBoard, TheOwnHandIsNamedAndRankedAndANewHandClearsItWithThePot) {
    BoardTable t;
    ASSERT_NE(t.board().handBanner(), nullptr);
    EXPECT_FALSE(t.board().handBanner()->isVisible());

    // The call names two cards, so it is the type 0 that keeps the rank at 0, not an empty card
    // list.
    t.board().showHighlighCards("s_14,h_14", 0, false, "");
    EXPECT_EQ(t.board().ownHandRank(), 0) << "no hand type names nothing";
    t.board().showHighlighCards("s_14,h_14", 5, false, "");
    EXPECT_EQ(t.board().ownHandRank(), 5);
    EXPECT_EQ(t.board().ownHandName(), Common::getHandStrengthText(5));
    EXPECT_TRUE(t.board().handBanner()->isVisible());

    // The pot gets 400 first, because the check for 0 below would pass on an empty pot even if
    // clearHandMarks left it alone.
    t.table->pot().add(400);
    t.board().clearHandMarks();
    EXPECT_EQ(t.board().ownHandRank(), 0);
    EXPECT_EQ(t.table->pot().amount(), 0) << "a new hand empties the pot too";
    EXPECT_FALSE(t.board().handBanner()->isVisible());

    // A high card is named only at game over.
    t.board().showHighlighCards("", 1, false, "");
    EXPECT_EQ(t.board().ownHandRank(), 0);
    // The cards and the type are the same as in the call before; only the game-over flag differs,
    // and it alone lets type 1 through.
    t.board().showHighlighCards("", 1, true, "");
    EXPECT_EQ(t.board().ownHandRank(), 1);
    EXPECT_TRUE(t.board().handBanner()->isVisible());

    // Only the banner goes here. The rank and the name stay until initializeVariables sets them to
    // 0 and an empty text.
    t.board().hideHandName();
    EXPECT_FALSE(t.board().handBanner()->isVisible());
    EXPECT_EQ(t.board().ownHandRank(), 1) << "hiding keeps the own hand";
    t.table->initializeVariables();
    EXPECT_EQ(t.board().ownHandRank(), 0);
    EXPECT_EQ(t.board().ownHandName(), "");
}

TEST(TableBoard, CommunityCardsLeaveTheBoardOneByOneOrAllAtOnce) {
    BoardTable t;
    ASSERT_EQ(t.board().callBackShowTableCards({{"tableCards", "s_14,h_10,d_13"}, {"tableCardPos", "1"}}), 3U);
    // The Ref keeps the card alive once the board has let go of it, so its parent can still be
    // read and the same pointer can be handed in a second time.
    eng::Ref<CustomCardSprite> middle = t.board().communityCards()[1];
    t.board().removeCommunityCard(middle.get());
    ASSERT_EQ(t.board().communityCards().size(), 2U);
    EXPECT_EQ(middle->parent(), nullptr);
    t.board().removeCommunityCard(middle.get());
    t.board().removeCommunityCard(nullptr);
    EXPECT_EQ(t.board().communityCards().size(), 2U) << "a card no longer on the board changes nothing";

    // Held for the same reason: the card must outlive clear to show that it was also taken off its
    // parent.
    const eng::Ref<CustomCardSprite> first = t.board().communityCards()[0];
    t.board().clear();
    EXPECT_TRUE(t.board().communityCards().empty());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(t.board().callBackShowTableCards({{"tableCards", "c_2,c_3,c_4"}, {"tableCardPos", "1"}}), 3U)
        << "an empty board takes a new flop";
}
