#pragma once
// The host's road to the game server's real-time side: host commands out, server events in.
// The app's link is a WebSocket (SocketLink); the driver's reaches the server in the same process (DriverLink).

#include <functional>
#include <string>

#include "wire/Wire.h"

namespace desktop {

/// The value of a key of a command or event, or the empty text.
inline std::string valueOf(const srv::Record& record, const std::string& key) {
    auto found = record.find(key);
    return found == record.end() ? std::string() : found->second;
}

class HostLink {
public:
    enum class State {
        Waiting,  // not connected yet, and never was
        Up,
        Lost,  // was up, and is down now (reconnecting)
    };
    /// Hears each server event; it may be called on any thread.
    using Receiver = std::function<void(srv::Event)>;

    virtual ~HostLink() = default;
    /// Replaces the receiver; once this returns, the old one is never called again. Null: events are dropped.
    virtual void setReceiver(Receiver receiver) = 0;
    /// Sends one host command, or keeps it until the link is up.
    virtual void send(const srv::Record& command) = 0;
    [[nodiscard]] virtual State state() const = 0;
};

}  // namespace desktop
