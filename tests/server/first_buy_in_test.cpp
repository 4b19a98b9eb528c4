// A player who sits down reads the buy-in popup while house players play on. The popup closes by itself at
// the second hand end, so the table deals no new hand until he has bought in, or until his time has run out.
#include "TableHosts.h"

namespace srv::testing {
namespace {

class FirstBuyInTest : public TableHostsTest {};

struct Game {
    const char* type;
    const char* zone;
    std::int64_t buyIn;
};
constexpr Game kGames[] = {{"POKER", "250", 6'000}, {"TP_CLASSIC", "250_teenpatti", 40'000}};

TEST_F(FirstBuyInTest, TheNextDealWaitsForANewcomersBuyInButNotForever) {
    pass(7000ms);  // house players sit down and deal
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.type);
        Host& host = connect();
        takeChair(host, game.type, game.zone);
        pass(CardTable::kFirstBuyInPatience - 5s);
        EXPECT_LE(handEnds(host), 1) << "only the hand under way at the sit-down may end while he reads";
        pass(60s);
        EXPECT_GE(handEnds(host), 3) << "once his time is up the house plays on without him";
    }
}

TEST_F(FirstBuyInTest, ABuyInAfterAWhileIsDealtIntoTheNextHand) {
    pass(7000ms);
    for (const Game& game : kGames) {
        SCOPED_TRACE(game.type);
        Host& host = connect();
        CardTable& table = takeChair(host, game.type, game.zone);
        pass(25s);
        send(host, {{"funcName", "setPlayerTableLimit"}, {"userTableLimitMoney", std::to_string(game.buyIn)}});
        for (int i = 0; i < 150 && !table.holdsCards(host.user); ++i) pass(100ms);
        EXPECT_TRUE(table.holdsCards(host.user)) << "no hand was dealt to him within 15 s of his buy-in";
    }
}

}  // namespace
}  // namespace srv::testing
