// tavlin-server: the local server on its own, for play on one machine.
#include <CLI/CLI.hpp>

#include "server/LocalServer.h"
#include "server/ProgramMain.h"

namespace {

int run(int argc, char** argv) {
    srv::ServerOptions options;
    CLI::App app{"Tavlin's local server: the web API, pictures and the real-time link, on 127.0.0.1 only."};
    app.add_option("--port", options.port, "TCP port on 127.0.0.1")->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "folder for the database (default: under XDG_DATA_HOME)");
    app.add_option("--assets-dir", options.assetDir, "folder of built pictures served below up/uploads/");
    // For a bad option, and for --help, the macro returns from run with the library's exit code,
    // so the server starts only once the whole command line has been read. Options not given keep
    // the values ServerOptions starts with.
    CLI11_PARSE(app, argc, argv);
    return srv::runServer(options);
}

}  // namespace

int main(int argc, char** argv) {
    return srv::runSayingErrors("tavlin-server", 1, [&] { return run(argc, argv); });
}
