// A player stands up while his chips are in a hand and sits down again at once, at the same table. The hand goes
// on without him; at its end what he left in it goes home, and the ledger's stacks are the table's again.
#include "TableHosts.h"

namespace srv::testing {
namespace {

struct Game {
    const char* type;
    const char* zone;
    std::int64_t buyIn;
};

struct Case {
    Game game;
    bool standsUpAgain;  ///< stands up from the new chair too, before the hand ends
};

constexpr Game kHoldem{"POKER", "500", 10'000};
constexpr Game kTeenPatti{"TP_CLASSIC", "250_teenpatti", 40'000};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.game.type << (c.standsUpAgain ? ", standing up again" : "");
}

class TableResitTest : public TableHostsTest, public ::testing::WithParamInterface<Case> {
protected:
    /// Every seated player's stack is what the ledger holds for him on this table.
    void expectBooksClose(CardTable& table) {
        for (const SeatedPlayer& seated : table.seats().players()) {
            EXPECT_EQ(backend.ledger().onTable(seated.user, table.name()), seated.stack) << "chair " << seated.chair;
        }
    }
    void buyIn(Host& host, std::int64_t amount) {
        send(host, {{"funcName", "setPlayerTableLimit"}, {"userTableLimitMoney", std::to_string(amount)}});
    }
};

TEST_P(TableResitTest, WhatWasLeftInTheHandGoesHomeAndEveryHandAfterSettles) {
    const auto [game, standsUpAgain] = GetParam();
    pass(7000ms);  // house players sit down and deal
    Host& alice = connect();
    Host& carol = connect();  // watches
    const std::int64_t chips = allChips();
    const std::int64_t wallet = backend.ledger().balance(alice.user);
    CardTable& table = sitDown(alice, game.type, game.zone, game.buyIn);
    send(carol, {{"funcName", "joinRoom"}, {"roomName", table.name()}});
    for (int i = 0; i < 900 && !table.holdsCards(alice.user); ++i) pass(100ms);
    ASSERT_TRUE(table.holdsCards(alice.user));
    pass(1500ms);  // the blinds or the boot are in

    const std::int64_t staked =
        backend.ledger().onTable(alice.user, table.name()) - table.seats().find(alice.user)->stack;
    const int ended = handEnds(carol);
    send(alice, {{"funcName", "standUp"}});
    ASSERT_FALSE(table.holdsCards(alice.user));
    ASSERT_FALSE(table.seats().freeChairs().empty());
    send(alice, {{"funcName", "playerSitOnTable"}, {"chairId", std::to_string(table.seats().freeChairs().front())}});
    ASSERT_NE(table.seats().find(alice.user), nullptr);
    buyIn(alice, game.buyIn);
    if (standsUpAgain) send(alice, {{"funcName", "standUp"}});

    for (int i = 0; i < 2000 && handEnds(carol) == ended; ++i) pass(100ms);
    ASSERT_GT(handEnds(carol), ended);
    expectBooksClose(table);
    send(alice, {{"funcName", "leaveRoom"}});
    EXPECT_EQ(backend.ledger().onAllTables(alice.user), 0);
    EXPECT_EQ(backend.ledger().balance(alice.user), wallet - staked);

    // The table deals on, and each hand settles.
    for (int i = 0; i < 3000 && handEnds(carol) < ended + 4; ++i) {
        const int before = handEnds(carol);
        pass(100ms);
        if (handEnds(carol) != before) expectBooksClose(table);
    }
    EXPECT_GE(handEnds(carol), ended + 4);
    EXPECT_EQ(allChips(), chips);
}

// Should the ledger ever refuse a hand's end, the refusal is said, the hand is void and the table deals on.
TEST_F(TableResitTest, ARefusedHandEndIsReportedAndVoidsTheHand) {
    pass(7000ms);
    for (const Game& game : {kHoldem, kTeenPatti}) {
        SCOPED_TRACE(game.type);
        Host& carol = connect();
        send(carol, {{"funcName", "getDirectChair"}, {"game_play_type", game.type}, {"zoneName", game.zone}});
        CardTable& table = *backend.tables().table(std::get<Record>(carol.events.back()).at("roomName"));
        send(carol, {{"funcName", "joinRoom"}, {"roomName", table.name()}});
        for (int i = 0; i < 900 && !table.holdsCards(table.seats().players().front().user); ++i) pass(100ms);
        const UserId house = table.seats().players().front().user;
        ASSERT_TRUE(table.holdsCards(house));
        // One chip on the table that no chair knows of: the hand's books cannot close.
        SQLite::Statement stray(backend.database().sql(),
                                "UPDATE table_chips SET amount = amount + 1 WHERE user_id = ? AND table_name = ?");
        stray.bind(1, house);
        stray.bind(2, table.name());
        ASSERT_EQ(stray.exec(), 1);
        const std::int64_t rowBefore = backend.ledger().onTable(house, table.name());

        const int ended = handEnds(carol);
        ::testing::internal::CaptureStderr();
        for (int i = 0; i < 2000 && handEnds(carol) == ended; ++i) pass(100ms);
        const std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_GT(handEnds(carol), ended);
        EXPECT_NE(said.find("refused"), std::string::npos) << said;
        EXPECT_NE(said.find(table.name()), std::string::npos) << said;
        if (const SeatedPlayer* seated = table.seats().find(house)) {
            EXPECT_EQ(seated->stack, rowBefore);
        }
        expectBooksClose(table);
        for (int i = 0; i < 3000 && handEnds(carol) < ended + 3; ++i) {
            const int before = handEnds(carol);
            pass(100ms);
            if (handEnds(carol) != before) expectBooksClose(table);
        }
        EXPECT_GE(handEnds(carol), ended + 3);
    }
}

INSTANTIATE_TEST_SUITE_P(BothGames, TableResitTest,
                         ::testing::Values(Case{kHoldem, false}, Case{kHoldem, true}, Case{kTeenPatti, false},
                                           Case{kTeenPatti, true}),
                         [](const auto& info) {
                             return std::string(info.param.game.zone == kHoldem.zone ? "Holdem" : "TeenPatti") +
                                    (info.param.standsUpAgain ? "StandsUpAgain" : "StaysSeated");
                         });

}  // namespace
}  // namespace srv::testing
