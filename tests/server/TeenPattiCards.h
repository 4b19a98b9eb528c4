#pragma once
// Teen Patti hands written as card codes, and decks stacked to deal them.

#include <vector>

#include "server/teenpatti/HandRank.h"

namespace srv::teenpatti {

inline ThreeCards cards(const char* a, const char* b, const char* c) {
    return {*parseCardCode(a), *parseCardCode(b), *parseCardCode(c)};
}

// Hands dealt one card at a time round the table come from the front of the deck in this order.
inline std::vector<Card> stackedDeck(const std::vector<ThreeCards>& hands) {
    std::vector<Card> deck;
    for (std::size_t k = 0; k < 3 * hands.size(); ++k) deck.push_back(hands[k % hands.size()][k / hands.size()]);
    return deck;
}

inline const ThreeCards trail = cards("s_9", "h_9", "d_9");
inline const ThreeCards colour = cards("c_2", "c_7", "c_11");
inline const ThreeCards pair = cards("h_5", "d_5", "s_13");

}  // namespace srv::teenpatti
