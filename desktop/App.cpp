#include "desktop/App.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <SDL.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include "core/app/GameApp.h"
#include "desktop/AssetRoot.h"
#include "desktop/DesktopHost.h"
#include "desktop/HostWindow.h"
#include "desktop/ServerProcess.h"
#include "desktop/SocketLink.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/render/PicturePreload.h"
#include "wire/HostNames.h"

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

// The core's launch runs its own first scene; a host only starts it.
void launchCore() {
    GameApp().launch();
}

namespace {

int refuse(const std::string& why) {
    fmt::print(stderr, "tavlin: {}\n", why);
    return 1;
}

// The game server: the one named by --server, else the local one in a process of its own on a fixed port,
// whose address the app keeps from one run to the next. The local one is only launched here: the window opens
// while it starts.
std::optional<ServerAddresses> reachServer(const Options& options, std::unique_ptr<ServerProcess>* local,
                                           std::string* error) {
    if (!options.serverUrl.empty()) {
        auto addresses = ServerAddresses::fromGameAddress(options.serverUrl);
        if (!addresses)
            *error = fmt::format("--server expects an address such as http://127.0.0.1:{}/", srv::kDefaultPort);
        return addresses;
    }
    auto serverData = std::filesystem::path(options.dataDir) / "server";
    *local = ServerProcess::launch(ServerProcess::besideThisProgram(), srv::kDefaultPort, serverData, options.verbose,
                                   error);
    if (!*local) return std::nullopt;
    return ServerAddresses::fromGameAddress(fmt::format("http://127.0.0.1:{}/", srv::kDefaultPort));
}

}  // namespace

namespace {

bool present(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

// With neither a sound card nor a sound server the game runs silent, and the sound libraries are not
// asked, so that they print nothing to the terminal.
void chooseSoundOutput() {
    if (std::getenv("SDL_AUDIODRIVER")) return;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    bool server =
        std::getenv("PULSE_SERVER") || (runtime && (present(std::filesystem::path(runtime) / "pulse" / "native") ||
                                                    present(std::filesystem::path(runtime) / "pipewire-0")));
    if (!server && !present("/dev/snd")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

}  // namespace

int runApp(const Options& options) {
    eng::Log::setEnabled(options.verbose);
    std::string error;
    if (!prepareDataDir(options.dataDir, &error)) return refuse(error);
    auto folderLock = DataFolderLock::take(options.dataDir, &error);
    if (!folderLock) return refuse(error);
    std::unique_ptr<ServerProcess> localServer;
    auto addresses = reachServer(options, &localServer, &error);
    if (!addresses) return refuse(error);

    configureFiles(options.dataDir);
    openSettings(options.dataDir);
    chooseSoundOutput();
    if (!Window::reachDisplay(&error)) return refuse(error);  // before the first thread
    eng::preloadPictures(GameApp::firstPictures());           // decoded while the window opens
    Window::Config config{.title = "Tavlin", .size = options.windowSize, .fullscreen = options.fullscreen};
    auto window = HostWindow::open(config, &error);
    if (!window) return refuse(error);
    if (localServer && !localServer->ready(&error)) return refuse(error);

    SocketLink link(addresses->linkHost, addresses->linkPort, addresses->linkTarget);
    DesktopHost host(options.dataDir, *addresses, link, appCore());
    host.setPhotoFolder(options.photoDir);
    Host::install(&host);
    host.announceAddresses();
    launchCore();
    window->run();
    Host::install(nullptr);
    return 0;
}

}  // namespace desktop
