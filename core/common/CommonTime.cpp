/*
 * Reads the clock and turns moments into counts, dates and short phrases. The current time comes
 * from one replaceable source, so whatever setClock installs also drives the ages, chat times and
 * reward waits computed here. Two scales are in use: time_t for the server's dates, and a local
 * count of hours, minutes and seconds since 2000, with which a stored stamp is compared. Text that
 * cannot be read becomes 0 rather than an error.
 */
#include <cstdlib>
#include <limits>
#include <optional>

#include "core/common/Chips.h"
#include "core/common/ClockText.h"
#include "core/common/Common.h"
#include "core/host/HostValues.h"
#include "fmt/format.h"

namespace {

constexpr long kSecondsPerDay = 86400;
constexpr int kHoursPerCountedYear = 8760;  // every year counts 365 days: stored stamps rely on it
constexpr int kFirstCountedYear = 2000;

/// A field of a date or clock: a count that fits an int, 0 when it is none.
int fieldOf(const std::string& text) {
    return hostValue::count(text, hostValue::kMaxInt).value_or(0);
}

std::time_t systemNow() {
    return std::time(nullptr);
}

std::function<std::time_t()>& clockSource() {
    static std::function<std::time_t()> clock = systemNow;
    return clock;
}

std::tm localTime(std::time_t t) {
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::tm utcTime(std::time_t t) {
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

}  // namespace

std::string twelveHourClock(int hour, int minute) {
    if (hour < 12) return fmt::format("{:02}:{:02} am", hour, minute);
    return fmt::format("{:02}:{:02} pm", hour == 12 ? 12 : hour - 12, minute);
}

void Common::setClock(std::function<std::time_t()> clock) {
    // An empty function would throw when now() calls it, so it puts the system clock back instead.
    clockSource() = clock ? std::move(clock) : systemNow;
}

std::time_t Common::now() {
    return clockSource()();
}

Time_HMS4 Common::getCurrentTime() {
    std::tm t = localTime(now());
    // A running count, not an hour of the day: 3:00 on 2 January 2024 gives 24 * 8760 + 24 + 3 =
    // 210267. As 8760 is a multiple of 24, the count modulo 24 is still the hour of the day, which
    // getUserLastChat relies on.
    int hours = (t.tm_year + 1900 - kFirstCountedYear) * kHoursPerCountedYear + t.tm_yday * 24 + t.tm_hour;
    return {hours, t.tm_min, t.tm_sec};
}

long Common::getTimeDiffInSeconds(Time_HMS4 a, Time_HMS4 b) {
    auto total = [](Time_HMS4 t) { return long(t.hours) * 3600 + long(t.minutes) * 60 + t.seconds; };
    return total(a) - total(b);
}

Time_HMS4 Common::getClockTime(long seconds) {
    long inDay = seconds % kSecondsPerDay;
    return {int(inDay / 3600), int(inDay % 3600 / 60), int(inDay % 60)};
}

long Common::getTotalTimeZoneDiff() {
    std::time_t t = now();
    std::tm local = localTime(t);
    std::tm utc = utcTime(t);
    // mktime reads both as local time, so the difference is how far local time runs ahead of UTC:
    // 19800 for a zone at +5:30.
    return long(std::mktime(&local) - std::mktime(&utc));
}

long Common::timeToSecondsConversion(const std::string& clock) {
    auto parts = splitString(clock, ':');
    if (parts.empty() || parts.size() > 3) return 0;
    // Parts are weighed from the left: "1:02:03" is 3723, and "10:30" is hours and minutes, 37800.
    // One unreadable or overflowing part makes the whole clock 0.
    static const long kWeights[] = {3600, 60, 1};
    std::optional<std::int64_t> seconds = 0;
    for (std::size_t i = 0; seconds && i < parts.size() && i < std::size(kWeights); ++i) {
        const auto value = hostValue::integer(parts[i]);
        const auto part = value ? chips::checkedMultiply(*value, kWeights[i]) : std::nullopt;
        if (part)
            seconds = chips::checkedAdd(*seconds, *part);
        else
            seconds.reset();
    }
    // A clock of more seconds than a moment's field holds is no clock.
    if (!seconds || *seconds > std::numeric_limits<int>::max() || *seconds < std::numeric_limits<int>::min()) return 0;
    return long(*seconds);
}

// The server's date and clock are UTC: converting them as UTC directly keeps the moment right
// whatever daylight saving the device is in.
std::time_t Common::convertTimeIntoSecond(const std::string& date, const std::string& clock) {
    DateParts d = getDateFromString(date);
    std::tm t{};
    t.tm_year = d.year - 1900;
    t.tm_mon = d.month - 1;
    t.tm_mday = d.day;
    // timegm carries surplus seconds into minutes, hours and days, so the whole clock can go in
    // here: 3600 means 01:00:00.
    t.tm_sec = int(timeToSecondsConversion(clock));
    return timegm(&t);
}

std::tm Common::getChatTime(const std::string& date, const std::string& clock) {
    return localTime(convertTimeIntoSecond(date, clock));
}

DateParts Common::getDateFromString(const std::string& date) {
    auto parts = splitString(date, '-');
    auto part = [&](std::size_t i) { return i < parts.size() ? fieldOf(parts[i]) : 0; };
    return {part(0), part(1), part(2)};
}

int Common::getUserAge(const std::string& date) {
    DateParts birth = getDateFromString(date);
    if (birth.year <= 0) return 0;  // empty, or "0000-00-00": no birth date given
    std::tm today = localTime(now());
    int year = today.tm_year + 1900, month = today.tm_mon + 1, day = today.tm_mday;
    int age = year - birth.year;
    // This year's birthday is still to come: born 2000-06-15, the age on 2024-06-14 is 23, a day
    // later 24.
    if (birth.month > month || (birth.month == month && birth.day > day)) --age;
    return age;
}

std::string Common::timeCalculator(long seconds) {
    // A negative difference also lands here. The units below are cut, not rounded: 119 seconds is
    // 1min, and 360 days is 12 months of 30, so 1y.
    if (seconds <= 59) return "JustNow";
    long minutes = seconds / 60;
    if (minutes <= 60) return fmt::format("{}min ago", minutes);
    long hours = minutes / 60;
    if (hours <= 23) return fmt::format("{}h ago", hours);
    long days = hours / 24;
    if (days <= 6) return fmt::format("{}d ago", days);
    long weeks = days / 7;
    if (days < 30) return fmt::format("{}w ago", weeks);  // 28 and 29 days read 4w, not 0m
    long months = days / 30;
    if (months <= 11) return fmt::format("{}m ago", months);
    return fmt::format("{}y ago", months / 12);
}

std::string Common::getUserLastChat(long secondsAgo, const std::string& dateText) {
    // Days are spans of 24 hours back from now, not calendar days, so 23 hours ago reads as a
    // clock time even when that was yesterday.
    if (secondsAgo >= 2 * kSecondsPerDay) return dateText;
    if (secondsAgo >= kSecondsPerDay) return "YesterDay";
    Time_HMS4 nowTime = getCurrentTime();
    long moment = long(nowTime.hours) * 3600 + nowTime.minutes * 60 + nowTime.seconds - secondsAgo;
    Time_HMS4 clock = getClockTime(moment);
    return twelveHourClock(clock.hours, clock.minutes);
}

long Common::getRewardVideoTimeDiff() {
    auto parts = splitString(getUserDefaultStringValue("TIME_FOR_SPIN_START", ""), ':');
    // The stamp uses getCurrentTime's scale, so its hours run far past 23. With nothing stored the
    // start counts as 0:0:0 and the difference is the whole count since 2000.
    auto part = [&](std::size_t i) { return i < parts.size() ? fieldOf(parts[i]) : 0; };
    return getTimeDiffInSeconds(getCurrentTime(), {part(0), part(1), part(2)});
}
