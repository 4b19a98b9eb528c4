/*
 * Converts outside text to checked numbers in layers. The text readers do the parsing: integer()
 * feeds chips, count and chair, decimal() feeds seconds, and clock() parses on its own. The record
 * and JSON overloads find the value and mostly pass its text to those same readers, so a limit
 * changed there reaches them too. An empty optional stands for both a missing and a refused value,
 * while text without digits reads 0 in integer() and decimal().
 */
#include "core/host/HostValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "engine/io/Json.h"

namespace hostValue {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The return type is that of the reader, so one template serves optionals of integers, ints and
// floats; a missing key gives the same empty result as a refused value.
template <class Read>
auto underKey(const HostEventRecord& record, const std::string& key, Read read) -> decltype(read(std::string_view{})) {
    auto found = record.find(key);
    if (found == record.end()) return std::nullopt;
    return read(found->second);
}

/// The reply's value as text, for the text readers; nothing when missing or null.
template <class Read>
auto replyValue(const eng::Json& value, Read read) -> decltype(read(std::string_view{})) {
    if (!value.exists() || value.isNull()) return std::nullopt;
    return read(value.text());
}

/// text without its leading blanks.
std::string_view unblanked(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start])) ++start;
    return text.substr(start);
}

std::optional<int> within(std::optional<std::int64_t> value, std::int64_t low, std::int64_t high) {
    // Both bounds must themselves fit an int, since the cast below relies on them.
    if (!value || *value < low || *value > high) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace

std::string text(const HostEventRecord& record, const std::string& key) {
    // A stored value that happens to equal kNotFound looks the same as a missing key; has() tells
    // the two apart.
    return textOr(record, key, kNotFound);
}

std::string textOr(const HostEventRecord& record, const std::string& key, const std::string& fallback) {
    auto found = record.find(key);
    return found == record.end() ? fallback : found->second;
}

bool has(const HostEventRecord& record, const std::string& key) {
    return record.find(key) != record.end();
}

bool flag(const HostEventRecord& record, const std::string& key) {
    auto found = record.find(key);
    // The length test makes the indexing below valid and refuses longer words such as "trueish".
    if (found == record.end() || found->second.size() != 4) return false;
    constexpr std::string_view kTrue = "true";
    for (std::size_t i = 0; i < kTrue.size(); ++i)
        if ((found->second[i] | 0x20) != kTrue[i]) return false;
    return true;
}

std::optional<std::int64_t> integer(std::string_view text) {
    text = unblanked(text);
    const std::size_t sign = !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
    // Settles empty text, a lone sign and a doubled sign such as "+-5" as 0, so the parser below
    // starts at a digit and its one possible error is overflow.
    if (text.size() <= sign || !isDigit(text[sign])) return 0;
    // std::from_chars takes a minus sign but not a plus sign.
    if (text.front() == '+') text.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) return std::nullopt;
    return value;
}

std::optional<std::int64_t> chips(std::string_view text) {
    // integer() has refused whatever lies beyond kMaxChips.
    static_assert(kMaxChips == std::numeric_limits<std::int64_t>::max());
    auto value = integer(text);
    // "-5" is refused rather than raised to 0, whereas "-0" passes as 0.
    if (!value || *value < 0) return std::nullopt;
    return value;
}

std::optional<int> count(std::string_view text, int limit) {
    return within(integer(text), 0, limit);
}

std::optional<int> chair(std::string_view text) {
    return within(integer(text), 1, kMaxChairs);
}

std::optional<double> decimal(std::string_view text) {
    text = unblanked(text);
    const std::size_t sign = !text.empty() && (text.front() == '+' || text.front() == '-') ? 1 : 0;
    const std::string_view body = text.substr(sign);
    double value = 0;
    // A point counts as a start only with a digit behind it: ".5" is parsed below, "." ends here
    // as 0.
    if (body.empty() || !(isDigit(body.front()) || (body.size() > 1 && body.front() == '.' && isDigit(body[1])))) {
        // What reads as a number without a sign or digit first is not-a-number or an infinity.
        auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
        // "inf" and "-nan" parse here and are refused; "abc" fails to parse and reads 0. The test
        // for a second minus makes "+-5" read 0 too, as integer() does.
        const bool named = error == std::errc{} && body.front() != '-';
        return named ? std::nullopt : std::optional<double>(0);
    }
    auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
    // The sign was cut from body before parsing, so it is put back here.
    return text.front() == '-' ? -value : value;
}

std::optional<float> seconds(std::string_view text) {
    auto value = decimal(text);
    if (!value || *value < 0 || *value > kMaxTurnSeconds) return std::nullopt;
    return static_cast<float>(*value);
}

// Takes one field per weight from the front of the text. "07:05:00" adds 7 * 3600, then 5 * 60,
// then 0, which makes 25500.
std::optional<int> clock(std::string_view text) {
    constexpr std::int64_t kWeights[] = {3600, 60, 1};
    constexpr std::int64_t kSixty = 60;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < std::size(kWeights); ++i) {
        // The last field runs to the end of the text, so a fourth field as in "1:2:3:4" stays
        // inside it and fails the whole-digits test.
        const std::size_t colon = i + 1 < std::size(kWeights) ? text.find(':') : text.size();
        if (colon == std::string_view::npos) return std::nullopt;
        const std::string_view digits = text.substr(0, colon);
        // Behind the last field there is no colon to drop, hence the min; without it the removal
        // would pass the end.
        text.remove_prefix(std::min(text.size(), colon + 1));
        std::int64_t part = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), part);
        const bool whole = !digits.empty() && isDigit(digits.front()) && end == digits.data() + digits.size();
        // The check for a leading digit keeps out "-1", which the parser would accept. Hours have
        // no limit of 60.
        if (error != std::errc{} || !whole || (i > 0 && part >= kSixty)) return std::nullopt;
        // Dividing the room that is left avoids an overflow in the product. The largest clock
        // accepted is 596523:14:07, exactly kMaxInt seconds.
        if (part > (kMaxInt - total) / kWeights[i]) return std::nullopt;
        total += part * kWeights[i];
    }
    return static_cast<int>(total);
}

std::optional<std::int64_t> integer(const HostEventRecord& record, const std::string& key) {
    // The string_view parameter selects the text overload; the bare name of an overloaded function
    // could not be passed to the template.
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

std::optional<float> seconds(const HostEventRecord& record, const std::string& key) {
    return underKey(record, key, [](std::string_view value) { return seconds(value); });
}

std::optional<std::int64_t> integer(const eng::Json& value) {
    if (value.isNumber()) {
        // Whole digits are read exactly, a fraction is cut off, as from a text; what lies beyond 64 bits is
        // refused, not held at the end.
        const std::string digits = value.text();
        // A double holds whole numbers exactly up to 2^53 only, so plain digits go through the
        // text reader. With an exponent the number itself counts: the JSON number 1e5 gives
        // 100000, the string "1e5" gives 1.
        if (digits.find_first_of(".eE") == std::string::npos) return integer(std::string_view(digits));
        constexpr double kBeyond = 9223372036854775808.0;  // 2^63
        const double number = value.number();
        // -2^63 fits in 64 bits but 2^63 does not, hence the uneven bounds. The negated form also
        // refuses not-a-number, and casting a value outside the range would be undefined.
        if (!(number >= -kBeyond && number < kBeyond)) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    return replyValue(value, [](std::string_view text) { return integer(text); });
}

std::optional<std::int64_t> chips(const eng::Json& value) {
    auto amount = integer(value);
    if (!amount || *amount < 0) return std::nullopt;
    return amount;
}

std::optional<int> count(const eng::Json& value, int limit) {
    return within(integer(value), 0, limit);
}

std::optional<double> decimal(const eng::Json& value) {
    if (!value.isNumber()) return replyValue(value, [](std::string_view text) { return decimal(text); });
    const double number = value.number();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<float> turnLength(const HostEventRecord& record, const std::string& key) {
    auto length = seconds(record, key);
    // A turn of no time would end every turn at once, and its share of time used has no meaning.
    if (!length || *length <= 0) return std::nullopt;
    return length;
}

std::string recordText(const eng::Json& record, std::string_view key, std::string_view fallback) {
    const eng::Json value = record[key];
    return value.isString() ? value.text() : std::string(fallback);
}

}  // namespace hostValue
