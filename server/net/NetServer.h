#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/Backend.h"

namespace srv {

/// What the transport holds for its clients right now, as its sessions count it; read from any thread.
struct Traffic {
    std::atomic<std::size_t> backlogBytes{0};  ///< bytes waiting to be written, on every link together
    std::atomic<int> links{0};                 ///< WebSocket sessions alive
    std::atomic<int> pongs{0};                 ///< answers to the server's pings, ever received
    std::atomic<int> linksCutForBacklog{0};    ///< links closed because their client did not read
};

struct NetOptions {
    /// A link that receives nothing for this long is closed; the server pings it at half of it.
    std::chrono::milliseconds linkIdleTimeout = kLinkIdleTimeout;
};

/// Serves a Backend on 127.0.0.1 over one io_context (one thread): the web API as form POSTs to "/api",
/// pictures and resources as POST or GET below "/up/uploads/", and the real-time link as a WebSocket at "/ws".
class NetServer {
public:
    /// Port 0 picks a free port. Throws StartError when the port is taken.
    NetServer(boost::asio::io_context& io, Backend& backend, std::uint16_t port, NetOptions options = {});

    std::uint16_t port() const { return boundPort; }
    const Traffic& traffic() const { return *counts; }

private:
    void accept();
    void scheduleTick();

    Backend& backend;
    NetOptions options;
    std::shared_ptr<Traffic> counts = std::make_shared<Traffic>();  // its sessions may outlive the server
    boost::asio::ip::tcp::acceptor acceptor;
    boost::asio::steady_timer ticker;
    std::uint16_t boundPort = 0;
};

}  // namespace srv
