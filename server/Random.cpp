/*
 * Draws numbers and hex text from whatever bytes the subclass's fill() supplies, through
 * libsodium. Both subclasses start the library in their constructors, before any fill.
 */
#include "server/Random.h"

#include <stdexcept>
#include <vector>

#include <sodium.h>

namespace srv {

namespace {
void startSodium() {
    // Only a negative result is a failure; libsodium returns 1 when it is already started, so
    // repeated calls are fine.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}
}  // namespace

std::uint32_t Random::below(std::uint32_t bound) {
    // Rejection sampling keeps every value equally likely.
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    // For bound 6 the limit is 4294967292, a multiple of 6; the four values from there up are
    // drawn again.
    while (true) {
        std::array<std::uint8_t, 4> raw{};
        fill(raw);
        const std::uint32_t value = raw[0] | raw[1] << 8 | raw[2] << 16 | static_cast<std::uint32_t>(raw[3]) << 24;
        if (value < limit) return value % bound;
    }
}

std::string Random::hex(std::size_t byteCount) {
    std::vector<std::uint8_t> raw(byteCount);
    fill(raw);
    // One character more for the terminating zero that sodium_bin2hex writes; pop_back drops it.
    std::string text(byteCount * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), raw.data(), raw.size());
    text.pop_back();
    return text;
}

SystemRandom::SystemRandom() {
    startSodium();
}

void SystemRandom::fill(std::span<std::uint8_t> bytes) {
    randombytes_buf(bytes.data(), bytes.size());
}

SeededRandom::SeededRandom(std::uint64_t seed) {
    startSodium();
    // Low byte first; the other 24 bytes stay zero.
    for (std::size_t i = 0; i < 8; ++i) state[i] = static_cast<std::uint8_t>(seed >> (8 * i));
}

// The state moves once per call, not per byte, so two fills of 4 bytes differ from one of 8.
void SeededRandom::fill(std::span<std::uint8_t> bytes) {
    randombytes_buf_deterministic(bytes.data(), bytes.size(), state.data());
    // Step the seed so that the next call gives other bytes.
    crypto_generichash(state.data(), state.size(), state.data(), state.size(), nullptr, 0);
}

}  // namespace srv
