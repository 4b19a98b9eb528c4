#pragma once
// The desktop app: its folders, its window and drawing context, the engine's set-up, the first scene
// and the frame loop, in that order, and a clean end that loses nothing.

#include <string>

#include "desktop/Options.h"

namespace eng {
class Scene;
}

namespace desktop {

/// The settings store's file in the data folder.
inline constexpr const char* kSettingsFile = "settings.db";
void openSettings(const std::string& dataDir);

/// Starts the core: its services, its settings and its first scene.
void launchCore();

/// Runs the app to its end and returns the process's exit code. Problems are one line on stderr.
int runApp(const Options& options);

}  // namespace desktop
