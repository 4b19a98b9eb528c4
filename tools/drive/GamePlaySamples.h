#pragma once
// Sample tables for the screen catalogue: the table scene as a watcher sees it, and a seated hand under way.

namespace eng {
class Scene;
}

namespace drive {

/// A nine-chair table watched from outside: players in some chairs, sit-down buttons on the rest.
eng::Scene* watchedTableSample();
/// The own player in chair 3 of nine, at the bottom, with hole cards, a flop and a turn, a pot and a named hand.
eng::Scene* seatedTableSample();
/// A five-chair table watched from outside: chairs at positions 1, 3, 5, 6 and 8 only.
eng::Scene* fiveChairTableSample();

}  // namespace drive
