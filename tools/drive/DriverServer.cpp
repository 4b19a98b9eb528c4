#include "tools/drive/DriverServer.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/io/Http.h"
#include "server/Config.h"
#include "server/LocalServer.h"
#include "server/StartError.h"
#include "tools/drive/Driver.h"

namespace drive {
namespace {

/// Hands each request to the server and its answer back, as the sockets would.
class BackendTransport final : public eng::HttpTransport {
public:
    explicit BackendTransport(srv::Backend& backend) : backend_(backend) {}
    eng::HttpResponse perform(const eng::HttpRequest& request) override {
        const char* method = request.method == eng::HttpRequest::Method::Post ? "POST" : "GET";
        auto answer = backend_.answer(method, request.url, request.body.value_or(""));
        eng::HttpResponse response;
        response.code = answer.status;
        response.success = true;
        response.body = std::move(answer.body);
        response.tag = request.tag;
        return response;
    }

private:
    srv::Backend& backend_;
};

srv::ServerConfig configFor(const std::string& dataDir) {
    srv::ServerConfig config;
    config.dataDir = std::filesystem::path(dataDir) / "server";
    config.assetDir = srv::defaultAssetDir();
    config.publicBase = fmt::format("http://127.0.0.1:{}/", srv::kDefaultPort);
    return config;
}

}  // namespace

DriverServer::DriverServer(const std::string& dataDir, std::uint64_t seed) : start_(clock_.now()), random_(seed) {
    try {
        backend_ = std::make_unique<srv::Backend>(configFor(dataDir), clock_, random_);
    } catch (const srv::StartError& error) {
        throw DriverError(error.what());
    }
    link_ = std::make_unique<desktop::HubLink>(backend_->hub());
    auto addresses = desktop::ServerAddresses::fromGameAddress(backend_->config().publicBase);
    host_ = std::make_unique<desktop::DesktopHost>(dataDir, *addresses, *link_, desktop::appCore());
    host_->seedIdentity(seed);
    Host::install(host_.get());
    host_->announceAddresses();
    auto& http = eng::Http::get();
    http.setTransport(std::make_shared<BackendTransport>(*backend_));
    http.setSynchronous(true);
}

DriverServer::~DriverServer() {
    auto& http = eng::Http::get();
    http.cancelAll();
    http.setSynchronous(false);
    http.setTransport(nullptr);
    Host::install(nullptr);
}

void DriverServer::advanceTo(double seconds) {
    auto due = start_ + std::chrono::milliseconds(std::llround(seconds * 1000));
    if (due > clock_.now()) clock_.advance(std::chrono::duration_cast<std::chrono::milliseconds>(due - clock_.now()));
    backend_->hub().tick();
}

}  // namespace drive
