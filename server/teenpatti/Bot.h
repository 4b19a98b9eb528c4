#pragma once

#include <cstdint>
#include <optional>

#include "server/teenpatti/Hand.h"

namespace srv::teenpatti {

/// What one player may know of a hand: his own cards once he has seen them, and what the whole table sees.
struct SeatView {
    ChairId chair = 0;
    Options options;
    std::optional<ThreeCards> cards;
    bool seen = false;
    Chips balance = 0;
    int stakesMade = 0;
    Chips stake = 0;
    Chips pot = 0;
    Rules rules;
    int playersInHand = 0;

    bool operator==(const SeatView&) const = default;
};

SeatView seatView(const Hand& hand, ChairId chair);

/// The share of all three-card hands that are weaker, from 0 up to below 1.
double handStrength(const HandRank& rank);

/// A house player's move, or nothing when the hand waits for somebody else. Plays blind a while, then sees;
/// raises with strong hands, asks weak-to-middling ones to a side show, accepts one only when strong, and shows
/// when two are left and the hand is worth it. `roll` is a fresh random number for each decision.
std::optional<Move> botMove(const SeatView& view, std::uint32_t roll);

}  // namespace srv::teenpatti
