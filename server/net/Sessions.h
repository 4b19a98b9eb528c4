#pragma once

#include <memory>

#include <boost/asio/ip/tcp.hpp>

#include "server/Backend.h"
#include "server/net/NetServer.h"

namespace srv {

/// Reads HTTP requests from one socket until it closes or turns into a WebSocket; counts what it holds in `traffic`.
void startHttpSession(boost::asio::ip::tcp::socket socket, Backend& backend, const NetOptions& options,
                      std::shared_ptr<Traffic> traffic);

}  // namespace srv
