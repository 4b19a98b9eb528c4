#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "server/Presence.h"
#include "server/tables/CardTable.h"

namespace srv {

/// One stake of a game's lobby, and how many tables of each size it keeps open at each speed.
struct Zone {
    std::string gameType;
    std::string name;
    std::string displayName;
    BuyInLimits limits;
    std::int64_t minMove = 0;
    int fiveChairTables = 1;
    int nineChairTables = 1;
};

using TableMaker = std::function<std::unique_ptr<CardTable>(RoomInfo, TableServices)>;

/// The lobby and every table of both games: opens the zones' tables, answers the lobby's questions, finds a
/// chair for Play Now, routes each player's table commands to the one table he is at, and lets house players sit
/// at public tables so that none stands empty, always leaving a chair free.
class CardRoom final : public TableDirectory {
public:
    explicit CardRoom(TableServices services) : services(services) {}
    /// Who is online, for the lobby's counts of online friends and bookmarks.
    void setPresence(const Presence* presence) { online = presence; }

    /// Opens the zone's tables, made by the game's maker.
    void open(const Zone& zone, const TableMaker& maker);

    bool handle(const Player& player, const Record& command) override;
    void leaveAll(const Player& player) override;
    void acceptInvitation(UserId house, UserId inviter) override;
    bool isSeated(UserId user) override;
    void tick(Moment now) override;

    CardTable* table(const std::string& roomName);
    /// A table of its own, outside the lobby's zones: found by its name only.
    CardTable& openTable(RoomInfo room, const TableMaker& maker);
    const std::vector<std::unique_ptr<CardTable>>& tables() const { return openTables; }

    /// House players keep a public table at this many seated, when they can.
    static constexpr int kLivelySeats = 3;
    static constexpr auto kHouseArrivalGap = 3000ms;
    /// Private rooms open at once, over all zones; a request beyond is told that no chair was found.
    static constexpr std::size_t kMaxPrivateRooms = 24;
    static constexpr const char* kPrivateRoom = "PRIVATE_ROOM";

private:
    void answerLobbies(const Player& player, const Record& command);
    void answerLobbyTables(const Player& player, const Record& command);
    void findDirectChair(const Player& player, const Record& command);
    void joinRoom(const Player& player, const Record& command);
    /// A new unlisted room of the zone for the player; null when the zone is unknown or too many are open.
    CardTable* openPrivateRoom(const Record& command);
    void closeEmptyPrivateRooms();
    /// Friends and bookmarked players of the user who are online now.
    int onlineRelations(UserId user, const char* table) const;
    void findPlayer(const Player& player, const Record& command);
    CardTable* tableOf(UserId user);
    void seatHousePlayers();
    /// False while the house player is in a hand elsewhere: he comes when it is over.
    bool followInvitation(UserId house, UserId inviter);

    TableServices services;
    const Presence* online = nullptr;
    struct OpenZone {
        Zone zone;
        TableMaker maker;
    };
    std::vector<OpenZone> zones;
    int privateRoomsMade = 0;
    std::vector<std::unique_ptr<CardTable>> openTables;
    Moment lastTick{};
    Moment nextHouseArrival{};
    std::map<UserId, UserId> invitations;  ///< house players who are to follow an invitation, to the inviter
};

}  // namespace srv
