/*
 * Reckons, prints and writes the benchmark's figures, and reads processor time and memory from the
 * system.
 */
#include "tools/bench/Figures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <malloc.h>
#include <time.h>

namespace bench {

void print(const std::vector<Figure>& figures) {
    std::size_t width = 0;
    // The longest name sets the column width, so all names are measured before any row is printed.
    for (const Figure& f : figures) width = std::max(width, f.name.size());
    for (const Figure& f : figures) {
        fmt::print("{:<{}}  {:>9.2f} {:<3} (target {} {}){}{}\n", f.name, width, f.value, f.unit, f.target, f.unit,
                   f.met() ? "" : "  MISSED", f.note.empty() ? "" : "  " + f.note);
    }
}

void writeSamples(std::ostream& out, const Samples& samples) {
    for (const auto& [name, values] : samples) {
        out << name;
        for (double v : values) out << fmt::format(" {:.4f}", v);
        out << '\n';
    }
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // Takes the nearest rank without interpolating: for ten samples and a share of 0.95, ceil(9.5)
    // is 10, so index 9. The median of four samples is thus the second smallest.
    auto index = std::size_t(std::ceil(share * double(samples.size()))) - 1;
    return samples[std::min(index, samples.size() - 1)];
}

double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void busyWait(double milliseconds) {
    const double until = threadMilliseconds() + milliseconds;
    // Spins on processor time, so time spent waiting for a core does not count.
    while (threadMilliseconds() < until) {
    }
}

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Skips the six characters of the label; stod passes over the blanks and stops before the
        // unit.
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // in kB
    }
    return 0;
}

double heldMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Adds blocks in use within the heap to those mapped separately.
    return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace bench
