/*
 * Links the seats to a hand: entrantsAfter picks who is dealt in, and StackKeeper then carries
 * balance changes back to the chairs. The keeper must be built from the same entrants as the hand.
 */
#include "server/teenpatti/Seats.h"

namespace srv::teenpatti {

std::vector<Entrant> entrantsAfter(const Seating& seating, ChairId dealerChair, Chips boot) {
    const auto canPay = [boot](const SeatedPlayer& player) { return player.stack >= boot; };
    std::vector<Entrant> entrants;
    // Stops when no chair can pay or when the first one comes round again.
    for (std::optional<int> chair = seating.nextChair(dealerChair, canPay);
         chair && (entrants.empty() || *chair != entrants.front().chair); chair = seating.nextChair(*chair, canPay)) {
        const SeatedPlayer& player = *seating.atChair(*chair);
        entrants.push_back(Entrant{player.chair, player.stack, player.user});
    }
    return entrants;
}

StackKeeper::StackKeeper(const std::vector<Entrant>& entrants) {
    // These are balances before the boot, so the first update also takes the boot from the chairs.
    for (const Entrant& entrant : entrants) written[entrant.user] = entrant.balance;
}

void StackKeeper::update(const Hand& hand, Seating& seating) {
    for (const PlayerState& player : hand.players()) {
        const auto last = written.find(player.user);
        SeatedPlayer* seated = seating.find(player.user);
        if (last == written.end() || seated == nullptr || seated->chair != player.chair) continue;
        // Adds the change, not the balance: after a buy-in of 100, a balance that went from 500 to
        // 490 takes 10 and keeps the 100.
        seated->stack += player.balance - last->second;
        last->second = player.balance;
    }
}

}  // namespace srv::teenpatti
