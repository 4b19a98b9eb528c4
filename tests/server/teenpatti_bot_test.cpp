/*
 * Tests the move chooser for house players, which turns one chair's view of a hand and a random
 * roll into a move, or into nothing when that chair has no decision to make. Stacked decks fix the
 * cards, so that a run over a hundred rolls shows how often each move is chosen. The last test
 * closes the loop: view, move, apply, repeated over shuffled hands whose balances carry on from
 * one to the next.
 */
#include <map>
#include <numeric>

#include <gtest/gtest.h>

#include "server/Random.h"
#include "server/teenpatti/Bot.h"
#include "tests/server/TeenPattiCards.h"

namespace srv::teenpatti {
namespace {

constexpr Rules rules{.boot = 10, .chaalLimit = 160, .potLimit = 5'000};

// The lowest hand there is: 2, 3 and 4 would already be a sequence, and the mixed suits rule out a
// colour.
const ThreeCards weakest = cards("h_2", "d_3", "s_5");

TEST(TeenPattiBot, StrengthRisesWithTheHand) {
    EXPECT_EQ(handStrength(rankHand(weakest)), 0.0);
    // Strength is the share of all 22,100 three-card hands that rank lower. Three aces can be held
    // in 4 ways, which are not below themselves, hence 1 - 4/22,100.
    EXPECT_EQ(handStrength(rankHand(cards("s_14", "h_14", "d_14"))), 1.0 - 4.0 / 22'100);
    EXPECT_LT(handStrength(rankHand(pair)), handStrength(rankHand(colour)));
    // Every hand without a pair, sequence or colour lies below the lowest pair: 286 sets of three
    // ranks less 12 sequences, times 64 - 4 suit patterns, is 16,440.
    EXPECT_NEAR(handStrength(rankHand(cards("s_2", "h_2", "d_3"))), 16'440.0 / 22'100, 1e-12);
}

TEST(TeenPattiBot, SeesNothingOfOtherPlayersCards) {
    const std::vector<Entrant> table = {{1, 1'000}, {3, 1'000}, {5, 1'000}};
    Hand one = Hand::deal(rules, table, stackedDeck({trail, weakest, colour}));
    // Chair 1 holds the same trail in both deals and only the other two hands differ, so any
    // difference in his view would be a leak.
    Hand other = Hand::deal(rules, table, stackedDeck({trail, pair, cards("d_13", "d_12", "d_11")}));
    EXPECT_EQ(seatView(one, 1), seatView(other, 1));
    EXPECT_FALSE(seatView(one, 1).cards.has_value());  // blind: not even his own
    for (Hand* hand : {&one, &other}) ASSERT_EQ(hand->apply({1, Action::SeeCards}), Verdict::Done);
    EXPECT_EQ(seatView(one, 1), seatView(other, 1));
    EXPECT_EQ(seatView(one, 1).cards, trail);
    for (std::uint32_t roll = 0; roll < 100; ++roll)
        EXPECT_EQ(botMove(seatView(one, 1), roll), botMove(seatView(other, 1), roll));
}

// Chair 1 chaals, 3 and 5 see, 5 asks 3 for a side show.
Hand askedBy(const ThreeCards& asked) {
    Hand hand = Hand::deal(rules, {{1, 1'000}, {3, 1'000}, {5, 1'000}}, stackedDeck({trail, asked, colour}));
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns a Hand.
    for (const Move& move : {Move{1, Action::Chaal, 10}, Move{3, Action::SeeCards}, Move{3, Action::Chaal, 20},
                             Move{5, Action::SeeCards}, Move{5, Action::SideShow, 20}})
        EXPECT_EQ(hand.apply(move), Verdict::Done);
    return hand;
}

TEST(TeenPattiBot, AcceptsASideShowOnlyWhenStrong) {
    const Hand strong = askedBy(cards("h_13", "h_12", "h_11"));
    const Hand weak = askedBy(weakest);
    for (std::uint32_t roll = 0; roll < 100; ++roll) {
        EXPECT_EQ(botMove(seatView(strong, 3), roll), (Move{3, Action::Accept, 0}));
        EXPECT_EQ(botMove(seatView(weak, 3), roll), (Move{3, Action::Decline, 0}));
        EXPECT_FALSE(botMove(seatView(weak, 5), roll).has_value());  // the requester waits
        // Chair 1 has no part in the side show, so he has no move either while the answer is
        // awaited.
        EXPECT_FALSE(botMove(seatView(weak, 1), roll).has_value());
    }
}

TEST(TeenPattiBot, StrongHandsRaiseAndTheWeakestPacks) {
    const std::vector<Entrant> table = {{1, 1'000}, {3, 1'000}, {5, 1'000}};
    Hand strong = Hand::deal(rules, table, stackedDeck({trail, pair, colour}));
    Hand weak = Hand::deal(rules, table, stackedDeck({weakest, pair, colour}));
    for (Hand* hand : {&strong, &weak}) ASSERT_EQ(hand->apply({1, Action::SeeCards}), Verdict::Done);
    std::map<Action, int> strongMoves;
    std::map<Action, int> weakMoves;
    for (std::uint32_t roll = 0; roll < 100; ++roll) {
        // Chair 1 holds the turn in both hands, so a move is due and the optional is dereferenced
        // directly.
        ++strongMoves[botMove(seatView(strong, 1), roll)->action];
        ++weakMoves[botMove(seatView(weak, 1), roll)->action];
    }
    EXPECT_GT(strongMoves[Action::Raise], 50);
    // Indexing a map with a missing action adds a zero, so a move that was not chosen reads as 0.
    EXPECT_EQ(strongMoves[Action::Pack], 0);
    EXPECT_GT(weakMoves[Action::Pack], 80);
    EXPECT_EQ(weakMoves[Action::Raise], 0);
}

// House players alone at a table, hand after hand: every move they make is taken, they use every move, and no chip
// is made or lost.
TEST(TeenPattiBot, BotsPlayWholeHandsWithEveryMove) {
    SeededRandom random(606);
    std::map<Action, int> used;
    std::vector<Entrant> table = {{1, 3'000}, {3, 3'000}, {5, 3'000}, {6, 3'000}, {8, 3'000}};
    const Chips total = 15'000;
    for (int round = 0; round < 300; ++round) {
        std::vector<Entrant> dealt;
        for (const Entrant& entrant : table)
            if (entrant.balance >= rules.boot) dealt.push_back(entrant);
        // A deal needs two players who can pay the boot, so play stops early once the chips have
        // gathered in one place.
        if (dealt.size() < 2) break;
        // The first entrant acts first, so the rotation passes the opening move round: round 7
        // with five players starts at index 2.
        std::rotate(dealt.begin(), dealt.begin() + round % dealt.size(), dealt.end());
        Hand hand = Hand::deal(rules, dealt, shuffledDeck(random));
        // The cap turns a hand that does not end into a failed assertion below instead of an
        // endless loop.
        for (int step = 0; step < 400 && !hand.over(); ++step) {
            // While a side show waits, the turn stays with the asker, but it is the asked player
            // who must move; asking the turn's holder would give no move.
            const ChairId awaited = hand.sideShowAsked() ? hand.sideShowAsked()->requested : *hand.turn();
            const std::optional<Move> move = botMove(seatView(hand, awaited), random.below(1'000'000));
            ASSERT_TRUE(move.has_value());
            ASSERT_EQ(hand.apply(*move), Verdict::Done) << actionText(move->action) << " " << move->amount;
            ++used[move->action];
        }
        ASSERT_TRUE(hand.over());
        // Players left out of this deal are not found in the hand and keep their old balance.
        for (Entrant& entrant : table)
            if (const PlayerState* player = hand.player(entrant.chair)) entrant.balance = player->balance;
        const Chips sum = std::accumulate(table.begin(), table.end(), Chips{0},
                                          [](Chips s, const Entrant& e) { return s + e.balance; });
        // Balances alone must make up the total, since a finished hand has paid out its pot.
        ASSERT_EQ(sum, total);
    }
    for (int action = 0; action < 8; ++action) EXPECT_GT(used[static_cast<Action>(action)], 0) << action;
}

}  // namespace
}  // namespace srv::teenpatti
