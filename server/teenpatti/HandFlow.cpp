/*
 * Moves the turn round the table and ends the hand. A finished turn goes through passTurn, which
 * either picks the next player still in or calls one of the finish functions; each of these
 * chooses winners and hands them to payOut, the one place that empties the pot and sets the
 * result. Positions here are indexes into dealtIn, and packed players keep their place there, so
 * the neighbour searches have to skip them.
 */
#include <algorithm>

#include "server/teenpatti/Hand.h"

namespace srv::teenpatti {

// The chair must belong to the hand; an unknown one yields dealtIn.size(), which is no valid
// index.
std::size_t Hand::indexOf(ChairId chair) const {
    return static_cast<std::size_t>(std::ranges::find(dealtIn, chair, &PlayerState::chair) - dealtIn.begin());
}

// The starting player may have packed already, as he has when a pack passes the turn. With four
// players, starting from 3 while 0 has packed, the search goes 3, 0, 1 and returns 1. If nobody
// else is in, it returns the start.
std::size_t Hand::nextInHand(std::size_t from) const {
    std::size_t index = from;
    do index = (index + 1) % dealtIn.size();
    while (!dealtIn[index].inHand() && index != from);
    return index;
}

std::size_t Hand::previousInHand(std::size_t from) const {
    std::size_t index = from;
    // Adding the size first keeps the unsigned index from wrapping below 0: with 3 players,
    // position 0 gives (0 + 3 - 1) % 3 = 2.
    do index = (index + dealtIn.size() - 1) % dealtIn.size();
    while (!dealtIn[index].inHand() && index != from);
    return index;
}

// currentStake is kept as the blind player's price, so at stake 10 a blind player pays 10 and a
// seen one 20.
Chips Hand::cost(const PlayerState& player) const {
    return player.seen ? 2 * currentStake : currentStake;
}

bool Hand::sideShowAllowed(const PlayerState& player) const {
    if (!player.seen || playersInHand() <= 2) return false;
    return dealtIn[previousInHand(indexOf(player.chair))].seen;
}

// Reads seen as it is now, so a player who has just looked is recorded as not blind.
void Hand::record(PlayerState& player, Action action, Chips amount) {
    if (amount > 0) ++player.stakesMade;
    latestMove = LastMove{Move{player.chair, action, amount}, !player.seen};
}

void Hand::passTurn(std::size_t from) {
    // Tested before the pot limit, so a sole survivor wins without showing his cards even when the
    // pot is full.
    if (playersInHand() == 1) return finishLastStanding();
    if (chipsInPot >= tableRules.potLimit) return finishShowOfAll();
    turnIndex = nextInHand(from);
}

void Hand::finishShow(const PlayerState& asker) {
    const std::size_t askerIndex = indexOf(asker.chair);
    // Only two players are in at a show, so the next one in is the opponent.
    const std::size_t otherIndex = nextInHand(askerIndex);
    const bool askerWon = askerWins(rankHand(asker.cards), rankHand(dealtIn[otherIndex].cards));
    payOut(Ending::Show, {askerIndex, otherIndex}, {askerWon ? askerIndex : otherIndex});
}

void Hand::finishShowOfAll() {
    std::vector<std::size_t> inHand;
    std::vector<HandRank> ranks;
    for (std::size_t i = 0; i < dealtIn.size(); ++i) {
        if (!dealtIn[i].inHand()) continue;
        inHand.push_back(i);
        ranks.push_back(rankHand(dealtIn[i].cards));
    }
    std::vector<std::size_t> winners;
    // bestOf returns positions in ranks, not in dealtIn. If players 0, 2 and 3 are in and it
    // returns 1, the winner is player 2.
    for (const std::size_t best : bestOf(ranks)) winners.push_back(inHand[best]);
    payOut(Ending::ShowOfAll, inHand, winners);
}

void Hand::finishLastStanding() {
    const auto last = std::ranges::find_if(dealtIn, &PlayerState::inHand);
    payOut(Ending::LastStanding, {}, {static_cast<std::size_t>(last - dealtIn.begin())});
}

// winners must not be empty, since the pot is divided by its size. A pot of 100 among three
// winners pays 34, 33 and 33, the odd chip going to the first in the list.
void Hand::payOut(Ending ending, std::vector<std::size_t> shown, const std::vector<std::size_t>& winners) {
    Result result{ending, {}, {}};
    // A show passes the asker first, whatever his seat, so the order is restored here.
    std::ranges::sort(shown);
    for (const std::size_t index : shown) result.shown.push_back(dealtIn[index].chair);
    const Chips count = static_cast<Chips>(winners.size());
    Chips oddChips = chipsInPot % count;
    for (const std::size_t index : winners) {
        const Chips share = chipsInPot / count + (oddChips > 0 ? 1 : 0);
        if (oddChips > 0) --oddChips;
        dealtIn[index].balance += share;
        result.winners.push_back(Payout{dealtIn[index].chair, share});
    }
    // The chips are in the balances now; leaving them in the pot would count them twice. Setting
    // finalResult below is what makes over() true.
    chipsInPot = 0;
    pendingSideShow.reset();
    finalResult = std::move(result);
}

}  // namespace srv::teenpatti
