#pragma once

#include <string>
#include <vector>

#include "server/store/Database.h"
#include "server/store/Ledger.h"

namespace srv {

/// One player's part in a finished hand, for his statistics.
struct HandEntry {
    UserId user = 0;
    std::int64_t won = 0;
    int strength = 0;  ///< the hand type shown, 0 when no hand was shown
    std::string handText;
    std::string cards;
};

/// Adds a finished hand to the players' statistics of the game ("poker", "teenpatti") and notes who met whom.
void logHand(Database& db, const std::string& game, const std::vector<HandEntry>& entries, std::int64_t at);

}  // namespace srv
