#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace srv {

/// The server's source of randomness: tokens, ids, shuffles.
class Random {
public:
    virtual ~Random() = default;
    virtual void fill(std::span<std::uint8_t> bytes) = 0;

    /// Uniform in [0, bound); bound must be positive.
    std::uint32_t below(std::uint32_t bound);
    /// Lower-case hexadecimal text of `byteCount` random bytes.
    std::string hex(std::size_t byteCount);
};

/// Unpredictable bytes from the system, for real runs.
class SystemRandom final : public Random {
public:
    SystemRandom();
    void fill(std::span<std::uint8_t> bytes) override;
};

/// The same seed gives the same bytes: tests and the driver.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed);
    void fill(std::span<std::uint8_t> bytes) override;

private:
    std::array<std::uint8_t, 32> state{};
};

}  // namespace srv
