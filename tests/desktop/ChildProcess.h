#pragma once
// A program run by a test, with its standard output readable line by line; killed if still running
// when the test ends.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace desktop_test {

/// How many times longer a program may take on the wall clock in this build than in a plain one: ThreadSanitizer
/// watches every memory access of every thread, and a newcomer's evening takes two to four times as long.
inline constexpr int kWallClockSlowdown = TAVLIN_WALL_CLOCK_SLOWDOWN;

/// A wait on the wall clock for what takes `plain` in a plain build.
constexpr std::chrono::milliseconds wallClock(std::chrono::milliseconds plain) {
    return plain * kWallClockSlowdown;
}

class ChildProcess {
public:
    /// Runs argv[0] (looked up in PATH). With extraFd >= 3, the child also gets a pipe on that descriptor
    /// whose reading end is readExtra()'s.
    explicit ChildProcess(std::vector<std::string> argv, int extraFd = -1);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] bool started() const { return pid_ > 0; }
    /// The next line of its output, or nullopt once the time is up or the output has closed.
    std::optional<std::string> readLine(std::chrono::milliseconds within);
    /// Lines until one starts with prefix (that one is returned), or nullopt.
    std::optional<std::string> waitForLine(const std::string& prefix, std::chrono::milliseconds within);
    /// Everything written on the extra descriptor until a newline or the time is up.
    std::optional<std::string> readExtraLine(std::chrono::milliseconds within);
    void signal(int number);
    /// Its exit code, once it has exited within the time; nullopt otherwise.
    std::optional<int> wait(std::chrono::milliseconds within);

private:
    static std::optional<std::string> readLineFrom(int fd, std::string& buffer, std::chrono::milliseconds within);

    int pid_ = -1;
    int out_ = -1, extra_ = -1;
    std::string outBuffer_, extraBuffer_;
    std::optional<int> exitCode_;
};

/// Runs a program to its end and returns its standard output, or nullopt when it failed.
std::optional<std::string> runToEnd(std::vector<std::string> argv, std::chrono::milliseconds within);

}  // namespace desktop_test
