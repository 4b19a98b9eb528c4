#pragma once

#include <boost/asio/ip/tcp.hpp>

#include "server/Backend.h"

namespace srv {

/// Reads HTTP requests from one socket until it closes or turns into a WebSocket.
void startHttpSession(boost::asio::ip::tcp::socket socket, Backend& backend);

}  // namespace srv
