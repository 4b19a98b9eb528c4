/*
 * Picks a house player's move from what his own seat may know. seatView copies that knowledge out
 * of the hand, handStrength turns his cards into a share of hands beaten, and botMove sends the
 * decision to one of three styles: blind, last two, or among many. The options in the view limit
 * what is chosen, and the roll varies play between equal situations. Nothing is remembered between
 * calls, so the same view and roll give the same move.
 */
#include "server/teenpatti/Bot.h"

#include <algorithm>
#include <vector>

namespace srv::teenpatti {

namespace {

// Strength thresholds, as shares of all hands beaten (a pair beats about 74 %).
constexpr double acceptSideShowFrom = 0.72;
// The bounds must stay in ascending order: playAmongMany tests packBelow, middlingBelow and
// raiseFrom in turn, and each test assumes the earlier ones failed.
constexpr double packBelow = 0.30;
constexpr double middlingBelow = 0.65;
constexpr double raiseFrom = 0.88;
// Used only by playLastTwo: from here a hand is worth a show, and from playOnFrom worth staking a
// little longer first.
constexpr double showFrom = 0.35;
constexpr double playOnFrom = 0.60;

// A blind stake this large a part of the balance makes a house player look.
constexpr Chips lookWhenStakeIsOneIn = 8;
// A middling hand still stakes while the stake is at most this part of the balance.
constexpr Chips stakeMiddlingWhileOneIn = 10;

// Builds all 22,100 three-card hands of a 52-card deck; i < j < k makes each set of cards appear
// once. They are sorted for the binary search in handStrength.
std::vector<HandRank> allRanksSorted() {
    const auto deck = fullDeck();
    std::vector<HandRank> ranks;
    for (std::size_t i = 0; i < deck.size(); ++i)
        for (std::size_t j = i + 1; j < deck.size(); ++j)
            for (std::size_t k = j + 1; k < deck.size(); ++k) ranks.push_back(rankHand({deck[i], deck[j], deck[k]}));
    std::ranges::sort(ranks);
    return ranks;
}

Move act(const SeatView& view, Action action) {
    const Chips single = view.options.callAmount;
    switch (action) {
        case Action::Chaal:
        case Action::SideShow:
        case Action::Show:
            return {view.chair, action, single};
        case Action::Raise:
            // A raise stakes twice the call amount: 40 when the call is 20. Moves that stake
            // nothing carry 0.
            return {view.chair, action, 2 * single};
        default:
            return {view.chair, action, 0};
    }
}

Move playBlind(const SeatView& view, int dice) {
    const Options& can = view.options;
    // The roll sets a limit of 1 to 4 blind stakes. A stake that is dear for the balance ends
    // blind play sooner: a call of 20 with 150 left gives 160 > 150, so he looks.
    const bool enoughBlind = view.stakesMade >= 1 + dice % 4 || can.callAmount * lookWhenStakeIsOneIn > view.balance;
    if (enoughBlind || !can.chaal) return act(view, Action::SeeCards);
    // Rare: getting here with 3 stakes made needs a limit of 4, so dice % 4 must be 3, which
    // leaves 7 of the 30 values below 30.
    if (can.show && view.stakesMade >= 3 && dice < 30) return act(view, Action::Show);
    if (can.raise && dice < 15) return act(view, Action::Raise);
    return act(view, Action::Chaal);
}

Move playLastTwo(const SeatView& view, double strength, int dice) {
    const Options& can = view.options;
    if (strength >= raiseFrom && can.raise && dice < 60) return act(view, Action::Raise);
    // Good hands stake on until 2 to 4 stakes are made, then fall through to the show below, so
    // two house players can't stake against each other endlessly on these hands.
    if (strength >= playOnFrom && can.chaal && view.stakesMade < 2 + dice % 3) return act(view, Action::Chaal);
    // A hand below showFrom still asks for a show on 10 of 100 rolls, and packs otherwise.
    if (strength >= showFrom || dice < 10) return act(view, Action::Show);
    return act(view, Action::Pack);
}

Move playAmongMany(const SeatView& view, double strength, int dice) {
    const Options& can = view.options;
    // Weak hands pack, except for a bluff on 10 of 100 rolls when staking is possible.
    if (strength < packBelow) return act(view, can.chaal && dice < 10 ? Action::Chaal : Action::Pack);
    if (strength < middlingBelow) {
        // Comes before the side show and the stake, so a middling hand gives up after 2 to 4
        // stakes whatever else it could do.
        if (view.stakesMade >= 2 + dice % 3) return act(view, Action::Pack);
        if (can.sideShow && dice < 70) return act(view, Action::SideShow);
        // With a call of 20 the balance must be at least 200.
        const bool cheap = can.callAmount * stakeMiddlingWhileOneIn <= view.balance;
        return act(view, can.chaal && cheap ? Action::Chaal : Action::Pack);
    }
    if (strength < raiseFrom) {
        if (can.raise && dice < 15) return act(view, Action::Raise);
        // Good hands wait for 5 to 9 stakes before asking for a side show, and until then keep
        // staking.
        if (can.sideShow && view.stakesMade >= 5 + dice % 5) return act(view, Action::SideShow);
        return act(view, can.chaal ? Action::Chaal : Action::Pack);
    }
    if (can.raise && dice < 70) return act(view, Action::Raise);
    return act(view, can.chaal ? Action::Chaal : Action::Pack);
}

}  // namespace

SeatView seatView(const Hand& hand, ChairId chair) {
    SeatView view;
    view.chair = chair;
    view.options = hand.options(chair);
    // Passing the chair as both viewer and owner keeps other players' cards out of the view.
    view.cards = hand.cardsSeenBy(chair, chair);
    view.stake = hand.stake();
    view.pot = hand.pot();
    view.rules = hand.rules();
    view.playersInHand = hand.playersInHand();
    // Without a player on the chair, the defaults stay: unseen, with no balance and no stakes.
    if (const PlayerState* player = hand.player(chair)) {
        view.seen = player->seen;
        view.balance = player->balance;
        view.stakesMade = player->stakesMade;
    }
    return view;
}

double handStrength(const HandRank& rank) {
    static const std::vector<HandRank> ranks = allRanksSorted();
    // lower_bound stops at the first equal hand, so ties don't count as beaten. The weakest hand
    // gets 0 and even the best stays below 1.
    const auto weaker = std::ranges::lower_bound(ranks, rank) - ranks.begin();
    return static_cast<double>(weaker) / static_cast<double>(ranks.size());
}

std::optional<Move> botMove(const SeatView& view, std::uint32_t roll) {
    const int dice = static_cast<int>(roll % 100);
    const Options& can = view.options;
    // An answer to a side show is handled before the turn check, so it doesn't depend on can.turn.
    // Without visible cards he declines.
    if (can.answer) {
        const bool strong = view.cards && handStrength(rankHand(*view.cards)) >= acceptSideShowFrom;
        return act(view, strong ? Action::Accept : Action::Decline);
    }
    if (!can.turn) return std::nullopt;
    // Looking at the cards is a move of its own, so a stake based on their strength comes from a
    // later call with a new view.
    if (!view.seen || !view.cards) return playBlind(view, dice);
    const double strength = handStrength(rankHand(*view.cards));
    if (!can.chaal && !can.show) return act(view, Action::Pack);
    // An available show is taken as the sign that two players are left; playLastTwo relies on this
    // and returns Show without checking it again.
    return can.show ? playLastTwo(view, strength, dice) : playAmongMany(view, strength, dice);
}

}  // namespace srv::teenpatti
