// A whole evening at a Hold'em table, played by taps as a player would: Play Now, the lobby's Play, the buy-in,
// then every own turn answered on the action bar or the raise panel.
#include <random>
#include <set>

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
#include "core/table/RaiseSliderLayer.h"
#include "core/table/TurnActions.h"
#include "engine/scene/Director.h"
#include "server/Backend.h"
#include "server/poker/HoldemTable.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::Target;

constexpr int kHands = 200;

std::int64_t allChips(srv::Backend& server) {
    auto& sql = server.database().sql();
    return sql.execAndGet("SELECT SUM(chips) FROM users").getInt64() +
           sql.execAndGet("SELECT COALESCE(SUM(amount), 0) FROM table_chips").getInt64();
}

bool isHouse(srv::Backend& server, srv::UserId user) {
    SQLite::Statement query(server.database().sql(), "SELECT kind FROM users WHERE id = ?");
    query.bind(1, user);
    return query.executeStep() && query.getColumn(0).getString() == "house";
}

/// The table where the player of this device sits, and his seat there.
std::pair<srv::poker::HoldemTable*, const srv::SeatedPlayer*> ownServerSeat(srv::Backend& server) {
    for (const auto& table : server.tables().tables()) {
        auto* holdem = dynamic_cast<srv::poker::HoldemTable*>(table.get());
        if (!holdem) continue;
        for (const srv::SeatedPlayer& seated : holdem->seats().players())
            if (!isHouse(server, seated.user)) return {holdem, &seated};
    }
    return {nullptr, nullptr};
}

void tapNode(Driver& app, const eng::Node* node) {
    eng::Vec2 centre = node->worldBox().center();
    app.tap(Target::at(centre.x, centre.y));
}

/// Answers an open own turn: mostly calls and checks, sometimes a raise on the panel or a fold.
bool answerTurn(Driver& app, std::mt19937& roll) {
    GamePlay* table = GamePlay::runningTable();
    GamePlayButtonsLayer* bar = table ? table->actionBar.get() : nullptr;
    if (!bar || bar->hasActedThisTurn() || !bar->itemWithTag(TurnAction::kRaise)) return false;
    auto offered = [bar](int tag) {
        eng::Node* item = bar->itemWithTag(tag);
        return item && item->opacity() == 255 ? item : nullptr;
    };
    unsigned pick = roll() % 10;
    if (pick < 2) {
        if (eng::Node* raise = offered(TurnAction::kRaise)) {
            tapNode(app, raise);
            app.wait(0.3);
            if (auto* panel = table->child<RaiseSliderLayer>(RaiseSliderLayer::kLayerName)) {
                panel->setSliderPercent(int(roll() % 60));
                tapNode(app, panel->buttonWithTag(RaiseSliderLayer::kConfirmTag));
                return true;
            }
        }
    }
    if (pick == 2) {
        tapNode(app, bar->itemWithTag(TurnAction::kFold));
        return true;
    }
    for (int tag : {TurnAction::kCheck, TurnAction::kCall}) {
        if (eng::Node* item = offered(tag)) {
            tapNode(app, item);
            return true;
        }
    }
    tapNode(app, bar->itemWithTag(TurnAction::kFold));
    return true;
}

TEST(HoldemByTaps, TwoHundredHandsKeepTheOwnBalanceAndThePotOnScreenEqualToTheServersAndNoChipIsMadeOrLost) {
    Driver app({.seed = 7, .home = true});
    srv::Backend& server = app.server();
    app.wait(3);
    app.tap(Target::text("poker_playNow.png"));
    // Play Now seats the player at once or shows the lobby first; the buy-in comes at the chair.
    bool boughtIn = false;
    for (int step = 0; step < 60 && !boughtIn; ++step) {
        app.wait(0.5);
        if (app.find(Target::text("btnPlay"))) {
            app.tap(Target::text("btnPlay"));
            boughtIn = true;
        } else if (app.find(Target::text("LobbyScreen/new/play button.png"))) {
            app.tap(Target::text("LobbyScreen/new/play button.png"));
        }
    }
    ASSERT_TRUE(boughtIn) << "the buy-in showed";
    app.wait(2);
    const std::int64_t chips = allChips(server);
    auto [serverTable, ownSeat] = ownServerSeat(server);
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
        answerTurn(app, roll);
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
            EXPECT_EQ(table->potAmount, pot) << "hand " << hands;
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
            ASSERT_TRUE(table && table->ownPlayer()) << "after hand " << hands;
            shownBalance = table->ownPlayer()->shownBalance;
            serverStack = seated->stack;
            heldBalance = table->ownPlayer()->tableBalance;
        }
        wasRunning = serverTable->hand().isRunning();
    }
    EXPECT_EQ(checked, kHands);
    EXPECT_TRUE(stacksDiffered);
    EXPECT_EQ(allChips(server), chips);
}

}  // namespace
