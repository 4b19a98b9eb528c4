#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "server/poker/Cards.h"

namespace srv::poker {

/// Hand types as the client names them (1 "High Card" ... 9, the straight flush).
enum class HandType {
    HighCard = 1,
    Pair,
    TwoPair,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
};

/// The worth of a five-card hand: a greater strength beats a smaller one, equal strengths split.
struct HandValue {
    HandType type = HandType::HighCard;
    std::uint32_t strength = 0;
    auto operator<=>(const HandValue& other) const { return strength <=> other.strength; }
    bool operator==(const HandValue& other) const { return strength == other.strength; }
};

/// Exactly five cards.
HandValue evaluateFive(std::span<const Card> cards);

/// The best five of five to seven cards, and those five.
struct BestHand {
    HandValue value;
    std::vector<Card> cards;
};
BestHand bestOf(std::span<const Card> cards);

}  // namespace srv::poker
