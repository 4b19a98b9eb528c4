#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "server/poker/HoldemHand.h"

namespace srv::poker {
namespace {

Card card(const char* text) {
    return parseShortCard(text).value();
}

/// A table of chairs 1.. with the given stacks; user n sits on chair n.
class Rules : public ::testing::Test {
protected:
    void seat(std::vector<std::int64_t> stacks) {
        for (std::size_t i = 0; i < stacks.size(); ++i) {
            ASSERT_EQ(seating.sit(user(static_cast<int>(i + 1)), static_cast<int>(i + 1), stacks[i]),
                      SeatRefusal::None);
        }
    }
    static UserId user(int chair) { return 100 + chair; }
    /// Hole cards per chair as "AhKd", and the board as "2c3c4c5c6c".
    void start(std::map<int, const char*> hole, const char* board, int button) {
        Deal deal;
        for (const auto& [chair, cards] : hole) {
            const auto pair = parseShortCards(cards).value();
            deal.hole[chair] = {pair[0], pair[1]};
        }
        const auto five = parseShortCards(board).value();
        std::ranges::copy(five, deal.board.begin());
        ASSERT_TRUE(hand.start(deal, button));
    }
    std::int64_t stack(int chair) const { return seating.atChair(chair)->stack; }
    MoveRefusal act(int chair, Move move, std::int64_t amount = 0) { return hand.act(user(chair), move, amount); }

    Seating seating{Seating::chairsOfRoom(9), {1, 1'000'000}};
    HoldemHand hand{seating, {50, 100}};
};

TEST_F(Rules, BlindsAndTheFirstTurnFollowTheButton) {
    seat({1000, 1000, 1000, 1000});
    start({{1, "AhKh"}, {2, "2c7d"}, {3, "9s9d"}, {4, "QcJc"}}, "2h3h4d8s9c", 4);
    EXPECT_EQ(hand.smallBlindChair(), 1);
    EXPECT_EQ(hand.bigBlindChair(), 2);
    EXPECT_EQ(*hand.turnChair(), 3);
    EXPECT_EQ(stack(1), 950);
    EXPECT_EQ(stack(2), 900);
    EXPECT_EQ(hand.pot(), 150);
    EXPECT_EQ(hand.callAmount(3), 100);
    EXPECT_EQ(hand.minRaise(3), 200);  // the call and one big blind more
    EXPECT_EQ(hand.maxRaise(3), 1000);
    EXPECT_FALSE(hand.canCheck(3));
}

TEST_F(Rules, HeadsUpTheButtonPostsTheSmallBlindAndActsFirst) {
    seat({1000, 1000});
    start({{1, "AhKh"}, {2, "2c7d"}}, "2h3h4d8s9c", 2);
    EXPECT_EQ(hand.smallBlindChair(), 2);
    EXPECT_EQ(hand.bigBlindChair(), 1);
    EXPECT_EQ(*hand.turnChair(), 2);
    EXPECT_EQ(act(2, Move::Call), MoveRefusal::None);
    EXPECT_EQ(*hand.turnChair(), 1);  // the big blind may still raise
    EXPECT_EQ(act(1, Move::Check), MoveRefusal::None);
    EXPECT_EQ(hand.street(), Street::Flop);
    EXPECT_EQ(*hand.turnChair(), 1);  // after the flop the big blind speaks first
}

TEST_F(Rules, RefusedMovesChangeNothing) {
    seat({1000, 1000, 1000});
    start({{1, "AhKh"}, {2, "2c7d"}, {3, "9s9d"}}, "2h3h4d8s9c", 3);
    const auto before = std::make_tuple(stack(1), stack(2), stack(3), hand.pot(), *hand.turnChair(), hand.currentBet());
    struct Case {
        UserId who;
        Move move;
        std::int64_t amount;
        MoveRefusal refusal;
    };
    const Case cases[] = {
        {user(1), Move::Call, 0, MoveRefusal::NotYourTurn},
        {user(2), Move::Fold, 0, MoveRefusal::NotYourTurn},
        {999, Move::Fold, 0, MoveRefusal::NotInHand},
        {user(3), Move::Check, 0, MoveRefusal::NotAllowed},    // a bet is to be matched
        {user(3), Move::Raise, 150, MoveRefusal::BadAmount},   // below the least raise
        {user(3), Move::Raise, 1001, MoveRefusal::BadAmount},  // more than the stack
        {user(3), Move::Raise, 0, MoveRefusal::BadAmount},
        {user(3), Move::Raise, -200, MoveRefusal::BadAmount},
        {user(3), Move::Raise, 100, MoveRefusal::BadAmount},  // a call sent as a raise
    };
    for (const auto& [who, move, amount, refusal] : cases) {
        EXPECT_EQ(hand.act(who, move, amount), refusal) << who << " " << static_cast<int>(move) << " " << amount;
        EXPECT_EQ(std::make_tuple(stack(1), stack(2), stack(3), hand.pot(), *hand.turnChair(), hand.currentBet()),
                  before);
    }
    HoldemHand idle(seating, {50, 100});
    EXPECT_EQ(idle.act(user(1), Move::Fold), MoveRefusal::NoHand);
}

TEST_F(Rules, ARaiseMustAddAtLeastTheLastRaise) {
    seat({5000, 5000, 5000});
    start({{1, "AhKh"}, {2, "2c7d"}, {3, "9s9d"}}, "2h3h4d8s9c", 3);
    EXPECT_EQ(act(3, Move::Raise, 400), MoveRefusal::None);  // to 400: a raise of 300
    EXPECT_EQ(hand.minRaise(1), 350 + 300);                  // the small blind owes 350, then 300 more
    EXPECT_EQ(act(1, Move::Raise, 640), MoveRefusal::BadAmount);
    EXPECT_EQ(act(1, Move::Raise, 650), MoveRefusal::None);  // to 700
    EXPECT_EQ(hand.currentBet(), 700);
    EXPECT_EQ(hand.minRaise(2), 600 + 300);
}

TEST_F(Rules, AShortAllInRaiseDoesNotReopenTheBetting) {
    seat({5000, 5000, 5000, 450});
    start({{1, "AhKh"}, {2, "2c7d"}, {3, "9s9d"}, {4, "QcJc"}}, "2h3h4d8s9c", 4);
    EXPECT_EQ(act(3, Move::Raise, 300), MoveRefusal::None);  // to 300
    EXPECT_EQ(act(4, Move::AllIn), MoveRefusal::None);       // to 450: 150 more, short of a full 200
    EXPECT_EQ(hand.currentBet(), 450);
    EXPECT_GT(hand.minRaise(1), 0);  // not yet acted: may raise
    EXPECT_EQ(act(1, Move::Call), MoveRefusal::None);
    EXPECT_EQ(act(2, Move::Call), MoveRefusal::None);
    ASSERT_EQ(*hand.turnChair(), 3);
    EXPECT_EQ(hand.minRaise(3), 0);  // he raised before the short all-in: call or fold only
    EXPECT_EQ(act(3, Move::Raise, 1000), MoveRefusal::NotAllowed);
    EXPECT_EQ(act(3, Move::Call), MoveRefusal::None);
    EXPECT_EQ(hand.street(), Street::Flop);
}

TEST_F(Rules, AnAllInBelowTheCallIsACallForWhatIsLeft) {
    seat({5000, 60, 5000});
    start({{1, "AhKh"}, {2, "2c7d"}, {3, "9s9d"}}, "2h3h4d8s9c", 1);  // chair 2 posts the small blind
    EXPECT_EQ(act(1, Move::Raise, 300), MoveRefusal::None);
    EXPECT_EQ(hand.callAmount(2), 10);                      // capped at the stack
    EXPECT_EQ(act(2, Move::Raise, 10), MoveRefusal::None);  // the whole stack, sent as a raise
    EXPECT_TRUE(hand.seatAt(2)->allIn);
    EXPECT_EQ(hand.currentBet(), 300);
}

TEST_F(Rules, SidePotsGoToTheBestHandAmongThoseWhoReachedThem) {
    // Chair 1 is short and holds the best hand, chair 2 the second best, chair 3 the worst.
    seat({300, 800, 2000});
    start({{1, "AsAd"}, {2, "KsKd"}, {3, "7c2h"}}, "AcKh9d5s3c", 3);
    EXPECT_EQ(act(3, Move::AllIn), MoveRefusal::None);
    EXPECT_EQ(act(1, Move::AllIn), MoveRefusal::None);
    EXPECT_EQ(act(2, Move::AllIn), MoveRefusal::None);
    ASSERT_FALSE(hand.isRunning());
    EXPECT_EQ(stack(1), 900);   // the main pot: 300 from each
    EXPECT_EQ(stack(2), 1000);  // the side pot: 500 from chairs 2 and 3
    EXPECT_EQ(stack(3), 1200);  // his 1200 nobody matched comes back
    EXPECT_TRUE(hand.result()->showdown);
    EXPECT_EQ(hand.result()->bestHands.at(1).value.type, HandType::ThreeOfAKind);
}

TEST_F(Rules, ChipsThatNoPlayerStillInMatchedGoBackToTheFolderWhoPutThemIn) {
    struct Step {
        int chair;
        Move move;
        std::int64_t amount = 0;
        bool standUp = false;
    };
    struct Case {
        const char* what;
        Blinds blinds;
        std::vector<std::int64_t> stacks;  // chairs 1, 2, 3; chair 1 holds the button
        std::vector<Step> steps;
        std::vector<std::int64_t> after;  // on the chairs, or in the wallet for one who stood up
        std::map<int, std::int64_t> returned;
        int winner;  // the first payout's chair
    };
    const Case cases[] = {
        // The big blind (best hand) is all in for 1 and the button calls all in for 4: the small blind's fifth
        // chip is above every stake still in.
        {"a short call and a shorter big blind",
         {5, 10},
         {4, 1000, 1},
         {{1, Move::AllIn}, {2, Move::Fold}},
         {6, 996, 3},
         {{2, 1}},
         3},
        // The big blind is all in for 20 and everyone folds: he wins 20 of the small blind's 50.
        {"all fold to a short big blind",
         {50, 100},
         {1000, 1000, 20},
         {{1, Move::Fold}, {2, Move::Fold}},
         {1000, 980, 40},
         {{2, 30}},
         3},
        // The button raises to 1000 and stands up before the big blind answers: the big blind wins what he
        // matched, the button's wallet gets the rest.
        {"the raiser stands up",
         {50, 100},
         {5000, 5000, 5000},
         {{1, Move::Raise, 1000}, {2, Move::Fold}, {1, Move::Fold, 0, true}},
         {4000 + 900, 4950, 5150},
         {{1, 900}},
         3},
        // Both blinds stand up before the button acts: he put in nothing, so he wins nothing, yet he is the hand's
        // winner; the blinds go back to their wallets.
        {"both blinds stand up before the button acts",
         {50, 100},
         {1000, 1000, 1000},
         {{2, Move::Fold, 0, true}, {3, Move::Fold, 0, true}},
         {1000, 1000, 1000},
         {{2, 50}, {3, 100}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Seating table(Seating::chairsOfRoom(9), {1, 1'000'000});
        for (int chair = 1; chair <= 3; ++chair) table.sit(user(chair), chair, c.stacks[chair - 1]);
        HoldemHand rules(table, c.blinds);
        Deal deal;
        deal.hole = {{1, {card("7c"), card("2h")}}, {2, {card("Ks"), card("Kd")}}, {3, {card("As"), card("Ad")}}};
        std::ranges::copy(parseShortCards("AcKh9d5s3c").value(), deal.board.begin());
        ASSERT_TRUE(rules.start(deal, 1));
        std::map<int, std::int64_t> wallets;
        for (const Step& step : c.steps) {
            if (step.standUp) {
                wallets[step.chair] = rules.standUp(user(step.chair)).value_or(0);
            } else {
                ASSERT_EQ(rules.act(user(step.chair), step.move, step.amount), MoveRefusal::None) << step.chair;
            }
        }
        ASSERT_FALSE(rules.isRunning());
        std::map<int, std::int64_t> returned;
        for (const Payout& back : rules.result()->returned) {
            returned[back.chair] += back.amount;
            if (!back.stillSeated) wallets[back.chair] += back.amount;
        }
        EXPECT_EQ(returned, c.returned);
        for (int chair = 1; chair <= 3; ++chair) {
            const SeatedPlayer* seated = table.atChair(chair);
            EXPECT_EQ(seated ? seated->stack : wallets[chair], c.after[chair - 1]) << "chair " << chair;
        }
        for (const Payout& won : rules.result()->payouts) EXPECT_FALSE(rules.seatAt(won.chair)->folded) << won.chair;
        ASSERT_FALSE(rules.result()->payouts.empty());
        EXPECT_EQ(rules.result()->payouts.front().chair, c.winner);
    }
}

TEST_F(Rules, ASplitPotGivesTheOddChipToTheFirstWinnerLeftOfTheButton) {
    // The board plays for chairs 3 and 5; chair 1 folds its small blind, so the pot is odd.
    seating.sit(user(3), 3, 1000);
    seating.sit(user(5), 5, 1000);
    seating.sit(user(7), 7, 1000);
    HoldemHand odd(seating, {25, 50});
    Deal deal;
    deal.hole[3] = {card("2c"), card("3d")};
    deal.hole[5] = {card("2d"), card("3c")};
    deal.hole[7] = {card("4h"), card("7s")};
    const auto board = parseShortCards("AhKhQsJdTc").value();
    std::ranges::copy(board, deal.board.begin());
    ASSERT_TRUE(odd.start(deal, 3));  // chair 5 small blind, chair 7 big blind, chair 3 first
    EXPECT_EQ(odd.act(user(3), Move::Call), MoveRefusal::None);
    EXPECT_EQ(odd.act(user(5), Move::Fold), MoveRefusal::None);
    for (int street = 0; street < 4 && odd.isRunning(); ++street) {
        while (odd.isRunning() && odd.street() == static_cast<Street>(street)) {
            const int chair = *odd.turnChair();
            ASSERT_EQ(odd.act(user(chair), odd.canCheck(chair) ? Move::Check : Move::Call), MoveRefusal::None);
        }
    }
    ASSERT_FALSE(odd.isRunning());
    // 125 in the pot, shared by chairs 3 and 7 (both play the board's straight); chair 7 sits nearer the
    // button's left (3 -> 5 -> 7), so it takes the odd chip.
    EXPECT_EQ(seating.atChair(7)->stack, 1000 - 50 + 63);
    EXPECT_EQ(seating.atChair(3)->stack, 1000 - 50 + 62);
    EXPECT_EQ(seating.atChair(5)->stack, 1000 - 25);
}

TEST_F(Rules, ATimeOutChecksWhenFreeAndFoldsOtherwise) {
    seat({1000, 1000, 1000});
    start({{1, "AhKh"}, {2, "2c7d"}, {3, "9s9d"}}, "2h3h4d8s9c", 3);
    hand.timeOut();  // chair 3 faces the big blind
    EXPECT_TRUE(hand.seatAt(3)->folded);
    EXPECT_EQ(act(1, Move::Call), MoveRefusal::None);
    hand.timeOut();  // the big blind may check
    EXPECT_FALSE(hand.seatAt(2)->folded);
    EXPECT_EQ(hand.street(), Street::Flop);
}

TEST_F(Rules, StandingUpMidHandFoldsAndReturnsTheChipsBehind) {
    seat({1000, 1000, 1000});
    start({{1, "AhKh"}, {2, "2c7d"}, {3, "9s9d"}}, "2h3h4d8s9c", 3);
    EXPECT_EQ(hand.standUp(user(1)), 950);  // out of turn
    EXPECT_TRUE(hand.seatAt(1)->folded);
    EXPECT_EQ(act(3, Move::Fold), MoveRefusal::None);
    ASSERT_FALSE(hand.isRunning());
    EXPECT_EQ(stack(2), 1050);  // the blinds and nothing else
    EXPECT_EQ(seating.atChair(1), nullptr);
}

TEST_F(Rules, AnAllInPlayerWhoLeavesStillWinsHisPotForHisWallet) {
    seat({200, 1000, 1000});
    start({{1, "AsAd"}, {2, "Tc7d"}, {3, "9s8d"}}, "AcKh4d5s3c", 3);
    EXPECT_EQ(act(3, Move::Call), MoveRefusal::None);
    EXPECT_EQ(act(1, Move::AllIn), MoveRefusal::None);
    EXPECT_EQ(hand.standUp(user(1)), 0);
    EXPECT_EQ(act(2, Move::Call), MoveRefusal::None);
    EXPECT_EQ(act(3, Move::Call), MoveRefusal::None);
    while (hand.isRunning()) hand.timeOut();  // both check down
    const auto& payouts = hand.result()->payouts;
    ASSERT_FALSE(payouts.empty());
    EXPECT_EQ(payouts.front().user, user(1));
    EXPECT_EQ(payouts.front().amount, 600);
    EXPECT_FALSE(payouts.front().stillSeated);
}

TEST_F(Rules, RandomHandsNeverMakeOrLoseAChip) {
    seat({1000, 2500, 40, 7000, 333, 1200});
    std::mt19937 random(7);
    std::int64_t outside = 0;  // chips that left the table with players who stood up
    const std::int64_t total = seating.chipsOnChairs();
    for (int round = 0; round < 400; ++round) {
        for (const auto& player : seating.players()) {
            if (player.stack == 0) seating.addChips(player.user, 500), outside -= 500;
        }
        auto full = fullDeck();
        std::vector<Card> deck(full.begin(), full.end());
        std::ranges::shuffle(deck, random);
        ASSERT_TRUE(hand.start(dealFrom(deck, hand.nextDealOrder())));
        while (hand.isRunning()) {
            const int chair = *hand.turnChair();
            const UserId who = hand.seatAt(chair)->user;
            const auto choice = random() % 6;
            const bool mayRaise = hand.minRaise(chair) > 0;
            MoveRefusal refusal = MoveRefusal::None;
            if (choice == 0) refusal = hand.act(who, Move::Fold);
            if (choice == 1) refusal = hand.act(who, Move::AllIn);
            if (choice == 2 && mayRaise) {
                const auto span = hand.maxRaise(chair) - hand.minRaise(chair);
                refusal = hand.act(who, Move::Raise,
                                   hand.minRaise(chair) + (span > 0 ? static_cast<std::int64_t>(random() % span) : 0));
            }
            if (choice >= 3 || (choice == 2 && !mayRaise)) {
                refusal = hand.act(who, hand.canCheck(chair) ? Move::Check : Move::Call);
            }
            ASSERT_EQ(refusal, MoveRefusal::None) << "hand " << round << " chair " << chair << " choice " << choice
                                                  << " user " << who << " street " << static_cast<int>(hand.street());
            ASSERT_EQ(seating.chipsOnChairs() + hand.pot() + outside, total);
        }
        for (const auto& payout : hand.result()->payouts) EXPECT_GT(payout.amount, 0);
        ASSERT_EQ(seating.chipsOnChairs() + outside, total) << "hand " << round;
    }
}

TEST(Seating, FiveChairRoomsAndBuyInLimits) {
    EXPECT_EQ(Seating::chairsOfRoom(5), (std::vector<int>{1, 3, 5, 6, 8}));
    EXPECT_EQ(Seating::chairsOfRoom(9).size(), 9U);
    Seating seating(Seating::chairsOfRoom(5), {100, 1000});
    EXPECT_EQ(seating.sit(1, 2, 500), SeatRefusal::NoSuchChair);
    EXPECT_EQ(seating.sit(1, 3, 99), SeatRefusal::TooFewChips);
    EXPECT_EQ(seating.sit(1, 3, 1001), SeatRefusal::TooManyChips);
    EXPECT_EQ(seating.sit(1, 3, 500), SeatRefusal::None);
    EXPECT_EQ(seating.sit(2, 3, 500), SeatRefusal::ChairTaken);
    EXPECT_EQ(seating.sit(1, 5, 500), SeatRefusal::AlreadySeated);
    EXPECT_EQ(seating.addChips(1, 501), SeatRefusal::TooManyChips);
    EXPECT_EQ(seating.addChips(1, 500), SeatRefusal::None);
    EXPECT_EQ(seating.addChips(2, 500), SeatRefusal::NotSeated);
    EXPECT_EQ(seating.freeChairs(), (std::vector<int>{1, 5, 6, 8}));
    seating.sit(2, 8, 100);
    EXPECT_EQ(seating.nextChair(8, [](const SeatedPlayer&) { return true; }), 3);
    EXPECT_EQ(seating.stepsBetween(8, 3), 2);
    EXPECT_EQ(seating.standUp(1), 1000);
    EXPECT_EQ(seating.standUp(1), std::nullopt);
}

}  // namespace
}  // namespace srv::poker
