#include "tests/support/Environment.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

int countFromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    if (!value || !*value) return otherwise;
    const std::string_view text(value);
    int count = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count <= 0)
        throw std::invalid_argument(std::string(name) + " is not a positive whole number: \"" + value + "\"");
    return count;
}
