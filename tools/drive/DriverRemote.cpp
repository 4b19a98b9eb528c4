/*
 * Builds the socket link and host from one game address, installs the host for the app, and undoes
 * this in the destructor.
 */
#include "tools/drive/DriverRemote.h"

#include "core/host/Host.h"
#include "desktop/CoreEntry.h"
#include "engine/io/Http.h"

namespace drive {

std::unique_ptr<RemoteServer> RemoteServer::connect(const std::string& dataDir, const std::string& gameAddress,
                                                    std::uint64_t seed) {
    auto addresses = desktop::ServerAddresses::fromGameAddress(gameAddress);
    if (!addresses) return nullptr;
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<RemoteServer> remote(new RemoteServer(*addresses));
    remote->link_ =
        std::make_unique<desktop::SocketLink>(addresses->linkHost, addresses->linkPort, addresses->linkTarget);
    remote->host_ = std::make_unique<desktop::DesktopHost>(dataDir, *addresses, *remote->link_, desktop::appCore());
    remote->host_->seedIdentity(seed);
    Host::install(remote->host_.get());
    remote->host_->announceAddresses();
    return remote;
}

RemoteServer::~RemoteServer() {
    // Requests are cancelled and the installed pointer cleared while the host still exists; the
    // host then goes before the link it was given by reference.
    eng::Http::get().cancelAll();
    Host::install(nullptr);
    host_.reset();
    link_.reset();
}

std::string RemoteServer::post(const std::string& formBody) const {
    eng::HttpRequest request;
    request.method = eng::HttpRequest::Method::Post;
    request.url = addresses_.api;
    request.headers = {"Content-Type: application/x-www-form-urlencoded"};
    request.body = formBody;
    const eng::HttpResponse reply = eng::CurlTransport().perform(request);
    // A successful reply with no body looks the same to the caller as a failed transfer.
    return reply.success ? reply.body : std::string();
}

}  // namespace drive
