#pragma once

#include <cstdint>
#include <string>

#include "server/Clock.h"
#include "server/store/Ledger.h"
#include "wire/Wire.h"

namespace srv {

using ConnectionId = std::uint64_t;

/// A signed-in connection, as tables see it.
struct Player {
    ConnectionId connection = 0;
    UserId user = 0;
    std::string publicId;
};

/// Where tables send their events.
class EventOutlet {
public:
    virtual ~EventOutlet() = default;
    virtual void send(ConnectionId connection, const Event& event) = 0;
};

/// One dealer's table (poker or Teen Patti): the commands of the players at it, and time passing.
class Table {
public:
    virtual ~Table() = default;
    virtual const std::string& name() const = 0;
    virtual void join(const Player& player, const Record& command) = 0;
    virtual void command(const Player& player, const Record& command) = 0;
    virtual void leave(const Player& player) = 0;
    virtual void tick(Moment now) = 0;
};

/// The dealers' side of the hub: finds, opens and runs tables, and answers the lobby and table commands
/// ("getLobbies", "getDirectChair", "joinRoom", "turnComplete", ...). The hub keeps sign-in and presence.
class TableDirectory {
public:
    virtual ~TableDirectory() = default;
    /// False when the command is none of the directory's.
    virtual bool handle(const Player& player, const Record& command) = 0;
    /// The connection is going: it leaves every table (its chips go back to its wallet).
    virtual void leaveAll(const Player& player) = 0;
    /// A house player follows an invitation to the inviter's table, when a chair is free there and he is in
    /// no hand elsewhere.
    virtual void acceptInvitation(UserId /*house*/, UserId /*inviter*/) {}
    /// True while the player sits on a chair at one of the tables (watching is not enough).
    virtual bool isSeated(UserId /*user*/) { return false; }
    virtual void tick(Moment now) = 0;
};

}  // namespace srv
