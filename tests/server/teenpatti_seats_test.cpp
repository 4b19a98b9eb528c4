/*
 * Checks who is dealt in and in which order, then plays sixty rounds at most on one seating to see
 * that chips only move between chairs, pot and wallets. A StackKeeper carries the stakes and
 * winnings of a Hand over to the chairs, so it has to be updated after each change to the hand and
 * before the chairs are counted or left.
 */
#include <gtest/gtest.h>

#include "server/Random.h"
#include "server/teenpatti/Bot.h"
#include "server/teenpatti/Seats.h"

namespace srv::teenpatti {
namespace {

constexpr Rules rules{.boot = 10, .chaalLimit = 160, .potLimit = 2'000};

TEST(TeenPattiSeats, TheHandGoesRoundFromTheChairAfterTheDealer) {
    Seating seating(Seating::chairsOfRoom(5), {10, 10'000});
    ASSERT_EQ(seating.sit(101, 1, 500), SeatRefusal::None);
    ASSERT_EQ(seating.sit(103, 3, 500), SeatRefusal::None);
    ASSERT_EQ(seating.sit(106, 6, 500), SeatRefusal::None);
    ASSERT_EQ(seating.sit(108, 8, 500), SeatRefusal::None);
    seating.atChair(3)->stack = 9;  // cannot pay the boot
    const auto chairs = [](const std::vector<Entrant>& entrants) {
        std::vector<ChairId> order;
        for (const Entrant& entrant : entrants) order.push_back(entrant.chair);
        return order;
    };
    // The dealer's own chair comes last, and chair 3 is passed over for its 9 chips.
    EXPECT_EQ(chairs(entrantsAfter(seating, 1, rules.boot)), (std::vector<ChairId>{6, 8, 1}));
    EXPECT_EQ(chairs(entrantsAfter(seating, 6, rules.boot)), (std::vector<ChairId>{8, 1, 6}));
    // Chair 5 is empty, yet the count still starts from there and finds 6 first.
    EXPECT_EQ(chairs(entrantsAfter(seating, 5, rules.boot)), (std::vector<ChairId>{6, 8, 1}));
    EXPECT_EQ(entrantsAfter(seating, 1, rules.boot).back().user, 101);
    EXPECT_EQ(entrantsAfter(seating, 1, 1'000).size(), 0u);
}

// House players at a shared seating: one buys chips mid-hand, one stands up mid-hand; the chairs, the pot and
// what went back to the wallet always add up.
TEST(TeenPattiSeats, TheChairsAndThePotKeepEveryChip) {
    // The fixed seed makes each run deal and play the same hands.
    SeededRandom random(44);
    Seating seating(Seating::chairsOfRoom(5), {10, 10'000});
    for (const int chair : Seating::chairsOfRoom(5))
        ASSERT_EQ(seating.sit(100 + chair, chair, 1'000), SeatRefusal::None);
    Chips brought = 5'000;
    Chips walkedAway = 0;
    ChairId dealer = 1;
    for (int round = 0; round < 60; ++round) {
        const std::vector<Entrant> entrants = entrantsAfter(seating, dealer, rules.boot);
        if (entrants.size() < 2) break;
        // The first entrant deals next, so the start moves round the table.
        dealer = entrants.front().chair;
        Hand hand = Hand::deal(rules, entrants, shuffledDeck(random));
        StackKeeper keeper(entrants);
        keeper.update(hand, seating);
        for (int step = 0; !hand.over(); ++step) {
            // Stops a hand that would never end.
            ASSERT_LT(step, 400);
            if (step == 2 && round % 5 == 0) {
                const UserId buyer = entrants.back().user;
                ASSERT_EQ(seating.addChips(buyer, 100), SeatRefusal::None);
                brought += 100;
            }
            if (step == 3 && round % 7 == 0) {
                const Entrant& leaver = entrants[1];
                ASSERT_EQ(hand.leave(leaver.chair), Verdict::Done);
                // The stakes must be off the chair before standUp pays out its stack, or chips
                // would be counted twice.
                keeper.update(hand, seating);
                walkedAway += *seating.standUp(leaver.user);
                if (hand.over()) break;
            }
            // While a side show is open the player asked has to answer, not the one whose turn it
            // is.
            const ChairId awaited = hand.sideShowAsked() ? hand.sideShowAsked()->requested : *hand.turn();
            ASSERT_EQ(hand.apply(*botMove(seatView(hand, awaited), random.below(1'000))), Verdict::Done);
            keeper.update(hand, seating);
            ASSERT_EQ(seating.chipsOnChairs() + hand.pot() + walkedAway, brought);
        }
        // The pot is left out here: once the hand is over it has been paid to the chairs.
        ASSERT_EQ(seating.chipsOnChairs() + walkedAway, brought);
    }
}

}  // namespace
}  // namespace srv::teenpatti
