#pragma once
// The one reader of values from outside: host event records and the numbers in the web server's replies. The host,
// the game server behind it and the web server are outside input: a value that no real table can have (an amount
// the server's ledger cannot hold, a chair outside the room, a count beyond the list it counts) is refused here, and
// the caller handles it as it handles a missing key.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/host/HostRecords.h"

namespace eng {
class Json;
}

namespace hostValue {

/// The server's ledger keeps chips as signed 64-bit integers that are never below zero: no wallet, stack, bet or
/// pot can be more.
inline constexpr std::int64_t kMaxChips = std::numeric_limits<std::int64_t>::max();
/// A room has at most nine chairs, numbered from 1.
inline constexpr int kMaxChairs = 9;
/// The limit of a count or an id that only has to fit an int.
inline constexpr int kMaxInt = std::numeric_limits<int>::max();
/// No table gives a turn longer than an hour, in seconds.
inline constexpr float kMaxTurnSeconds = 3600;

/// The value under key, or kNotFound; an empty value stays empty.
std::string text(const HostEventRecord& record, const std::string& key);
/// The value under key, or fallback when the record lacks it.
std::string textOr(const HostEventRecord& record, const std::string& key, const std::string& fallback);
bool has(const HostEventRecord& record, const std::string& key);
/// Whether the value is "true" in any case.
bool flag(const HostEventRecord& record, const std::string& key);

/// A decimal integer read as the C library reads one: leading blanks skipped, an optional sign, the digits up to
/// the first other character ("12.5" reads 12, "1e5" reads 1, "0x10" reads 0); no digits read 0. Nothing when
/// the digits do not fit in 64 bits.
std::optional<std::int64_t> integer(std::string_view text);
/// An amount of chips, 0 to kMaxChips.
std::optional<std::int64_t> chips(std::string_view text);
/// A count of at most limit entries.
std::optional<int> count(std::string_view text, int limit);
/// A chair number of a room, 1 to kMaxChairs.
std::optional<int> chair(std::string_view text);

/// A decimal number read as the C library reads one: leading blanks skipped, an optional sign, a fraction and an
/// exponent taken ("12.5" reads 12.5, "2e1" reads 20, "20s" reads 20, "0x10" reads 0); no digits read 0. Nothing
/// for not-a-number, an infinity or a number beyond a double.
std::optional<double> decimal(std::string_view text);
/// A span of seconds read as a decimal, 0 to kMaxTurnSeconds.
std::optional<float> seconds(std::string_view text);
/// A clock "H:M:S" as seconds: three runs of digits and nothing else ("07:05:00", "120:00:00"), minutes and
/// seconds below 60, the whole within an int. Nothing for any other text.
std::optional<int> clock(std::string_view text);

/// The same for the value under key; nothing when the key is missing too.
std::optional<std::int64_t> integer(const HostEventRecord& record, const std::string& key);
std::optional<std::int64_t> chips(const HostEventRecord& record, const std::string& key);
std::optional<int> count(const HostEventRecord& record, const std::string& key, int limit);
std::optional<int> chair(const HostEventRecord& record, const std::string& key);
std::optional<float> seconds(const HostEventRecord& record, const std::string& key);
/// The length of a turn under key: seconds above 0; nothing when missing or refused, so the length stays as it was.
std::optional<float> turnLength(const HostEventRecord& record, const std::string& key);

/// A number of a web reply, given as a JSON number or as its text (250 or "250"), read as above; nothing when the
/// value is missing or null.
std::optional<std::int64_t> integer(const eng::Json& value);
std::optional<std::int64_t> chips(const eng::Json& value);
std::optional<int> count(const eng::Json& value, int limit);
std::optional<double> decimal(const eng::Json& value);
/// A text member of a web reply's record (a user's details, an envelope's "message"): every text value travels as a
/// string, so a value of another type, or none, reads as fallback.
std::string recordText(const eng::Json& record, std::string_view key, std::string_view fallback = {});

}  // namespace hostValue
