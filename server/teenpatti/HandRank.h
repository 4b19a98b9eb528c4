#pragma once

#include <array>
#include <compare>
#include <span>
#include <string_view>
#include <vector>

#include "server/cards/Card.h"

namespace srv::teenpatti {

/// The ranks of a three-card hand, weakest first, by the numbers the table shows.
enum class HandType : int { HighCard = 1, Pair = 2, Color = 3, Sequence = 4, PureSequence = 5, Trail = 6 };

/// "High Card", "Pair", "Color", "Sequence", "Pure Sequence", "Trail".
std::string_view handTypeName(HandType type);

using ThreeCards = std::array<Card, 3>;

/// A hand's strength. Compares by type, then by `tiebreak`, most significant first; suits never count.
/// Sequences rank A-K-Q highest, then A-2-3, then K-Q-J down to 4-3-2; K-A-2 is no sequence.
struct HandRank {
    HandType type = HandType::HighCard;
    std::array<int, 3> tiebreak{};

    std::strong_ordering operator<=>(const HandRank&) const = default;  // NOLINT(modernize-use-nullptr)
};

HandRank rankHand(const ThreeCards& cards);

/// The cards that make the hand, as the table highlights them: a pair's two cards, a high card's top card,
/// all three otherwise.
std::vector<Card> bestCards(const ThreeCards& cards);

/// Whoever asks for a show or a side show wins only with the better hand: an equal hand loses.
inline bool askerWins(const HandRank& asker, const HandRank& other) {
    return asker > other;
}

/// The positions of the best hands among `ranks` (more than one when they are equal).
std::vector<std::size_t> bestOf(std::span<const HandRank> ranks);

}  // namespace srv::teenpatti
