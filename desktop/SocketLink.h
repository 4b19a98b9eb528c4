#pragma once
// The real-time link over a WebSocket to the game server, on a thread of its own. It connects, and
// after a loss reconnects, by itself; after a reconnection it signs in again with the last "setPref"
// login token before anything else. Commands sent while it is down wait for it.

#include <cstdint>
#include <memory>
#include <string>

#include "desktop/HostLink.h"

namespace desktop {

class SocketLink final : public HostLink {
public:
    /// host is a name or an address; target the WebSocket path ("/ws").
    SocketLink(std::string host, std::uint16_t port, std::string target);
    ~SocketLink() override;
    SocketLink(const SocketLink&) = delete;
    SocketLink& operator=(const SocketLink&) = delete;

    void setReceiver(Receiver receiver) override;
    void send(const srv::Record& command) override;
    [[nodiscard]] State state() const override;

    /// Commands kept while down beyond this many drop the oldest.
    static constexpr std::size_t kMaxWaiting = 256;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace desktop
