/*
 * Checks how amounts become short texts with units, grouped texts and numbers again, and how large
 * a step a running counter takes. Nearly all checks are tables of an amount and its expected text.
 * The unit texts depend on a stored currency setting, which one test changes.
 */
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "tests/support/TempData.h"

namespace {

// Checks each amount without the currency sign and names the amount when a check fails.
void expectTexts(std::initializer_list<std::pair<long long, const char*>> cases) {
    for (auto [amount, text] : cases) EXPECT_EQ(Common::convertNumberIntoNumberString(amount, false), text) << amount;
}

}  // namespace

TEST(CommonMoney, InternationalUnits) {
    TempData data;
    // The unit is chosen before rounding: 999999999 is still in millions, and 999.999999 rounds to
    // 1000.0M. A whole 1000 becomes 1K without a decimal, while 1999 rounds up to 2.0K. Negative
    // amounts get no unit.
    expectTexts({{999, "999"},
                 {1000, "1K"},
                 {1500, "1.5K"},
                 {1550, "1.5K"},  // single precision, as the texts have always been
                 {1999, "2.0K"},
                 {1050000, "1.0M"},
                 {999999999, "1000.0M"},
                 {5000000000LL, "5B"},
                 {100LL << 32, "429.5B"},
                 {2500000000000LL, "2.5T"},
                 {1000000000000000LL, "1000.0T"},
                 {2000000000000000LL, "2.0Q"},
                 {2000000000000000000LL, "2.0Q"},
                 {-5000, "-5000"},
                 {0, "0"}});
    EXPECT_EQ(Common::convertNumberIntoNumberString(1500, true), "$1.5K");
}

TEST(CommonMoney, IndianUnitsFollowTheSetting) {
    TempData data;
    // With this value the units above thousands are L, at 100000, and Cr, at 10000000. 99999 is
    // still below L, so its 99.999 thousands round to 100.0K, and nothing lies above Cr.
    Common::setUserDefaultIntegerValue("curency_in", 2);
    expectTexts({{99999, "100.0K"},
                 {100000, "1L"},
                 {150000, "1.5L"},
                 {105000, "1.0L"},
                 {10000000, "1Cr"},
                 {12345678, "1.2Cr"},
                 {1000000000000LL, "100000Cr"},
                 {-5000, "-5000"}});
}

TEST(CommonMoney, WholeNumberTextsCutTowardZero) {
    // The rest is dropped, not rounded: 999999 gives 999K, where the decimal form would round up.
    const std::pair<long long, const char*> cases[] = {{999999, "999K"},
                                                       {1999, "1K"},
                                                       {2500000, "2M"},
                                                       {1000000000000000LL, "1000T"},
                                                       {3000000000000000000LL, "3Quintillion"},
                                                       {750, "750"}};
    for (auto [amount, text] : cases)
        EXPECT_EQ(Common::convertNumberIntoNumberStringWithOutDecimal(amount, false), text);
    EXPECT_EQ(Common::convertNumberIntoNumberStringWithOutDecimal(2500000, true), "$2M");
}

TEST(CommonMoney, CountingStepGrowsWithTheDifference) {
    // Small differences step by half their leading power of ten: 250 has 100, so 50, and 9999 has
    // 1000, so 500. The last row steps by a tenth of the difference, cut to a whole number. Below
    // 10, zero and negatives included, the step is 1.
    const std::pair<long long, long long> cases[] = {{0, 1},
                                                     {-40, 1},
                                                     {9, 1},
                                                     {10, 5},
                                                     {250, 50},
                                                     {9999, 500},
                                                     {10000000000LL, 5000000000LL},
                                                     {123456789012LL, 12345678901LL}};
    for (auto [difference, step] : cases)
        EXPECT_EQ(Common::getCounterAnimationFactorVal(difference), step) << difference;
}

TEST(CommonMoney, GroupedAndReadBack) {
    // The last three digits form one group and those before them go in pairs.
    EXPECT_EQ(Common::convertNumberIntoCommaString(1234567, false), "12,34,567");
    EXPECT_EQ(Common::convertNumberIntoCommaString(123456, true), "$1,23,456");
    EXPECT_EQ(Common::convertNumberIntoCommaString(999, false), "999");
    EXPECT_EQ(Common::convertNumberIntoCommaString(-12345, false), "-12,345");
    // The currency sign is skipped and the unit multiplies: 5 times 1000000.
    EXPECT_EQ(Common::convertNumberStringIntoNumberWithOutDecimal("$5M"), 5000000);
    EXPECT_EQ(Common::convertNumberStringIntoNumberWithOutDecimal("2B"), 2000000000);
    EXPECT_EQ(Common::convertNumberStringIntoNumberWithOutDecimal("1.5M"), 1);
}
