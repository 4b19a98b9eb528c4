/*
 * Reads typed values out of host records, which hold text. The typed reads come in pairs: one
 * parses a piece of text, the other looks up a key first and gives nothing when it is missing.
 * integer() does the parsing, and chips(), count() and chair() narrow its result, so a change
 * there reaches them all. Text that does not start with a number reads as 0, while a number too
 * large for 64 bits gives nothing.
 */
#include "core/app/bridge/HostValues.h"

#include <charconv>

namespace hostValue {

namespace {

// A fixed set, independent of the locale, unlike std::isspace.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The return type is whatever optional the reader gives, so one lookup serves both the 64-bit and
// the int reads.
template <class Read>
auto underKey(const HostEventRecord& record, const std::string& key, Read read) -> decltype(read(std::string_view{})) {
    auto found = record.find(key);
    if (found == record.end()) return std::nullopt;
    return read(found->second);
}

// The range is checked before the cast: 4294967297 is refused instead of being cut down to 1. Both
// bounds must themselves fit an int.
std::optional<int> within(std::optional<std::int64_t> value, std::int64_t low, std::int64_t high) {
    if (!value || *value < low || *value > high) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

// A missing key gives kNotFound, which looks like any other value. Use has() where the difference
// matters.
std::string text(const HostEventRecord& record, const std::string& key) {
    return textOr(record, key, kNotFound);
}

std::string textOr(const HostEventRecord& record, const std::string& key, const std::string& fallback) {
    auto found = record.find(key);
    return found == record.end() ? fallback : found->second;
}

bool has(const HostEventRecord& record, const std::string& key) {
    return record.find(key) != record.end();
}

// Accepts "true" in any mix of cases and nothing else: "1" and " true" are false, as is a missing
// key.
bool flag(const HostEventRecord& record, const std::string& key) {
    auto found = record.find(key);
    if (found == record.end() || found->second.size() != 4) return false;
    constexpr std::string_view kTrue = "true";
    // Setting bit 0x20 turns an ASCII capital into its small letter, so 'T' (0x54) becomes 't'
    // (0x74). The size check above keeps the index in range.
    for (std::size_t i = 0; i < kTrue.size(); ++i)
        if ((found->second[i] | 0x20) != kTrue[i]) return false;
    return true;
}

// Reads a leading number and ignores what follows: " +12abc" loses its blank and its plus sign and
// gives 12, "250.75" gives 250.
std::optional<std::int64_t> integer(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    text.remove_prefix(start);
    const std::size_t sign = !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
    // A digit must follow the sign. This also stops "+-5", which would read as -5 once the plus is
    // removed below.
    if (text.size() <= sign || !isDigit(text[sign])) return 0;
    // std::from_chars takes a minus sign but not a plus sign.
    if (text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A digit is known to be there, so the error left is a number that does not fit 64 bits.
    if (error != std::errc{}) return std::nullopt;
    return value;
}

std::optional<std::int64_t> chips(std::string_view text) {
    // integer() has refused whatever lies beyond kMaxChips.
    static_assert(kMaxChips == std::numeric_limits<std::int64_t>::max());
    auto value = integer(text);
    if (!value || *value < 0) return std::nullopt;
    return value;
}

std::optional<int> count(std::string_view text, int limit) {
    return within(integer(text), 0, limit);
}

// Starting at 1 also refuses empty or non-numeric text, since integer() reads that as 0.
std::optional<int> chair(std::string_view text) {
    return within(integer(text), 1, kMaxChairs);
}

// Inside the reader the single argument selects the text overload, so this does not call itself.
std::optional<std::int64_t> integer(const HostEventRecord& record, const std::string& key) {
    return underKey(record, key, [](std::string_view value) { return integer(value); });
}

std::optional<std::int64_t> chips(const HostEventRecord& record, const std::string& key) {
    return underKey(record, key, [](std::string_view value) { return chips(value); });
}

std::optional<int> count(const HostEventRecord& record, const std::string& key, int limit) {
    return underKey(record, key, [limit](std::string_view value) { return count(value, limit); });
}

std::optional<int> chair(const HostEventRecord& record, const std::string& key) {
    return underKey(record, key, [](std::string_view value) { return chair(value); });
}

}  // namespace hostValue
