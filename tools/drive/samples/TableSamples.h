#pragma once
// Sample scenes of the table's own pieces, for the screen catalogue.

namespace eng {
class Scene;
}

namespace drive {

/// Faces, backs, a bordered winner and dimmed cards on the felt.
eng::Scene* cardsSample();
/// Bet piles of left and right seats and a won amount.
eng::Scene* chipPilesSample();
/// Four seats whose turn rings stand at different shares of the turn.
eng::Scene* turnRingsSample();
/// The hand-rankings panel pointing out Two Pair.
eng::Scene* handRankingsSample();

}  // namespace drive
