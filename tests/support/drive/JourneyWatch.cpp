#include "tests/support/drive/JourneyWatch.h"

#include <string>

#include <gtest/gtest.h>

#include "tools/drive/Driver.h"

namespace testsupport {
namespace {

bool watched = false;

void failTheTest(const std::string& finding) {
    ADD_FAILURE() << "layout: " << finding;
}

void watch(bool on) {
    drive::Driver::setFindingHandler(on ? failTheTest : nullptr);
    watched = on;
}

/// Sets the watch up before the first test, so that no test of the program runs unwatched.
class JourneyWatch final : public testing::Environment {
    void SetUp() override { watch(true); }
};

[[maybe_unused]] testing::Environment* const kWatch = testing::AddGlobalTestEnvironment(new JourneyWatch);

}  // namespace

bool journeysWatched() {
    return watched;
}

OwnFindings::OwnFindings() {
    watch(false);
}

OwnFindings::~OwnFindings() {
    watch(true);
}

}  // namespace testsupport
