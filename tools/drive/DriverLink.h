#pragma once
// The driver's real-time link to the hub in the process, which can be dropped and restored as a phone's
// connection is: while down, events are lost and commands wait; once back, it signs in again with the
// last login token before anything else, as the app's WebSocket link does.

#include <deque>
#include <functional>
#include <optional>

#include "desktop/HostLink.h"
#include "server/hub/GameHub.h"

namespace drive {

class DriverLink final : public desktop::HostLink {
public:
    explicit DriverLink(srv::GameHub& hub);
    ~DriverLink() override;
    DriverLink(const DriverLink&) = delete;
    DriverLink& operator=(const DriverLink&) = delete;

    void setReceiver(Receiver receiver) override { receiver_ = std::move(receiver); }
    void send(const srv::Record& command) override;
    [[nodiscard]] State state() const override { return connection_ ? State::Up : State::Lost; }

    /// The server sees the connection close; nothing more arrives until restore().
    void drop();
    void restore();

    /// Sees, and may change, each event before the host does (the hostile peer's way in). Null: none.
    using EventFilter = std::function<void(srv::Event&)>;
    void setEventFilter(EventFilter filter) { filter_ = std::move(filter); }

    /// Commands kept while down beyond this many drop the oldest, as the app's link does.
    static constexpr std::size_t kMaxWaiting = 256;

private:
    void connect();

    srv::GameHub& hub_;
    std::optional<srv::ConnectionId> connection_;
    std::optional<srv::Record> signIn_;
    std::deque<srv::Record> waiting_;
    Receiver receiver_;
    EventFilter filter_;
};

}  // namespace drive
