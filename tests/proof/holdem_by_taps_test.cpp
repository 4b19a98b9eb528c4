// A whole evening at a Hold'em table, played by taps as a player would: Play Now, the lobby's Play, the buy-in,
// then every own turn answered on the action bar or the raise panel.
#include <random>
#include <set>

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "engine/scene/Director.h"
#include "server/Backend.h"
#include "server/poker/HoldemTable.h"
#include "tools/drive/Driver.h"
#include "tools/drive/LiveTable.h"

namespace {

using drive::Driver;
using drive::Target;

constexpr int kHands = 200;

std::int64_t allChips(srv::Backend& server) {
    auto& sql = server.database().sql();
    return sql.execAndGet("SELECT SUM(chips) FROM users").getInt64() +
           sql.execAndGet("SELECT COALESCE(SUM(amount), 0) FROM table_chips").getInt64();
}

TEST(HoldemByTaps, TwoHundredHandsKeepTheOwnBalanceAndThePotOnScreenEqualToTheServersAndNoChipIsMadeOrLost) {
    Driver app({.seed = 7, .home = true});
    srv::Backend& server = app.server();
    app.wait(3);
    ASSERT_TRUE(drive::sitAtLiveHoldemTable(app)) << "the buy-in showed";
    app.wait(2);
    const std::int64_t chips = allChips(server);
    auto [serverTable, ownSeat] = drive::ownServerSeat(server);
    ASSERT_NE(serverTable, nullptr) << "the own player is seated at the server";
    const srv::UserId own = ownSeat->user;

    std::mt19937 roll(11);
    int hands = 0;
    int checked = 0;
    bool wasRunning = serverTable->hand().isRunning();
    bool stacksDiffered = false;
    bool betweenHands = false;
    std::int64_t shownBalance = -1, heldBalance = -1, serverStack = -2;
    for (int frame = 0; checked < kHands && frame < kHands * 60 * 120; ++frame) {
        app.frame();
        drive::answerOwnTurn(app, roll);
        // A player who lost his chips buys in again, as the popup asks.
        if (app.find(Target::text("btnPlay"))) app.tap(Target::text("btnPlay"));
        const bool running = serverTable->hand().isRunning();
        if (betweenHands && running) {
            // The next hand starts: the last one's payouts have all been shown.
            ++checked;
            EXPECT_EQ(heldBalance, serverStack) << "after hand " << checked;
            EXPECT_EQ(shownBalance, serverStack) << "the label, after hand " << checked;
            betweenHands = false;
        }
        if (wasRunning && !running) {
            ++hands;
            std::int64_t pot = 0;
            for (const auto& payout : serverTable->hand().result()->payouts) pot += payout.amount;
            // The result reaches the screen a frame later; its bets fly into the pot at once.
            app.wait(0.2);
            GamePlay* table = GamePlay::runningTable();
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->pot().amount(), pot) << "hand " << hands;
            EXPECT_EQ(allChips(server), chips) << "hand " << hands;
            std::set<std::int64_t> stacks;
            for (const srv::SeatedPlayer& each : serverTable->seats().players()) stacks.insert(each.stack);
            stacksDiffered = stacksDiffered || stacks.size() > 1;
            betweenHands = true;
        }
        if (betweenHands) {
            GamePlay* table = GamePlay::runningTable();
            const srv::SeatedPlayer* seated = serverTable->seats().find(own);
            ASSERT_NE(seated, nullptr) << "still seated after hand " << hands;
            ASSERT_TRUE(table && table->seats().ownPlayer()) << "after hand " << hands;
            shownBalance = table->seats().ownPlayer()->shownChips();
            serverStack = seated->stack;
            heldBalance = table->seats().ownPlayer()->tableChips();
        }
        wasRunning = serverTable->hand().isRunning();
    }
    EXPECT_EQ(checked, kHands);
    EXPECT_TRUE(stacksDiffered);
    EXPECT_EQ(allChips(server), chips);
}

}  // namespace
