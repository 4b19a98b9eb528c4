#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "server/Config.h"

namespace srv {

struct ServerOptions {
    std::uint16_t port = kDefaultPort;
    std::filesystem::path dataDir;   ///< empty: the default folder under XDG_DATA_HOME
    std::filesystem::path assetDir;  ///< empty: the built assets' "server" folder
};

/// The default data folder: $XDG_DATA_HOME/tavlin/server, else ~/.local/share/tavlin/server.
std::filesystem::path defaultDataDir();
/// The built assets' "server" folder: beside the program (../assets/server from bin/), else the build tree's.
std::filesystem::path defaultAssetDir();

/// The whole server on a thread of its own, for a host that runs it in its process.
class LocalServer {
public:
    /// Opens the data folder and the port; throws StartError with a one-line message when it cannot.
    explicit LocalServer(const ServerOptions& options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    std::uint16_t port() const;
    /// "http://127.0.0.1:PORT/api": the web-API address a host announces as "url".
    std::string apiAddress() const;
    /// "http://127.0.0.1:PORT/": the game address, announced as "base_url".
    std::string gameAddress() const;
    /// "ws://127.0.0.1:PORT/ws": the real-time link.
    std::string linkAddress() const;

private:
    struct Running;
    std::unique_ptr<Running> running;
};

/// Runs the server on the calling thread until SIGINT or SIGTERM; returns the process exit code.
int runServer(const ServerOptions& options);

}  // namespace srv
