#include "server/net/NetServer.h"

#include <fmt/format.h>

#include "server/StartError.h"
#include "server/net/Sessions.h"

namespace srv {

namespace {
constexpr auto kTickInterval = std::chrono::milliseconds(100);
}

NetServer::NetServer(boost::asio::io_context& io, Backend& backend, std::uint16_t port, NetOptions options)
    : backend(backend), options(options), acceptor(io), ticker(io) {
    const boost::asio::ip::tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), port);
    boost::system::error_code error;
    acceptor.open(endpoint.protocol(), error);
    // Each step runs only if the one before it worked, so error keeps the first failure.
    if (!error) acceptor.set_option(boost::asio::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(boost::asio::socket_base::max_listen_connections, error);
    if (error == boost::asio::error::address_in_use) {
        throw StartError(
            fmt::format("Port {} on 127.0.0.1 is in use, perhaps by another Tavlin server; stop it, or "
                        "start this one with --port and another number.",
                        port));
    }
    if (error) throw StartError(fmt::format("Cannot listen on 127.0.0.1:{}: {}.", port, error.message()));
    // For port 0 the system has picked the number by now; only the socket knows it.
    boundPort = acceptor.local_endpoint().port();
    accept();
    scheduleTick();
}

void NetServer::accept() {
    acceptor.async_accept([this](boost::system::error_code error, boost::asio::ip::tcp::socket socket) {
        if (error == boost::asio::error::operation_aborted) return;
        if (!error) startHttpSession(std::move(socket), backend, options, counts);
        accept();
    });
}

void NetServer::scheduleTick() {
    // The wait starts after the last tick has ended, so slow ticks do not pile up.
    ticker.expires_after(kTickInterval);
    ticker.async_wait([this](boost::system::error_code error) {
        if (error) return;
        try {
            backend.hub().tick();
        } catch (const std::exception&) {
            // A table's fault must not stop the server; its next tick tries again.
        }
        scheduleTick();
    });
}

}  // namespace srv
