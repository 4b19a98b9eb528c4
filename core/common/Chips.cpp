#include "core/common/Chips.h"

#include <algorithm>

namespace chips {

std::int64_t between(std::int64_t low, std::int64_t high, std::int64_t part, std::int64_t whole) {
    if (whole <= 0) return low;
    part = std::clamp<std::int64_t>(part, 0, whole);
    // Any distance between two 64-bit amounts fits unsigned, and so does every step along it.
    const bool up = high >= low;
    const std::uint64_t distance =
        up ? std::uint64_t(high) - std::uint64_t(low) : std::uint64_t(low) - std::uint64_t(high);
    const auto parts = std::uint64_t(part), wholes = std::uint64_t(whole);
    const std::uint64_t step = distance / wholes * parts + distance % wholes * parts / wholes;
    return std::int64_t(up ? std::uint64_t(low) + step : std::uint64_t(low) - step);
}

int count(std::int64_t total) {
    return int(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

}  // namespace chips
