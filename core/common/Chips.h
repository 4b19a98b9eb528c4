#pragma once
// Arithmetic on amounts of chips (std::int64_t), and on the other 64-bit numbers that come from the server and may
// be anything it sends: a sum, difference or product that does not fit is held at the end of the range it ran past,
// so no amount wraps to the other sign. checked* says when one does not fit, for a caller that refuses rather than
// holds.

#include <cstdint>
#include <limits>
#include <optional>

namespace chips {

inline constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
inline constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();

[[nodiscard]] inline std::optional<std::int64_t> checkedAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
    return sum;
}

[[nodiscard]] inline std::optional<std::int64_t> checkedSubtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return std::nullopt;
    return difference;
}

[[nodiscard]] inline std::optional<std::int64_t> checkedMultiply(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return std::nullopt;
    return product;
}

[[nodiscard]] inline std::int64_t add(std::int64_t a, std::int64_t b) {
    return checkedAdd(a, b).value_or(b > 0 ? kMost : kLeast);
}

[[nodiscard]] inline std::int64_t subtract(std::int64_t a, std::int64_t b) {
    return checkedSubtract(a, b).value_or(b < 0 ? kMost : kLeast);
}

[[nodiscard]] inline std::int64_t multiply(std::int64_t a, std::int64_t b) {
    return checkedMultiply(a, b).value_or((a < 0) == (b < 0) ? kMost : kLeast);
}

[[nodiscard]] inline std::int64_t twice(std::int64_t amount) {
    return multiply(amount, 2);
}

/// The distance from a to b, never negative (held at kMost when it does not fit).
[[nodiscard]] inline std::int64_t gap(std::int64_t a, std::int64_t b) {
    return a < b ? subtract(b, a) : subtract(a, b);
}

/// What is left of amount once taken is paid out of it: never below zero, as no stack or pot can be.
[[nodiscard]] inline std::int64_t left(std::int64_t amount, std::int64_t taken) {
    const std::int64_t rest = subtract(amount, taken);
    return rest < 0 ? 0 : rest;
}

/// The amount part / whole of the way from low to high, rounded toward low: a slider's amount. part is held
/// between 0 and whole (whole > 0), so the amount lies between low and high, however wide the range.
[[nodiscard]] std::int64_t between(std::int64_t low, std::int64_t high, std::int64_t part, std::int64_t whole);

/// A count of entries held between 0 and the largest int: unread messages and the like, summed from counts
/// that the server sends.
[[nodiscard]] int count(std::int64_t total);

}  // namespace chips
