#include <gtest/gtest.h>

#include "engine/io/Settings.h"
#include "tests/support/AfterEachTest.h"

namespace {

/// Gives each test what a fresh process would, once the test before it has ended. The settings store keeps its
/// values in memory when closed, so that a test that sets one before its data folder exists still finds it there;
/// the next test must not.
class Resets final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        runAfterEachTest();
        eng::Settings::get().unload();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Resets);
    return RUN_ALL_TESTS();
}
