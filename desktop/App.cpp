#include "desktop/App.h"

#include <filesystem>
#include <system_error>

#include <fmt/format.h>
#include <sys/stat.h>

#include "desktop/AssetRoot.h"
#include "desktop/CheckScene.h"
#include "desktop/HostWindow.h"
#include "engine/io/Files.h"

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

// TODO: the core's first scene (the splash), and starting the local server unless --server is given,
// arrive with the start-up work; until then the host shows the engine check.
eng::Scene* firstScene() {
    return CheckScene::create();
}

int runApp(const Options& options) {
    std::string error;
    if (!prepareDataDir(options.dataDir, &error)) {
        fmt::print(stderr, "tavlin: {}\n", error);
        return 1;
    }
    configureFiles(options.dataDir);
    Window::Config config{.title = "Tavlin", .size = options.windowSize, .fullscreen = options.fullscreen};
    auto host = HostWindow::open(config, options.verbose, &error);
    if (!host) {
        fmt::print(stderr, "tavlin: {}\n", error);
        return 1;
    }
    host->run(firstScene());
    return 0;
}

}  // namespace desktop
