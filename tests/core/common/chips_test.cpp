/*
 * Pins 64-bit chip arithmetic with tables of cases. A sum, difference or product that does not fit
 * is held at kMost or kLeast, while the checked variants return an empty optional instead. The
 * later tests cover picking an amount inside a range and narrowing a count to an int.
 */
#include <gtest/gtest.h>

#include "core/common/Chips.h"

namespace {

using chips::kLeast;
using chips::kMost;

TEST(Chips, SumsDifferencesAndProductsThatDoNotFitAreHeldAtTheEnds) {
    struct Case {
        std::int64_t a, b, sum, difference, product;
    };
    // Each pair runs through all three operations. 0 - kLeast would be one past kMost, so it is
    // held there; 3037000500 squared is 9223372037000250000, just past the 64-bit maximum, so its
    // negative is held at kLeast.
    const Case cases[] = {
        {2, 3, 5, -1, 6},
        {-7, 4, -3, -11, -28},
        {kMost, 1, kMost, kMost - 1, kMost},
        {kMost, kMost, kMost, 0, kMost},
        {kLeast, -1, kLeast, kLeast + 1, kMost},
        {kLeast, 1, kLeast + 1, kLeast, kLeast},
        {0, kLeast, kLeast, kMost, 0},
        {-1, kMost, kMost - 1, kLeast, kLeast + 1},
        {kMost / 2 + 1, 2, kMost / 2 + 3, kMost / 2 - 1, kMost},
        {kLeast / 2 - 1, 2, kLeast / 2 + 1, kLeast / 2 - 3, kLeast},
        {3037000500, -3037000500, 0, 6074001000, kLeast},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chips::add(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(chips::subtract(c.a, c.b), c.difference) << c.a << " - " << c.b;
        EXPECT_EQ(chips::multiply(c.a, c.b), c.product) << c.a << " * " << c.b;
    }
    EXPECT_EQ(chips::checkedAdd(kMost, 1), std::nullopt);
    EXPECT_EQ(chips::checkedAdd(0, kLeast), kLeast);
    EXPECT_EQ(chips::checkedSubtract(0, kLeast), std::nullopt);
    // kMost is odd, so halving drops one and doubling gives kMost - 1; one chip more passes the
    // end.
    EXPECT_EQ(chips::twice(kMost / 2), kMost - 1);
    EXPECT_EQ(chips::twice(kMost / 2 + 1), kMost);
    EXPECT_EQ(chips::checkedMultiply(kMost / 2 + 1, 2), std::nullopt);
    EXPECT_EQ(chips::gap(kLeast, kMost), kMost);
    EXPECT_EQ(chips::gap(40, -40), 80);
    // What is left never falls below zero: 200 less 500 gives 0, not -300.
    EXPECT_EQ(chips::left(500, 200), 300);
    EXPECT_EQ(chips::left(200, 500), 0);
    EXPECT_EQ(chips::left(kMost, kLeast), kMost);
    EXPECT_EQ(chips::left(0, kMost), 0);
}

// A buy-in's range is wider than what a hundred times it can hold once it passes 9.2e16 chips.
TEST(Chips, ASlidersAmountStaysInItsRangeHoweverWide) {
    struct Case {
        std::int64_t low, high, part, whole, amount;
    };
    // 33 of 100 over a width of 1000 adds 330 to 100; 1 of 3 adds 333, its fraction cut. A whole
    // of zero gives the low end.
    const Case cases[] = {
        {100, 1100, 50, 100, 600},       {100, 1100, 33, 100, 430},
        {100, 1100, 1, 3, 433},          {1100, 100, 50, 100, 600},  // a range that runs downwards
        {0, kMost, 50, 100, kMost / 2},  {0, kMost, 99, 100, kMost / 100 * 99 + kMost % 100 * 99 / 100},
        {0, kMost, 100, 100, kMost},     {kLeast, kMost, 100, 100, kMost},
        {kLeast, kMost, 0, 100, kLeast}, {kMost, kLeast, 100, 100, kLeast},
        {10, 20, 150, 100, 20},  // a position past the end is the end
        {10, 20, -5, 100, 10},           {10, 20, 5, 0, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chips::between(c.low, c.high, c.part, c.whole), c.amount)
            << c.low << ".." << c.high << " at " << c.part << "/" << c.whole;
    const std::int64_t wide = 92233720368547758LL * 10;
    std::int64_t last = 1000;
    // Starting last at the low end also checks that 0 percent is not below it.
    for (int percent = 0; percent <= 100; ++percent) {
        std::int64_t amount = chips::between(1000, wide, percent, 100);
        EXPECT_GE(amount, last) << percent;
        EXPECT_LE(amount, wide) << percent;
        last = amount;
    }
    EXPECT_EQ(last, wide);
}

TEST(Chips, ACountIsNeverNegativeNorBeyondAnInt) {
    EXPECT_EQ(chips::count(12), 12);
    EXPECT_EQ(chips::count(-3), 0);
    EXPECT_EQ(chips::count(kMost), std::numeric_limits<int>::max());
}

}  // namespace
