/*
 * Runs the card tables: opens the public ones zone by zone, answers lobby questions, brings
 * players to chairs and fills tables with house players. A command comes in through handle, which
 * serves the lobby commands itself and passes the rest to the table the player is at. Time comes
 * in through tick, which steps the tables, closes empty private rooms, retries waiting invitations
 * and now and then seats house players. All of this works on openTables, and membership is asked
 * of the tables rather than kept here. Raw table pointers are good only until
 * closeEmptyPrivateRooms next runs.
 */
#include "server/tables/CardRoom.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/hub/GameHub.h"

namespace srv {

namespace {

// The order counts: open creates the tables in it, and private rooms take the first entry.
constexpr const char* kSpeeds[] = {"NORMAL", "FAST"};

// Copies the stake from the zone, so the room keeps its own limits and needs the zone no longer.
RoomInfo roomOf(const Zone& zone, std::string name, int chairs, const char* speed, bool isPublic) {
    RoomInfo room;
    room.gameType = zone.gameType;
    room.zone = zone.name;
    room.name = std::move(name);
    room.chairCount = chairs;
    room.limits = zone.limits;
    room.minMove = zone.minMove;
    room.isPublic = isPublic;
    room.speed = speed;
    return room;
}

/// Under any speed the lobby labels odd places Normal and even ones Fast: the list alternates, and a table that
/// would land on a place of the other speed is left out rather than mislabelled.
std::vector<const CardTable*> alternateSpeeds(const std::vector<const CardTable*>& tables) {
    std::vector<const CardTable*> normal, fast, list;
    for (const CardTable* table : tables) (table->room().speed == "FAST" ? fast : normal).push_back(table);
    for (std::size_t i = 0;; ++i) {
        // Places count from 0 here, so even i is the lobby's odd place. With normal tables N1, N2,
        // N3 and one fast F1 the list becomes N1, F1, N2; place i = 3 wants a second fast table,
        // finds none and ends the list, leaving N3 out.
        const auto& wanted = i % 2 == 0 ? normal : fast;
        if (i / 2 >= wanted.size()) break;
        list.push_back(wanted[i / 2]);
    }
    return list;
}

}  // namespace

// Opens all public tables of a zone and remembers the maker, which openPrivateRoom needs later to
// build rooms of the same zone.
void CardRoom::open(const Zone& zone, const TableMaker& maker) {
    zones.push_back({zone, maker});
    int number = 0;
    auto add = [&](int chairs, const char* speed) {
        // The number runs on through speeds and sizes, which keeps names unique within the zone.
        // Two nine-chair tables and one five-chair table give 1 to 3 at normal speed and 4 to 6 at
        // fast.
        const std::string name = fmt::format("{}_{}_{}", zone.gameType, zone.name, ++number);
        openTables.push_back(maker(roomOf(zone, name, chairs, speed, true), services));
    };
    for (const char* speed : kSpeeds) {
        for (int i = 0; i < zone.nineChairTables; ++i) add(9, speed);
        for (int i = 0; i < zone.fiveChairTables; ++i) add(5, speed);
    }
}

CardTable& CardRoom::openTable(RoomInfo room, const TableMaker& maker) {
    openTables.push_back(maker(std::move(room), services));
    // The reference outlives growth of the list, since the list holds pointers to the tables and
    // not the tables themselves.
    return *openTables.back();
}

// Answers whether the command was dealt with here. False means that it is no lobby command and the
// player is at no table, so nothing was done with it.
bool CardRoom::handle(const Player& player, const Record& command) {
    const std::string name = field(command, "funcName");
    if (name == "getLobbies") return answerLobbies(player, command), true;
    if (name == "getLobbyTables") return answerLobbyTables(player, command), true;
    if (name == "getDirectChair") return findDirectChair(player, command), true;
    if (name == "joinRoom") return joinRoom(player, command), true;
    if (name == "getUserZoneAndRoom") return findPlayer(player, command), true;
    CardTable* at = tableOf(player.user);
    if (!at) return false;
    at->command(player, command);
    return true;
}

void CardRoom::leaveAll(const Player& player) {
    for (auto& table : openTables) table->leave(player);
}

// An invitation that cannot be followed yet waits here for tick to retry it. There is one per
// house player, so a later inviter replaces an earlier one.
void CardRoom::acceptInvitation(UserId house, UserId inviter) {
    if (!followInvitation(house, inviter)) invitations[house] = inviter;
}

// True means the invitation is finished with, whether the player moved or there was nothing to do;
// false means try again later. Both acceptInvitation and the erase_if in tick depend on this
// reading.
bool CardRoom::followInvitation(UserId house, UserId inviter) {
    CardTable* wanted = tableOf(inviter);
    // The inviter may have left, or the last chair may have gone, while the invitation waited, so
    // this is checked anew at each try.
    if (!wanted || wanted->isMember(house) || wanted->seats().freeChairs().empty()) return true;  // nothing to do
    if (CardTable* current = tableOf(house)) {
        if (current->holdsCards(house)) return false;  // he finishes his hand first
        current->removeHousePlayer(house);
    }
    const RoomInfo& room = wanted->room();
    // The buy-in is twice the least amount but never above the most: limits of 100 to 1000 give
    // 200, limits of 100 to 150 give 150.
    wanted->seatHousePlayer(house, std::min(room.limits.least * 2, room.limits.most));
    return true;
}

void CardRoom::tick(Moment now) {
    // Kept for openPrivateRoom, which gives a table made between two ticks its first time.
    lastTick = now;
    for (auto& table : openTables) {
        try {
            table->tick(now);
        } catch (const std::exception& error) {
            // A table whose step fails (storage busy) tries again at the next tick; the others go on.
            std::fprintf(stderr, "tavlin-server: a step of table %s failed: %s\n", table->name().c_str(), error.what());
        }
    }
    // Runs after the loop over openTables, because erasing tables inside it would break the
    // iteration. It also comes before the invitations, so that none of them is followed to a table
    // about to be closed.
    closeEmptyPrivateRooms();
    std::erase_if(invitations,
                  [this](const auto& invitation) { return followInvitation(invitation.first, invitation.second); });
    // House players arrive in passes at least kHouseArrivalGap apart, and a pass adds at most one
    // to a table, so tables fill gradually.
    if (now >= nextHouseArrival) {
        seatHousePlayers();
        nextHouseArrival = now + kHouseArrivalGap;
    }
}

CardTable* CardRoom::table(const std::string& roomName) {
    for (auto& table : openTables) {
        if (table->name() == roomName) return table.get();
    }
    return nullptr;
}

// Being a member is not enough: a player can be at a table without having a chair, and only the
// seats tell the difference.
bool CardRoom::isSeated(UserId user) {
    const CardTable* at = tableOf(user);
    return at && at->seats().find(user);
}

// Gives the first table that counts the user as a member, or null. joinRoom keeps a player to one
// table, so the first is the one meant.
CardTable* CardRoom::tableOf(UserId user) {
    for (auto& table : openTables) {
        if (table->isMember(user)) return table.get();
    }
    return nullptr;
}

void CardRoom::answerLobbies(const Player& player, const Record& command) {
    RecordList list;
    for (const auto& [zone, maker] : zones) {
        if (zone.gameType != field(command, "gameType")) continue;
        list.records.push_back({{"cmd", "getLobbies"}, {"zoneName", zone.name}, {"zoneDisplayName", zone.displayName}});
    }
    services.outlet.send(player.connection, list);
}

void CardRoom::answerLobbyTables(const Player& player, const Record& command) {
    const std::string chairs = field(command, "chairCount");
    const std::string speed = field(command, "roomSpeedType");
    // Full tables are hidden unless the client asks for them with SHOW; any other value hides
    // them.
    const bool hideFull = field(command, "roomFullStatus") != "SHOW";
    std::vector<const CardTable*> shown;
    for (const auto& table : openTables) {
        const RoomInfo& room = table->room();
        if (!room.isPublic) continue;
        if (room.zone != field(command, "zoneName") || room.gameType != field(command, "gameType")) continue;
        // An empty chair count and ANY both mean no filter; otherwise it is compared as text, so
        // "5" matches a table of 5 chairs.
        if (!chairs.empty() && chairs != "ANY" && chairs != std::to_string(room.chairCount)) continue;
        if ((speed == "NORMAL" || speed == "FAST") && room.speed != speed) continue;
        if (hideFull && table->seats().freeChairs().empty()) continue;
        shown.push_back(table.get());
    }
    // Alternation comes after the other filters, because a table removed later would shift the
    // places and so the speed labels.
    if (speed != "NORMAL" && speed != "FAST") shown = alternateSpeeds(shown);
    TableList list;
    for (const CardTable* table : shown) list.tables.push_back(table->lobbyRecords());
    // The counts travel in the first table's record only.
    if (!list.tables.empty()) {
        Record& first = list.tables.front().front();
        first["totalOnlineBookmark"] = std::to_string(onlineRelations(player.user, "bookmarks"));
        first["totalOnlineFriend"] = std::to_string(onlineRelations(player.user, "friends"));
    }
    services.outlet.send(player.connection, list);
}

// Counts the related players who are online: those marked always online and those with a
// connection. The table name becomes part of the SQL, so it must be a literal such as "friends" or
// "bookmarks", which share the same columns.
int CardRoom::onlineRelations(UserId user, const char* table) const {
    SQLite::Statement query(
        services.db.sql(), fmt::format("SELECT r.other_id, u.always_online FROM {} r JOIN users u ON u.id = r.other_id "
                                       "WHERE r.user_id = ?",
                                       table));
    query.bind(1, user);
    int count = 0;
    while (query.executeStep()) {
        const UserId other = query.getColumn(0).getInt64();
        // Without a source of connections, online is null and only the always-online players
        // count.
        if (query.getColumn(1).getInt() != 0 || (online && online->isConnected(other))) ++count;
    }
    return count;
}

// Picks one table in a single pass and answers with its first free chair. Nothing is reserved: the
// player joins with a later command, and the chair may be gone by then.
void CardRoom::findDirectChair(const Player& player, const Record& command) {
    const std::string game = field(command, "game_play_type");
    const std::string zone = field(command, "zoneName");
    // The client names the zone of its last table, "250" at first for either game, or nothing: the same zone
    // is best, then the same stake of this game, then any; and among those the fullest table the wallet affords.
    const auto displayOf = [this](const std::string& name) {
        for (const auto& open : zones)
            if (open.zone.name == name) return open.zone.displayName;
        // An unknown zone name stands for itself, so the comparison of display names below still
        // has something to work with.
        return name;
    };
    // Lower is better: 0 is the zone asked for, 1 the same stake, 2 anything else. Asked for
    // "250", a room in "250_teenpatti" ranks 1 even if the display names differ.
    const auto closeness = [&](const RoomInfo& room) {
        if (room.zone == zone) return 0;
        if (room.zone == zone + "_teenpatti" || room.zone == zone + "_hukum" || displayOf(room.zone) == displayOf(zone))
            return 1;
        return 2;
    };
    const std::int64_t wallet = services.ledger.balance(player.user);
    CardTable* best = nullptr;
    bool anyFree = false;
    for (auto& table : openTables) {
        const RoomInfo& room = table->room();
        if (!room.isPublic || room.gameType != game || table->seats().freeChairs().empty()) continue;
        // Set before the wallet is looked at, so that the refusal below can tell a lack of chips
        // from a lack of chairs.
        anyFree = true;
        if (wallet < room.limits.least) continue;
        // Closeness decides first and the number of players only among equals. The strict > keeps
        // the table opened earlier when both are alike.
        if (!best || closeness(room) < closeness(best->room()) ||
            (closeness(room) == closeness(best->room()) &&
             table->seats().players().size() > best->seats().players().size())) {
            best = table.get();
        }
    }
    if (!best) {
        services.outlet.send(
            player.connection,
            Record{{"cmd", "get-direct-chair"},
                   {"canSit", "false"},
                   {"errorTitle", anyFree ? "Not Enough Chips" : "No table free"},
                   {"errorMessage", anyFree ? "You need more chips to sit at this table."
                                            : "Every table is full right now. Please try again later."}});
        return;
    }
    const RoomInfo& room = best->room();
    services.outlet.send(player.connection, Record{{"cmd", "get-direct-chair"},
                                                   {"canSit", "true"},
                                                   {"roomName", room.name},
                                                   {"zoneName", room.zone},
                                                   {"roomMinAmount", std::to_string(room.limits.least)},
                                                   {"gameType", room.gameType},
                                                   {"chairCount", std::to_string(room.chairCount)},
                                                   {"chairID", std::to_string(best->seats().freeChairs().front())}});
}

void CardRoom::joinRoom(const Player& player, const Record& command) {
    const std::string roomName = field(command, "roomName");
    // The name kPrivateRoom asks for a new room; any other must be the name of an open table.
    CardTable* wanted = roomName == kPrivateRoom ? openPrivateRoom(command) : table(roomName);
    // Refused before any table is left, so a player who asks for a missing room stays where he is.
    if (!wanted) {
        services.outlet.send(player.connection, Record{{"cmd", "join-room"}, {"isChairFound", "false"}});
        return;
    }
    // One table at a time: joining another leaves the last.
    for (auto& other : openTables) {
        // The wanted table is spared, so joining the table one is already at does not first cost
        // the place there.
        if (other.get() != wanted) other->leave(player);
    }
    wanted->join(player, command);
}

// Makes a private room in the named zone, or returns null when the limit is reached or the zone is
// unknown, which joinRoom reports as no chair found.
CardTable* CardRoom::openPrivateRoom(const Record& command) {
    const auto privateRooms =
        std::count_if(openTables.begin(), openTables.end(), [](const auto& table) { return !table->room().isPublic; });
    if (static_cast<std::size_t>(privateRooms) >= kMaxPrivateRooms) return nullptr;
    const std::string zoneName = field(command, "zoneName");
    const auto found =
        std::find_if(zones.begin(), zones.end(), [&](const OpenZone& open) { return open.zone.name == zoneName; });
    if (found == zones.end()) return nullptr;
    // Only "5" gives the small table; a missing or odd value gives nine chairs.
    const int chairs = field(command, "chairCount") == "5" ? 5 : 9;
    const Zone& zone = found->zone;
    // The counter never goes back when rooms close, so a name is not given out twice in one run.
    const std::string name = fmt::format("{}_{}_private_{}", zone.gameType, zone.name, ++privateRoomsMade);
    openTables.push_back(found->maker(roomOf(zone, name, chairs, kSpeeds[0], false), services));
    // The table gets the current time before the first player joins, instead of waiting for the
    // next tick.
    openTables.back()->tick(lastTick);
    return openTables.back().get();
}

// Public tables stay open when empty. A new private room has no members until joinRoom calls join,
// so this must not run between the two.
void CardRoom::closeEmptyPrivateRooms() {
    std::erase_if(openTables, [](const auto& table) { return !table->room().isPublic && !table->hasMembers(); });
}

void CardRoom::findPlayer(const Player& player, const Record& command) {
    SQLite::Statement query(services.db.sql(), "SELECT id FROM users WHERE public_id = ?");
    query.bind(1, field(command, "userReferralId"));
    // An unknown public id and a player at no table get the same answer.
    CardTable* at = query.executeStep() ? tableOf(query.getColumn(0).getInt64()) : nullptr;
    if (!at) {
        services.outlet.send(player.connection, Record{{"cmd", "get-user-zone-and-room"}, {"isPlaying", "false"}});
        return;
    }
    const RoomInfo& room = at->room();
    services.outlet.send(player.connection, Record{{"cmd", "get-user-zone-and-room"},
                                                   {"isPlaying", "true"},
                                                   {"roomName", room.name},
                                                   {"zoneName", room.zone},
                                                   {"roomMinAmount", std::to_string(room.limits.least)},
                                                   {"gameType", room.gameType == "POKER" ? "Poker" : "TeenPatti"},
                                                   {"chairCount", std::to_string(room.chairCount)}});
}

// One pass of seating. It first finds the tables that already have a house player, then goes
// through the public tables in order of need and gives each at most one more.
void CardRoom::seatHousePlayers() {
    std::vector<UserId> house;
    SQLite::Statement query(services.db.sql(), "SELECT id FROM users WHERE kind = 'house' ORDER BY id");
    while (query.executeStep()) house.push_back(query.getColumn(0).getInt64());
    std::set<const CardTable*> housed;
    for (UserId user : house) {
        if (const CardTable* at = tableOf(user)) housed.insert(at);
    }
    // Enough tables for every house player to make one lively, taken a table of each zone at a time, so that
    // every stake shows some life before any shows more.
    const std::size_t livelyTables = house.size() / kLivelySeats;
    std::vector<std::pair<int, CardTable*>> order;
    std::map<std::string, int> placeInZone;
    for (auto& table : openTables) {
        if (!table->room().isPublic) continue;
        // The place counts tables within one game and zone. Tables A1, A2 and B1 of zones A and B
        // get 0, 1 and 0, and the sort makes that A1, B1, A2; being stable, it keeps the opening
        // order among equal places.
        order.emplace_back(placeInZone[table->room().gameType + "/" + table->room().zone]++, table.get());
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [place, table] : order) {
        const RoomInfo& room = table->room();
        // Players with no chips, past their time for a first buy-in, make no table lively. Keep a chair free for a
        // newcomer.
        if (table->playersInPlay() >= kLivelySeats || table->seats().freeChairs().size() < 2) continue;
        // Past the limit no new table is started, but those that already have a house player still
        // fill up.
        if (!housed.contains(table) && housed.size() >= livelyTables) continue;
        for (UserId user : house) {
            // Asked again for each table, because a player seated earlier in this pass is no
            // longer free.
            if (tableOf(user)) continue;
            const std::int64_t buyIn = std::min(room.limits.least * 2, room.limits.most);
            // A refused seat lets the next free house player try; the first one accepted ends the
            // search for this table.
            if (table->seatHousePlayer(user, buyIn)) {
                housed.insert(table);
                break;
            }
        }
    }
}

}  // namespace srv
