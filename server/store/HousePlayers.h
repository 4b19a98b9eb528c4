#pragma once

#include "server/Random.h"
#include "server/store/Ledger.h"
#include "server/store/Users.h"

namespace srv {

/// The house players: bots with names, portraits, places and statistics, so that no list starts empty.
/// Added once, at the first start; returns how many were added.
int seedHousePlayers(Database& db, Users& users, Ledger& ledger, Random& random);

/// A newcomer meets some house players: friends, bookmarks, players met at tables and a few friend requests, so
/// that the home strips and badges have something to show.
void introduceHousePlayers(Database& db, Random& random, const Clock& clock, UserId newcomer);

}  // namespace srv
