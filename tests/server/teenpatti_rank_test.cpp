/*
 * Checks the three-card ranking from three sides: a count over the whole deck, a written ladder
 * from the strongest hand to the weakest, and pairs of hands that differ in suits alone. The later
 * tests build on that order to check who wins a show, which hands share one, and which name and
 * best cards go with a hand. Card codes go through hand() into ThreeCards, and rankHand() turns
 * those into a HandRank that can be compared. The tests share no state.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "server/teenpatti/HandRank.h"

namespace srv::teenpatti {
namespace {}  // namespace

// GoogleTest finds this overload by argument-dependent lookup, so it stands in the namespace of
// HandRank and outside the unnamed one, where that lookup would miss it. A failed comparison then
// prints the type and the three tiebreak values.
void PrintTo(const HandRank& rank, std::ostream* out) {
    *out << handTypeName(rank.type) << " " << rank.tiebreak[0] << "," << rank.tiebreak[1] << "," << rank.tiebreak[2];
}

namespace {

// The parse results are dereferenced unchecked, so each code must be one that parseCardCode
// accepts. The cards keep the order given.
ThreeCards hand(const char* a, const char* b, const char* c) {
    return {*parseCardCode(a), *parseCardCode(b), *parseCardCode(c)};
}

TEST(TeenPattiRanks, AllThreeCardHandsCountAsTheGameHasThem) {
    const auto deck = fullDeck();
    std::map<HandType, int> counts;
    std::set<HandRank> distinct;
    int hands = 0;
    // The indices rise strictly, so each set of three cards comes up once: 52 * 51 * 50 / 6 =
    // 22,100.
    for (std::size_t i = 0; i < deck.size(); ++i)
        for (std::size_t j = i + 1; j < deck.size(); ++j)
            for (std::size_t k = j + 1; k < deck.size(); ++k) {
                const HandRank rank = rankHand({deck[i], deck[j], deck[k]});
                ++counts[rank.type];
                distinct.insert(rank);
                ++hands;
            }
    EXPECT_EQ(hands, 22'100);
    // 13 ranks with 4 choices of three suits each give 52 trails; the 12 runs in 4 suits give the
    // 48 below, and 12 * (64 - 4) gives the 720 mixed ones.
    EXPECT_EQ(counts[HandType::Trail], 52);
    EXPECT_EQ(counts[HandType::PureSequence], 48);
    EXPECT_EQ(counts[HandType::Sequence], 720);
    // 286 sets of three different ranks less the 12 runs leave 274; times 4 suits that is 1,096,
    // and times the 60 mixed suitings 16,440 high cards.
    EXPECT_EQ(counts[HandType::Color], 1'096);
    EXPECT_EQ(counts[HandType::Pair], 3'744);
    EXPECT_EQ(counts[HandType::HighCard], 16'440);
    // Only suits are ignored: 13 trails, 12 + 12 sequences, 274 colours, 156 pairs, 274 high cards.
    EXPECT_EQ(distinct.size(), 741u);
}

TEST(TeenPattiRanks, EachHandBeatsTheNextOne) {
    // Strongest first: each line beats the one below it.
    const std::vector<ThreeCards> descending = {
        hand("s_14", "h_14", "d_14"),  // trail of aces
        hand("s_2", "h_2", "d_2"),     // the lowest trail
        hand("h_14", "h_13", "h_12"),  // A-K-Q pure
        hand("c_3", "c_14", "c_2"),    // A-2-3 pure
        hand("d_13", "d_12", "d_11"),  // K-Q-J pure
        hand("s_4", "s_3", "s_2"),     // 4-3-2 pure
        hand("h_14", "c_13", "h_12"),  // A-K-Q
        hand("c_2", "h_3", "d_14"),    // A-2-3
        hand("c_13", "h_12", "d_11"),  // K-Q-J
        hand("s_2", "h_3", "d_4"),     // 4-3-2
        hand("s_14", "s_13", "s_11"),  // the best colour
        hand("h_14", "h_4", "h_2"),    // ace-high colour
        hand("h_13", "h_12", "h_10"),  // king-high colour
        hand("d_5", "d_3", "d_2"),     // the lowest colour
        hand("s_14", "h_14", "d_13"),  // aces, king beside
        hand("s_14", "h_14", "d_2"),   // aces, two beside
        hand("s_13", "h_13", "d_14"),  // kings, ace beside
        hand("s_2", "h_2", "d_14"),    // twos, ace beside
        hand("s_2", "h_2", "d_3"),     // the lowest pair
        hand("s_14", "h_13", "d_11"),  // the best high card
        hand("s_14", "h_4", "d_2"),    // ace high
        hand("s_13", "h_12", "d_10"),  // king high
        hand("s_5", "h_3", "d_2"),     // the lowest hand
    };
    // Comparing neighbours is enough, since the order carries over from line to line.
    for (std::size_t i = 0; i + 1 < descending.size(); ++i)
        EXPECT_GT(rankHand(descending[i]), rankHand(descending[i + 1])) << "line " << i;
    // K-A-2 does not run round the corner: it is an ace high.
    const HandRank kingAceTwo = rankHand(hand("s_13", "d_2", "h_14"));
    EXPECT_EQ(kingAceTwo.type, HandType::HighCard);
    // Ace and king tie here, so the third card decides, 2 against 3; in the next check the king
    // already beats the queen.
    EXPECT_LT(kingAceTwo, rankHand(hand("s_14", "h_13", "d_3")));
    EXPECT_GT(kingAceTwo, rankHand(hand("s_14", "h_12", "d_11")));
}

TEST(TeenPattiRanks, SuitsNeverBreakATie) {
    EXPECT_EQ(rankHand(hand("s_14", "s_13", "s_12")), rankHand(hand("c_12", "c_14", "c_13")));
    EXPECT_EQ(rankHand(hand("s_9", "h_9", "d_4")), rankHand(hand("c_4", "d_9", "c_9")));
    EXPECT_EQ(rankHand(hand("s_10", "h_7", "d_4")), rankHand(hand("h_4", "c_10", "s_7")));
}

TEST(TeenPattiShow, TheAskerNeedsTheBetterHand) {
    const HandRank pair = rankHand(hand("s_9", "h_9", "d_4"));
    const HandRank samePair = rankHand(hand("c_9", "d_9", "s_4"));
    const HandRank colour = rankHand(hand("h_2", "h_7", "h_11"));
    EXPECT_TRUE(askerWins(colour, pair));
    EXPECT_FALSE(askerWins(pair, colour));
    // Equal hands lose for whoever asks, so swapping the two pairs gives false both times.
    EXPECT_FALSE(askerWins(pair, samePair));
    EXPECT_FALSE(askerWins(samePair, pair));
}

TEST(TeenPattiShow, AShowOfAllFindsEveryEqualBestHand) {
    const std::vector<HandRank> ranks = {rankHand(hand("s_9", "h_9", "d_4")), rankHand(hand("h_2", "h_7", "h_11")),
                                         rankHand(hand("c_4", "d_4", "s_13")), rankHand(hand("d_2", "d_7", "d_11"))};
    // The result holds positions in the input, not ranks: both colours are J-7-2 and stand at 1
    // and 3.
    EXPECT_EQ(bestOf(ranks), (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(bestOf(std::span(ranks).first(1)), (std::vector<std::size_t>{0}));
    EXPECT_TRUE(bestOf({}).empty());
}

TEST(TeenPattiRanks, NamesAndBestCards) {
    // The best cards keep the dealt order; a pair drops its odd card and a high card keeps just
    // the highest.
    const std::vector<std::pair<ThreeCards, std::pair<const char*, const char*>>> cases = {
        {hand("h_8", "d_8", "c_8"), {"Trail", "h_8,d_8,c_8"}},
        {hand("c_3", "c_14", "c_2"), {"Pure Sequence", "c_3,c_14,c_2"}},
        {hand("c_3", "h_4", "c_2"), {"Sequence", "c_3,h_4,c_2"}},
        {hand("s_10", "s_2", "s_7"), {"Color", "s_10,s_2,s_7"}},
        {hand("s_10", "h_2", "d_10"), {"Pair", "s_10,d_10"}},
        {hand("s_10", "h_14", "d_7"), {"High Card", "h_14"}},
    };
    for (const auto& [cards, expected] : cases) {
        const auto best = bestCards(cards);
        EXPECT_EQ(handTypeName(rankHand(cards).type), expected.first);
        EXPECT_EQ(cardCodes(best), expected.second);
    }
}

}  // namespace
}  // namespace srv::teenpatti
