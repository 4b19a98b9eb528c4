/*
 * Runs the backend and its network front on one io_context, either on a background thread owned by
 * LocalServer or on the calling thread in runServer. Both build the backend first, then the
 * network server, and then correct the public address with the port it reports, all before the
 * loop starts. Stopping the io_context is what ends either form.
 */
#include "server/LocalServer.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include <boost/asio/signal_set.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include "server/Backend.h"
#include "server/StartError.h"
#include "server/net/NetServer.h"

namespace srv {

std::filesystem::path defaultDataDir() {
    // A variable that is set but empty counts as unset; with neither usable, the result is a
    // folder relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tavlin/server";
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share/tavlin/server";
    }
    return "tavlin-server-data";
}

std::filesystem::path defaultAssetDir() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Two steps up from the program: /opt/x/bin/server looks for /opt/x/assets/server. The
        // error-code overloads make a failed lookup fall through to the build's folder instead of
        // throwing.
        auto beside = program.parent_path().parent_path() / "assets/server";
        if (std::filesystem::is_directory(beside, error)) return beside;
    }
    return std::filesystem::path(TAVLIN_ASSET_DIR) / "server";
}

namespace {

ServerConfig configFor(const ServerOptions& options, std::uint16_t port) {
    ServerConfig config;
    config.dataDir = options.dataDir.empty() ? defaultDataDir() : options.dataDir;
    config.assetDir = options.assetDir.empty() ? defaultAssetDir() : options.assetDir;
    // Holds the requested port for now; the callers replace it once the network server knows its
    // own.
    config.publicBase = fmt::format("http://127.0.0.1:{}/", port);
    return config;
}

}  // namespace

// The io_context goes before the backend: its unfinished sessions still sign out of the hub as they die.
struct LocalServer::Running {
    explicit Running(const ServerOptions& options)
        : backend(configFor(options, options.port), clock, random), net(io, backend, options.port) {
        backend.setPublicBase(fmt::format("http://127.0.0.1:{}/", net.port()));
    }

    SystemClock clock;
    SystemRandom random;
    Backend backend;
    // The hint 1 promises that a single thread runs this context, which the backend needs as well.
    boost::asio::io_context io{1};
    NetServer net;
    std::thread thread;
};

LocalServer::LocalServer(const ServerOptions& options) : running(std::make_unique<Running>(options)) {
    // Starts only after Running is complete, so a failure to open the folder or port reaches the
    // constructor's caller with no thread left to join.
    running->thread = std::thread([this] { running->io.run(); });
}

LocalServer::~LocalServer() {
    // The loop must end and its thread be joined before `running` is destroyed, since destroying a
    // joinable std::thread terminates the process and the loop uses the other members.
    running->io.stop();
    if (running->thread.joinable()) running->thread.join();
}

std::uint16_t LocalServer::port() const {
    return running->net.port();
}
std::string LocalServer::apiAddress() const {
    return fmt::format("http://127.0.0.1:{}/api", port());
}
std::string LocalServer::gameAddress() const {
    return fmt::format("http://127.0.0.1:{}/", port());
}
std::string LocalServer::linkAddress() const {
    return fmt::format("ws://127.0.0.1:{}/ws", port());
}

int runServer(const ServerOptions& options) {
    try {
        SystemClock clock;
        SystemRandom random;
        Backend backend(configFor(options, options.port), clock, random);
        boost::asio::io_context io{1};
        NetServer net(io, backend, options.port);
        backend.setPublicBase(fmt::format("http://127.0.0.1:{}/", net.port()));
        boost::asio::signal_set signals(io, SIGINT, SIGTERM);
        // Stopping the context makes the run() below return, so a signal ends in a normal exit
        // with code 0.
        signals.async_wait([&io](boost::system::error_code, int) { io.stop(); });
        std::printf("Tavlin server on http://127.0.0.1:%u/ (data in %s)\n", net.port(),
                    backend.config().dataDir.c_str());
        // Piped output is buffered, and run() blocks: without the flush, a program waiting for
        // this line might not see it.
        std::fflush(stdout);
        io.run();
        return 0;
    } catch (const StartError& error) {
        std::fprintf(stderr, "tavlin-server: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavlin-server: stopped by an error: %s\n", error.what());
        return 1;
    }
}

}  // namespace srv
