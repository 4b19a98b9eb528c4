/*
 * Checks the readers in hostValue that turn host text, host records and JSON replies into numbers,
 * flags and clock times. Tables of cases run one input through several readers, because the same
 * text may be a good chip amount and yet no valid count or chair. A refused value is an empty
 * optional, which is kept apart from a real 0 throughout.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/host/HostValues.h"
#include "engine/io/Json.h"

namespace {

// The explicit type lets the constant fill the 64-bit columns of the case tables.
constexpr std::optional<std::int64_t> kRefused = std::nullopt;
const std::string kHuge = "9223372036854775808";  // one beyond the largest 64-bit integer

// The cases below are filled in by position, so the order of these fields must not change.
struct Reading {
    std::string text;
    std::optional<std::int64_t> chips;
    std::optional<int> count;  // of a list of 10
    std::optional<int> chair;
};

}  // namespace

TEST(HostValues, NumbersReadTheirLeadingDigitsAndWhatNoTableHasIsRefused) {
    // Digits are read up to the first other character: "12.5" gives 12 chips, but 12 is over the
    // limit of 10 for a count and is no chair. The limit itself is allowed, so "10" is a count of
    // 10. Text without leading digits reads as 0, which is fine for chips and counts but refused
    // as a chair; 9 is accepted and 10 is not. A number too big for 64 bits is refused, not cut
    // down to the maximum.
    const Reading cases[] = {
        {"7", 7, 7, 7},
        {"12.5", 12, std::nullopt, std::nullopt},
        {"-3", kRefused, std::nullopt, std::nullopt},
        {"99999999999", 99999999999, std::nullopt, std::nullopt},
        {"", 0, 0, std::nullopt},
        {"NOT_FOUND", 0, 0, std::nullopt},
        {"1e5", 1, 1, 1},
        {" 7", 7, 7, 7},
        {"\t+9", 9, 9, 9},
        {"0x10", 0, 0, std::nullopt},
        {"10", 10, 10, std::nullopt},
        {"9223372036854775807", hostValue::kMaxChips, std::nullopt, std::nullopt},
        {kHuge, kRefused, std::nullopt, std::nullopt},
        {"-" + kHuge + "0", kRefused, std::nullopt, std::nullopt},
        {std::string(400, '9'), kRefused, std::nullopt, std::nullopt},
        {"- 3", 0, 0, std::nullopt},
        {"+-3", 0, 0, std::nullopt},
    };
    for (const Reading& c : cases) {
        // The text is cut to 24 characters so that the 400-digit case does not flood a failure
        // message.
        SCOPED_TRACE(c.text.substr(0, 24));
        EXPECT_EQ(hostValue::chips(c.text), c.chips);
        EXPECT_EQ(hostValue::count(c.text, 10), c.count);
        EXPECT_EQ(hostValue::chair(c.text), c.chair);
    }
    EXPECT_EQ(hostValue::integer("-3"), -3);
    // The smallest 64-bit integer has the same digits as kHuge, which is refused without the minus
    // sign, so the sign must be taken into account before the range is judged.
    EXPECT_EQ(hostValue::integer("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(hostValue::integer(kHuge), std::nullopt);
}

TEST(HostValues, DecimalsReadTheirLeadingNumberAndASpanNoTurnHasIsRefused) {
    struct Case {
        std::string text;
        std::optional<double> decimal;
        std::optional<float> seconds;
    };
    constexpr std::optional<double> kNoNumber = std::nullopt;
    // Seconds run from 0 to kMaxTurnSeconds, both included: "3600" passes, "3600.5" does not, and
    // "-0.001" is refused rather than rounded to 0. Exponents count here, so "2e1" is 20, whereas
    // the integer reader stops at the letter and reads "1e5" as 1. Numbers too large for a double,
    // infinities and NaN give no number at all.
    const Case cases[] = {
        {"20", 20, 20.0f},
        {"12.5", 12.5, 12.5f},
        {" 7.25s", 7.25, 7.25f},
        {".5", 0.5, 0.5f},
        {"2e1", 20, 20.0f},
        {"+3", 3, 3.0f},
        {"-0", 0, 0.0f},
        {"3600", 3600, hostValue::kMaxTurnSeconds},
        {"", 0, 0.0f},
        {"NOT_FOUND", 0, 0.0f},
        {"0x10", 0, 0.0f},
        {"+-3", 0, 0.0f},
        {"-", 0, 0.0f},
        {".", 0, 0.0f},
        {"-5", -5, std::nullopt},
        {"-0.001", -0.001, std::nullopt},
        {"3600.5", 3600.5, std::nullopt},
        {"1e9", 1e9, std::nullopt},
        {"1e999", kNoNumber, std::nullopt},
        {"-1e999", kNoNumber, std::nullopt},
        {std::string(400, '9'), kNoNumber, std::nullopt},
        {"nan", kNoNumber, std::nullopt},
        {"-nan", kNoNumber, std::nullopt},
        {"NaN(1)", kNoNumber, std::nullopt},
        {"inf", kNoNumber, std::nullopt},
        {" -Infinity", kNoNumber, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 24));
        EXPECT_EQ(hostValue::decimal(c.text), c.decimal);
        EXPECT_EQ(hostValue::seconds(c.text), c.seconds);
    }

    const HostEventRecord record{{"long", "45.5"}, {"none", "0"}, {"broken", "nan"}, {"empty", ""}};
    // A turn length is stricter than seconds: 0 is refused as well. That covers the "none" key and
    // also the empty text, which seconds would read as 0.
    EXPECT_EQ(hostValue::turnLength(record, "long"), 45.5f);
    for (const char* key : {"none", "broken", "empty", "missing"})
        EXPECT_EQ(hostValue::turnLength(record, key), std::nullopt) << key;
}

TEST(HostValues, AClockIsThreeRunsOfDigitsWithinADayOfAnInt) {
    struct Case {
        std::string text;
        std::optional<int> seconds;
    };
    // Hours may go past 24 and are limited only by the int total: 596523 * 3600 + 14 * 60 + 7 is
    // exactly 2147483647, and one second more is refused. Minutes and seconds stop below 60.
    // Blanks around the clock are refused, although the number readers skip leading ones.
    const Case cases[] = {
        {"07:05:00", 7 * 3600 + 5 * 60},
        {"0:0:9", 9},
        {"120:00:00", 120 * 3600},
        {"596523:14:07", std::numeric_limits<int>::max()},
        {"596523:14:08", std::nullopt},
        {"99999999999:00:00", std::nullopt},
        {"00:60:00", std::nullopt},
        {"00:00:60", std::nullopt},
        {"-1:00:00", std::nullopt},
        {" 1:00:00", std::nullopt},
        {"1:00:00 ", std::nullopt},
        {"1:00:00:00", std::nullopt},
        {"1:00", std::nullopt},
        {"1::00", std::nullopt},
        {"", std::nullopt},
        {"Claim", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(hostValue::clock(c.text), c.seconds) << c.text;
}

TEST(HostValues, AReplysNumberIsReadFromItsTextOrItsJsonNumber) {
    // The same amounts appear as text and as JSON numbers, so both ways of reading can be
    // compared. "huge" and "beyond" hold the same value, 2^63, once in each form.
    const auto reply = eng::Json::parse(
        R"({"text":"250","number":250,"fraction":12.5,"negative":"-4","huge":"9223372036854775808",)"
        R"("hugeNumber":1e300,"beyond":9223372036854775808,"negativeNumber":-4.5,"null":null,"word":"abc",)"
        R"("flag":true,"list":[1]})");
    ASSERT_TRUE(reply);
    struct Case {
        const char* key;
        std::optional<std::int64_t> integer, chips;
        std::optional<int> count;  // of a list of 300
        std::optional<double> decimal;
    };
    // Null and missing keys give no number, while a word, a flag or a list reads as 0, so the two
    // groups must not be merged. Fractions are cut toward zero: -4.5 becomes -4, which chips then
    // refuse as negative. The value 2^63 is refused as an integer but is exact as a double, so the
    // decimal column can compare it directly.
    const Case cases[] = {
        {"text", 250, 250, 250, 250.0},
        {"number", 250, 250, 250, 250.0},
        {"fraction", 12, 12, 12, 12.5},
        {"negative", -4, kRefused, std::nullopt, -4.0},
        {"huge", kRefused, kRefused, std::nullopt, 9223372036854775808.0},
        {"hugeNumber", kRefused, kRefused, std::nullopt, 1e300},
        {"beyond", kRefused, kRefused, std::nullopt, 9223372036854775808.0},
        {"negativeNumber", -4, kRefused, std::nullopt, -4.5},
        {"null", kRefused, kRefused, std::nullopt, std::nullopt},
        {"missing", kRefused, kRefused, std::nullopt, std::nullopt},
        {"word", 0, 0, 0, 0.0},
        {"flag", 0, 0, 0, 0.0},
        {"list", 0, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const eng::Json value = (*reply)[c.key];
        EXPECT_EQ(hostValue::integer(value), c.integer);
        EXPECT_EQ(hostValue::chips(value), c.chips);
        EXPECT_EQ(hostValue::count(value, 300), c.count);
        EXPECT_EQ(hostValue::decimal(value), c.decimal);
    }
}

TEST(HostValues, AKeyIsFoundByItsExactBytesAndAMissingOneReadsAsNothing) {
    const HostEventRecord record{{"chairId", ""},      {"ChairID", "4"},    {"userMoney", "250"},
                                 {"isDealer", "TRUE"}, {"isTurn", "true "}, {"chairCount", "99999999999"}};
    EXPECT_EQ(hostValue::text(record, "chairId"), "");
    // A wrong case is treated just like an absent key; both read as the marker.
    EXPECT_EQ(hostValue::text(record, "chairID"), hostValue::text(record, "missing"));
    EXPECT_EQ(hostValue::text(record, "missing"), kNotFound);
    // Presence does not depend on the value: this key exists although its text is empty.
    EXPECT_TRUE(hostValue::has(record, "chairId"));
    EXPECT_FALSE(hostValue::has(record, "chairid"));

    // The case of "TRUE" does not matter, but the blank in "true " does, since the text is not
    // trimmed.
    EXPECT_TRUE(hostValue::flag(record, "isDealer"));
    EXPECT_FALSE(hostValue::flag(record, "isTurn"));
    EXPECT_FALSE(hostValue::flag(record, "missing"));

    EXPECT_EQ(hostValue::chips(record, "userMoney"), 250);
    // Read as plain text the marker would give 0 chips, so the record reader has to tell an absent
    // key apart before it reads a number.
    EXPECT_EQ(hostValue::chips(record, "missing"), std::nullopt);
    EXPECT_EQ(hostValue::chair(record, "ChairID"), 4);
    EXPECT_EQ(hostValue::chair(record, "chairId"), std::nullopt);
    EXPECT_EQ(hostValue::count(record, "chairCount", hostValue::kMaxChairs), std::nullopt);
    EXPECT_EQ(hostValue::count(record, "missing", hostValue::kMaxChairs), std::nullopt);
}
