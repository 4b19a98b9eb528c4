/*
 * Checks that cards and their codes map one to one in both directions, and that a shuffle permutes
 * the full deck identically for equal seeds.
 */
#include <set>

#include <gtest/gtest.h>

#include "server/Random.h"
#include "server/cards/Card.h"

namespace srv {
namespace {

TEST(CardCodes, EveryCardRoundTripsThroughItsCode) {
    std::set<std::string> codes;
    for (const Card card : fullDeck()) {
        const std::string code = cardCode(card);
        // Two cards sharing a code would leave the set with fewer than deckSize entries.
        codes.insert(code);
        EXPECT_EQ(parseCardCode(code), card) << code;
    }
    EXPECT_EQ(codes.size(), deckSize);
    EXPECT_EQ(cardCode(Card{Card::ace, Suit::Spades}), "s_14");
    EXPECT_EQ(cardCodes({Card{11, Suit::Clubs}, Card{13, Suit::Clubs}}), "c_11,c_13");
}

TEST(CardCodes, AnythingButAnExactCodeIsRefused) {
    for (const char* text :
         {"", "blank", "h_", "h_1", "h_15", "h_02", "x_2", "H_2", "h_2 ", " h_2", "h-2", "h_1a", "h2"})
        EXPECT_FALSE(parseCardCode(text).has_value()) << '"' << text << '"';
}

TEST(Deck, AShuffleIsAPermutationThatTheSeedRepeats) {
    // Separate generators with one seed start from the same state, which a generator used twice
    // need not do.
    SeededRandom first(7);
    SeededRandom second(7);
    const auto deck = shuffledDeck(first);
    EXPECT_EQ(deck, shuffledDeck(second));
    EXPECT_EQ(std::set<Card>(deck.begin(), deck.end()).size(), deckSize);
    const auto ordered = fullDeck();
    // Holds for this fixed seed.
    EXPECT_NE(deck, std::vector<Card>(ordered.begin(), ordered.end()));
}

}  // namespace
}  // namespace srv
