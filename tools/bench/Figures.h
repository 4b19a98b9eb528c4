#pragma once
// The benchmark's figures: what was measured, against its target, and the table they print as.

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct Figure {
    std::string name;
    double value = 0;
    double target = 0;  ///< the most that meets it
    std::string unit;
    std::string note;  ///< how it was measured, when the name does not say
    [[nodiscard]] bool met() const { return value <= target; }
};

/// Prints the figures as an aligned table, a miss marked as one.
void print(const std::vector<Figure>& figures);

/// Named sets of samples, in milliseconds.
using Samples = std::vector<std::pair<std::string, std::vector<double>>>;

/// Writes each set as a line of its name and its samples, for a comparison that reckons its figures itself.
void writeSamples(std::ostream& out, const Samples& samples);

/// The value below which the given share (0..1) of the samples lie.
double percentile(std::vector<double> samples, double share);
double median(std::vector<double> samples);

/// This process's resident memory, in megabytes.
double residentMegabytes();

/// The memory this process holds from the allocator and has not given back, in megabytes: what growth is measured
/// by, since the resident size also moves with the free pages the allocator keeps, by several megabytes from one
/// reading to the next.
double heldMegabytes();

/// The processor time this thread has used, in milliseconds.
double threadMilliseconds();

/// Keeps this thread's processor busy for the given time: a slowdown of a known size.
void busyWait(double milliseconds);

class Stopwatch {
public:
    Stopwatch() : start_(Clock::now()) {}
    [[nodiscard]] double milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_;
};

/// Times a frame by the wall clock, or by this thread's processor time: what the frame cost, which a machine
/// that other programs keep busy moves far less, since the time that the thread waits for a core is not counted.
class FrameTimer {
public:
    explicit FrameTimer(bool processorTime)
        : processorTime_(processorTime), processorStart_(processorTime ? threadMilliseconds() : 0) {}
    [[nodiscard]] double milliseconds() const {
        return processorTime_ ? threadMilliseconds() - processorStart_ : wall_.milliseconds();
    }

private:
    bool processorTime_;
    double processorStart_;
    Stopwatch wall_;
};

}  // namespace bench
