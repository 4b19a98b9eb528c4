/*
 * Checks that a Handle does not keep its object alive and reads null after the last Ref.
 */
#include <gtest/gtest.h>

#include "engine/base/Object.h"

namespace {
struct Thing : eng::Object {};
}  // namespace

TEST(Object, HandleReadsNullOnceTheLastRefIsGone) {
    eng::Handle<Thing> weak;
    {
        eng::Ref<Thing> strong(new Thing);
        weak = strong.get();
        EXPECT_EQ(weak.get(), strong.get());
    }
    EXPECT_FALSE(weak);
}
