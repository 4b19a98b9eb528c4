#pragma once
// What the hand events share about the running table: the points of seats, and the stream of chips that flies
// between a pile and a place.

#include <cstdint>
#include <string>

#include "core/host/HostValues.h"
#include "engine/base/Geometry.h"

namespace eng {
class Node;
}
class GamePlay;
class Player;

namespace hand {

/// A point of a seat, as fractions of its size, in the coordinates of the seat's parent.
eng::Vec2 seatPoint(const eng::Node& seat, eng::Vec2 fractions);

/// Twenty (or count) chips, one every 0.05 s after delay, fly on the table picture from start to target.
void streamChips(GamePlay& table, eng::Vec2 start, eng::Vec2 target, float delay, int count, int z);

}  // namespace hand
