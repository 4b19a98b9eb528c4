// tavlin-bench: prints the app's performance figures against their targets. A benchmark, never a test: a miss
// is printed as one, and the exit code says only whether every measurement could be made.
#include <charconv>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/ProgramMain.h"
#include "tools/bench/Benches.h"

namespace {

// Returns 0 when every measurement asked for was made, 1 when one failed and 2 for a bad slowdown
// value. CLI11_PARSE returns by itself on --help and on options it cannot read.
int run(int argc, char** argv) {
    CLI::App cli{"Measures Tavlin's frame times, start, memory and growth, and prints them against their targets.",
                 "tavlin-bench"};
    bench::Amounts amounts;
    bool quick = false;
    std::string only;
    cli.add_option("--hands", amounts.hands, "Hands played for the growth over hands");
    cli.add_option("--trips", amounts.trips, "Trips from home to the table and back for the growth over trips");
    cli.add_option("--warm-up-hands", amounts.warmUpHands, "Hands played before the growth over hands is measured");
    cli.add_option("--warm-up-trips", amounts.warmUpTrips, "Trips made before the growth over trips is measured");
    cli.add_flag("--quick", quick, "A short run that only shows that every measurement works");
    cli.add_option("--only", only, "Measure one group only, e.g. for a profiler")
        ->check(CLI::IsMember({"table", "frames", "growth", "screens", "message", "process"}));
    cli.add_option("--frames", amounts.frames, "Frames at the table timed without GL");
    cli.add_option("--gl-frames", amounts.glFrames, "Frames at the table timed with GL, and as many of a bare GL loop");
    cli.add_flag("--processor-time", amounts.processorTime,
                 "Time the table's frames by this thread's processor time, the software GL drawing on this thread "
                 "alone: what a busy machine moves far less");
    bool serve = false;
    cli.add_flag("--serve", serve,
                 "Set the table up, then measure its frames for each line \"frames\" on standard input, writing "
                 "their samples to standard output");
    CLI11_PARSE(cli, argc, argv);
    // Applied after parsing, so --quick wins over --frames, --gl-frames, --hands and --trips given
    // beside it. The warm-up amounts stay as they were.
    if (quick) {
        amounts.frames = 300;
        amounts.glFrames = 300;
        amounts.hands = 3;
        amounts.trips = 2;
    }
    // Read when the GL context is made: no worker threads, whose work this thread's processor time would not see.
    if (amounts.processorTime) setenv("LP_NUM_THREADS", "0", 1);
    // A known slowdown of every table frame, in milliseconds, for checking that a comparison sees one.
    if (const char* slowdown = std::getenv("TAVLIN_BENCH_SLOWDOWN_MS"); slowdown && *slowdown) {
        const std::string_view text(slowdown);
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amounts.slowdownMs);
        // The whole text has to be a number: with "5ms" the parsing stops at the "m", before the
        // end, and the value is refused.
        if (error != std::errc() || end != text.data() + text.size() || amounts.slowdownMs < 0) {
            fmt::print(stderr, "tavlin-bench: TAVLIN_BENCH_SLOWDOWN_MS is not a number of milliseconds: {}\n", text);
            return 2;
        }
    }

    std::vector<bench::Figure> figures;
    // Serving comes before the figures and outside the try block: standard output then carries
    // samples for the asking process, so no table of figures may be printed there, and an
    // exception leaves run().
    if (serve) {
        bench::serveTableFrames(amounts, std::cin, std::cout);
        return 0;
    }
    try {
        // "table" measures both parts, "frames" leaves out the growth and "growth" leaves out the
        // frame figures. Without --only, both parts and the three other groups run.
        if (only.empty() || only == "table" || only == "frames" || only == "growth")
            bench::tableFigures(amounts, {.frames = only != "growth", .growth = only != "frames"}, figures);
        if (only.empty() || only == "screens") bench::screenFigures(figures);
        if (only.empty() || only == "message") bench::messageFigures(figures);
        if (only.empty() || only == "process") bench::processFigures(figures);
    } catch (const std::exception& e) {
        // The groups append to one list, so the figures made before the failure are still printed.
        bench::print(figures);
        fmt::print(stderr, "tavlin-bench: {}\n", e.what());
        return 1;
    }
    bench::print(figures);
    return 0;
}

}  // namespace

// The lambda carries the arguments along, and run()'s result is handed back through it. Exceptions
// that run() does not catch itself, such as those from serving, pass out of the lambda.
int main(int argc, char** argv) {
    return srv::runSayingErrors("tavlin-bench", 1, [&] { return run(argc, argv); });
}
