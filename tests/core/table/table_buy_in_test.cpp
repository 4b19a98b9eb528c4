// The table's buy-in as a part of its own: what a table entry resets, the count of hands left unanswered, and the
// one step that waits at a time.
#include <string>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "engine/scene/Director.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/core/table/LaidTable.h"
#include "tests/support/Stage.h"

namespace {

struct BuyInTable : LaidTable {
    explicit BuyInTable(const char* profile = R"({"user_token":"tok","name":"Asha"})") : LaidTable(profile) {}

    [[nodiscard]] TableBuyIn& buyIn() const { return table->buyIn(); }

    // Counts the table's children by name, so a second popup laid over the first would show as 2
    // where a lookup by name would hide it.
    [[nodiscard]] int popups() const {
        int n = 0;
        for (const auto& child : table->children()) n += child->name() == GamePlay::kBuyInPopupName;
        return n;
    }
};

HostEventRecord request(const char* chips) {
    return {{"roomMinAmount", "1000"},
            {"roomMaxAmount", "50000"},
            {"userChipsAmount", chips},
            {"userTableAmount", "0"},
            {"zoneName", "Holdem"}};
}

}  // namespace

TEST(TableBuyIn, ATableEntryEndsTheBuyInAndReadsTheOffersLeftFromTheProfile) {
    BuyInTable t(R"({"user_token":"tok","name":"Asha","startup_benefit":"3"})");
    EXPECT_EQ(t.buyIn().extraFreeChipsOffersLeft(), 3);
    t.buyIn().request();
    t.buyIn().beginPrompt();
    t.buyIn().countIdleHand();
    // The state must really be set before the reset, or the checks for false and 0 after it would
    // prove nothing.
    ASSERT_TRUE(t.buyIn().requested() && t.buyIn().pending());
    ASSERT_EQ(t.buyIn().idleHands(), 1);

    // The new profile has no startup_benefit and is saved before the reset. An offer count carried
    // over would still be 3; one read from the profile is 0.
    ApiFunctions::saveUserDetails(R"({"user_token":"tok","name":"Asha"})");
    t.table->initializeVariables();
    EXPECT_FALSE(t.buyIn().requested());
    EXPECT_FALSE(t.buyIn().pending());
    EXPECT_EQ(t.buyIn().idleHands(), 0);
    EXPECT_EQ(t.buyIn().extraFreeChipsOffersLeft(), 0) << "read again, not kept";
}

TEST(TableBuyIn, TheSecondIdleHandInARowSaysMoveOnAndStartsTheCountAgain) {
    BuyInTable t;
    EXPECT_FALSE(t.buyIn().countIdleHand());
    EXPECT_EQ(t.buyIn().idleHands(), 1);
    // Clearing breaks the row: without it the next call would be the second idle hand and return
    // true. With it the count runs 1, 0, 1, and the call after that returns true and leaves 0.
    t.buyIn().clearIdleHands();
    EXPECT_FALSE(t.buyIn().countIdleHand());
    EXPECT_TRUE(t.buyIn().countIdleHand());
    EXPECT_EQ(t.buyIn().idleHands(), 0);
    EXPECT_FALSE(t.buyIn().countIdleHand());
}

TEST(TableBuyIn, ANewerRequestTakesThePlaceOfOneStillWaitingAndAWatcherIsAskedNothing) {
    BuyInTable t;
    t.buyIn().openTakeIntoGamePopUp(request("20000"));
    t.stage.wait(5.2f);
    EXPECT_EQ(t.popups(), 0) << "nobody sits";
    EXPECT_FALSE(t.buyIn().pending());

    ASSERT_NE(t.table->seats().seatPlayer(3, {{"userMoney", "5000"}}, true), nullptr);
    t.buyIn().openTakeIntoGamePopUp(request("20000"));
    // The first request would be due at 5 seconds, the second at 3 + 5 = 8. At 6 seconds nothing
    // may show, which proves the first wait was dropped, and at 8.2 there is exactly one popup.
    t.stage.wait(3);
    t.buyIn().openTakeIntoGamePopUp(request("30000"));
    t.stage.wait(3);
    EXPECT_EQ(t.popups(), 0) << "the newer request waits its own five seconds";
    t.stage.wait(2.2f);
    EXPECT_EQ(t.popups(), 1);
    EXPECT_TRUE(t.buyIn().pending());
    EXPECT_NE(t.buyIn().popup(), nullptr);
}
