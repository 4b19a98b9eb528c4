/*
 * Reads cards in short notation, taking each letter's place in a lookup string as its value; one
 * bad card spoils the whole run.
 */
#include "server/poker/Cards.h"

namespace srv::poker {

namespace {

// The order must match the values of Suit, since the index is cast to it.
constexpr std::string_view kSuitLetters = "cdhs";
constexpr std::string_view kShortRanks = "23456789TJQKA";

}  // namespace

std::optional<Card> parseShortCard(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    const auto rank = kShortRanks.find(text[0]);
    const auto suit = kSuitLetters.find(text[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
    // "Td": T stands at index 8, and 8 + 2 gives rank 10.
    return Card{static_cast<int>(rank) + Card::lowestRank, static_cast<Suit>(suit)};
}

std::optional<std::vector<Card>> parseShortCards(std::string_view text) {
    // An empty text passes and gives an empty list.
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<Card> cards;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        const auto card = parseShortCard(text.substr(at, 2));
        if (!card) return std::nullopt;
        cards.push_back(*card);
    }
    return cards;
}

}  // namespace srv::poker
