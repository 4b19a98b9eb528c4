/*
 * Reads test settings from environment variables and falls back to a default or a random value
 * when one is unset or empty.
 */
#include "tests/support/Environment.h"

#include <charconv>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

int countFromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    if (!value || !*value) return otherwise;
    const std::string_view text(value);
    int count = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The end check refuses trailing text: "12x" parses as 12 but stops before the x. A number too
    // large for int sets error.
    if (error != std::errc() || end != text.data() + text.size() || count <= 0)
        throw std::invalid_argument(std::string(name) + " is not a positive whole number: \"" + value + "\"");
    return count;
}

std::uint64_t seedFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) {
        std::random_device fresh;
        // Two 32-bit draws fill the upper and lower halves of the seed.
        return (std::uint64_t{fresh()} << 32U) ^ fresh();
    }
    const std::string_view text(value);
    std::uint64_t seed = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // Zero is a valid seed, unlike a count.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(std::string(name) + " is not a whole number: \"" + value + "\"");
    return seed;
}
