#pragma once
// The driver against a game server in another process: the app's own host and WebSocket link, and web
// requests over libcurl, as the desktop app has them. Time then passes as on a wall clock.

#include <memory>
#include <string>

#include "desktop/DesktopHost.h"
#include "desktop/SocketLink.h"

namespace drive {

class RemoteServer {
public:
    /// Null when gameAddress is not an address such as "http://127.0.0.1:47801/".
    static std::unique_ptr<RemoteServer> connect(const std::string& dataDir, const std::string& gameAddress,
                                                 std::uint64_t seed);
    ~RemoteServer();

    [[nodiscard]] desktop::DesktopHost& host() { return *host_; }
    [[nodiscard]] const desktop::ServerAddresses& addresses() const { return addresses_; }
    /// One web-API request over the network, waited for; the reply body, empty when the transfer failed.
    [[nodiscard]] std::string post(const std::string& formBody) const;

private:
    explicit RemoteServer(desktop::ServerAddresses addresses) : addresses_(std::move(addresses)) {}

    desktop::ServerAddresses addresses_;
    std::unique_ptr<desktop::SocketLink> link_;
    std::unique_ptr<desktop::DesktopHost> host_;
};

}  // namespace drive
