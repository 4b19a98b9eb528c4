#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace srv::poker {

/// One playing card: rank 2..14 (14 is the ace), suit 0..3 for clubs, diamonds, hearts, spades.
struct Card {
    int rank = 0;
    int suit = 0;
    bool operator==(const Card&) const = default;
};

inline constexpr int kDeckSize = 52;
inline constexpr int kLowestRank = 2;
inline constexpr int kAce = 14;

/// The card's code on the link: suit letter, "_", rank ("s_14" is the ace of spades).
std::string cardCode(Card card);
/// Nothing unless the text is a well-formed card code.
std::optional<Card> parseCardCode(std::string_view code);
/// Codes joined by ",".
std::string cardCodes(const std::vector<Card>& cards);

/// The short form "Ah", "Td", "2c" (rank then suit), as hand records write them.
std::optional<Card> parseShortCard(std::string_view text);
/// A run of short forms without separators ("AhKd7c").
std::optional<std::vector<Card>> parseShortCards(std::string_view text);

/// All 52 cards in a fixed order.
std::vector<Card> fullDeck();

}  // namespace srv::poker
