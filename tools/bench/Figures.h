#pragma once
// The benchmark's figures: what was measured, against its target, and the table they print as.

#include <chrono>
#include <cstdint>
#include <string>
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

/// The value below which the given share (0..1) of the samples lie.
double percentile(std::vector<double> samples, double share);
double median(std::vector<double> samples);

/// This process's resident memory, in megabytes.
double residentMegabytes();

/// The memory this process holds from the allocator and has not given back, in megabytes: what growth is measured
/// by, since the resident size also moves with the free pages the allocator keeps, by several megabytes from one
/// reading to the next.
double heldMegabytes();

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

}  // namespace bench
