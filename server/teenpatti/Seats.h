#pragma once

#include <map>
#include <vector>

#include "server/tables/Seating.h"
#include "server/teenpatti/Hand.h"

namespace srv::teenpatti {

/// Everyone seated who can pay the boot, clockwise from the chair after `dealerChair`, who acts first.
std::vector<Entrant> entrantsAfter(const Seating& seating, ChairId dealerChair, Chips boot);

/// Keeps the chairs in step with the hand under way, so that the chairs and the pot together always hold the same
/// chips: after each move, each dealt player's chair gains or loses what his balance in the hand did since the last
/// step. Chips bought in the meantime stay; a player who stood up, or whose chair another took, is left alone.
class StackKeeper {
public:
    explicit StackKeeper(const std::vector<Entrant>& entrants);
    void update(const Hand& hand, Seating& seating);

private:
    std::map<UserId, Chips> written;
};

}  // namespace srv::teenpatti
