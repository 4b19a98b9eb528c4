#pragma once
// The driver's game server: the whole local server in the process, on the driver's virtual clock and
// seed, with web requests handed to it without sockets and the host's link straight into its hub.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "desktop/DesktopHost.h"
#include "engine/io/Http.h"
#include "server/Backend.h"
#include "tools/drive/DriverLink.h"

namespace drive {

class DriverServer {
public:
    /// Keeps its database in dataDir/server; installs the desktop host and takes over the HTTP client.
    DriverServer(const std::string& dataDir, std::uint64_t seed);
    ~DriverServer();
    DriverServer(const DriverServer&) = delete;
    DriverServer& operator=(const DriverServer&) = delete;

    /// Moves the server's clock to the driver's and runs the tables' timers. A driver clock that went back
    /// (the app started again) only moves the server's on from there.
    void advanceTo(double seconds);

    /// The device loses (false) or regains (true) the network: the real-time link drops, and web requests
    /// fail as a transfer without an answer does.
    void setOnline(bool online);
    [[nodiscard]] bool online() const { return online_; }
    /// Sees, and may change, each web answer before the app does (the hostile peer's way in). Null: none.
    using ReplyFilter = std::function<void(const eng::HttpRequest&, eng::HttpResponse&)>;
    void setReplyFilter(ReplyFilter filter) { filter_ = std::move(filter); }
    /// Likewise each event of the real-time link, over every link that a restarted app makes.
    void setEventFilter(DriverLink::EventFilter filter);
    /// A new host and link for an app started again in this process; the server keeps running.
    void restartHost();

    [[nodiscard]] desktop::DesktopHost& host() { return *host_; }
    [[nodiscard]] srv::Backend& backend() { return *backend_; }

private:
    friend class BackendTransport;
    void makeHost();

    std::string dataDir_;
    std::uint64_t seed_;
    srv::ManualClock clock_;
    srv::Moment start_;
    double seen_ = 0;  // the driver's clock at the last advance
    srv::SeededRandom random_;
    bool online_ = true;
    ReplyFilter filter_;
    DriverLink::EventFilter eventFilter_;
    std::unique_ptr<srv::Backend> backend_;
    std::unique_ptr<DriverLink> link_;
    std::unique_ptr<desktop::DesktopHost> host_;
};

}  // namespace drive
