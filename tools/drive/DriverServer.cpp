/*
 * Runs the game server inside the driver's process and steers its clock, network and host. The
 * constructor builds the backend, then the host on its link, and last puts a transport into the
 * shared HTTP client, so that web requests become direct calls into the backend. The online flag
 * and the filters are kept here because they must outlive a link, which is replaced whenever the
 * app restarts. Time moves only through advanceTo, which then ticks the hub.
 */
#include "tools/drive/DriverServer.h"

#include <cmath>

#include <fmt/format.h>

#include "server/Config.h"
#include "server/LocalServer.h"
#include "server/StartError.h"
#include "tools/drive/Driver.h"

namespace drive {

/// Hands each request to the server and its answer back, as the sockets would; offline, nothing arrives.
class BackendTransport final : public eng::HttpTransport {
public:
    explicit BackendTransport(DriverServer& server) : server_(server) {}
    eng::HttpResponse perform(const eng::HttpRequest& request) override {
        eng::HttpResponse response;
        response.tag = request.tag;
        if (!server_.online_) {
            response.error = "the network is down";
            return response;
        }
        const char* method = request.method == eng::HttpRequest::Method::Post ? "POST" : "GET";
        auto answer = server_.backend_->answer(method, request.url, request.body.value_or(""));
        response.code = answer.status;
        // Set for any status code: an error answer such as 404 has still arrived, unlike the
        // offline case above, which leaves a transport error.
        response.success = true;
        response.body = std::move(answer.body);
        if (server_.filter_) server_.filter_(request, response);
        return response;
    }

private:
    DriverServer& server_;
};

namespace {

srv::ServerConfig configFor(const std::string& dataDir) {
    srv::ServerConfig config;
    config.dataDir = std::filesystem::path(dataDir) / "server";
    config.assetDir = srv::defaultAssetDir();
    config.publicBase = fmt::format("http://127.0.0.1:{}/", srv::kDefaultPort);
    return config;
}

}  // namespace

DriverServer::DriverServer(const std::string& dataDir, std::uint64_t seed)
    : dataDir_(dataDir), seed_(seed), start_(clock_.now()), random_(seed) {
    try {
        backend_ = std::make_unique<srv::Backend>(configFor(dataDir), clock_, random_);
    } catch (const srv::StartError& error) {
        throw DriverError(error.what());
    }
    makeHost();
    auto& http = eng::Http::get();
    http.setTransport(std::make_shared<BackendTransport>(*this));
    http.setSynchronous(true);
}

// The transport refers back to this object, so it is removed before the members are destroyed, as
// is the installed host pointer.
DriverServer::~DriverServer() {
    auto& http = eng::Http::get();
    http.cancelAll();
    http.setSynchronous(false);
    http.setTransport(nullptr);
    Host::install(nullptr);
}

void DriverServer::makeHost() {
    // The old host goes first because it was built on the old link, which is replaced next.
    Host::install(nullptr);
    host_.reset();
    link_ = std::make_unique<DriverLink>(backend_->hub());
    link_->setEventFilter(eventFilter_);
    // A new link has to be told of an outage that began before the restart.
    if (!online_) link_->drop();
    auto addresses = desktop::ServerAddresses::fromGameAddress(backend_->config().publicBase);
    host_ = std::make_unique<desktop::DesktopHost>(dataDir_, *addresses, *link_, desktop::appCore());
    host_->seedIdentity(seed_);
    Host::install(host_.get());
    host_->announceAddresses();
}

void DriverServer::restartHost() {
    makeHost();
}

void DriverServer::setEventFilter(DriverLink::EventFilter filter) {
    eventFilter_ = std::move(filter);
    link_->setEventFilter(eventFilter_);
}

void DriverServer::setOnline(bool online) {
    online_ = online;
    if (online)
        link_->restore();
    else
        link_->drop();
}

void DriverServer::advanceTo(double seconds) {
    // If the driver's clock falls from 10 to 0.5, start_ becomes now minus 500 ms, so due equals
    // now and the server's clock stands still; a later 1.0 moves it on by 500 ms.
    if (seconds < seen_) start_ = clock_.now() - std::chrono::milliseconds(std::llround(seconds * 1000));
    seen_ = seconds;
    auto due = start_ + std::chrono::milliseconds(std::llround(seconds * 1000));
    if (due > clock_.now()) clock_.advance(std::chrono::duration_cast<std::chrono::milliseconds>(due - clock_.now()));
    backend_->hub().tick();
}

}  // namespace drive
