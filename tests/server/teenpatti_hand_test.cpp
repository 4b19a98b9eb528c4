/*
 * Exercises the rules of a single hand from the deal to the payout. Moves go in through apply,
 * departures through leave, and both answer with a verdict, while options, legalMoves and
 * timeOutMove tell what may come next. The named tests use stacked decks, so the winner and every
 * amount can be worked out by hand. Two checks recur throughout: a refused move leaves the hand
 * equal to a copy taken before it, and the pot plus the balances stays constant. The final test
 * applies both to random hands.
 */
#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>
#include <tuple>

#include <gtest/gtest.h>

#include "server/Random.h"
#include "server/teenpatti/Hand.h"
#include "tests/server/TeenPattiCards.h"

namespace srv::teenpatti {
namespace {

// The stake can double three times, 10 to 20 to 40 to 80. The pot limit is above the 3,000 or
// 4,000 chips that the larger tables bring, so it does not end their hands.
constexpr Rules rules{.boot = 10, .chaalLimit = 80, .potLimit = 100'000};

// Ranks equal to pair from the shared cards; the tie and split cases depend on that, so the two
// must be changed together.
const ThreeCards samePair = cards("c_5", "s_5", "h_13");
const ThreeCards highCard = cards("h_2", "d_6", "s_10");

// Chairs 1, 3 and 5, each with 1,000 chips, acting in that order.
Hand threeAtTable(const std::vector<ThreeCards>& hands, Rules stakes = rules) {
    // Hands are dealt in the order of the entrants: the first goes to chair 1, the second to chair
    // 3, the third to chair 5.
    return Hand::deal(stakes, {{1, 1'000}, {3, 1'000}, {5, 1'000}}, stackedDeck(hands));
}

// The staked amounts are left out because those chips are already in the pot, or paid out from it;
// adding them would count them twice.
Chips chipsInPlay(const Hand& hand) {
    Chips sum = hand.pot();
    for (const PlayerState& player : hand.players()) sum += player.balance;
    return sum;
}

// Compares the whole hand with a copy, so a move that is refused after changing something is
// caught as well as a wrong verdict.
void expectRefused(Hand& hand, const Move& move, Verdict expected) {
    const Hand before = hand;
    EXPECT_EQ(hand.apply(move), expected) << actionText(move.action) << " by " << move.chair;
    EXPECT_TRUE(hand == before) << actionText(move.action) << " by " << move.chair << " changed the hand";
}

TEST(TeenPattiDeal, TheBootGoesInAndThreeCardsGoRound) {
    const Hand hand = threeAtTable({trail, colour, pair});
    EXPECT_EQ(hand.pot(), 30);
    EXPECT_EQ(hand.stake(), 10);
    EXPECT_EQ(hand.turn(), 1);
    EXPECT_EQ(hand.player(3)->cards, colour);
    for (const PlayerState& player : hand.players()) {
        EXPECT_EQ(player.balance, 990);
        EXPECT_EQ(player.staked, 10);
        EXPECT_FALSE(player.seen);
    }
    const Options first = hand.options(1);
    // Chair 1 is offered everything a blind player can do on his turn. Show is off with three
    // players in, and side show is off because he is blind.
    EXPECT_TRUE(first.turn && first.pack && first.seeCards && first.chaal && first.raise);
    EXPECT_FALSE(first.show || first.sideShow || first.answer || first.chaalLimitReached);
    EXPECT_EQ(first.callAmount, 10);
    const Options other = hand.options(3);
    // Seeing his cards is the one thing open to a player who waits for his turn.
    EXPECT_TRUE(other.seeCards);
    EXPECT_FALSE(other.turn || other.pack || other.chaal);
}

TEST(TeenPattiDeal, ImpossibleDealsAreRefused) {
    // Nine cards are enough for the deals below, so each throws for its own reason: a lone player,
    // a chair taken twice, 9 chips against a boot of 10, five cards where six are needed, the same
    // cards twice, no boot, and a chaal limit under the boot.
    const auto deck = stackedDeck({trail, colour, pair});
    EXPECT_THROW(Hand::deal(rules, {{1, 1'000}}, deck), std::invalid_argument);
    EXPECT_THROW(Hand::deal(rules, {{1, 1'000}, {1, 1'000}}, deck), std::invalid_argument);
    EXPECT_THROW(Hand::deal(rules, {{1, 1'000}, {2, 9}}, deck), std::invalid_argument);
    EXPECT_THROW(Hand::deal(rules, {{1, 1'000}, {2, 1'000}}, std::span(deck).first(5)), std::invalid_argument);
    EXPECT_THROW(Hand::deal(rules, {{1, 1'000}, {2, 1'000}}, stackedDeck({trail, trail})), std::invalid_argument);
    EXPECT_THROW(Hand::deal(Rules{0, 80, 1'000}, {{1, 1'000}, {2, 1'000}}, deck), std::invalid_argument);
    EXPECT_THROW(Hand::deal(Rules{10, 5, 1'000}, {{1, 1'000}, {2, 1'000}}, deck), std::invalid_argument);
}

TEST(TeenPattiStakes, BlindStakesTheStakeSeenTwiceItAndARaiseDoublesIt) {
    Hand hand = threeAtTable({trail, colour, pair});
    EXPECT_EQ(hand.apply({1, Action::Chaal, 10}), Verdict::Done);
    // The flag beside the move records whether it was made blind.
    EXPECT_EQ(hand.lastMove(), (LastMove{{1, Action::Chaal, 10}, true}));
    EXPECT_EQ(hand.apply({3, Action::SeeCards}), Verdict::Done);
    EXPECT_EQ(hand.turn(), 3);  // seeing the cards does not end the turn
    // A seen player pays twice the stake, so looking at his cards raises his call from 10 to 20 at
    // once.
    EXPECT_EQ(hand.options(3).callAmount, 20);
    expectRefused(hand, {3, Action::Chaal, 10}, Verdict::WrongAmount);
    EXPECT_EQ(hand.apply({3, Action::Raise, 40}), Verdict::Done);
    // The stake is kept in blind terms. The seen raise of 40 is twice the seen call of 20, and
    // half of it, 20, is what the next blind player owes.
    EXPECT_EQ(hand.stake(), 20);
    EXPECT_EQ(hand.lastMove(), (LastMove{{3, Action::Raise, 40}, false}));
    expectRefused(hand, {5, Action::Chaal, 10}, Verdict::WrongAmount);
    EXPECT_EQ(hand.apply({5, Action::Chaal, 20}), Verdict::Done);
    EXPECT_EQ(hand.pot(), 30 + 10 + 40 + 20);
    EXPECT_EQ(hand.player(3)->balance, 950);
    // The amount staked includes the boot: 10 + 40.
    EXPECT_EQ(hand.player(3)->staked, 50);
    EXPECT_EQ(hand.turn(), 1);
}

TEST(TeenPattiStakes, TheChaalLimitStopsRaisesButNotStakes) {
    Hand hand = threeAtTable({trail, colour, pair});
    // All three stay blind, so each raise equals the new stake and the third lands exactly on the
    // limit of 80.
    for (const Move& raise : {Move{1, Action::Raise, 20}, Move{3, Action::Raise, 40}, Move{5, Action::Raise, 80}})
        ASSERT_EQ(hand.apply(raise), Verdict::Done);
    EXPECT_EQ(hand.stake(), 80);
    const Options limited = hand.options(1);
    EXPECT_TRUE(limited.chaalLimitReached);
    EXPECT_FALSE(limited.raise);
    EXPECT_TRUE(limited.chaal);
    // 160 would be the right amount for a raise, so the limit and not the amount must be the
    // reason given.
    expectRefused(hand, {1, Action::Raise, 160}, Verdict::ChaalLimitReached);
    EXPECT_EQ(hand.apply({1, Action::Chaal, 80}), Verdict::Done);
}

TEST(TeenPattiStakes, APlayerWhoCannotPayTheStakeMayOnlyPack) {
    // Chair 3 has 25 chips left after the boot. That covers the blind call of 20, but once he
    // looks the call is 40 and he can no longer pay.
    Hand hand = Hand::deal(rules, {{1, 1'000}, {3, 35}}, stackedDeck({trail, colour}));
    ASSERT_EQ(hand.apply({1, Action::Raise, 20}), Verdict::Done);
    const Options poor = hand.options(3);
    EXPECT_EQ(poor.callAmount, 20);
    EXPECT_TRUE(poor.pack && poor.seeCards);
    EXPECT_TRUE(poor.chaal && poor.show);
    ASSERT_EQ(hand.apply({3, Action::SeeCards}), Verdict::Done);
    const Options seen = hand.options(3);
    EXPECT_FALSE(seen.chaal || seen.raise || seen.show);
    expectRefused(hand, {3, Action::Chaal, 40}, Verdict::CannotAfford);
    expectRefused(hand, {3, Action::Show, 40}, Verdict::CannotAfford);
    EXPECT_EQ(hand.apply({3, Action::Pack}), Verdict::Done);
    ASSERT_TRUE(hand.over());
    // The pot is two boots of 10 and the raise of 20.
    EXPECT_EQ(hand.result()->winners, (std::vector<Payout>{{1, 40}}));
}

TEST(TeenPattiMoves, EveryMoveOutOfPlaceChangesNothing) {
    Hand hand = threeAtTable({trail, colour, pair});
    // Refusals change nothing, so all rows can run against one hand. They also fix which reason
    // comes first: a watcher hears NotInHand rather than NotYourTurn, and an answer nobody asked
    // for is NothingToAnswer even out of turn.
    const std::vector<std::pair<Move, Verdict>> refusals = {
        {{3, Action::Chaal, 10}, Verdict::NotYourTurn},    {{3, Action::Pack}, Verdict::NotYourTurn},
        {{7, Action::SeeCards}, Verdict::NotInHand},  // a watcher
        {{7, Action::Chaal, 10}, Verdict::NotInHand},      {{1, Action::Chaal, 0}, Verdict::WrongAmount},
        {{1, Action::Chaal, -10}, Verdict::WrongAmount},   {{1, Action::Chaal, 20}, Verdict::WrongAmount},
        {{1, Action::Raise, 10}, Verdict::WrongAmount},    {{1, Action::Pack, 10}, Verdict::WrongAmount},
        {{1, Action::SeeCards, 10}, Verdict::WrongAmount}, {{1, Action::Show, 10}, Verdict::NoShow},
        {{1, Action::SideShow, 10}, Verdict::NoSideShow},  {{1, Action::Accept}, Verdict::NothingToAnswer},
        {{3, Action::Decline}, Verdict::NothingToAnswer},
    };
    for (const auto& [move, verdict] : refusals) expectRefused(hand, move, verdict);
    ASSERT_EQ(hand.apply({1, Action::SeeCards}), Verdict::Done);
    expectRefused(hand, {1, Action::SeeCards}, Verdict::AlreadySeen);
    ASSERT_EQ(hand.apply({1, Action::Pack}), Verdict::Done);
    expectRefused(hand, {1, Action::Chaal, 20}, Verdict::NotInHand);
    // His cards were seen, yet packing takes precedence: the verdict is NotInHand, not
    // AlreadySeen.
    expectRefused(hand, {1, Action::SeeCards}, Verdict::NotInHand);
}

TEST(TeenPattiMoves, CardsCanBeSeenOutOfTurn) {
    Hand hand = threeAtTable({trail, colour, pair});
    // The viewer comes first, the owner of the cards second. Even the owner gets nothing until he
    // has asked to see them.
    EXPECT_FALSE(hand.cardsSeenBy(5, 5).has_value());
    ASSERT_EQ(hand.apply({5, Action::SeeCards}), Verdict::Done);
    EXPECT_EQ(hand.turn(), 1);
    EXPECT_EQ(hand.cardsSeenBy(5, 5), pair);
    EXPECT_FALSE(hand.cardsSeenBy(1, 5).has_value());
    EXPECT_FALSE(hand.cardsSeenBy(7, 5).has_value());
    // The doubled price holds at once, although his turn is still to come.
    EXPECT_EQ(hand.options(5).callAmount, 20);
}

// Chair 1 chaals, 3 and 5 see; 5 asks 3, the previous player, for a side show.
Hand sideShowAsked(const std::vector<ThreeCards>& hands) {
    Hand hand = threeAtTable(hands);
    for (const Move& move :
         {Move{1, Action::Chaal, 10}, Move{3, Action::SeeCards}, Move{3, Action::Chaal, 20}, Move{5, Action::SeeCards}})
        EXPECT_EQ(hand.apply(move), Verdict::Done);
    EXPECT_TRUE(hand.options(5).sideShow);
    // The side show is paid for when it is asked, at the seen call of 20, which brings the pot to
    // 80. The turn stays with chair 5 until the answer.
    EXPECT_EQ(hand.apply({5, Action::SideShow, 20}), Verdict::Done);
    return hand;
}

TEST(TeenPattiSideShow, OnlyBetweenTwoSeenPlayersWithMoreThanTwoLeft) {
    Hand hand = threeAtTable({trail, colour, pair});
    ASSERT_EQ(hand.apply({1, Action::SeeCards}), Verdict::Done);
    expectRefused(hand, {1, Action::SideShow, 20}, Verdict::NoSideShow);  // chair 5 before him is blind
    ASSERT_EQ(hand.apply({5, Action::SeeCards}), Verdict::Done);
    // The order wraps round, so chair 5 comes before chair 1. His looking out of turn is enough to
    // open the side show to chair 1.
    EXPECT_TRUE(hand.options(1).sideShow);
    ASSERT_EQ(hand.apply({1, Action::Chaal, 20}), Verdict::Done);
    expectRefused(hand, {3, Action::SideShow, 10}, Verdict::NoSideShow);  // himself blind
    ASSERT_EQ(hand.apply({3, Action::Pack}), Verdict::Done);
    EXPECT_FALSE(hand.options(5).sideShow);  // two left: that is a show
    expectRefused(hand, {5, Action::SideShow, 20}, Verdict::NoSideShow);
    EXPECT_TRUE(hand.options(5).show);
}

TEST(TeenPattiSideShow, ThePreviousPlayerIsTheNearestStillIn) {
    Hand hand = Hand::deal(rules, {{1, 1'000}, {3, 1'000}, {5, 1'000}, {7, 1'000}},
                           stackedDeck({trail, colour, pair, highCard}));
    for (const Move& move : {Move{1, Action::SeeCards}, Move{1, Action::Chaal, 20}, Move{3, Action::Pack},
                             Move{5, Action::SeeCards}, Move{5, Action::SideShow, 20}})
        ASSERT_EQ(hand.apply(move), Verdict::Done);
    // Chair 3 has packed and is passed over, so the request of chair 5 goes to chair 1, who can be
    // asked because he has seen his cards. The requester is named first.
    EXPECT_EQ(hand.sideShowAsked(), (SideShowAsked{5, 1}));
}

TEST(TeenPattiSideShow, AcceptedTheLoserPacksAndAnEqualHandLosesForTheAsker) {
    struct Case {
        ThreeCards asked, requester;
        ChairId loser;
    };
    // Each case gives the asked player's hand, the requester's hand and the chair that must pack.
    // In the third the hands are equal, and the requester, chair 5, loses.
    for (const Case& c : {Case{pair, colour, 3}, Case{colour, pair, 5}, Case{pair, samePair, 5}}) {
        Hand hand = sideShowAsked({trail, c.asked, c.requester});
        const Chips before = chipsInPlay(hand);
        EXPECT_EQ(hand.turn(), 5);
        EXPECT_TRUE(hand.options(3).answer);
        EXPECT_EQ(hand.apply({3, Action::Accept, 0, 5}), Verdict::Done);
        EXPECT_EQ(hand.lastSideShow(), (SideShowOutcome{5, 3, true, c.loser}));
        EXPECT_TRUE(hand.player(c.loser)->packed);
        EXPECT_EQ(hand.playersInHand(), 2);
        // The turn moves on from the asker, whoever packed: after chair 5 comes chair 1.
        EXPECT_EQ(hand.turn(), 1);
        EXPECT_FALSE(hand.sideShowAsked().has_value());
        // The answer itself moves no chips; the price went into the pot before this count was
        // taken.
        EXPECT_EQ(chipsInPlay(hand), before);
    }
}

TEST(TeenPattiSideShow, DeclinedPlayGoesOn) {
    Hand hand = sideShowAsked({trail, colour, pair});
    // Three boots, the blind chaal of 10, the seen chaal of 20 and the side show's 20. A refusal
    // does not give that last 20 back.
    EXPECT_EQ(hand.pot(), 30 + 10 + 20 + 20);
    EXPECT_EQ(hand.apply({3, Action::Decline}), Verdict::Done);
    EXPECT_EQ(hand.lastSideShow(), (SideShowOutcome{5, 3, false, std::nullopt}));
    EXPECT_EQ(hand.playersInHand(), 3);
    // Asking has used up the turn, so chair 5 does not get to act again first.
    EXPECT_EQ(hand.turn(), 1);
}

TEST(TeenPattiSideShow, WhileItWaitsOnlyTheAnswerAndSeeCardsGo) {
    Hand hand = sideShowAsked({trail, colour, pair});
    // A time-out counts against the asked player, who holds the decision, and not against chair 5,
    // who holds the turn. It declines and does not pack him.
    EXPECT_EQ(hand.timeOutMove(), (Move{3, Action::Decline, 0, 5}));
    expectRefused(hand, {5, Action::Chaal, 20}, Verdict::AnswerAwaited);
    expectRefused(hand, {5, Action::Pack}, Verdict::AnswerAwaited);
    // Chair 1 is out of turn as well, but the pending answer is the reason he gets.
    expectRefused(hand, {1, Action::Chaal, 10}, Verdict::AnswerAwaited);
    expectRefused(hand, {1, Action::Accept}, Verdict::NothingToAnswer);
    expectRefused(hand, {5, Action::Accept}, Verdict::NothingToAnswer);
    // The requester must match if one is named, so an answer to a different request cannot settle
    // this one.
    expectRefused(hand, {3, Action::Accept, 0, 1}, Verdict::NothingToAnswer);  // names another requester
    // Answers are free; any amount on them is refused.
    expectRefused(hand, {3, Action::Accept, 20, 5}, Verdict::WrongAmount);
    EXPECT_EQ(hand.apply({1, Action::SeeCards}), Verdict::Done);
    EXPECT_EQ(hand.apply(*hand.timeOutMove()), Verdict::Done);
    EXPECT_FALSE(hand.lastSideShow()->accepted);
}

TEST(TeenPattiShow, TheLastTwoShowAndTheAskerLosesAnEqualHand) {
    struct Case {
        ThreeCards asker, other;
        ChairId winner;
    };
    for (const Case& c : {Case{colour, pair, 1}, Case{pair, colour, 5}, Case{pair, samePair, 5}}) {
        // The strongest hand goes to chair 3, who packs: a packed hand must not win, however good
        // it is.
        Hand hand = threeAtTable({c.asker, trail, c.other});
        for (const Move& move : {Move{1, Action::Chaal, 10}, Move{3, Action::Pack}, Move{5, Action::Chaal, 10}})
            ASSERT_EQ(hand.apply(move), Verdict::Done);
        EXPECT_EQ(hand.apply({1, Action::Show, 10}), Verdict::Done);
        ASSERT_TRUE(hand.over());
        EXPECT_EQ(hand.result()->ending, Ending::Show);
        EXPECT_EQ(hand.result()->shown, (std::vector<ChairId>{1, 5}));
        // The pot is 30 in boots, two chaals of 10 and the show's 10, so 60.
        EXPECT_EQ(hand.result()->winners, (std::vector<Payout>{{c.winner, 60}}));
        EXPECT_EQ(hand.pot(), 0);
        // Chair 1 has staked 30 and ends with 1,030 if he wins, while chair 5 has staked 20 and
        // ends with 1,040.
        EXPECT_EQ(hand.player(c.winner)->balance, 1'000 - hand.player(c.winner)->staked + 60);
        EXPECT_EQ(hand.cardsSeenBy(7, 5), c.other);
        // A show opens only the hands compared in it; the cards of a packed player stay hidden
        // even from the table's watchers.
        EXPECT_FALSE(hand.cardsSeenBy(7, 3).has_value());
        expectRefused(hand, {5, Action::Chaal, 10}, Verdict::HandOver);
    }
}

TEST(TeenPattiShow, ThePotLimitEndsTheHandInAShowOfAllThatSplitsEqualHands) {
    // The pot runs 30, 40, 50. Another chaal of 10 would make 60, one short of the limit, so it is
    // the raise of 20 that ends the hand.
    const Rules tight{.boot = 10, .chaalLimit = 80, .potLimit = 61};
    Hand hand = threeAtTable({pair, highCard, samePair}, tight);
    ASSERT_EQ(hand.apply({1, Action::Chaal, 10}), Verdict::Done);
    ASSERT_EQ(hand.apply({3, Action::Chaal, 10}), Verdict::Done);
    EXPECT_FALSE(hand.over());
    ASSERT_EQ(hand.apply({5, Action::Raise, 20}), Verdict::Done);  // the pot reaches 70
    ASSERT_TRUE(hand.over());
    EXPECT_EQ(hand.result()->ending, Ending::ShowOfAll);
    EXPECT_EQ(hand.result()->shown, (std::vector<ChairId>{1, 3, 5}));
    // 70 in two equal shares.
    EXPECT_EQ(hand.result()->winners, (std::vector<Payout>{{1, 35}, {5, 35}}));
    EXPECT_EQ(hand.player(1)->balance + hand.player(3)->balance + hand.player(5)->balance, 3'000);
}

TEST(TeenPattiShow, OddChipsOfASplitGoToTheFirstWinners) {
    // Three boots of 11 make 33, which meets the limit exactly, so the hand is over at the deal
    // without a move.
    const Rules tight{.boot = 11, .chaalLimit = 88, .potLimit = 33};
    const Hand hand = Hand::deal(tight, {{2, 100}, {4, 100}, {6, 100}}, stackedDeck({pair, samePair, highCard}));
    ASSERT_TRUE(hand.over());
    // 33 between two is 16 each with 1 over; the odd chip goes to chair 2, the first winner in
    // order.
    EXPECT_EQ(hand.result()->winners, (std::vector<Payout>{{2, 17}, {4, 16}}));
}

TEST(TeenPattiTimeOut, TheTurnsHolderPacks) {
    Hand hand = threeAtTable({trail, colour, pair});
    EXPECT_EQ(hand.timeOutMove(), (Move{1, Action::Pack, 0}));
    ASSERT_EQ(hand.apply(*hand.timeOutMove()), Verdict::Done);
    EXPECT_EQ(hand.timeOutMove(), (Move{3, Action::Pack, 0}));
    ASSERT_EQ(hand.apply(*hand.timeOutMove()), Verdict::Done);
    ASSERT_TRUE(hand.over());
    EXPECT_EQ(hand.result()->ending, Ending::LastStanding);
    // Nobody has to show when all the others have packed, so the winner's cards are not given
    // away.
    EXPECT_TRUE(hand.result()->shown.empty());
    EXPECT_EQ(hand.result()->winners, (std::vector<Payout>{{5, 30}}));
    // A finished hand has nobody to wait for, so callers must check the result before they
    // dereference it.
    EXPECT_FALSE(hand.timeOutMove().has_value());
}

TEST(TeenPattiLeaving, TheLeaverPacksAndHisStakeStays) {
    Hand hand = threeAtTable({trail, colour, pair});
    ASSERT_EQ(hand.apply({1, Action::Chaal, 10}), Verdict::Done);
    EXPECT_EQ(hand.leave(5), Verdict::Done);  // out of turn
    // A departure out of turn leaves the turn where it was.
    EXPECT_EQ(hand.turn(), 3);
    EXPECT_TRUE(hand.player(5)->left && hand.player(5)->packed);
    EXPECT_EQ(hand.pot(), 40);
    EXPECT_EQ(hand.leave(5), Verdict::NotInHand);
    EXPECT_EQ(hand.leave(3), Verdict::Done);  // holding the turn
    ASSERT_TRUE(hand.over());
    // Chair 1 takes three boots and his own 10 back.
    EXPECT_EQ(hand.result()->winners, (std::vector<Payout>{{1, 40}}));
    EXPECT_EQ(hand.leave(1), Verdict::HandOver);
}

TEST(TeenPattiLeaving, ASideShowLosingAPlayerIsCalledOff) {
    // Either party may go, the asked player or the asker, and the outcome is the same: no request
    // pending and the turn at chair 7. When chair 3 goes, chair 5 stays in but does not get his
    // turn back.
    for (const ChairId leaver : {3, 5}) {
        Hand hand = Hand::deal(rules, {{1, 1'000}, {3, 1'000}, {5, 1'000}, {7, 1'000}},
                               stackedDeck({trail, colour, pair, highCard}));
        for (const Move& move : {Move{1, Action::Chaal, 10}, Move{3, Action::SeeCards}, Move{3, Action::Chaal, 20},
                                 Move{5, Action::SeeCards}, Move{5, Action::SideShow, 20}})
            ASSERT_EQ(hand.apply(move), Verdict::Done);
        EXPECT_EQ(hand.leave(leaver), Verdict::Done);
        EXPECT_FALSE(hand.sideShowAsked().has_value());
        EXPECT_EQ(hand.turn(), 7);
        EXPECT_EQ(hand.playersInHand(), 3);
    }
}

TEST(TeenPattiActions, TextsAreTheTablesOwn) {
    for (const auto& [text, action] : std::map<std::string, Action>{{"FOLD", Action::Pack},
                                                                    {"CALL", Action::Chaal},
                                                                    {"SEECARDS", Action::SeeCards},
                                                                    {"RAISE", Action::Raise},
                                                                    {"SIDESHOW", Action::SideShow},
                                                                    {"SHOW", Action::Show},
                                                                    {"ACCEPT", Action::Accept},
                                                                    {"DECLINE", Action::Decline}}) {
        // Checked in both directions, so a text and its action must stay a matching pair.
        EXPECT_EQ(actionFromText(text), action);
        EXPECT_EQ(actionText(action), text);
    }
    // The match is exact: lower case, a trailing space and the empty text all fail.
    for (const char* text : {"", "fold", "CHECK", "NOT_FOUND", "CALL "}) EXPECT_FALSE(actionFromText(text)) << text;
    // The label depends on the action and on whether the player was blind. A raise has no label of
    // its own: it reads Blind or Chaal, just as a call does.
    const std::vector<std::tuple<Action, bool, std::string_view>> labels = {
        {Action::Chaal, true, "Blind"},         {Action::Raise, true, "Blind"}, {Action::Chaal, false, "Chaal"},
        {Action::Raise, false, "Chaal"},        {Action::Pack, true, "Pack"},   {Action::SeeCards, true, "See Cards"},
        {Action::SideShow, false, "Side Show"}, {Action::Show, true, "Show"},   {Action::Accept, false, "Accept"},
        {Action::Decline, false, "Decline"}};
    for (const auto& [action, blind, label] : labels) EXPECT_EQ(seatLabel(action, blind), label) << label;
}

// An answer that names no requester stands for the one that names the right one.
bool offered(const std::vector<Move>& legal, const Move& move) {
    // With {3, Accept, 0, 5} on offer, {3, Accept, 0} counts as offered and {3, Accept, 0, 1} does
    // not.
    return std::ranges::any_of(legal, [&](const Move& each) {
        return each == move ||
               (move.requester == 0 && each == Move{move.chair, move.action, move.amount, each.requester});
    });
}

// Random hands driven by random moves, legal or not: every move the hand offers is taken, every other is refused
// without a change, and the chips on the table and in the pot always add up to what was brought.
TEST(TeenPattiRandomHands, NoChipIsMadeOrLostAndOnlyOfferedMovesAreTaken) {
    // The fixed seed repeats the same hands on each run. The closing counts depend on the sequence
    // drawn, so another seed or a changed number of picks can alter them.
    SeededRandom random(2026);
    const auto pick = [&](std::uint32_t bound) { return random.below(bound); };
    std::map<Action, int> taken;
    std::map<Ending, int> endings;
    for (int round = 0; round < 400; ++round) {
        const std::size_t seats = 2 + pick(5);
        std::vector<Entrant> entrants;
        // Two to six players on odd chairs, with 10 to 3,009 chips each. All can pay the boot, but
        // some have nothing left after it.
        for (std::size_t i = 0; i < seats; ++i)
            entrants.push_back({static_cast<ChairId>(1 + 2 * i), 10 + static_cast<Chips>(pick(3'000))});
        // The chaal limit runs from 10, where no raise is possible, to 320. The pot limit starts
        // at 200, above the 60 that six boots make, so no hand ends at the deal.
        const Rules stakes{.boot = 10, .chaalLimit = 10 << pick(6), .potLimit = 200 + static_cast<Chips>(pick(4'000))};
        Hand hand = Hand::deal(stakes, entrants, shuffledDeck(random));
        const Chips brought = std::accumulate(entrants.begin(), entrants.end(), Chips{0},
                                              [](Chips sum, const Entrant& e) { return sum + e.balance; });
        for (int step = 0; step < 500 && !hand.over(); ++step) {
            const std::vector<Move> legal = hand.legalMoves();
            // A running hand must offer something, and the pick below needs at least one move to
            // choose from.
            ASSERT_FALSE(legal.empty());
            Move move = legal[pick(static_cast<std::uint32_t>(legal.size()))];
            if (pick(3) == 0) {  // a made-up move instead
                // Runs past the taken chairs and over the even ones: with two players it gives 0
                // to 5, while only 1 and 3 are seated.
                move.chair = static_cast<ChairId>(pick(static_cast<std::uint32_t>(2 * seats + 2)));
                move.action = static_cast<Action>(pick(8));
                // Nothing, the blind call, the blind raise or seen call, and the seen raise, so a
                // made-up move is often nearly right and sometimes legal.
                move.amount = std::array<Chips, 4>{0, hand.stake(), 2 * hand.stake(), 4 * hand.stake()}[pick(4)];
                const bool answer = move.action == Action::Accept || move.action == Action::Decline;
                move.requester = answer ? static_cast<ChairId>(pick(static_cast<std::uint32_t>(2 * seats))) : 0;
            }
            if (pick(40) == 0) {
                const ChairId leaver = hand.players()[pick(static_cast<std::uint32_t>(seats))].chair;
                // Read before leave changes it. A player who has packed but is still there can
                // leave; only a second departure is refused.
                const bool hadLeft = hand.player(leaver)->left;
                ASSERT_EQ(hand.leave(leaver), hadLeft ? Verdict::NotInHand : Verdict::Done);
            } else if (offered(legal, move)) {
                ASSERT_EQ(hand.apply(move), Verdict::Done) << actionText(move.action) << " " << move.amount;
                ++taken[move.action];
            } else {
                // The copy is taken before the attempt so that a partial change shows up.
                const Hand before = hand;
                ASSERT_NE(hand.apply(move), Verdict::Done) << actionText(move.action) << " " << move.amount;
                ASSERT_TRUE(hand == before);
            }
            // Checked after each step, the last included, when the pot has been paid into the
            // balances.
            ASSERT_EQ(chipsInPlay(hand), brought);
            for (const PlayerState& player : hand.players()) ASSERT_GE(player.balance, 0);
        }
        ASSERT_TRUE(hand.over());
        EXPECT_EQ(hand.pot(), 0);
        ++endings[hand.result()->ending];
    }
    // Guards the test itself: if some action were not taken at all, the loop above would prove
    // nothing about it.
    for (int action = 0; action < 8; ++action) EXPECT_GT(taken[static_cast<Action>(action)], 0) << action;
    EXPECT_GT(endings[Ending::LastStanding], 0);
    EXPECT_GT(endings[Ending::Show], 0);
    EXPECT_GT(endings[Ending::ShowOfAll], 0);
}

}  // namespace
}  // namespace srv::teenpatti
