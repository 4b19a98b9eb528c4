#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/app/bridge/HostValues.h"

namespace {

constexpr std::optional<std::int64_t> kRefused = std::nullopt;
const std::string kHuge = "9223372036854775808";  // one beyond the largest 64-bit integer

struct Reading {
    std::string text;
    std::optional<std::int64_t> chips;
    std::optional<int> count;  // of a list of 10
    std::optional<int> chair;
};

}  // namespace

TEST(HostValues, NumbersReadTheirLeadingDigitsAndWhatNoTableHasIsRefused) {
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
        SCOPED_TRACE(c.text.substr(0, 24));
        EXPECT_EQ(hostValue::chips(c.text), c.chips);
        EXPECT_EQ(hostValue::count(c.text, 10), c.count);
        EXPECT_EQ(hostValue::chair(c.text), c.chair);
    }
    EXPECT_EQ(hostValue::integer("-3"), -3);
    EXPECT_EQ(hostValue::integer("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(hostValue::integer(kHuge), std::nullopt);
}

TEST(HostValues, AKeyIsFoundByItsExactBytesAndAMissingOneReadsAsNothing) {
    const HostEventRecord record{{"chairId", ""},      {"ChairID", "4"},    {"userMoney", "250"},
                                 {"isDealer", "TRUE"}, {"isTurn", "true "}, {"chairCount", "99999999999"}};
    EXPECT_EQ(hostValue::text(record, "chairId"), "");
    EXPECT_EQ(hostValue::text(record, "chairID"), hostValue::text(record, "missing"));
    EXPECT_EQ(hostValue::text(record, "missing"), kNotFound);
    EXPECT_TRUE(hostValue::has(record, "chairId"));
    EXPECT_FALSE(hostValue::has(record, "chairid"));

    EXPECT_TRUE(hostValue::flag(record, "isDealer"));
    EXPECT_FALSE(hostValue::flag(record, "isTurn"));
    EXPECT_FALSE(hostValue::flag(record, "missing"));

    EXPECT_EQ(hostValue::chips(record, "userMoney"), 250);
    EXPECT_EQ(hostValue::chips(record, "missing"), std::nullopt);
    EXPECT_EQ(hostValue::chair(record, "ChairID"), 4);
    EXPECT_EQ(hostValue::chair(record, "chairId"), std::nullopt);
    EXPECT_EQ(hostValue::count(record, "chairCount", hostValue::kMaxChairs), std::nullopt);
    EXPECT_EQ(hostValue::count(record, "missing", hostValue::kMaxChairs), std::nullopt);
}
