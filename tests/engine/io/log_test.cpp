#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/io/Log.h"

using eng::Log;
using eng::LogLevel;

namespace {

struct Captured {
    std::vector<std::string> lines;
    Captured() {
        Log::setSink([this](LogLevel level, std::string_view tag, std::string_view message) {
            lines.push_back(std::to_string(static_cast<int>(level)) + " " + std::string(tag) + ": " +
                            std::string(message));
        });
    }
    // The log is the process's: the next test finds it quiet, at its default level, writing to standard error.
    ~Captured() {
        Log::setSink(nullptr);
        Log::setEnabled(false);
        Log::setMinimumLevel(LogLevel::Debug);
    }
};

}  // namespace

TEST(Log, QuietUntilTurnedOn) {
    Captured log;
    EXPECT_FALSE(Log::enabled());
    Log::error("net", "lost %s", "everything");
    EXPECT_TRUE(log.lines.empty());
    Log::setEnabled(true);
    Log::error("net", "lost %s", "everything");
    EXPECT_EQ(log.lines, std::vector<std::string>{"3 net: lost everything"});
}

TEST(Log, FormatsPrintfStyleAndDropsLinesBelowTheLevel) {
    Captured log;
    Log::setEnabled(true);
    Log::debug("http", "code %d for %s, %.2f s", 200, std::string("getUsersList"), 0.125);
    Log::info("plain", "100% sure");         // no arguments: taken as it stands
    Log::warn("bad", "%d", "not a number");  // a mismatch is written as it stands, never thrown
    Log::setMinimumLevel(LogLevel::Warning);
    Log::info("hidden", "x");
    Log::warn("shown", "y %lld", static_cast<long long>(9007199254740993));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"0 http: code 200 for getUsersList, 0.12 s", "1 plain: 100% sure",
                                                   "2 bad: %d", "2 shown: y 9007199254740993"}));
}
