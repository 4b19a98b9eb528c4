#pragma once
// Sample scenes of the lobby, for the screen catalogue.

namespace eng {
class Scene;
}

namespace drive {

/// The lobby of Hold'em at $1000: the stake slider and a carousel of tables, the first in detail.
eng::Scene* lobbySample();
/// The Teen Patti lobby at $1000, with its own logo.
eng::Scene* lobbyTeenPattiSample();
/// The lobby's Pro zone: the Pro art, the rake notice and the amount panels.
eng::Scene* lobbyProSample();
/// The filter popup below the filter button.
eng::Scene* lobbyFiltersSample();
/// The private-table dialog.
eng::Scene* lobbyPrivateTableSample();
/// The private-table dialog with its information popup open.
eng::Scene* lobbyPrivateInfoSample();
/// The lobby that a refused private table returns to, with its message.
eng::Scene* lobbyOccupiedSample();

}  // namespace drive
