/*
 * Keeps the resets in a function-local list, built on first use, so static initialisers in other
 * files can register in any order.
 */
#include "tests/support/AfterEachTest.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& resets() {
    static std::vector<std::function<void()>> all;
    return all;
}

}  // namespace

bool afterEachTest(std::function<void()> reset) {
    resets().push_back(std::move(reset));
    return true;
}

void runAfterEachTest() {
    for (const auto& reset : resets()) reset();
}
