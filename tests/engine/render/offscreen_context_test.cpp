/*
 * Checks that OffscreenContext::create returns nothing and gives a reason when it cannot make a
 * context.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/render/OffscreenContext.h"

using namespace eng;

TEST(OffscreenContext, WithoutAUsableDisplayItFailsWithOneClearLine) {
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string why;
    auto gl = OffscreenContext::create(64, 32, &why);
    ::unsetenv("SDL_VIDEODRIVER");
    EXPECT_FALSE(gl);
    // Searching backwards from position 0 can match just at the start, so this tests the prefix.
    EXPECT_EQ(why.rfind("no drawing context: ", 0), 0u) << why;
    EXPECT_EQ(why.find('\n'), std::string::npos);
}

TEST(OffscreenContext, RefusesASizeItCannotDraw) {
    std::string why;
    EXPECT_FALSE(OffscreenContext::create(0, 32, &why));
    EXPECT_FALSE(why.empty());
}
