/*
 * Turns the command line into Options plus an exit code. A result without options means the
 * process should end with that code, and defaults that depend on the environment are filled in
 * only after parsing succeeds.
 */
#include "desktop/Options.h"

#include <charconv>
#include <cstdlib>

#include <CLI/CLI.hpp>

namespace desktop {
namespace {

constexpr int kLargestSide = 16384;
// The exit code of a command line that cannot be used, as is usual for command-line tools.
constexpr int kUsageError = 2;

// Takes the whole text or nothing: "720p" stops early, "-5" is not positive, and a number too
// large for int sets the error.
std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0 || value > kLargestSide) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<eng::Size> parseWindowSize(const std::string& text) {
    // "1600x720" splits at index 4. A second x ends up in the height and fails there, as in
    // "1600x720x2".
    auto x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    auto width = parseSide(std::string_view(text).substr(0, x));
    auto height = parseSide(std::string_view(text).substr(x + 1));
    if (!width || !height) return std::nullopt;
    return eng::Size{float(*width), float(*height)};
}

std::string defaultDataDir() {
    // A relative XDG_DATA_HOME is passed over, as it would depend on the folder the process starts
    // in.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/tavlin";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/tavlin";
}

ParsedOptions parseOptions(int argc, char** argv) {
    CLI::App app{"Tavlin: Texas Hold'em and Teen Patti for play chips.", "tavlin"};
    Options options;
    // CLI11 fills this and the fields of options through references during parse, so they must
    // outlive it.
    std::string size;
    app.add_option("--data-dir", options.dataDir, "Folder for settings and downloads (default: $XDG_DATA_HOME/tavlin)");
    app.add_option("--server", options.serverUrl, "Address of a running game server (default: start the local one)");
    // For CLI11, an empty string from a check means valid, and other text is the error shown.
    app.add_option("--size", size, "Window size in pixels, e.g. 1600x720")->check([](const std::string& text) {
        return parseWindowSize(text) ? std::string() : std::string("expected WIDTHxHEIGHT, e.g. 1600x720");
    });
    app.add_option("--photos", options.photoDir,
                   "Folder of PNG and JPEG pictures that the photo source offers (default: the house portraits)");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    app.add_flag("--verbose", options.verbose, "Log to the terminal");
    app.set_version_flag("--version", std::string("tavlin ") + TAVLIN_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help and version also arrive as exceptions, but exit prints them and returns 0. Every
        // other failure becomes 2.
        return {std::nullopt, app.exit(e) == 0 ? 0 : kUsageError};
    }
    if (options.dataDir.empty()) options.dataDir = defaultDataDir();
    // The check has already accepted this text, so the optional holds a size.
    if (!size.empty()) options.windowSize = *parseWindowSize(size);
    return {options, 0};
}

}  // namespace desktop
