#include <gtest/gtest.h>

#include "TableHosts.h"
#include "server/hub/UserPushes.h"

namespace srv::testing {
namespace {

class UserPushTest : public TableHostsTest {
protected:
    /// What a device sends: it names the addressee and claims to be somebody else.
    static Record invitation(const Host& to, const std::string& kind = kTableInvitation) {
        return {{"funcName", kPushCommand},       {"friendReferralId", to.publicId},
                {"friendSessionId", to.publicId}, {"typeOfNotification", kind},
                {"title", "MALLORY INVITES"},     {"text", "YOU TO VAZEV OZUZE"},
                {"friendName", "Mallory"},        {"image", "http://elsewhere.example/evil.png"},
                {"inviteFriendId", "forged"},     {"inviteFriendSessionId", "forged"}};
    }
    void rename(const Host& host, const std::string& name) {
        SQLite::Statement update(backend.database().sql(), "UPDATE users SET name = ?, picture = 'p.png' WHERE id = ?");
        update.bind(1, name);
        update.bind(2, host.user);
        update.exec();
    }
    std::size_t pushes(const Host& host) {
        return std::count_if(host.events.begin(), host.events.end(), [](const Event& event) {
            const auto* record = std::get_if<Record>(&event);
            return record && record->at("cmd") == kPushEvent;
        });
    }
    /// A house player who does not sit at the table.
    UserId housePlayerAway(const CardTable& table) {
        SQLite::Statement query(backend.database().sql(), "SELECT id FROM users WHERE kind = 'house' ORDER BY id");
        while (query.executeStep()) {
            if (!table.isMember(query.getColumn(0).getInt64())) return query.getColumn(0).getInt64();
        }
        return 0;
    }
};

TEST_F(UserPushTest, TheServerNamesTheSenderWhateverTheDeviceClaims) {
    Host& alice = connect();
    Host& bob = connect();
    rename(alice, "Alexandrina\\ Maria Smith");
    send(alice, invitation(bob));
    ASSERT_EQ(pushes(bob), 1u);
    const Record push = *lastRecord(bob, kPushEvent);
    EXPECT_EQ(push.at("title"), "Alexandrin INVITES");
    EXPECT_EQ(push.at("friendName"), "Alexandrin");
    EXPECT_EQ(push.at("inviteFriendId"), alice.publicId);
    EXPECT_EQ(push.at("inviteFriendSessionId"), alice.publicId);
    EXPECT_EQ(push.at("image"), backend.config().publicBase + "up/uploads/p.png");
    EXPECT_EQ(push.at("text"), "YOU TO VAZEV OZUZE");
    EXPECT_FALSE(push.contains("funcName"));
    EXPECT_EQ(pushes(alice), 0u);  // never echoed

    send(alice, invitation(bob, "SEND_FRIEND_REQUEST"));
    EXPECT_EQ(lastRecord(bob, kPushEvent)->at("title"), "Alexandrin");
    EXPECT_EQ(lastRecord(bob, kPushEvent)->at("inviteFriendId"), "forged");  // only invitations name a table
}

TEST_F(UserPushTest, PushesBetweenBlockedPlayersAndToNobodyAreDropped) {
    Host& alice = connect();
    Host& bob = connect();
    for (const char* who : {"bob blocks alice", "alice blocks bob"}) {
        auto& sql = backend.database().sql();
        sql.exec("DELETE FROM blocks");
        const bool bobBlocks = std::string(who).starts_with("bob");
        const std::string blocker = bobBlocks ? bob.token : alice.token;
        const std::string blocked = bobBlocks ? alice.publicId : bob.publicId;
        call({{"purpose", "blockUser"}, {"user_token", blocker}, {"blocked_user_token", blocked}});
        ASSERT_EQ(sql.execAndGet("SELECT COUNT(*) FROM blocks").getInt(), 1) << who;
        send(alice, invitation(bob));
        EXPECT_EQ(pushes(bob), 0u) << who;
    }
    backend.database().sql().exec("DELETE FROM blocks");
    Host nobody;
    nobody.publicId = "no-such-player";
    send(alice, invitation(nobody));
    send(alice, invitation(alice));
    EXPECT_EQ(pushes(alice), 0u);
    send(alice, invitation(bob));
    EXPECT_EQ(pushes(bob), 1u);
}

TEST_F(UserPushTest, AnInvitedHousePlayerComesToTheInvitersTable) {
    Host& alice = connect();
    CardTable& table = sitDown(alice, "POKER", "250", 10000);
    pass(5s);  // house players seated now finish settling in
    const UserId house = housePlayerAway(table);
    Host invited;
    invited.publicId = backend.users().publicId(house);
    send(alice, invitation(invited, "SEND_FRIEND_REQUEST"));
    EXPECT_FALSE(table.isMember(house));
    send(alice, invitation(invited));
    // One in a hand elsewhere comes once it is over.
    for (int waited = 0; waited < 200 && !table.isMember(house); ++waited) pass(1s);
    EXPECT_TRUE(table.isMember(house));
    EXPECT_TRUE(table.seats().find(house));
}

}  // namespace
}  // namespace srv::testing
