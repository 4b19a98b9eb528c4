/*
 * Writes and reads the wire text of cards and builds decks, ordered or shuffled. Writer and parser
 * share one string of suit letters, so a code written here reads back as the same card.
 */
#include "server/cards/Card.h"

#include <charconv>

#include "server/Random.h"

namespace srv {

namespace {
// The letters must stand in the order of the Suit values, which serve as indexes: Hearts is 2 and
// gives 'h'.
constexpr std::string_view suitLetters = "cdhs";
constexpr int suitCount = 4;
}  // namespace

std::string cardCode(Card card) {
    return std::string(1, suitLetters[static_cast<std::size_t>(card.suit)]) + "_" + std::to_string(card.rank);
}

std::optional<Card> parseCardCode(std::string_view code) {
    if (code.size() < 3 || code[1] != '_') return std::nullopt;
    const std::size_t suit = suitLetters.find(code[0]);
    if (suit == std::string_view::npos) return std::nullopt;
    const std::string_view digits = code.substr(2);
    // Without this "s_02" would also read as the two of spades, and one card would have two
    // spellings.
    if (digits.front() == '0') return std::nullopt;
    int rank = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rank);
    // Parsing must use up all the digits, so "s_1x" fails here.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (rank < Card::lowestRank || rank > Card::ace) return std::nullopt;
    return Card{rank, static_cast<Suit>(suit)};
}

std::string cardCodes(const std::vector<Card>& cards) {
    std::string text;
    for (const Card& card : cards) {
        if (!text.empty()) text += ',';
        text += cardCode(card);
    }
    return text;
}

std::array<Card, deckSize> fullDeck() {
    std::array<Card, deckSize> deck{};
    std::size_t next = 0;
    for (int suit = 0; suit < suitCount; ++suit)
        for (int rank = Card::lowestRank; rank <= Card::ace; ++rank) deck[next++] = Card{rank, static_cast<Suit>(suit)};
    return deck;
}

std::vector<Card> shuffledDeck(Random& random) {
    const auto ordered = fullDeck();
    std::vector<Card> deck(ordered.begin(), ordered.end());
    // A Fisher-Yates shuffle from the end. The range includes i itself, so a card may stay where
    // it is; leaving it out would make some orders impossible.
    for (std::size_t i = deck.size() - 1; i > 0; --i)
        std::swap(deck[i], deck[random.below(static_cast<std::uint32_t>(i + 1))]);
    return deck;
}

}  // namespace srv
