#pragma once
// The desktop host's command line.

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace desktop {

struct Options {
    std::string dataDir;    // where settings and downloads live
    std::string serverUrl;  // empty: the local server
    std::string photoDir;   // the pictures that the photo source offers; empty: the house players' portraits
    eng::Size windowSize;   // 0 x 0: 1600 x 720, or what fits the display
    bool fullscreen = false;
    bool verbose = false;
};

/// The options, or the exit code when the command line was --help, --version or wrong (already reported).
struct ParsedOptions {
    std::optional<Options> options;
    int exitCode = 0;
};
ParsedOptions parseOptions(int argc, char** argv);

/// $XDG_DATA_HOME/tavlin, or ~/.local/share/tavlin.
std::string defaultDataDir();

/// "1600x720" -> 1600 x 720; nullopt for anything else.
std::optional<eng::Size> parseWindowSize(const std::string& text);

}  // namespace desktop
