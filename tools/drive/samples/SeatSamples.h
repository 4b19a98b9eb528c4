#pragma once
// Sample scenes of the seated player, for the screen catalogue.

namespace eng {
class Scene;
}

namespace drive {

/// A table with a seat in every state: own with cards and a bet, remote with a card, folded, sat out,
/// on its turn, with a chat bubble, a gift, a friend mark and a won amount.
eng::Scene* seatsSample();

}  // namespace drive
