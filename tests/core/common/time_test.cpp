/*
 * Checks how Common turns clock texts, server dates and ages in seconds into moments and display
 * texts. A case that depends on the zone or the present sets them first, through useZone and
 * setLocalNow; the order matters because setLocalNow reads its arguments in the current zone. The
 * clock stays fixed from then on, so the results do not depend on the day the tests run.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "core/common/Common.h"

namespace {

// Each case runs in a process of its own, so the zone and the clock can be set freely.
void useZone(const char* tz) {
    setenv("TZ", tz, 1);
    // The C library takes up the changed variable here. In these POSIX texts the sign is reversed:
    // "IST-5:30" lies east of UTC.
    tzset();
}

std::time_t utcMoment(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // timegm reads the fields as UTC whatever zone is set, which gives an expected value
    // independent of the code under test.
    return timegm(&t);
}

void setLocalNow(int year, int month, int day, int hour, int minute) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // -1 leaves it to mktime to find out whether daylight saving applies on that date.
    t.tm_isdst = -1;
    std::time_t moment = std::mktime(&t);
    Common::setClock([moment] { return moment; });
}

}  // namespace

TEST(CommonTime, ClockTextsToSeconds) {
    EXPECT_EQ(Common::timeToSecondsConversion("01:02:03"), 3723);
    // A lone number is hours, and two are hours and minutes: 5 * 3600 = 18000. Four parts are no
    // clock and give 0.
    EXPECT_EQ(Common::timeToSecondsConversion("5"), 18000);
    EXPECT_EQ(Common::timeToSecondsConversion("5:30"), 19800);
    EXPECT_EQ(Common::timeToSecondsConversion(""), 0);
    EXPECT_EQ(Common::timeToSecondsConversion("1:2:3:4"), 0);
    // More seconds than a moment holds: no clock.
    EXPECT_EQ(Common::timeToSecondsConversion("9223372036854775807:00:00"), 0);
    EXPECT_EQ(Common::timeToSecondsConversion("0:0:-9223372036854775807"), 0);
    // 596524 hours are 2147486400 seconds, just above the 32-bit limit of 2147483647; one hour
    // less still fits.
    EXPECT_EQ(Common::timeToSecondsConversion("596524:00:00"), 0);
    EXPECT_EQ(Common::timeToSecondsConversion("596523:00:00"), 2147482800);
    EXPECT_EQ(Common::getTimeDiffInSeconds({10, 0, 5}, {9, 59, 50}), 15);
}

TEST(CommonTime, ServerMomentsAreUtcWhateverTheZone) {
    useZone("IST-5:30");
    // 22:00 UTC plus 5:30 is 03:30 on the next day.
    std::tm local = Common::getChatTime("2024-05-01", "22:00:00");
    EXPECT_EQ(local.tm_mday, 2);
    EXPECT_EQ(local.tm_hour, 3);
    EXPECT_EQ(local.tm_min, 30);
    EXPECT_EQ(Common::convertTimeIntoSecond("2024-05-01", "22:00:00"), utcMoment(2024, 5, 1, 22, 0));
}

TEST(CommonTime, DaylightSavingDoesNotShiftServerMoments) {
    useZone("EST5EDT,M3.2.0,M11.1.0");
    setLocalNow(2024, 1, 15, 12, 0);  // winter now, summer date: the moment must not move by an hour
    std::tm local = Common::getChatTime("2024-07-01", "12:00:00");
    // Summer time is four hours behind UTC, so noon becomes 8; the winter offset of five would
    // give 7.
    EXPECT_EQ(local.tm_hour, 8);
    EXPECT_EQ(local.tm_mday, 1);
}

TEST(CommonTime, BehindUtcTheDateMovesBack) {
    useZone("EST5");
    std::tm local = Common::getChatTime("2024-05-01", "02:00:00");
    // tm_mon counts from 0, so 3 is April.
    EXPECT_EQ(local.tm_mon, 3);
    EXPECT_EQ(local.tm_mday, 30);
    EXPECT_EQ(local.tm_hour, 21);
}

TEST(CommonTime, AgeInYears) {
    useZone("UTC0");
    setLocalNow(2025, 5, 9, 12, 0);
    // One day before the birthday the year is not yet complete.
    EXPECT_EQ(Common::getUserAge("2000-05-10"), 24);
    setLocalNow(2025, 5, 10, 12, 0);
    EXPECT_EQ(Common::getUserAge("2000-05-10"), 25);
    EXPECT_EQ(Common::getUserAge(""), 0);
    EXPECT_EQ(Common::getUserAge("0000-00-00"), 0);
    DateParts partial = Common::getDateFromString("1999-04");
    EXPECT_EQ(partial.year, 1999);
    EXPECT_EQ(partial.day, 0);
}

TEST(CommonTime, ShortAgesOfEvents) {
    const long day = 86400;
    // Minutes run up to 3659 seconds, hence "60min ago". Days 28 and 29 still count as four weeks,
    // since a month begins at 30 days.
    const std::pair<long, const char*> cases[] = {
        {-5, "JustNow"},      {59, "JustNow"},      {60, "1min ago"},        {3659, "60min ago"},
        {3660, "1h ago"},     {day - 1, "23h ago"}, {7 * day - 1, "6d ago"}, {7 * day, "1w ago"},
        {28 * day, "4w ago"}, {29 * day, "4w ago"}, {30 * day, "1m ago"},    {360 * day, "1y ago"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(Common::timeCalculator(seconds), text) << seconds;
}

TEST(CommonTime, LastChatClockYesterdayOrDate) {
    useZone("UTC0");
    setLocalNow(2024, 3, 5, 14, 10);
    // 600 seconds before 14:10 is 14:00. 100000 seconds reach back to the day before, and 200000
    // to two days before, where the given date is returned as it is.
    EXPECT_EQ(Common::getUserLastChat(600, "2024-03-01"), "02:00 pm");
    EXPECT_EQ(Common::getUserLastChat(100000, "2024-03-01"), "YesterDay");
    EXPECT_EQ(Common::getUserLastChat(200000, "2024-03-01"), "2024-03-01");
    setLocalNow(2024, 3, 5, 12, 30);
    // Fourteen hours back is already yesterday evening, yet the clock is shown: crossing midnight
    // alone does not bring "YesterDay".
    EXPECT_EQ(Common::getUserLastChat(50400, "x"), "10:30 pm");
    setLocalNow(2024, 3, 5, 0, 15);
    // The hour after midnight is written 00, while the one after noon is written 12.
    EXPECT_EQ(Common::getUserLastChat(600, "x"), "00:05 am");
    setLocalNow(2024, 3, 5, 12, 20);
    EXPECT_EQ(Common::getUserLastChat(600, "x"), "12:10 pm");
}
