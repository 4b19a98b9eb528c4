#pragma once
// Sample tables for the screen catalogue: the table scene as a watcher sees it, and a seated hand under way.

class GamePlay;
namespace eng {
class Scene;
}

namespace drive {

/// The theme pictures where the connecting scene's download leaves them, taken from the local server's art.
void stageThemeArt();
/// A table scene of that many chairs that does not join: it shows what a sample gives it and nothing else.
GamePlay* quietTable(int chairs);

/// A nine-chair table watched from outside: players in some chairs, sit-down buttons on the rest.
eng::Scene* watchedTableSample();
/// All nine chairs taken and dealt in, each seat with a bet of this round beside it.
eng::Scene* fullTableSample();
/// The own player in chair 3 of nine, at the bottom, with hole cards, a flop and a turn, a pot and a named hand.
eng::Scene* seatedTableSample();
/// That hand at its showdown: the river, the winner's three of a kind named on her seat and her pile landed,
/// the losers' cards laid open.
eng::Scene* showdownSample();
/// A five-chair table watched from outside: chairs at positions 1, 3, 5, 6 and 8 only.
eng::Scene* fiveChairTableSample();

}  // namespace drive
