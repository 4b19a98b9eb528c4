#include <algorithm>

#include "server/teenpatti/Hand.h"

namespace srv::teenpatti {

std::size_t Hand::indexOf(ChairId chair) const {
    return static_cast<std::size_t>(std::ranges::find(players_, chair, &PlayerState::chair) - players_.begin());
}

std::size_t Hand::nextInHand(std::size_t from) const {
    std::size_t index = from;
    do index = (index + 1) % players_.size();
    while (!players_[index].inHand() && index != from);
    return index;
}

std::size_t Hand::previousInHand(std::size_t from) const {
    std::size_t index = from;
    do index = (index + players_.size() - 1) % players_.size();
    while (!players_[index].inHand() && index != from);
    return index;
}

Chips Hand::cost(const PlayerState& player) const {
    return player.seen ? 2 * stake_ : stake_;
}

bool Hand::sideShowAllowed(const PlayerState& player) const {
    if (!player.seen || playersInHand() <= 2) return false;
    return players_[previousInHand(indexOf(player.chair))].seen;
}

void Hand::record(PlayerState& player, Action action, Chips amount) {
    if (amount > 0) ++player.stakesMade;
    lastMove_ = LastMove{Move{player.chair, action, amount}, !player.seen};
}

void Hand::passTurn(std::size_t from) {
    if (playersInHand() == 1) return finishLastStanding();
    if (pot_ >= rules_.potLimit) return finishShowOfAll();
    turn_ = nextInHand(from);
}

void Hand::finishShow(const PlayerState& asker) {
    const std::size_t askerIndex = indexOf(asker.chair);
    const std::size_t otherIndex = nextInHand(askerIndex);
    const bool askerWon = askerWins(rankHand(asker.cards), rankHand(players_[otherIndex].cards));
    payOut(Ending::Show, {askerIndex, otherIndex}, {askerWon ? askerIndex : otherIndex});
}

void Hand::finishShowOfAll() {
    std::vector<std::size_t> inHand;
    std::vector<HandRank> ranks;
    for (std::size_t i = 0; i < players_.size(); ++i) {
        if (!players_[i].inHand()) continue;
        inHand.push_back(i);
        ranks.push_back(rankHand(players_[i].cards));
    }
    std::vector<std::size_t> winners;
    for (const std::size_t best : bestOf(ranks)) winners.push_back(inHand[best]);
    payOut(Ending::ShowOfAll, inHand, winners);
}

void Hand::finishLastStanding() {
    const auto last = std::ranges::find_if(players_, &PlayerState::inHand);
    payOut(Ending::LastStanding, {}, {static_cast<std::size_t>(last - players_.begin())});
}

void Hand::payOut(Ending ending, std::vector<std::size_t> shown, const std::vector<std::size_t>& winners) {
    Result result{ending, {}, {}};
    std::ranges::sort(shown);
    for (const std::size_t index : shown) result.shown.push_back(players_[index].chair);
    const Chips count = static_cast<Chips>(winners.size());
    Chips oddChips = pot_ % count;
    for (const std::size_t index : winners) {
        const Chips share = pot_ / count + (oddChips > 0 ? 1 : 0);
        if (oddChips > 0) --oddChips;
        players_[index].balance += share;
        result.winners.push_back(Payout{players_[index].chair, share});
    }
    pot_ = 0;
    sideShow_.reset();
    result_ = std::move(result);
}

}  // namespace srv::teenpatti
