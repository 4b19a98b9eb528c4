#include "desktop/App.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>
#include <sys/stat.h>

#include "desktop/AssetRoot.h"
#include "desktop/CheckScene.h"
#include "desktop/HostWindow.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"

namespace desktop {
namespace {

// Settings hold the login token: only the user may read them.
constexpr auto kDataDirMode = std::filesystem::perms::owner_all;

bool prepareDataDir(const std::string& dir, std::string* error) {
    std::error_code failure;
    std::filesystem::create_directories(dir, failure);
    if (failure || !std::filesystem::is_directory(dir, failure)) {
        *error = fmt::format("cannot use the data folder {}: {}", dir, failure ? failure.message() : "not a folder");
        return false;
    }
    std::filesystem::permissions(dir, kDataDirMode, failure);
    return true;
}

void configureFiles(const std::string& dataDir) {
    auto& files = eng::Files::get();
    files.setAssetRoot(findAssetRoot());
    files.setWritableDir(dataDir);
}

}  // namespace

// A store that cannot be opened keeps its values in memory, so the app still runs.
void openSettings(const std::string& dataDir) {
    std::string path = dataDir + "/" + kSettingsFile;
    if (!eng::Settings::get().open(path)) eng::Log::warn("host", "settings cannot be kept in %s", path);
}

// TODO: the core's first scene (the splash), and starting the local server unless --server is given,
// arrive with the start-up work; until then the host shows the engine check.
eng::Scene* firstScene() {
    return CheckScene::create();
}

int runApp(const Options& options) {
    eng::Log::setEnabled(options.verbose);
    std::string error;
    if (!prepareDataDir(options.dataDir, &error)) {
        fmt::print(stderr, "tavlin: {}\n", error);
        return 1;
    }
    configureFiles(options.dataDir);
    openSettings(options.dataDir);
    Window::Config config{.title = "Tavlin", .size = options.windowSize, .fullscreen = options.fullscreen};
    auto host = HostWindow::open(config, &error);
    if (!host) {
        fmt::print(stderr, "tavlin: {}\n", error);
        return 1;
    }
    host->run(firstScene());
    return 0;
}

}  // namespace desktop
