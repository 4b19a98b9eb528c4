/*
 * Turns three cards into a HandRank that compares with plain operators, and picks the best among
 * several. rankHand sorts the ranks high first and tests the hand types in an order that matters;
 * bestCards builds on its result to choose the cards to highlight, and bestOf relies only on the
 * comparison. Suits decide the type but never break a tie.
 */
#include "server/teenpatti/HandRank.h"

#include <algorithm>

namespace srv::teenpatti {

namespace {

// Tie-break heights of the two sequences that hold an ace: above K-Q-J, whose height is its king.
constexpr int aceTwoThreeHeight = Card::ace;
// K-Q-J has the king's height, one below the ace, which leaves Card::ace free for A-2-3 and puts
// A-K-Q one above that.
constexpr int aceKingQueenHeight = Card::ace + 1;

std::array<int, 3> ranksHighFirst(const ThreeCards& cards) {
    std::array<int, 3> ranks{cards[0].rank, cards[1].rank, cards[2].rank};
    std::sort(ranks.begin(), ranks.end(), std::greater<>());
    return ranks;
}

/// The sequence's height, or 0 when the ranks (high first) do not run.
int sequenceHeight(const std::array<int, 3>& ranks) {
    // Tested first because an ace next to a 3 would fail the run test below.
    if (ranks == std::array{Card::ace, 3, 2}) return aceTwoThreeHeight;
    if (ranks[0] != ranks[1] + 1 || ranks[1] != ranks[2] + 1) return 0;
    return ranks[0] == Card::ace ? aceKingQueenHeight : ranks[0];
}

bool sameSuit(const ThreeCards& cards) {
    return cards[0].suit == cards[1].suit && cards[1].suit == cards[2].suit;
}

}  // namespace

std::string_view handTypeName(HandType type) {
    switch (type) {
        case HandType::HighCard:
            return "High Card";
        case HandType::Pair:
            return "Pair";
        case HandType::Color:
            return "Color";
        case HandType::Sequence:
            return "Sequence";
        case HandType::PureSequence:
            return "Pure Sequence";
        case HandType::Trail:
            return "Trail";
    }
    return "";
}

// Sorting puts equal ranks side by side, so first equal to last means a trail. Sequences come
// before colors, or a pure sequence would be ranked as a color.
HandRank rankHand(const ThreeCards& cards) {
    const auto ranks = ranksHighFirst(cards);
    if (ranks[0] == ranks[2]) return {HandType::Trail, {ranks[0], 0, 0}};
    // A height of 0 counts as false; the lowest real run, 4-3-2, has height 4.
    if (const int height = sequenceHeight(ranks))
        return {sameSuit(cards) ? HandType::PureSequence : HandType::Sequence, {height, 0, 0}};
    if (sameSuit(cards)) return {HandType::Color, ranks};
    // The pair's rank goes before the odd card: 9-9-4 gives {9, 4, 0} and 9-4-4 gives {4, 9, 0}.
    if (ranks[0] == ranks[1]) return {HandType::Pair, {ranks[0], ranks[2], 0}};
    if (ranks[1] == ranks[2]) return {HandType::Pair, {ranks[1], ranks[0], 0}};
    return {HandType::HighCard, ranks};
}

std::vector<Card> bestCards(const ThreeCards& cards) {
    const HandRank rank = rankHand(cards);
    std::vector<Card> best;
    for (const Card& card : cards) {
        const bool counts = rank.type == HandType::Pair       ? card.rank == rank.tiebreak[0]
                            : rank.type == HandType::HighCard ? card.rank == rank.tiebreak[0] && best.empty()
                                                              : true;
        if (counts) best.push_back(card);
    }
    return best;
}

// The hands kept so far are all equal, so comparing with the first is enough. Ranks of strength 5,
// 7, 7 give positions 1 and 2: the 7 clears the 5, and the second 7 joins it. No ranks give an
// empty list.
std::vector<std::size_t> bestOf(std::span<const HandRank> ranks) {
    std::vector<std::size_t> best;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        if (!best.empty() && ranks[i] < ranks[best.front()]) continue;
        if (!best.empty() && ranks[i] > ranks[best.front()]) best.clear();
        best.push_back(i);
    }
    return best;
}

}  // namespace srv::teenpatti
