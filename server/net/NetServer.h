#pragma once

#include <cstdint>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include "server/Backend.h"

namespace srv {

/// Serves a Backend on 127.0.0.1 over one io_context (one thread): the web API as form POSTs to "/api",
/// pictures and resources as POST or GET below "/up/uploads/", and the real-time link as a WebSocket at "/ws".
class NetServer {
public:
    /// Port 0 picks a free port. Throws StartError when the port is taken.
    NetServer(boost::asio::io_context& io, Backend& backend, std::uint16_t port);

    std::uint16_t port() const { return boundPort; }

private:
    void accept();
    void scheduleTick();

    Backend& backend;
    boost::asio::ip::tcp::acceptor acceptor;
    boost::asio::steady_timer ticker;
    std::uint16_t boundPort = 0;
};

}  // namespace srv
