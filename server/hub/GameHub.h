#pragma once

#include <functional>
#include <map>

#include "server/Allowance.h"
#include "server/Presence.h"
#include "server/economy/ChipsDesk.h"
#include "server/hub/Table.h"
#include "server/hub/UserPushes.h"
#include "server/store/Users.h"
#include "wire/HostNames.h"

namespace srv {

using EventSink = std::function<void(const Event&)>;

/// The real-time side: host commands in from connections, host events out to them. A connection signs in
/// with "setPref" and a login token; until then it can only ask whether it is connected. Knows no sockets.
class GameHub final : public Presence, public EventOutlet {
public:
    GameHub(Users& users, Ledger& ledger, const Clock& clock)
        : users(users),
          ledger(ledger),
          clock(clock),
          requestPushes(clock, kFriendRequestPushes),
          acceptancePushes(clock, kAcceptancePushes),
          invitationPushes(clock, kInvitationPushes) {}

    ConnectionId open(EventSink sink);
    void receive(ConnectionId connection, const Record& command);
    void close(ConnectionId connection);
    /// Runs the tables' timers; the transport calls it often, the driver on each virtual step.
    void tick();

    /// The dealers; without them, table commands get a polite refusal.
    void setTables(TableDirectory* directory) { tables = directory; }
    /// The till for the device's rewarded videos and store purchases; without it the device's reports are dropped.
    void setChipsDesk(ChipsDesk* desk) { chips = desk; }
    /// Who may push to whom; without it, pushes between players are dropped.
    void setPushBook(PushBook* book) { pushes = book; }

    void send(ConnectionId connection, const Event& event) override;
    bool isConnected(UserId user) const override;
    int connectedCount() const override;
    void deliver(UserId user, const Event& event) const override;

private:
    struct Connection {
        EventSink sink;
        std::optional<Player> player;
    };

    void dispatch(ConnectionId id, const Record& command);
    void setPreference(Connection& connection, ConnectionId id, const Record& command);
    void answerConnectionStatus(ConnectionId id, const Connection& connection);
    void answerBalance(const Player& player);
    void signOut(Connection& connection);
    void announcePresence(ConnectionId changed);
    void refuseWithoutTables(const Player& player, const Record& command);
    void noteWatchedVideo(const Player& player);
    void openPurchase(const Player& player, const Record& command);
    void forwardPush(const Player& player, const Record& command);

    Users& users;
    Ledger& ledger;
    const Clock& clock;
    // Each true push between two players goes at most this often, by sender and addressee.
    Allowance requestPushes, acceptancePushes, invitationPushes;
    TableDirectory* tables = nullptr;
    ChipsDesk* chips = nullptr;
    PushBook* pushes = nullptr;
    std::map<ConnectionId, Connection> connections;
    ConnectionId nextId = 1;
};

/// The value of a key, or the empty text.
std::string field(const Record& record, const std::string& key);

}  // namespace srv
