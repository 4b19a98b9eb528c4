/*
 * Asks the lobby's questions over one signed-in connection and checks the answers against the
 * catalogue, the tables and the wallet behind them. A command goes through send(), its answers
 * gather in events, and lastRecord() or tables() picks out the one that matters. Time moves only
 * when pass() advances the clock and ticks the hub, so nothing that waits for time happens between
 * two plain sends. Room names from the answers lead back to the CardTable itself, where a test can
 * see what the lobby does not tell.
 */
#include "ServerFixture.h"
#include "server/tables/CardRoom.h"

namespace srv::testing {
namespace {

/// A signed-in player on the real-time link asking the lobby's questions.
class LobbyTest : public ServerTest {
protected:
    // The order counts: the connection must be open before it can sign in, and the events are
    // cleared last so that tests start without the traffic of the sign-in. The guest's public id
    // leads to the UserId that the ledger and the SQL queries need.
    LobbyTest() {
        connection = backend.hub().open([this](const Event& event) { events.push_back(event); });
        const auto guest = signUpGuest();
        send({{"funcName", "setPref"}, {"key", "loginToken"}, {"value", text(guest, "user_token")}});
        user = *backend.users().userForPublicId(text(guest, "user_referral_id"));
        events.clear();
    }
    void send(const Record& command) { backend.hub().receive(connection, command); }
    // Moves in steps of 100 ms with a tick after each, so timers fire in their order instead of
    // all at one late moment. A span of 500 ms gives 5 ticks; one of 250 ms is rounded up to 3.
    void pass(std::chrono::milliseconds span) {
        for (auto left = span; left > 0ms; left -= 100ms) {
            clock.advance(100ms);
            backend.hub().tick();
        }
    }
    /// The tables the lobby lists for a zone under the filters.
    std::vector<std::vector<Record>> tables(const std::string& zone, const std::string& chairs,
                                            const std::string& speed, const std::string& full = "SHOW") {
        // Dropping older events makes the count of one below speak for this request only.
        events.clear();
        send({{"funcName", "getLobbyTables"},
              {"zoneName", zone},
              {"gameType", "POKER"},
              {"chairCount", chairs},
              {"roomSpeedType", speed},
              {"roomFullStatus", full}});
        EXPECT_EQ(events.size(), 1U) << "one answer, even an empty one";
        // An answer of another shape, or none, becomes an empty list here, so callers that index
        // into the result check its size first.
        const auto* list = events.empty() ? nullptr : std::get_if<TableList>(&events.back());
        return list ? list->tables : std::vector<std::vector<Record>>{};
    }
    // Searches from the newest event back and looks only at single records; lists and snapshots
    // are passed over. The result is a copy, so it outlives a later clearing of events.
    std::optional<Record> lastRecord(const std::string& cmd) const {
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            const auto* record = std::get_if<Record>(&*event);
            if (record && record->contains("cmd") && record->at("cmd") == cmd) return *record;
        }
        return std::nullopt;
    }
    // The first record of a listed table describes the room and the following ones its seats. The
    // name must belong to a table that still exists, as the pointer is dereferenced unchecked.
    const CardTable& room(const std::vector<Record>& table) {
        return *backend.tables().table(table.front().at("roomName"));
    }
    // Counts the player's related users who are marked as always online. A table name cannot be
    // bound as a parameter, so relation is joined into the text and has to be a fixed name from
    // the test; the user id is bound.
    int onlineOf(const char* relation) {
        SQLite::Statement query(backend.database().sql(),
                                std::string("SELECT COUNT(*) FROM ") + relation +
                                    " r JOIN users u ON u.id = r.other_id WHERE r.user_id = ? AND u.always_online = 1");
        query.bind(1, user);
        // A COUNT without grouping yields one row even when nothing matches, so the column can be
        // read without testing the step's result.
        query.executeStep();
        return query.getColumn(0).getInt();
    }

    ConnectionId connection = 0;
    UserId user = 0;
    std::vector<Event> events;
};

TEST_F(LobbyTest, TheZonesOfAGameComeOnceInTheCatalogueOrder) {
    const std::vector<std::string> poker{"250",  "500",  "1000", "5000", "10000", "50K", "100K",
                                         "250K", "500K", "1M",   "5M",   "10M",   "Pro"};
    // The ten zones here lack 250K, 500K and 5M, which poker has.
    const std::vector<std::string> teenPatti{"250", "500", "1000", "5000", "10000", "50K", "100K", "1M", "10M", "Pro"};
    struct Case {
        const char* game;
        const char* suffix;  // of the zone names
        // Refers to one of the two lists above instead of copying it; they live as long as the
        // cases do.
        const std::vector<std::string>& shown;
    } cases[] = {{"POKER", "", poker}, {"TP_CLASSIC", "_teenpatti", teenPatti}, {"TP_HUKUM", "_hukum", teenPatti}};
    for (const Case& c : cases) {
        events.clear();
        send({{"funcName", "getLobbies"}, {"gameType", c.game}});
        ASSERT_EQ(events.size(), 1U);
        std::vector<std::string> shown;
        for (const Record& zone : std::get<RecordList>(events.front()).records) {
            EXPECT_EQ(zone.at("cmd"), "getLobbies");
            // The internal name is the shown name plus the game's suffix: "250" is "250_teenpatti"
            // for TP_CLASSIC and plain "250" for poker.
            EXPECT_EQ(zone.at("zoneName"), zone.at("zoneDisplayName") + c.suffix);
            EXPECT_EQ(zone.at("zoneDisplayName").find('$'), std::string::npos);
            shown.push_back(zone.at("zoneDisplayName"));
        }
        EXPECT_EQ(shown, c.shown) << c.game;
    }
}

TEST_F(LobbyTest, TheFiltersChooseTablesAndAnySpeedAlternatesNormalAndFast) {
    // The counts fit together: four tables, two for each number of chairs and two for each speed,
    // leave one that has both 5 chairs and FAST.
    struct Case {
        const char* chairs;
        const char* speed;
        std::size_t count;
    } cases[] = {
        {"ANY", "ANY_SPEED", 4}, {"5", "ANY_SPEED", 2}, {"9", "ANY_SPEED", 2},
        {"ANY", "NORMAL", 2},    {"ANY", "FAST", 2},    {"5", "FAST", 1},
    };
    for (const Case& c : cases) {
        const auto list = tables("1000", c.chairs, c.speed);
        ASSERT_EQ(list.size(), c.count) << c.chairs << " " << c.speed;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The list is checked against the real room, because a filter could return the right
            // number of the wrong tables.
            const RoomInfo& info = room(list[i]).room();
            if (std::string(c.chairs) != "ANY") {
                EXPECT_EQ(std::to_string(info.chairCount), c.chairs);
            }
            // The lobby labels a table by its place under any speed: Normal odd, Fast even.
            const std::string expected =
                std::string(c.speed) == "ANY_SPEED" ? (i % 2 == 0 ? "NORMAL" : "FAST") : c.speed;
            EXPECT_EQ(info.speed, expected) << c.chairs << " " << c.speed << " at " << i;
            EXPECT_EQ(list[i].front().at("roomMinAmount"), "20000") << "the catalogue's minimum of $1000";
        }
    }
    // An unknown zone still gets its one answer, as tables() checks, and that answer is empty.
    EXPECT_TRUE(tables("no such zone", "ANY", "ANY_SPEED").empty());
}

TEST_F(LobbyTest, TheFirstTableCarriesTheOnlineFriendsAndBookmarks) {
    const auto list = tables("250", "ANY", "ANY_SPEED");
    ASSERT_GE(list.size(), 2U);
    const int friends = onlineOf("friends");
    const int bookmarks = onlineOf("bookmarks");
    // Without this, two zeros would satisfy the comparisons below and show nothing.
    EXPECT_GT(friends + bookmarks, 0) << "a newcomer is given house players as friends and bookmarks";
    EXPECT_EQ(list[0].front().at("totalOnlineFriend"), std::to_string(friends));
    EXPECT_EQ(list[0].front().at("totalOnlineBookmark"), std::to_string(bookmarks));
    for (const auto& table : list)
        for (std::size_t seat = 1; seat < table.size(); ++seat) {
            // Starts at 1 because record 0 is the room itself.
            EXPECT_TRUE(table[seat].contains("userPic")) << "present, even empty";
            EXPECT_FALSE(table[seat].contains("isRemoteUser"));
        }
}

TEST_F(LobbyTest, APrivateRoomIsUnlistedSeatsBySessionAndClosesWhenLeft) {
    // Taken before the room exists, as the figure to compare with once it does.
    const std::size_t listed = tables("1000", "ANY", "ANY_SPEED").size();
    send({{"funcName", "joinRoom"}, {"zoneName", "1000"}, {"roomName", "PRIVATE_ROOM"}, {"chairCount", "5"}});
    const auto joined = lastRecord("join-room");
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->at("isChairFound"), "true");
    // Valid only while the room is open. After the player leaves, the test asks by the name it
    // copied, never through this pointer.
    const CardTable* made = backend.tables().table(joined->at("roomName"));
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->room().isPublic);
    EXPECT_EQ(made->room().chairCount, 5);
    EXPECT_EQ(made->room().limits.least, 20000);
    EXPECT_EQ(tables("1000", "ANY", "ANY_SPEED").size(), listed) << "not in the lobby";

    // The client knows the room only as "PRIVATE_ROOM": the sit goes to the table it is at.
    send({{"funcName", "playerSitOnTable"}, {"zoneName", "1000"}, {"roomName", "PRIVATE_ROOM"}, {"chairId", "3"}});
    EXPECT_TRUE(lastRecord("user-sit"));
    // Sixty ticks give house players time to sit down if they were going to; the one player
    // counted is the tester.
    pass(6000ms);
    EXPECT_EQ(made->seats().players().size(), 1U) << "house players keep out of private rooms";

    const std::string name = joined->at("roomName");
    send({{"funcName", "leaveRoom"}});
    pass(500ms);
    EXPECT_EQ(backend.tables().table(name), nullptr);
}

TEST_F(LobbyTest, APrivateRoomOfAnUnknownZoneOrBeyondTheLimitFindsNoChair) {
    send({{"funcName", "joinRoom"}, {"zoneName", "nowhere"}, {"roomName", "PRIVATE_ROOM"}, {"chairCount", "9"}});
    EXPECT_EQ(lastRecord("join-room")->at("isChairFound"), "false");

    std::vector<ConnectionId> others;
    // Each private room gets its own connection and its own new guest, so the tester holds none of
    // them and is refused because of the total. These connections ignore what they are sent.
    for (std::size_t i = 0; i < CardRoom::kMaxPrivateRooms; ++i) {
        const ConnectionId other = backend.hub().open([](const Event&) {});
        backend.hub().receive(other, {{"funcName", "setPref"}, {"key", "loginToken"}, {"value", guestToken()}});
        backend.hub().receive(other, {{"funcName", "joinRoom"}, {"zoneName", "250"}, {"roomName", "PRIVATE_ROOM"}});
    }
    // Removes the refusal for the unknown zone, which lastRecord() could otherwise take for the
    // answer to the next request.
    events.clear();
    send({{"funcName", "joinRoom"}, {"zoneName", "250"}, {"roomName", "PRIVATE_ROOM"}, {"chairCount", "9"}});
    EXPECT_EQ(lastRecord("join-room")->at("isChairFound"), "false");
}

// A zone of another game is translated: POKER with "500_teenpatti" is offered a table in "500".
// For an empty or unknown zone any zone will do, which nullptr marks, but the table must still be
// of the game, public and within the wallet.
TEST_F(LobbyTest, PlayNowFindsATableOfTheGameWhateverZoneComes) {
    struct Case {
        const char* game;
        const char* zone;
        const char* chosen;  // the zone of the table offered
    } cases[] = {
        {"POKER", "1000", "1000"},        {"TP_CLASSIC", "250", "250_teenpatti"},
        {"TP_HUKUM", "250", "250_hukum"}, {"POKER", "500_teenpatti", "500"},
        {"TP_CLASSIC", "", nullptr},      {"POKER", "nowhere", nullptr},
    };
    for (const Case& c : cases) {
        events.clear();
        send({{"funcName", "getDirectChair"}, {"game_play_type", c.game}, {"zoneName", c.zone}});
        const auto offer = lastRecord("get-direct-chair");
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->at("canSit"), "true") << c.game << " " << c.zone;
        EXPECT_EQ(offer->at("gameType"), c.game);
        if (c.chosen) {
            EXPECT_EQ(offer->at("zoneName"), c.chosen) << c.game << " " << c.zone;
        }
        const CardTable* table = backend.tables().table(offer->at("roomName"));
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(table->room().isPublic);
        EXPECT_LE(table->room().limits.least, backend.ledger().balance(user)) << "one the wallet affords";
    }
}

}  // namespace
}  // namespace srv::testing
