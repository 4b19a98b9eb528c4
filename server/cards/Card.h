#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace srv {

class Random;

enum class Suit : std::uint8_t { Clubs, Diamonds, Hearts, Spades };

/// One playing card. Ranks run from 2 to 14; the ace is 14.
struct Card {
    static constexpr int lowestRank = 2;
    static constexpr int ace = 14;

    int rank = lowestRank;
    Suit suit = Suit::Clubs;

    std::strong_ordering operator<=>(const Card&) const = default;  // NOLINT(modernize-use-nullptr)
};

inline constexpr std::size_t deckSize = 52;

/// The card code of the wire: the suit letter "c", "d", "h" or "s", an underscore and the rank, as in "s_14".
std::string cardCode(Card card);
/// Nothing unless the text is exactly a card code.
std::optional<Card> parseCardCode(std::string_view code);
/// The codes joined by commas, as in "c_11,c_13".
std::string cardCodes(const std::vector<Card>& cards);

/// The 52 cards in a fixed order.
std::array<Card, deckSize> fullDeck();
/// Every order equally likely.
std::vector<Card> shuffledDeck(Random& random);

}  // namespace srv
