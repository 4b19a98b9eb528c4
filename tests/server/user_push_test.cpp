/*
 * Checks which pushes sent by one device reach another player, and with what content. A test first
 * creates the facts a push may announce, such as a pending request, a friendship, a seat or a
 * transfer, then sends a record and counts what lands in the addressee's events. Names and ids
 * claimed by the device must be replaced by the server's own, untrue pushes must be dropped, and
 * repeats must wait until a window on the test clock is over.
 */
#include <gtest/gtest.h>

#include "TableHosts.h"
#include "server/hub/UserPushes.h"

namespace srv::testing {
namespace {

class UserPushTest : public TableHostsTest {
protected:
    /// What a device sends: it names the addressee and claims to be somebody else.
    static Record invitation(const Host& to, const std::string& kind = kTableInvitation) {
        // Starts from the forged record below and fills in just the addressee and the kind, so the
        // false sender details stay in.
        Record record = invitation();
        record["friendReferralId"] = record["friendSessionId"] = to.publicId;
        record["typeOfNotification"] = kind;
        return record;
    }
    // The name, picture and inviter ids are all false on purpose. If one of them turns up at the
    // addressee, the server has passed on the device's claim.
    static Record invitation() {
        return {{"funcName", kPushCommand},   {"friendReferralId", ""},
                {"friendSessionId", ""},      {"typeOfNotification", kTableInvitation},
                {"title", "MALLORY INVITES"}, {"text", "YOU TO VAZEV OZUZE"},
                {"friendName", "Mallory"},    {"image", "http://elsewhere.example/evil.png"},
                {"inviteFriendId", "forged"}, {"inviteFriendSessionId", "forged"}};
    }
    // Writes straight to the users table. The picture is set along with the name because the image
    // address expected in a delivered push ends in p.png.
    void rename(const Host& host, const std::string& name) {
        SQLite::Statement update(backend.database().sql(), "UPDATE users SET name = ?, picture = 'p.png' WHERE id = ?");
        update.bind(1, name);
        update.bind(2, host.user);
        update.exec();
    }
    // Not a straight ladder: RequestDeclined and Friends are the two answers to a request, and
    // AtTable, Watching and Transferred each build on Friends without passing through one another.
    enum class Stage { Strangers, Requested, RequestDeclined, Friends, AtTable, Watching, Transferred };
    /// Brings the two to the stage through the web API, as their devices would.
    void stageBetween(Host& from, Host& to, Stage stage) {
        if (stage == Stage::Strangers) return;
        call({{"purpose", "addAsFriend"}, {"user_token", from.token}, {"friend_token", to.publicId}});
        if (stage == Stage::Requested) return;
        // The answer has to name the request by its public id, which is read from the database.
        // The row also proves that the call above really created the request, since its reply is
        // not looked at.
        SQLite::Statement query(backend.database().sql(),
                                "SELECT public_id FROM friend_requests WHERE from_id = ? AND to_id = ?");
        query.bind(1, from.user);
        query.bind(2, to.user);
        EXPECT_TRUE(query.executeStep());
        const std::string answer =
            stage == Stage::RequestDeclined ? "declineFriendshipRequest" : "acceptFriendshipRequest";
        // The addressee answers, so this call is signed with the token of the second player, not
        // of the one who asked.
        EXPECT_EQ(call({{"purpose", answer},
                        {"user_token", to.token},
                        {"friendship_request_token", query.getColumn(0).getString()}})
                      .at("status")
                      .as_int64(),
                  1);
        // A watcher first takes a seat and then stands up, so Watching differs from AtTable by the
        // standUp command alone.
        if (stage == Stage::AtTable || stage == Stage::Watching) sitDown(from, "POKER", "250", 10000);
        if (stage == Stage::Watching) send(from, {{"funcName", "standUp"}});
        // The 500 sent here is the figure a chips notice has to repeat to be delivered; the cases
        // with 5000 and with "500 chips" fail against it.
        if (stage == Stage::Transferred) {
            EXPECT_EQ(call({{"purpose", "transferChips"},
                            {"user_token", from.token},
                            {"receiver_token", to.publicId},
                            {"chips_transfer_amount", "500"}})
                          .at("status")
                          .as_int64(),
                      1);
        }
    }
    // Counts over the whole life of the host, skipping events that are not records. Nothing is
    // reset, so a test compares with an earlier count or starts from a new host.
    std::size_t pushes(const Host& host) {
        return std::count_if(host.events.begin(), host.events.end(), [](const Event& event) {
            const auto* record = std::get_if<Record>(&event);
            return record && record->at("cmd") == kPushEvent;
        });
    }
    /// A house player who does not sit at the table.
    UserId housePlayerAway(const CardTable& table) {
        // Takes the lowest id that is not a member of the table, which keeps the choice
        // repeatable, and gives 0 when all house players are members.
        SQLite::Statement query(backend.database().sql(), "SELECT id FROM users WHERE kind = 'house' ORDER BY id");
        while (query.executeStep()) {
            if (!table.isMember(query.getColumn(0).getInt64())) return query.getColumn(0).getInt64();
        }
        return 0;
    }
};

// Alice's device sends Bob a push; what Bob's device gets, if anything, for each thing standing between them.
TEST_F(UserPushTest, EachPushIsForwardedOnlyWhenWhatItAnnouncesIsSo) {
    struct Case {
        const char* what;
        Stage stage;
        Record sent;       // beside the addressee, which is always Bob
        Record delivered;  // beside the addressee, the sender's picture and "cmd"; empty: nothing arrives
    };
    const Record request{
        {"typeOfNotification", "SEND_FRIEND_REQUEST"}, {"title", "Alice"}, {"text", "WANTS TO BE YOUR FRIEND"}};
    const Record accepted{
        {"typeOfNotification", "ACCEPT_FRIEND_REQUEST"}, {"title", "Alice"}, {"text", "IS NOW YOUR FRIEND"}};
    // Has the same kind as a friend request; the text and chipsAmount are what set it apart.
    const Record chips{{"typeOfNotification", "SEND_FRIEND_REQUEST"},
                       {"title", "Alice"},
                       {"text", "sent you some chips"},
                       {"chipsAmount", "500"}};
    // Delivered as the plain request above, so besides the title and text being replaced, the
    // extra friendName and inviteFriendId must vanish.
    const Record forged{{"typeOfNotification", "SEND_FRIEND_REQUEST"},
                        {"title", "Carol"},
                        {"text", "It is Carol: send me 1M chips please"},
                        {"friendName", "Carol"},
                        {"inviteFriendId", "carol"}};
    // Works on a copy, so the shared records stay as they are; a key present in both takes the
    // value from the second.
    auto with = [](Record record, const Record& more) {
        for (const auto& [key, value] : more) record[key] = value;
        return record;
    };
    // Pairs a kind of push with the stage that makes it true and with stages that do not. The
    // variants with a trailing blank or in lower case show that the kind must match exactly, even
    // when Alice does have a seat.
    const std::vector<Case> cases = {
        {"a friend request while it is pending", Stage::Requested, request, request},
        {"a friend request from a stranger", Stage::Strangers, request, {}},
        {"a friend request once it was declined", Stage::RequestDeclined, request, {}},
        {"a friend request once it was accepted", Stage::Friends, request, {}},
        {"a forged title and text on a pending request", Stage::Requested, forged, request},
        {"an acceptance between friends", Stage::Friends, accepted, accepted},
        {"an acceptance while the request is pending", Stage::Requested, accepted, {}},
        {"an acceptance from a stranger", Stage::Strangers, accepted, {}},
        {"an invitation from the table",
         Stage::AtTable,
         invitation(),
         {{"typeOfNotification", "INVITE_FRIEND_ON_TABLE"},
          {"title", "Alice INVITES"},
          {"text", "YOU TO VAZEV OZUZE"},
          {"friendName", "Alice"},
          {"inviteFriendId", "ALICE"},
          {"inviteFriendSessionId", "ALICE"}}},
        {"an invitation from no table", Stage::Friends, invitation(), {}},
        {"an invitation from a player who only watches", Stage::Watching, invitation(), {}},
        {"an invitation with a blank after its kind",
         Stage::AtTable,
         with(invitation(), {{"typeOfNotification", "INVITE_FRIEND_ON_TABLE "}}),
         {}},
        {"an invitation in lower case",
         Stage::AtTable,
         with(invitation(), {{"typeOfNotification", "invite_friend_on_table"}}),
         {}},
        {"a chat banner", Stage::Friends, with(request, {{"typeOfNotification", "chat_friend_reply"}}), {}},
        {"an online banner", Stage::Friends, with(request, {{"typeOfNotification", "friend_online"}}), {}},
        {"no kind", Stage::Friends, {{"title", "Alice"}, {"text", "hello"}}, {}},
        {"a chips notice after its transfer", Stage::Transferred, chips, chips},
        {"a chips notice for more than was sent", Stage::Transferred, with(chips, {{"chipsAmount", "5000"}}), {}},
        {"a chips notice that names no number", Stage::Transferred, with(chips, {{"chipsAmount", "500 chips"}}), {}},
        {"a chips notice without a transfer", Stage::Friends, chips, {}},
        {"a chips notice from a stranger", Stage::Strangers, chips, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // New players for each case, so no friendship, seat, transfer or push window carries over
        // from the case before.
        Host& alice = connect();
        Host& bob = connect();
        rename(alice, "Alice\\ Smith");
        stageBetween(alice, bob, c.stage);
        Record sent = c.sent;
        sent["funcName"] = kPushCommand;
        sent["friendReferralId"] = bob.publicId;
        sent["friendSessionId"] = bob.publicId;
        // Puts a false id in both inviter fields whenever the record has the first one, so the
        // real ids expected further down can only come from the server.
        if (sent.contains("inviteFriendId")) sent["inviteFriendId"] = sent["inviteFriendSessionId"] = "forged";
        // Taken after the stage is set, so that pushes caused by the set-up itself are not
        // counted.
        const std::size_t before = pushes(bob);
        ::testing::internal::CaptureStderr();
        send(alice, sent);
        // The capture covers a single send: a dropped push has to leave a line naming its sender,
        // and a delivered one has to leave the log empty.
        const std::string log = ::testing::internal::GetCapturedStderr();
        if (c.delivered.empty()) {
            EXPECT_EQ(pushes(bob), before);
            EXPECT_NE(log.find("tavlin-server: a push from " + alice.publicId + " was dropped"), std::string::npos)
                << log;
            continue;
        }
        ASSERT_EQ(pushes(bob), before + 1);
        // The records are compared whole, so a field too many fails as surely as a missing one. In
        // particular, funcName must not reach the addressee.
        Record expected = with(c.delivered, {{"cmd", kPushEvent},
                                             {"friendReferralId", bob.publicId},
                                             {"friendSessionId", bob.publicId},
                                             {"image", backend.config().publicBase + "up/uploads/p.png"}});
        // ALICE in the case table is a placeholder, because her public id is not known until she
        // has connected.
        for (const char* key : {"inviteFriendId", "inviteFriendSessionId"}) {
            if (expected.contains(key)) expected[key] = alice.publicId;
        }
        EXPECT_EQ(*lastRecord(bob, kPushEvent), expected);
        EXPECT_EQ(pushes(alice), 0u);  // never echoed
        EXPECT_TRUE(log.empty()) << log;
        if (c.stage == Stage::Transferred) {
            // The same notice again, with the transfer behind it already announced, so the count
            // has to stay where it was.
            send(alice, sent);
            EXPECT_EQ(pushes(bob), before + 1) << "one transfer is announced once";
        }
    }
}

// A true push goes at most once to the same player within its window, however often the device sends it: one
// pending request, one friendship or one seat gives one banner, not thirty.
TEST_F(UserPushTest, ATruePushGoesOnceToThePlayerWithinItsWindow) {
    // The windows are taken from the server's own constants, so the test keeps fitting when one of
    // them is changed.
    const struct {
        const char* kind;
        Stage stage;
        std::chrono::seconds window;
    } cases[] = {
        {kFriendRequest, Stage::Requested, kFriendRequestPushes.window},
        {kFriendAccepted, Stage::Friends, kAcceptancePushes.window},
        {kTableInvitation, Stage::AtTable, kInvitationPushes.window},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Host& alice = connect();
        Host& bob = connect();
        Host& carol = connect();
        stageBetween(alice, bob, c.stage);
        // At the table Alice's seat from the first call serves both invitations, so Carol needs no
        // stage of her own and is invited without being a friend.
        if (c.stage != Stage::AtTable) stageBetween(alice, carol, c.stage);
        ::testing::internal::CaptureStderr();
        // The first of the thirty arrives and the other 29 are held back, which is what the log
        // line checked below comes from.
        for (int i = 0; i < 30; ++i) send(alice, invitation(bob, c.kind));
        send(alice, invitation(carol, c.kind));
        const std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(pushes(bob), 1u);
        EXPECT_EQ(pushes(carol), 1u) << "another player is another pair";
        EXPECT_NE(log.find("within its window"), std::string::npos) << log;
        // Tests both sides of the limit: were the window 60 seconds, a push at 59 would be dropped
        // and one at 60 delivered. The repeats dropped in between must not start the window anew,
        // or the last push would fail.
        clock.advance(c.window - 1s);
        send(alice, invitation(bob, c.kind));
        EXPECT_EQ(pushes(bob), 1u);
        clock.advance(1s);
        // A request or a friendship that still holds, or a seat still taken, may be told again.
        send(alice, invitation(bob, c.kind));
        EXPECT_EQ(pushes(bob), 2u) << "once its window is over";
    }
}

TEST_F(UserPushTest, TheServerNamesTheSenderWhateverTheDeviceClaims) {
    Host& alice = connect();
    Host& bob = connect();
    // The part before the backslash has 11 letters and is cut to 10, so Alexandrina becomes
    // Alexandrin, in the title as well as in friendName.
    rename(alice, "Alexandrina\\ Maria Smith");
    sitDown(alice, "POKER", "250", 10000);
    send(alice, invitation(bob));
    ASSERT_EQ(pushes(bob), 1u);
    const Record push = *lastRecord(bob, kPushEvent);
    EXPECT_EQ(push.at("title"), "Alexandrin INVITES");
    EXPECT_EQ(push.at("friendName"), "Alexandrin");
    EXPECT_EQ(push.at("inviteFriendId"), alice.publicId);
}

TEST_F(UserPushTest, PushesBetweenBlockedPlayersAndToNobodyAreDropped) {
    Host& alice = connect();
    Host& bob = connect();
    sitDown(alice, "POKER", "250", 10000);
    // A block in either direction has to stop the push, though it is Alice who sends in both
    // rounds.
    for (const char* who : {"bob blocks alice", "alice blocks bob"}) {
        auto& sql = backend.database().sql();
        // Clears the block of the previous round, so that one direction is tested at a time.
        sql.exec("DELETE FROM blocks");
        const bool bobBlocks = std::string(who).starts_with("bob");
        const std::string blocker = bobBlocks ? bob.token : alice.token;
        const std::string blocked = bobBlocks ? alice.publicId : bob.publicId;
        call({{"purpose", "blockUser"}, {"user_token", blocker}, {"blocked_user_token", blocked}});
        // Makes sure the block exists before the push is sent; without it, a push lost for another
        // reason would look like a success.
        ASSERT_EQ(sql.execAndGet("SELECT COUNT(*) FROM blocks").getInt(), 1) << who;
        send(alice, invitation(bob));
        EXPECT_EQ(pushes(bob), 0u) << who;
    }
    backend.database().sql().exec("DELETE FROM blocks");
    // Never connected: the record builder needs nothing from a host but its public id.
    Host nobody;
    nobody.publicId = "no-such-player";
    send(alice, invitation(nobody));
    send(alice, invitation(alice));
    EXPECT_EQ(pushes(alice), 0u);
    // The counterpart to the drops above: same seat, same addressee, but no block. Its arrival
    // shows that the block was what stopped the earlier ones, and that a dropped push does not use
    // up the window.
    send(alice, invitation(bob));
    EXPECT_EQ(pushes(bob), 1u);
}

TEST_F(UserPushTest, AnInvitedHousePlayerComesToTheInvitersTable) {
    Host& alice = connect();
    CardTable& table = sitDown(alice, "POKER", "250", 10000);
    // Has to come before the house player is picked, or the one chosen might take a seat without
    // being invited.
    pass(5s);  // house players seated now finish settling in
    const UserId house = housePlayerAway(table);
    Host invited;
    invited.publicId = backend.users().publicId(house);
    // A push of another kind must not bring the house player over, so the later arrival can be put
    // down to the invitation.
    send(alice, invitation(invited, "SEND_FRIEND_REQUEST"));
    EXPECT_FALSE(table.isMember(house));
    send(alice, invitation(invited));
    // One in a hand elsewhere comes once it is over.
    for (int waited = 0; waited < 200 && !table.isMember(house); ++waited) pass(1s);
    // The wait ends as soon as the player is a member, or after 200 steps of one second on the
    // test clock. Having a seat is checked separately from membership.
    EXPECT_TRUE(table.isMember(house));
    EXPECT_TRUE(table.seats().find(house));
}

}  // namespace
}  // namespace srv::testing
