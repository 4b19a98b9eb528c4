#include "server/poker/Cards.h"

#include <charconv>

namespace srv::poker {

namespace {

constexpr std::string_view kSuitLetters = "cdhs";
constexpr std::string_view kShortRanks = "23456789TJQKA";

}  // namespace

std::string cardCode(Card card) {
    return std::string(1, kSuitLetters[static_cast<std::size_t>(card.suit)]) + "_" + std::to_string(card.rank);
}

std::optional<Card> parseCardCode(std::string_view code) {
    if (code.size() < 3 || code[1] != '_') return std::nullopt;
    const auto suit = kSuitLetters.find(code[0]);
    if (suit == std::string_view::npos) return std::nullopt;
    int rank = 0;
    const auto digits = code.substr(2);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rank);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (rank < kLowestRank || rank > kAce || (digits.size() > 1 && digits[0] == '0')) return std::nullopt;
    return Card{rank, static_cast<int>(suit)};
}

std::string cardCodes(const std::vector<Card>& cards) {
    std::string text;
    for (const Card& card : cards) {
        if (!text.empty()) text += ',';
        text += cardCode(card);
    }
    return text;
}

std::optional<Card> parseShortCard(std::string_view text) {
    if (text.size() != 2) return std::nullopt;
    const auto rank = kShortRanks.find(text[0]);
    const auto suit = kSuitLetters.find(text[1]);
    if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
    return Card{static_cast<int>(rank) + kLowestRank, static_cast<int>(suit)};
}

std::optional<std::vector<Card>> parseShortCards(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::vector<Card> cards;
    for (std::size_t at = 0; at < text.size(); at += 2) {
        const auto card = parseShortCard(text.substr(at, 2));
        if (!card) return std::nullopt;
        cards.push_back(*card);
    }
    return cards;
}

std::vector<Card> fullDeck() {
    std::vector<Card> deck;
    deck.reserve(kDeckSize);
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = kLowestRank; rank <= kAce; ++rank) deck.push_back({rank, suit});
    }
    return deck;
}

}  // namespace srv::poker
