/*
 * Drives an AmountCounter between pairs of values, rising, falling, across zero and at the chip
 * limits, and checks each step on the way as well as the resting state. The counter is first run
 * to the start value, then measured on its way to the second.
 */
#include <gtest/gtest.h>

#include "core/common/AmountCounter.h"
#include "core/common/Chips.h"

namespace {

TEST(AmountCounter, CountsEitherWayWithoutOvershootingAndThenStops) {
    for (auto [from, to] : {std::pair<std::int64_t, std::int64_t>{0, 25},
                            {0, 1234567},
                            {98765, 0},
                            {500, 499},
                            {-40, 40},
                            {chips::kMost, 0},
                            {chips::kLeast, chips::kMost},
                            {0, chips::kLeast}}) {
        AmountCounter counter;
        counter.setTarget(from);
        // Uses up the steps to the start value, so that the measured run begins at from.
        while (counter.step()) {
        }
        counter.setTarget(to);
        std::int64_t last = counter.shown();
        int frames = 0;
        while (counter.step()) {
            ++frames;
            // Turns a counter that never arrives into a failure instead of an endless loop.
            ASSERT_LT(frames, 10000) << from << " to " << to;
            std::int64_t now = counter.shown();
            EXPECT_EQ(now > last, to > from) << "always toward the target";
            EXPECT_TRUE(to > from ? now <= to : now >= to) << "never past it";
            last = now;
        }
        EXPECT_EQ(counter.shown(), to);
        EXPECT_TRUE(counter.arrived());
        EXPECT_FALSE(counter.step());
    }
}

}  // namespace
