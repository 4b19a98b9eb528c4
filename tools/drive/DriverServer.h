#pragma once
// The driver's game server: the whole local server in the process, on the driver's virtual clock and
// seed, with web requests handed to it without sockets and the host's link straight into its hub.

#include <cstdint>
#include <memory>
#include <string>

#include "desktop/DesktopHost.h"
#include "desktop/HubLink.h"
#include "server/Backend.h"

namespace drive {

class DriverServer {
public:
    /// Keeps its database in dataDir/server; installs the desktop host and takes over the HTTP client.
    DriverServer(const std::string& dataDir, std::uint64_t seed);
    ~DriverServer();
    DriverServer(const DriverServer&) = delete;
    DriverServer& operator=(const DriverServer&) = delete;

    /// Moves the server's clock to the driver's and runs the tables' timers.
    void advanceTo(double seconds);

    [[nodiscard]] desktop::DesktopHost& host() { return *host_; }
    [[nodiscard]] srv::Backend& backend() { return *backend_; }

private:
    srv::ManualClock clock_;
    srv::Moment start_;
    srv::SeededRandom random_;
    std::unique_ptr<srv::Backend> backend_;
    std::unique_ptr<desktop::HubLink> link_;
    std::unique_ptr<desktop::DesktopHost> host_;
};

}  // namespace drive
