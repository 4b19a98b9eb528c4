#pragma once
// The real-time link to a server in the same process, without sockets: the driver's and the tests'.
// Commands reach the hub at once; its events reach the receiver inside that call, so the receiver
// must hand them on for later (the desktop host does).

#include "desktop/HostLink.h"
#include "server/hub/GameHub.h"

namespace desktop {

class HubLink final : public HostLink {
public:
    explicit HubLink(srv::GameHub& hub);
    ~HubLink() override;
    HubLink(const HubLink&) = delete;
    HubLink& operator=(const HubLink&) = delete;

    void setReceiver(Receiver receiver) override { receiver_ = std::move(receiver); }
    void send(const srv::Record& command) override { hub_.receive(connection_, command); }
    [[nodiscard]] State state() const override { return State::Up; }

private:
    srv::GameHub& hub_;
    srv::ConnectionId connection_;
    Receiver receiver_;
};

}  // namespace desktop
