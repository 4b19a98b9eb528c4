/*
 * Checks hand evaluation from three sides: how often each hand type occurs over the whole deck,
 * how chosen pairs of hands compare, and which five cards are picked out of seven. The last two
 * write hands as short text, which a helper parses into cards before the evaluator sees them. The
 * tests share no state, so they can run in any order.
 */
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "server/poker/HandValue.h"

namespace srv::poker {
namespace {

std::vector<Card> cards(std::string_view text) {
    // This check does not stop the test: text that fails to parse is reported, and the caller goes
    // on with an empty vector.
    auto parsed = parseShortCards(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(std::vector<Card>{});
}

HandValue five(std::string_view text) {
    return evaluateFive(cards(text));
}

TEST(HandValue, EveryFiveCardHandIsCountedOnce) {
    const auto deck = fullDeck();
    std::map<HandType, int> counts;
    std::array<Card, 5> hand{};
    const int cardCount = static_cast<int>(deckSize);
    for (int a = 0; a < cardCount; ++a) {
        hand[0] = deck[static_cast<std::size_t>(a)];
        // Each index starts one above the enclosing one, so a set of five cards comes up in a
        // single order. That gives 2,598,960 hands, the sum of the counts expected below.
        for (int b = a + 1; b < cardCount; ++b) {
            hand[1] = deck[static_cast<std::size_t>(b)];
            for (int c = b + 1; c < cardCount; ++c) {
                hand[2] = deck[static_cast<std::size_t>(c)];
                for (int d = c + 1; d < cardCount; ++d) {
                    hand[3] = deck[static_cast<std::size_t>(d)];
                    for (int e = d + 1; e < cardCount; ++e) {
                        hand[4] = deck[static_cast<std::size_t>(e)];
                        ++counts[evaluateFive(hand).type];
                    }
                }
            }
        }
    }
    // Ten top ranks, five to ace, in four suits; the royal flush is counted here.
    EXPECT_EQ(counts[HandType::StraightFlush], 40);
    EXPECT_EQ(counts[HandType::FourOfAKind], 624);
    EXPECT_EQ(counts[HandType::FullHouse], 3744);
    // 4 suits times 1287 choices of five ranks, less the 40 straight flushes.
    EXPECT_EQ(counts[HandType::Flush], 5108);
    // 10 top ranks times 4^5 suits, less the same 40.
    EXPECT_EQ(counts[HandType::Straight], 10200);
    EXPECT_EQ(counts[HandType::ThreeOfAKind], 54912);
    EXPECT_EQ(counts[HandType::TwoPair], 123552);
    EXPECT_EQ(counts[HandType::Pair], 1098240);
    EXPECT_EQ(counts[HandType::HighCard], 1302540);
}

TEST(HandValue, HandsOfTheSameTypeAreOrderedByTheirDecidingRanks) {
    struct Case {
        const char* better;
        const char* worse;
    };
    const Case cases[] = {
        {"2c3d4h5s6c", "Ac2d3h4s5c"},                                // the wheel is the lowest straight
        {"Ac2d3h4s5c", "AcKdQhJs9c"},                                // any straight beats ace high
        {"TsJsQsKsAs", "9s8s7s6s5s"}, {"AhAdKcKs2c", "AhAdQcQsKc"},  // two pair: the second pair before the kicker
        {"9h9d9c2s2c", "8h8d8cAsAc"},                                // full house: the trips decide
        {"AhKh9h4h2h", "AdKdQc9c4c"}, {"QhQdAc3s2c", "QsQcKd8h7d"},
    };
    for (const auto& [better, worse] : cases) {
        EXPECT_GT(five(better), five(worse)) << better << " over " << worse;
    }
    EXPECT_EQ(five("7h7d4c3s2c"), five("7s7c4d3h2d"));  // suits never break a tie
}

TEST(HandValue, TheBestFiveOfSevenAreFoundAndNamed) {
    struct Case {
        const char* seven;
        HandType type;
        const char* best;
    };
    // Three kings offer equally good pairs for the full house, so expecting KsKd also pins which
    // two are kept.
    const Case cases[] = {
        {"5h4h3h2hAh9c9d", HandType::StraightFlush, "5h4h3h2hAh"},
        {"KhQhJh9h2h3hTd", HandType::Flush, "KhQhJh9h3h"},  // the flush beats the straight on the board
        {"AsAdAhKsKdKh2c", HandType::FullHouse, "AsAdAhKsKd"},
        {"7c7d7h7s2c3dAh", HandType::FourOfAKind, "7c7d7h7sAh"},
        {"2c3d9h9sTcJdQh", HandType::Pair, "9h9sTcJdQh"},
        {"2c5d6h7s9cJdKh", HandType::HighCard, "6h7s9cJdKh"},
    };
    for (const auto& [seven, type, bestCards] : cases) {
        const BestHand best = bestOf(cards(seven));
        EXPECT_EQ(best.value.type, type) << seven;
        auto expected = cards(bestCards);
        auto got = best.cards;
        // Sorting both sides leaves the order of the chosen cards open, while their ranks and
        // suits must still match exactly.
        std::ranges::sort(expected);
        std::ranges::sort(got);
        EXPECT_EQ(got, expected) << seven;
    }
}

}  // namespace
}  // namespace srv::poker
