// tavlin-drive: runs the app headless from a script of commands (see Driver.h), for developers.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "desktop/Options.h"
#include "desktop/WindowShape.h"
#include "engine/io/Log.h"
#include "server/ProgramMain.h"
#include "tools/drive/Driver.h"

namespace {

// Exit status for a command line that does not parse, kept apart from the 1 that a failing script
// gives.
constexpr int kUsageError = 2;

constexpr const char* kFreshSeed = "fresh";

// Accepts the text only when from_chars reads it to its end: "42" gives 42, while "", "-1", "42x"
// and a number past 64 bits give nothing.
std::optional<std::uint64_t> wholeNumber(std::string_view text) {
    std::uint64_t number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

struct Arguments {
    drive::Driver::Options options;
    std::string seed;    // a number, "fresh" or empty (the default seed)
    std::string script;  // empty: standard input
    bool verbose = false;
};

// Returns the checked arguments, or nothing with *exitCode set: 0 when the parser only printed its
// help, kUsageError for a bad option. On success *exitCode is left untouched.
std::optional<Arguments> parse(int argc, char** argv, int* exitCode) {
    CLI::App app{"Runs Tavlin without a window, from a script of commands (one a line), or standard input.",
                 "tavlin-drive"};
    Arguments args;
    std::string size;
    app.add_flag("--home", args.options.home, "Start as a signed-up player on the home screen");
    app.add_option("--seed", args.seed,
                   "Seed of every random choice (the same seed gives the same run), or \"fresh\": TAVLIN_SEED when "
                   "set, else one drawn anew, printed first")
        ->check([](const std::string& text) {
            // CLI11 takes an empty string from a check as acceptance and any other text as the
            // error to print.
            return text == kFreshSeed || wholeNumber(text) ? std::string() : std::string("expected N or fresh");
        });
    app.add_option("--size", size, "Window size in pixels, e.g. 2400x1080")->check([](const std::string& text) {
        const auto parsed = desktop::parseWindowSize(text);
        if (!parsed) return std::string("expected WIDTHxHEIGHT");
        // A desktop window of another shape shows the app in bars at one of these; the core never sees it.
        return desktop::supportedShape(*parsed) ? std::string()
                                                : std::string(
                                                      "the app is laid out for landscape windows from 16:9 "
                                                      "to 21:9, e.g. 1920x1080 or 2520x1080");
    });
    app.add_option("--data-dir", args.options.dataDir, "Data folder (default: a temporary one)");
    app.add_option("--server", args.options.server,
                   "A running game server, e.g. http://127.0.0.1:47801/ (default: one inside the driver); time then "
                   "passes as on a wall clock");
    app.add_flag("--verbose", args.verbose, "Log to standard error");
    app.add_option("script", args.script, "The script (default: standard input)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        *exitCode = app.exit(e) == 0 ? 0 : kUsageError;
        return std::nullopt;
    }
    // The checks above have already parsed both texts, so the dereferences hold a value. An option
    // left out is still an empty string here, and the driver's default stands.
    if (!size.empty()) args.options.size = *desktop::parseWindowSize(size);
    // "fresh" is not resolved here: run draws that seed, because it also has to print it.
    if (!args.seed.empty() && args.seed != kFreshSeed) args.options.seed = *wholeNumber(args.seed);
    return args;
}

// Runs the script; a DriverError names the line that failed.
int run(int argc, char** argv) {
    int exitCode = 0;
    auto args = parse(argc, argv, &exitCode);
    if (!args) return exitCode;
    eng::Log::setEnabled(args->verbose);
    try {
        // Declared before the driver and outside the branch, so that the stream is still open
        // while runScript reads from it.
        std::ifstream file;
        if (!args->script.empty()) {
            file.open(args->script);
            // Thrown rather than returned, so that an unreadable script ends in the handler below
            // like a failing one: message to standard error, status 1.
            if (!file) throw drive::DriverError(fmt::format("cannot read {}", args->script));
        }
        if (args->seed == kFreshSeed) {
            // First, so that a run that fails or hangs has told how to repeat it.
            args->options.seed = drive::freshSeed();
            fmt::print("seed {}: --seed {} (or TAVLIN_SEED={} with --seed fresh) repeats this run\n",
                       args->options.seed, args->options.seed, args->options.seed);
            // Standard output into a pipe or a file is buffered in blocks; without the flush a run
            // that hangs and is killed would lose the seed line.
            std::fflush(stdout);
        }
        drive::Driver app(args->options);
        app.runScript(args->script.empty() ? std::cin : file, std::cout);
    } catch (const drive::DriverError& e) {
        // What the script has printed goes out before the error, so the two keep their order when
        // both streams end in one log.
        std::cout.flush();
        fmt::print(stderr, "tavlin-drive: {}\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // run catches DriverError alone; other exceptions pass out of it into this wrapper.
    return srv::runSayingErrors("tavlin-drive", 2, [&] { return run(argc, argv); });
}
