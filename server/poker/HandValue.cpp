/*
 * Packs a hand's type and its tie-breaking ranks into one number, so that comparing two hands is
 * comparing two integers. evaluateFive counts and orders the ranks before packing them; bestOf
 * runs it on each choice of five cards and keeps the strongest. Suits matter for flushes alone and
 * never break a tie.
 */
#include "server/poker/HandValue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace srv::poker {

namespace {

constexpr int kHandSize = 5;
constexpr int kRankBits = 4;
constexpr int kWheelHigh = 5;  // A-2-3-4-5 counts as a five-high straight

/// Type in the top bits, then up to five ranks, most significant first.
std::uint32_t strengthOf(HandType type, std::span<const int> ranks) {
    // Four bits hold any rank up to the ace, 14. A pair of kings with ace, 9 and 4 packs as 2, 13,
    // 14, 9, 4, 0, which is hex 2DE940.
    std::uint32_t strength = static_cast<std::uint32_t>(type);
    for (int slot = 0; slot < kHandSize; ++slot) {
        // Empty slots are filled with 0, so the type lands in the same bits for every hand.
        const int rank = slot < static_cast<int>(ranks.size()) ? ranks[static_cast<std::size_t>(slot)] : 0;
        strength = (strength << kRankBits) | static_cast<std::uint32_t>(rank);
    }
    return strength;
}

/// The high card of a straight among five distinct ranks sorted high to low, or 0.
int straightHigh(const std::array<int, kHandSize>& distinct) {
    // Five distinct ranks that span four are consecutive: 9 - 5 = 4 for 9-8-7-6-5.
    if (distinct[0] - distinct[4] == 4) return distinct[0];
    if (distinct[0] == Card::ace && distinct[1] == kWheelHigh && distinct[4] == Card::lowestRank) return kWheelHigh;
    return 0;
}

}  // namespace

HandValue evaluateFive(std::span<const Card> cards) {
    if (cards.size() != kHandSize) throw std::invalid_argument("a hand has five cards");
    std::array<int, Card::ace + 1> counts{};
    bool flush = true;
    for (const Card& card : cards) {
        ++counts[static_cast<std::size_t>(card.rank)];
        flush = flush && card.suit == cards[0].suit;
    }
    // Ranks ordered by how often they occur, then by rank: the order in which they decide ties.
    std::array<int, kHandSize> order{};
    int distinct = 0;
    // K-K-7-7-A becomes K, 7, A: both pairs weigh more than the ace.
    for (int times = 4; times >= 1; --times) {
        for (int rank = Card::ace; rank >= Card::lowestRank; --rank) {
            if (counts[static_cast<std::size_t>(rank)] == times) order[static_cast<std::size_t>(distinct++)] = rank;
        }
    }
    const std::span<const int> ranks(order.data(), static_cast<std::size_t>(distinct));
    const int most = counts[static_cast<std::size_t>(order[0])];
    const int second = distinct > 1 ? counts[static_cast<std::size_t>(order[1])] : 0;
    HandType type = HandType::HighCard;
    if (distinct == kHandSize) {
        const int high = straightHigh(order);
        if (high != 0) {
            // Only the high card counts, so the ace in A-2-3-4-5 cannot lift it above a six-high
            // straight.
            const std::array<int, 1> top{high};
            type = flush ? HandType::StraightFlush : HandType::Straight;
            return {type, strengthOf(type, top)};
        }
        type = flush ? HandType::Flush : HandType::HighCard;
    } else if (most == 4) {
        type = HandType::FourOfAKind;
    } else if (most == 3) {
        type = second == 2 ? HandType::FullHouse : HandType::ThreeOfAKind;
    } else {
        type = second == 2 ? HandType::TwoPair : HandType::Pair;
    }
    if (flush && type < HandType::Flush) type = HandType::Flush;
    return {type, strengthOf(type, ranks)};
}

BestHand bestOf(std::span<const Card> cards) {
    const std::size_t count = cards.size();
    if (count < kHandSize || count > 7) throw std::invalid_argument("best of five to seven cards");
    BestHand best;
    std::array<Card, kHandSize> hand{};
    bool found = false;
    // Each bit of chosen stands for one card. Seven cards give 128 patterns, 21 of them with five
    // bits set.
    for (unsigned chosen = 0; chosen < (1U << count); ++chosen) {
        if (std::popcount(chosen) != kHandSize) continue;
        std::size_t at = 0;
        for (std::size_t index = 0; index < count; ++index) {
            if (chosen & (1U << index)) hand[at++] = cards[index];
        }
        const HandValue value = evaluateFive(hand);
        // On equal strength the first choice found stays.
        if (!found || value > best.value) {
            best.value = value;
            best.cards.assign(hand.begin(), hand.end());
            found = true;
        }
    }
    return best;
}

}  // namespace srv::poker
