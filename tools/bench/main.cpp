// tavlin-bench: prints the app's performance figures against their targets. A benchmark, never a test: a miss
// is printed as one, and the exit code says only whether every measurement could be made.
#include <exception>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/ProgramMain.h"
#include "tools/bench/Benches.h"

namespace {

int run(int argc, char** argv) {
    CLI::App cli{"Measures Tavlin's frame times, start, memory and growth, and prints them against their targets.",
                 "tavlin-bench"};
    bench::Amounts amounts;
    bool quick = false;
    std::string only;
    cli.add_option("--hands", amounts.hands, "Hands played for the growth over hands");
    cli.add_option("--trips", amounts.trips, "Trips from home to the table and back for the growth over trips");
    cli.add_flag("--quick", quick, "A short run that only shows that every measurement works");
    cli.add_option("--only", only, "Measure one group only, e.g. for a profiler")
        ->check(CLI::IsMember({"table", "screens", "message", "process"}));
    CLI11_PARSE(cli, argc, argv);
    if (quick) amounts = {.frames = 300, .hands = 3, .trips = 2};

    std::vector<bench::Figure> figures;
    try {
        if (only.empty() || only == "table") bench::tableFigures(amounts, figures);
        if (only.empty() || only == "screens") bench::screenFigures(figures);
        if (only.empty() || only == "message") bench::messageFigures(figures);
        if (only.empty() || only == "process") bench::processFigures(figures);
    } catch (const std::exception& e) {
        bench::print(figures);
        fmt::print(stderr, "tavlin-bench: {}\n", e.what());
        return 1;
    }
    bench::print(figures);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return srv::runSayingErrors("tavlin-bench", 1, [&] { return run(argc, argv); });
}
