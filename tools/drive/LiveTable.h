#pragma once
// Playing at a live Hold'em table through the driver, as a player would: for the long proofs and the benchmark.

#include <random>
#include <utility>

#include "server/store/Ledger.h"

namespace srv {
class Backend;
struct SeatedPlayer;
namespace poker {
class HoldemTable;
}
}  // namespace srv

namespace drive {

class Driver;

/// From the home screen: Play Now, the lobby's Play when it shows, then the buy-in's PLAY. False when no buy-in
/// came within the time.
bool sitAtLiveHoldemTable(Driver& app, double seconds = 30);

/// Answers the own turn when one is open and not yet answered: mostly calls and checks, sometimes a raise on the
/// panel or a fold. Returns whether it tapped.
bool answerOwnTurn(Driver& app, std::mt19937& roll);

/// The server's Hold'em table where the player of this device sits, and his seat there; nulls when he sits nowhere.
std::pair<srv::poker::HoldemTable*, const srv::SeatedPlayer*> ownServerSeat(srv::Backend& server);
[[nodiscard]] bool isHousePlayer(srv::Backend& server, srv::UserId user);

}  // namespace drive
