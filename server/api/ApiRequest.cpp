/*
 * Reads single form fields for the handlers: a missing key becomes empty text, and number()
 * answers such text with a Refusal.
 */
#include "server/api/ApiRequest.h"

#include <charconv>

#include <fmt/format.h>

namespace srv {

std::string ApiRequest::text(const std::string& key) const {
    const auto found = form.find(key);
    return found == form.end() ? std::string() : found->second;
}

std::int64_t ApiRequest::number(const std::string& key, std::int64_t low, std::int64_t high) const {
    const std::string value = text(key);
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    // from_chars stops at the first character that is no digit, so "12a" leaves end before the
    // text's end and is refused.
    if (value.empty() || error != std::errc() || end != value.data() + value.size() || parsed < low || parsed > high) {
        throw Refusal(kBadRequest, "Invalid number",
                      fmt::format("\"{}\" must be a whole number from {} to {}.", key, low, high));
    }
    return parsed;
}

}  // namespace srv
