/*
 * Keeps the open connections, ties each to a signed-in player, and routes incoming commands to the
 * ledger, the chips desk or the tables. receive passes a command to dispatch, which first serves
 * what an unsigned connection may ask and then requires a player. Replies go through send to one
 * connection, while deliver reaches every connection of a user. Signing in and out both pass on a
 * presence event to the other signed-in connections. The tables, desk and push book are optional
 * pointers, tested before use.
 */
#include "server/hub/GameHub.h"

#include <set>

namespace srv {

std::string field(const Record& record, const std::string& key) {
    const auto found = record.find(key);
    return found == record.end() ? std::string() : found->second;
}

ConnectionId GameHub::open(EventSink sink) {
    // Ids count up from 1 and are not reused, so the default 0 in Player names no open connection.
    const ConnectionId id = nextId++;
    connections.emplace(id, Connection{std::move(sink), std::nullopt});
    return id;
}

void GameHub::close(ConnectionId id) {
    const auto found = connections.find(id);
    if (found == connections.end()) return;
    // Signing out comes before the erase, because it still needs the entry to leave the tables and
    // tell the others.
    signOut(found->second);
    connections.erase(found);
}

void GameHub::tick() {
    if (tables) tables->tick(clock.now());
}

void GameHub::send(ConnectionId id, const Event& event) {
    const auto found = connections.find(id);
    if (found != connections.end() && found->second.sink) found->second.sink(event);
}

// An open link that has not signed in does not count as connected.
bool GameHub::isConnected(UserId user) const {
    for (const auto& [id, connection] : connections) {
        if (connection.player && connection.player->user == user) return true;
    }
    return false;
}

int GameHub::connectedCount() const {
    // The set counts a user once, however many connections he has: two links of one user and one
    // of another give 2.
    std::set<UserId> online;
    for (const auto& [id, connection] : connections) {
        if (connection.player) online.insert(connection.player->user);
    }
    return static_cast<int>(online.size());
}

void GameHub::deliver(UserId user, const Event& event) const {
    // A sink must not close its own connection during this call: erasing the current entry would
    // invalidate the loop's iterator.
    for (const auto& [id, connection] : connections) {
        if (connection.player && connection.player->user == user && connection.sink) connection.sink(event);
    }
}

void GameHub::receive(ConnectionId id, const Record& command) {
    try {
        dispatch(id, command);
    } catch (const std::exception&) {
        // A command that fails (storage busy, a table's error) is dropped; the link and the other players go on.
    }
}

void GameHub::dispatch(ConnectionId id, const Record& command) {
    const auto found = connections.find(id);
    if (found == connections.end()) return;
    Connection& connection = found->second;
    const std::string name = field(command, "funcName");
    // These first commands stand before the sign-in check because a connection needs them to sign
    // in or to learn its state.
    if (name == "setPref") return setPreference(connection, id, command);
    if (name == "getConnectionStatus") return answerConnectionStatus(id, connection);
    // The identity behind the connection has changed (a login or a sign-out): the app starts its connection over
    // when it hears so, signed in or not.
    if (name == "kickUser") {
        signOut(connection);
        return send(id, Record{{"cmd", "user-disconnected"}});
    }
    if (!connection.player) return;  // nothing else is open to a connection that has not signed in
    // A copy, so the handlers below keep a valid player even if the connection is signed out or
    // closed while they run.
    const Player player = *connection.player;
    if (name == "getUserBalance") return answerBalance(player);
    if (name == kVideoWatchedCommand) return noteWatchedVideo(player);
    if (name == kPurchaseCommand) return openPurchase(player, command);
    if (name == kPushCommand) return forwardPush(player, command);
    // A command the tables do not recognise falls through to the refusal below, as does one sent
    // when there are no tables.
    if (tables && tables->handle(player, command)) return;
    refuseWithoutTables(player, command);
}

void GameHub::setPreference(Connection& connection, ConnectionId id, const Record& command) {
    if (field(command, "key") != "loginToken") return;
    const auto user = users.userForToken(field(command, "value"));
    // A bad token or another user's token ends the current sign-in first; the next step then signs
    // in the new user, if there is one. Sending the same user's token again changes nothing, so
    // that player keeps his seat and no presence event goes out.
    if (connection.player && (!user || *user != connection.player->user)) signOut(connection);
    if (user && !connection.player) {
        connection.player = Player{id, *user, users.publicId(*user)};
        announcePresence(id);
    }
}

void GameHub::announcePresence(ConnectionId changed) {
    for (const auto& [id, connection] : connections) {
        // The changed connection is left out, and so are those not signed in.
        if (id != changed && connection.player && connection.sink)
            connection.sink(Record{{"cmd", kPresenceChangedEvent}});
    }
}

void GameHub::answerConnectionStatus(ConnectionId id, const Connection& connection) {
    send(id, Record{{"cmd", "connection"}, {"connectionStatus", connection.player ? "true" : "false"}});
}

void GameHub::answerBalance(const Player& player) {
    send(player.connection, Record{{"cmd", "get-user-balance"},
                                   {"totalUsersOnline", std::to_string(connectedCount() + users.alwaysOnlineCount())},
                                   {"userSessionId", player.publicId},
                                   {"userChips", std::to_string(ledger.balance(player.user))},
                                   {"userTableChips", std::to_string(ledger.onAllTables(player.user))}});
}

void GameHub::noteWatchedVideo(const Player& player) {
    if (!chips) return;
    chips->noteWatchedVideo(player.user);
    // The confirmation follows the database insert, so a failed insert throws past it and the
    // device gets no false confirmation.
    send(player.connection, Record{{"cmd", kVideoNotedEvent}});
}

void GameHub::openPurchase(const Player& player, const Record& command) {
    if (!chips) return;
    const std::string item = field(command, "itemId");
    // Only a single digit from 1 to 9 is read as an item: "3" gives 3, while "12", "0" and "x"
    // give 0. When openOrder finds no pack for the number, no reply is sent.
    const int number = item.size() == 1 && item[0] >= '1' && item[0] <= '9' ? item[0] - '0' : 0;
    const auto order = chips->openOrder(player.user, number);
    if (!order) return;
    send(player.connection, Record{{"cmd", kPurchaseMadeEvent}, {"itemId", item}, {"orderId", *order}});
}

void GameHub::signOut(Connection& connection) {
    if (!connection.player) return;
    // leaveAll needs the player's identity, so it must run before the reset.
    if (tables) tables->leaveAll(*connection.player);
    // The id is saved because the reset destroys the player that holds it. Announcing after the
    // reset means that anyone who now asks for the online count no longer finds this connection in
    // it.
    const ConnectionId id = connection.player->connection;
    connection.player.reset();
    announcePresence(id);
}

void GameHub::refuseWithoutTables(const Player& player, const Record& command) {
    // A hub that runs without dealers (some tests) still answers the table questions.
    const std::string name = field(command, "funcName");
    // Just these two questions get an answer; other commands that end up here are dropped
    // silently.
    if (name == "getDirectChair") {
        send(player.connection, Record{{"cmd", "get-direct-chair"},
                                       {"canSit", "false"},
                                       {"errorTitle", "No table free"},
                                       {"errorMessage", "No table is open right now. Please try again later."}});
    } else if (name == "getUserZoneAndRoom") {
        send(player.connection, Record{{"cmd", "get-user-zone-and-room"}, {"isPlaying", "false"}});
    }
}

}  // namespace srv
