#include "server/tables/CardRoom.h"

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

#include "server/hub/GameHub.h"

namespace srv {

void CardRoom::open(const Zone& zone, const TableMaker& maker) {
    zones.push_back(zone);
    int number = 0;
    auto add = [&](int chairs) {
        RoomInfo room{zone.gameType, zone.name,   fmt::format("{}_{}_{}", zone.gameType, zone.name, ++number),
                      chairs,        zone.limits, zone.minMove,
                      true};
        open_.push_back(maker(std::move(room), services));
    };
    for (int i = 0; i < zone.nineChairTables; ++i) add(9);
    for (int i = 0; i < zone.fiveChairTables; ++i) add(5);
}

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
    for (auto& table : open_) table->leave(player);
}

void CardRoom::tick(Moment now) {
    lastTick = now;
    for (auto& table : open_) {
        try {
            table->tick(now);
        } catch (const std::exception&) {
            // A table whose step fails (storage busy) tries again at the next tick; the others go on.
        }
    }
    if (now >= nextHouseArrival) {
        seatHousePlayers();
        nextHouseArrival = now + kHouseArrivalGap;
    }
}

CardTable* CardRoom::table(const std::string& roomName) {
    for (auto& table : open_) {
        if (table->name() == roomName) return table.get();
    }
    return nullptr;
}

CardTable* CardRoom::tableOf(UserId user) {
    for (auto& table : open_) {
        if (table->isMember(user)) return table.get();
    }
    return nullptr;
}

void CardRoom::answerLobbies(const Player& player, const Record& command) {
    RecordList list;
    for (const Zone& zone : zones) {
        if (zone.gameType != field(command, "gameType")) continue;
        list.records.push_back({{"cmd", "getLobbies"}, {"zoneName", zone.name}, {"zoneDisplayName", zone.displayName}});
    }
    services.outlet.send(player.connection, list);
}

void CardRoom::answerLobbyTables(const Player& player, const Record& command) {
    const std::string chairs = field(command, "chairCount");
    const bool hideFull = field(command, "roomFullStatus") != "SHOW";
    TableList list;
    for (const auto& table : open_) {
        const RoomInfo& room = table->room();
        if (room.zone != field(command, "zoneName") || room.gameType != field(command, "gameType")) continue;
        if (!chairs.empty() && chairs != "ANY" && chairs != std::to_string(room.chairCount)) continue;
        if (hideFull && table->seats().freeChairs().empty()) continue;
        list.tables.push_back(table->lobbyRecords());
    }
    services.outlet.send(player.connection, list);
}

void CardRoom::findDirectChair(const Player& player, const Record& command) {
    const std::string game = field(command, "game_play_type");
    const std::string zone = field(command, "zoneName");
    CardTable* best = nullptr;
    for (auto& table : open_) {
        const RoomInfo& room = table->room();
        if (room.gameType != game || (!zone.empty() && room.zone != zone) || table->seats().freeChairs().empty()) {
            continue;
        }
        if (!best || table->seats().players().size() > best->seats().players().size()) best = table.get();
    }
    const std::int64_t wallet = services.ledger.balance(player.user);
    if (!best || wallet < best->room().limits.least) {
        services.outlet.send(player.connection,
                             Record{{"cmd", "get-direct-chair"},
                                    {"canSit", "false"},
                                    {"errorTitle", best ? "Not Enough Chips" : "No table free"},
                                    {"errorMessage", best ? "You need more chips to sit at this table."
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
    CardTable* wanted = table(field(command, "roomName"));
    if (!wanted) {
        services.outlet.send(player.connection, Record{{"cmd", "join-room"}, {"isChairFound", "false"}});
        return;
    }
    // One table at a time: joining another leaves the last.
    for (auto& other : open_) {
        if (other.get() != wanted) other->leave(player);
    }
    wanted->join(player, command);
}

void CardRoom::findPlayer(const Player& player, const Record& command) {
    SQLite::Statement query(services.db.sql(), "SELECT id FROM users WHERE public_id = ?");
    query.bind(1, field(command, "userReferralId"));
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

void CardRoom::seatHousePlayers() {
    std::vector<UserId> house;
    SQLite::Statement query(services.db.sql(), "SELECT id FROM users WHERE kind = 'house' ORDER BY id");
    while (query.executeStep()) house.push_back(query.getColumn(0).getInt64());
    for (auto& table : open_) {
        const RoomInfo& room = table->room();
        const auto seated = static_cast<int>(table->seats().players().size());
        // Keep a chair free for a newcomer.
        if (!room.isPublic || seated >= kLivelySeats || table->seats().freeChairs().size() < 2) continue;
        for (UserId user : house) {
            if (tableOf(user)) continue;
            const std::int64_t buyIn = std::min(room.limits.least * 2, room.limits.most);
            if (table->seatHousePlayer(user, buyIn)) break;
        }
    }
}

}  // namespace srv
