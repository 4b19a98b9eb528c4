/*
 * Drives the real-time link as a client would and checks how events are put on the wire. A Host
 * opens a connection with a callback that stores each event, commands go in through send(), and
 * the tests then read the newest stored event. This works because answers arrive before receive()
 * returns, so no test has to wait. The Wire tests need no server and only encode and decode.
 */
#include "ServerFixture.h"
#include "wire/Wire.h"

namespace srv::testing {
namespace {

/// A host on the real-time link: sends commands, keeps what comes back.
class Hub : public ServerTest {
protected:
    struct Host {
        ConnectionId id = 0;
        std::vector<Event> events;
    };

    // The callback keeps a reference to the host, so each host is allocated on its own: the vector
    // may move its pointers when it grows, but the hosts stay where they are.
    Host& connect() {
        hosts.push_back(std::make_unique<Host>());
        Host& host = *hosts.back();
        host.id = backend.hub().open([&host](const Event& event) { host.events.push_back(event); });
        return host;
    }
    void send(Host& host, const Record& command) { backend.hub().receive(host.id, command); }
    void signIn(Host& host, const std::string& token) {
        send(host, {{"funcName", "setPref"}, {"key", "loginToken"}, {"value", token}});
    }
    // Asks anew each time and takes the last event as the answer. Anything the server sent
    // earlier, such as after a sign-in, is skipped that way; an event of another shape makes
    // std::get throw.
    std::string connectionStatus(Host& host) {
        send(host, {{"funcName", "getConnectionStatus"}});
        const auto& last = std::get<Record>(host.events.back());
        EXPECT_EQ(last.at("cmd"), "connection");
        return last.at("connectionStatus");
    }

    std::vector<std::unique_ptr<Host>> hosts;
};

TEST_F(Hub, AConnectionSignsInWithItsLoginTokenOnly) {
    const auto guest = signUpGuest();
    Host& host = connect();
    EXPECT_EQ(connectionStatus(host), "false");
    signIn(host, text(guest, "user_referral_id"));  // a public id is no login
    EXPECT_EQ(connectionStatus(host), "false");
    signIn(host, text(guest, "user_token"));
    EXPECT_EQ(connectionStatus(host), "true");
    signIn(host, text(guest, "user_token"));  // the same login again keeps the connection
    EXPECT_EQ(connectionStatus(host), "true");
    // Kicking ends the sign-in but not the link: the same connection can still ask for its status
    // and is told "false".
    send(host, {{"funcName", "kickUser"}});
    EXPECT_EQ(std::get<Record>(host.events.back()).at("cmd"), "user-disconnected");
    EXPECT_EQ(connectionStatus(host), "false");
}

TEST_F(Hub, CommandsBeforeSignInGetNoAnswer) {
    Host& host = connect();
    send(host, {{"funcName", "getUserBalance"}, {"getLive", "true"}});
    send(host, {{"funcName", "getDirectChair"}, {"game_play_type", "POKER"}, {"zoneName", "250"}});
    EXPECT_TRUE(host.events.empty());
}

TEST_F(Hub, TheBalanceNamesThePlayerByPublicId) {
    const auto guest = signUpGuest();
    Host& host = connect();
    signIn(host, text(guest, "user_token"));
    send(host, {{"funcName", "getUserBalance"}, {"getLive", "false"}});
    const auto& balance = std::get<Record>(host.events.back());
    EXPECT_EQ(balance.at("cmd"), "get-user-balance");
    EXPECT_EQ(balance.at("userChips"), text(guest, "chips_amount"));
    EXPECT_EQ(balance.at("userTableChips"), "0");
    EXPECT_EQ(balance.at("userSessionId"), text(guest, "user_referral_id"));
    // This test opens one connection, so a total above 1 shows that the count takes in more than
    // the connected clients.
    EXPECT_GT(std::stoi(balance.at("totalUsersOnline")), 1);
}

TEST_F(Hub, APlayerIsOnlineWhileConnected) {
    const auto ann = signUpGuest();
    const std::string viewer = guestToken();
    // Looks the player up afresh on every call, through another player's eyes and by public id, so
    // the three checks below see each change of state.
    const auto annSeen = [&] {
        return call({{"purpose", "userDetails"},
                     {"user_token", viewer},
                     {"request_user_token", text(ann, "user_referral_id")}})
            .at("result")
            .at("is_online");
    };
    EXPECT_EQ(annSeen(), "0");
    Host& host = connect();
    signIn(host, text(ann, "user_token"));
    EXPECT_EQ(annSeen(), "1");
    backend.hub().close(host.id);
    EXPECT_EQ(annSeen(), "0");
}

TEST_F(Hub, APlayNowWithNoTableIsRefusedPolitely) {
    Host& host = connect();
    signIn(host, guestToken());
    // Unlike a command before sign-in, which gets silence, a request that cannot be met is
    // answered with a record carrying the reason.
    send(host, {{"funcName", "getDirectChair"}, {"game_play_type", "NO_SUCH_GAME"}, {"zoneName", "250"}});
    const auto& answer = std::get<Record>(host.events.back());
    EXPECT_EQ(answer.at("cmd"), "get-direct-chair");
    EXPECT_EQ(answer.at("canSit"), "false");
    EXPECT_FALSE(answer.at("errorMessage").empty());
}

TEST(Wire, EveryEventShapeSurvivesTheFraming) {
    // Covers each shape with uneven sizes, a non-ASCII letter and quotes that need escaping. The
    // empty RecordList matters because comparing variants also compares which shape they hold: it
    // must not come back as an empty list of another kind.
    const std::vector<Event> events = {
        Record{{"cmd", "connection"}, {"connectionStatus", "true"}},
        RecordList{{{{"cmd", "game-over"}, {"winner", "3"}}, {{"cmd", "game-over"}}}},
        TableList{{{{{"roomName", "Table 1"}}, {{"chairId", "2"}, {"userDisplayName", "Zoë \"Z\""}}},
                   {{{"roomName", "T2"}}}}},
        Snapshot{{{{"chairId", "1"}}}, {{{"cmd", "extra"}}, {{"pot", "100"}}}},
        RecordList{},
    };
    for (const auto& event : events) EXPECT_EQ(decodeEvent(encodeEvent(event)), event) << encodeEvent(event);
}

TEST(Wire, OnlyFlatRecordsOfStringsAreCommands) {
    EXPECT_EQ(decodeCommand(R"({"funcName":"setPref","key":"loginToken","value":"x"})"),
              (Record{{"funcName", "setPref"}, {"key", "loginToken"}, {"value", "x"}}));
    // In turn: a number as value, an array, a nested object, cut-off JSON, no text at all, and
    // valid JSON that is no object.
    for (const char* text :
         {R"({"funcName":"setPref","chairId":3})", R"(["funcName"])", R"({"a":{"b":"c"}})", "{", "", "null"}) {
        EXPECT_FALSE(decodeCommand(text)) << text;
    }
}

}  // namespace
}  // namespace srv::testing
