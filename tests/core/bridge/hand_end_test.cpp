/*
 * Checks the count of hands that end while a buy-in screen is left open: the second one in a row
 * closes the screen and puts the count back to 0. Table is a GamePlay with helpers to seat the own
 * player and open the screens, and it is shown under GamePlay's scene name so that events reach
 * it. Each test arranges the seat and the screen first and then sends hand ends.
 */
#include <gtest/gtest.h>

#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "core/table/overlays/TransferChipsPopUpLayer.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

namespace {

/// A table whose own seat and open screens a test sets.
class Table : public GamePlay {
public:
    // The chips given here decide whether a repeat buy-in counts as idle: the tests below seat a
    // player with 0 or 1500. The player must also be registered as the own player, since adding
    // the node alone does not tell the seats whose it is.
    Player* seatOwnPlayer(std::int64_t tableChips) {
        auto* player = eng::Node::make<Player>();
        player->updatePlayerTableBalance(tableChips);
        addChild(player);
        seats().setOwnPlayer(player);
        return player;
    }
    // The node name must stay the one that amountPopupOpen looks up.
    TransferChipsPopUpLayer* openAmountPopup(int type) {
        auto* popup = eng::Node::make<TransferChipsPopUpLayer>(type);
        addChild(popup, 0, "TRANSFER_CHIPS_LAYER");
        return popup;
    }
    void openNotEnoughChips() { buyIn().showNotEnoughPopup(); }
};

// The command goes out in capitals and must count all the same, whereas "game-overs" in the last
// test must not.
void handEnds() {
    AndroidToCpp::callFromAndroidArrayMapDetails({{{"winnerChairID", "1"}}}, "GAME-OVER");
}

bool amountPopupOpen(Table* table) {
    return table->childByName("TRANSFER_CHIPS_LAYER") != nullptr;
}

}  // namespace

TEST(HandEnd, AFirstBuyInLeftOpenClosesAtTheSecondHandEnd) {
    Stage stage;
    auto* table = showScene<Table>(GamePlay::kSceneName);
    table->seatOwnPlayer(0);
    table->openAmountPopup(TransferChipsPopUpLayer::kFirstBuyIn);
    handEnds();
    EXPECT_EQ(table->buyIn().idleHands(), 1);
    EXPECT_TRUE(amountPopupOpen(table));
    handEnds();
    EXPECT_EQ(table->buyIn().idleHands(), 0);
    EXPECT_FALSE(amountPopupOpen(table));
}

TEST(HandEnd, AHandEndWithNothingOpenStartsTheCountAgain) {
    Stage stage;
    auto* table = showScene<Table>(GamePlay::kSceneName);
    table->openNotEnoughChips();
    handEnds();
    EXPECT_EQ(table->buyIn().idleHands(), 1);
    auto* popup = table->buyIn().notEnoughChipsPopup();
    popup->removeFromParent();
    // The frames run after the removal so that the popup is gone before the next hand ends; that
    // hand then takes the count from 1 back to 0.
    stage.frames();
    handEnds();
    EXPECT_EQ(table->buyIn().idleHands(), 0);
}

TEST(HandEnd, ARepeatBuyInOverASeatWithChipsNeverCounts) {
    Stage stage;
    auto* table = showScene<Table>(GamePlay::kSceneName);
    table->seatOwnPlayer(1500);
    table->openAmountPopup(TransferChipsPopUpLayer::kRepeatBuyIn);
    // Three hand ends are one more than it takes to close an idle popup, so a seat with 1500 chips
    // clearly keeps it open.
    for (int i = 0; i < 3; ++i) handEnds();
    EXPECT_EQ(table->buyIn().idleHands(), 0);
    EXPECT_TRUE(amountPopupOpen(table));
}

// The seat can be lost while the popup stays open, stood up for missed turns, say.
TEST(HandEnd, ARepeatBuyInWithNoOwnSeatCountsAsNoChips) {
    Stage stage;
    auto* table = showScene<Table>(GamePlay::kSceneName);
    table->openAmountPopup(TransferChipsPopUpLayer::kRepeatBuyIn);
    handEnds();
    EXPECT_EQ(table->buyIn().idleHands(), 1);
    handEnds();
    EXPECT_FALSE(amountPopupOpen(table));
}

TEST(HandEnd, NothingCountsWhileTheTableRebuildsOrOffTheTable) {
    Stage stage;
    auto* table = showScene<Table>(GamePlay::kSceneName);
    table->openAmountPopup(TransferChipsPopUpLayer::kFirstBuyIn);
    // The popup stays open throughout, so the flag alone explains why the first hand end leaves 0
    // and the next one gives 1.
    Common::isReconnectCall = true;
    handEnds();
    EXPECT_EQ(table->buyIn().idleHands(), 0);
    Common::isReconnectCall = false;
    handEnds();
    EXPECT_EQ(table->buyIn().idleHands(), 1);
    AndroidToCpp::callFromAndroidArrayMapDetails({}, "getLobbies");
    AndroidToCpp::callFromAndroidArrayMapDetails({}, "game-overs");
    // Staying at 1 rules out both mistakes: another counted hand would close the popup and give 0,
    // and so would a fresh start of the count.
    EXPECT_EQ(table->buyIn().idleHands(), 1);
}
