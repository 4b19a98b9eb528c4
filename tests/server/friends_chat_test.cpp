/*
 * Plays friendships and private chat between freshly signed-up guests and house players, mostly
 * through web requests. Most checks read the result back from both sides, since a friendship is
 * shared while unread counts, clearing and the direction of a message belong to one side. The
 * helpers turn list replies into simple answers such as isFriend() or pendingFrom(). Live delivery
 * is tested by opening a hub connection with listen() before the message is sent; blocks are
 * written directly into the database.
 */
#include "ServerFixture.h"
#include "wire/Wire.h"

namespace srv::testing {
namespace {

// A player acts with `token` and is named by others with `id`. House players are given an empty
// token here, because the tests only name them and never act as them.
struct Player {
    std::string token, id;
};

class FriendsAndChat : public ServerTest {
protected:
    Player newPlayer(const char* device) {
        const auto profile =
            call({{"purpose", "signUp"}, {"device_id", device}, {"user_token", ""}}).at("result").as_object();
        return {text(profile, "user_token"), text(profile, "user_referral_id")};
    }
    boost::json::object ask(const Player& who, const char* purpose, Form extra = {}) {
        Form form = {{"purpose", purpose}, {"user_token", who.token}};
        // merge() leaves keys that are already present alone, so `extra` cannot replace the
        // purpose or the token.
        form.merge(extra);
        return call(form);
    }
    // `list` is the name of one group in the reply, such as pendingRequests or declinedRequests.
    boost::json::array requests(const Player& who, const char* list) {
        return ask(who, "getFriendshipRequestLists").at("result").at("list").at(list).as_array();
    }
    // Finds the request that `sender` has open with `who` and returns its token, or an empty
    // string if there is none. The field called user_token in sender_details holds the public id,
    // hence the comparison with sender.id.
    std::string pendingFrom(const Player& who, const Player& sender) {
        for (const auto& entry : requests(who, "pendingRequests")) {
            if (entry.at("sender_details").at("user_token") == boost::json::value(sender.id)) {
                return std::string(entry.at("friendship_request_token").as_string());
            }
        }
        return {};
    }
    // Looks at the first page of 100 friends only, which is ample for players who have just signed
    // up.
    bool isFriend(const Player& who, const Player& other) {
        const auto reply =
            ask(who, "getUsersList", {{"list_type", "friend_list"}, {"page_index", "1"}, {"per_page_items", "100"}});
        for (const auto& row : reply.at("result").as_array()) {
            if (row.at("user_token") == boost::json::value(other.id)) return true;
        }
        return false;
    }
    // Picks a house player who is on nobody's friends list and has sent no request, so a test
    // starts without an earlier tie. Taken by query because house players are not signed up by the
    // test.
    std::string houseId() {
        return backend.database()
            .sql()
            .execAndGet(
                "SELECT public_id FROM users WHERE kind = 'house' AND id NOT IN (SELECT other_id FROM friends) AND "
                "id NOT IN (SELECT from_id FROM friend_requests) LIMIT 1")
            .getString();
    }
    // Makes `who` the blocker and `other` the blocked. The select joins the two public ids to
    // their row ids, and inserts nothing if either is unknown.
    void block(const Player& who, const Player& other) {
        backend.database().sql().exec(
            "INSERT INTO blocks (user_id, other_id) SELECT a.id, b.id FROM users a, users b WHERE a.public_id = '" +
            who.id + "' AND b.public_id = '" + other.id + "'");
    }
    boost::json::array chats(const Player& who, const Player& other) {
        return ask(who, "getUserChat", {{"friend_user_token", other.id}}).at("result").at("chats").as_array();
    }
    // Returns the bare result, because its shape varies: an empty array without conversations,
    // otherwise an object with a `users` array.
    boost::json::value conversations(const Player& who) { return ask(who, "getUserChatListNew").at("result"); }
    /// The chat messages pushed to the player's live connection; opened here, so only later pushes count.
    std::vector<Record>& listen(const Player& who) {
        // Each list lives in its own allocation, so the returned reference and the pointer held by
        // the handler stay valid when `pushes` grows for another listener.
        auto& heard = pushes.emplace_back(std::make_unique<std::vector<Record>>());
        const ConnectionId id = backend.hub().open([list = heard.get()](const Event& event) {
            if (const auto* record = std::get_if<Record>(&event);
                record && record->at("cmd") == "get-personal-chat-msg")
                list->push_back(*record);
        });
        // Ties the open connection to the player; chat messages can then reach it, and he counts
        // as online.
        backend.hub().receive(id, {{"funcName", "setPref"}, {"key", "loginToken"}, {"value", who.token}});
        return *heard;
    }
    std::vector<std::unique_ptr<std::vector<Record>>> pushes;
};

TEST_F(FriendsAndChat, RequestAcceptedMakesBothFriends) {
    const Player a = newPlayer("device-a"), b = newPlayer("device-b");
    const auto sent = ask(a, "addAsFriend", {{"friend_token", b.id}});
    EXPECT_EQ(sent.at("statusCode").as_int64(), 201);
    EXPECT_TRUE(sent.at("result").is_array());
    EXPECT_FALSE(isFriend(a, b));

    const auto entry = requests(b, "pendingRequests");
    // Taken before the answer, since the request leaves the pending list once it is accepted or
    // declined.
    const std::string request = pendingFrom(b, a);
    ASSERT_FALSE(request.empty());
    for (const auto& pending : entry) EXPECT_TRUE(pending.at("time_diff").is_int64());

    // Only the one asked may answer.
    EXPECT_EQ(ask(a, "acceptFriendshipRequest", {{"friendship_request_token", request}}).at("status").as_int64(), 0);
    const auto accepted = ask(b, "acceptFriendshipRequest", {{"friendship_request_token", request}});
    ASSERT_EQ(accepted.at("status").as_int64(), 1);
    // The accepted player is named by public id, the same value that isFriend() and pendingFrom()
    // compare.
    EXPECT_EQ(accepted.at("result").at("accepted_user_details").at("user_referral_id"), boost::json::value(a.id));
    EXPECT_TRUE(accepted.at("result").at("friends_list").is_array());
    EXPECT_TRUE(accepted.at("result").at("list").at("pendingRequests").is_array());
    EXPECT_TRUE(isFriend(a, b));
    EXPECT_TRUE(isFriend(b, a));
    ASSERT_EQ(requests(a, "acceptedRequests").size(), 1u);
    EXPECT_EQ(requests(a, "acceptedRequests")[0].at("sender_details").at("user_token"), boost::json::value(b.id));
    // Answered once.
    EXPECT_EQ(ask(b, "acceptFriendshipRequest", {{"friendship_request_token", request}}).at("status").as_int64(), 0);
    // They are friends by now, so a new request is refused.
    EXPECT_EQ(ask(a, "addAsFriend", {{"friend_token", b.id}}).at("status").as_int64(), 0);

    EXPECT_EQ(ask(a, "removeAsFriend", {{"friend_token", b.id}}).at("statusCode").as_int64(), 201);
    // Removed by one side, the friendship is gone for the other as well.
    EXPECT_FALSE(isFriend(b, a));
}

TEST_F(FriendsAndChat, DeclineCancelAndCrossedRequests) {
    const Player a = newPlayer("device-a"), b = newPlayer("device-b");
    ask(a, "addAsFriend", {{"friend_token", b.id}});
    const auto declined = ask(b, "declineFriendshipRequest", {{"friendship_request_token", pendingFrom(b, a)}});
    EXPECT_EQ(declined.at("status").as_int64(), 1);
    EXPECT_TRUE(pendingFrom(b, a).empty());
    // The sender still sees the outcome, although the request is no longer pending for the
    // receiver.
    EXPECT_EQ(requests(a, "declinedRequests").size(), 1u);
    EXPECT_FALSE(isFriend(a, b));

    // Asking again reopens the request; withdrawing it leaves nothing to answer.
    ask(a, "addAsFriend", {{"friend_token", b.id}});
    EXPECT_FALSE(pendingFrom(b, a).empty());
    EXPECT_EQ(ask(a, "cancelFriendRequest", {{"friend_token", b.id}}).at("status").as_int64(), 1);
    EXPECT_TRUE(pendingFrom(b, a).empty());
    // The second withdrawal finds no open request and is refused.
    EXPECT_EQ(ask(a, "cancelFriendRequest", {{"friend_token", b.id}}).at("status").as_int64(), 0);

    // Two players asking each other are friends at the second request.
    ask(a, "addAsFriend", {{"friend_token", b.id}});
    ask(b, "addAsFriend", {{"friend_token", a.id}});
    // The crossing request acts as the acceptance, so neither has to answer and nothing stays
    // pending.
    EXPECT_TRUE(isFriend(a, b));
    EXPECT_TRUE(pendingFrom(b, a).empty());
}

TEST_F(FriendsAndChat, RefusedFriendRequests) {
    const Player a = newPlayer("device-a"), b = newPlayer("device-b");
    block(b, a);
    // A snapshot taken after the block, so that it contains the block itself and any later
    // difference comes from the requests.
    const std::string before = storedState();
    // In turn: no target, oneself, a player who has blocked the sender, an unknown id, and a login
    // token where a public id belongs.
    for (const std::string& target : {std::string(), a.id, b.id, std::string("nobody"), a.token}) {
        const auto reply = ask(a, "addAsFriend", {{"friend_token", target}});
        EXPECT_EQ(reply.at("status").as_int64(), 0) << target;
    }
    EXPECT_TRUE(pendingFrom(b, a).empty());
    EXPECT_EQ(storedState(), before);
}

TEST_F(FriendsAndChat, HousePlayersAcceptAtOnceAndAnswerMessages) {
    const Player a = newPlayer("device-a");
    const Player house{"", houseId()};
    EXPECT_EQ(ask(a, "addAsFriend", {{"friend_token", house.id}}).at("statusCode").as_int64(), 201);
    EXPECT_TRUE(isFriend(a, house));

    ASSERT_EQ(ask(a, "sendChatMessage", {{"friend_user_token", house.id}, {"message", "hello"}}).at("status"), 1);
    const auto history = chats(a, house);
    // The message and its answer are both there as soon as the sending request has returned.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].at("message"), "hello");
    EXPECT_EQ(history[0].at("type"), "send");
    EXPECT_EQ(history[1].at("type"), "receive");
    EXPECT_FALSE(history[1].at("message").as_string().empty());
}

TEST_F(FriendsAndChat, ConversationStoredOnceReadAndCleared) {
    const Player a = newPlayer("device-a"), b = newPlayer("device-b");
    EXPECT_TRUE(conversations(b).is_array());
    EXPECT_TRUE(conversations(b).as_array().empty());

    ask(a, "sendChatMessage", {{"friend_user_token", b.id}, {"message", "first \xc3\xa9"}});
    // Sets the two messages five seconds apart, so that the later one is clearly the latest.
    clock.advance(std::chrono::seconds(5));
    ask(a, "sendChatMessage", {{"friend_user_token", b.id}, {"message", "second"}});

    const auto list = conversations(b).at("users").as_array();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].at("recpt_token"), boost::json::value(a.id));
    // Must be checked before the history is fetched, because fetching it marks the messages as
    // read.
    EXPECT_EQ(list[0].at("unread_count"), "2");
    EXPECT_EQ(list[0].at("message"), "second");
    EXPECT_EQ(list[0].at("is_blocked"), "");
    for (const auto& member : list[0].as_object()) EXPECT_TRUE(member.value().is_string()) << member.key();
    // Ten characters for the date, one blank and eight for the time make 19. The history further
    // down splits the same moment into two fields of 10 and 8.
    EXPECT_EQ(list[0].at("message_time").as_string().size(), 19u);  // "Y-M-D H:M:S"

    const auto history = chats(b, a);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].at("message"), "first \xc3\xa9");
    EXPECT_EQ(history[0].at("type"), "receive");
    EXPECT_EQ(history[0].at("message_time").as_string().size(), 10u);  // the date alone
    EXPECT_EQ(history[0].at("message_timing").as_string().size(), 8u);
    // Fetching the history just above took the count from 2 to 0.
    EXPECT_EQ(conversations(b).at("users").at(0).at("unread_count"), "0");
    // The same stored message reads as sent for its author and as received for the partner.
    EXPECT_EQ(chats(a, b)[1].at("type"), "send");

    // Clearing is the clearer's own: the partner keeps the history.
    EXPECT_EQ(ask(b, "deleteChats", {{"friend_user_token", a.id}}).at("status").as_int64(), 1);
    EXPECT_TRUE(chats(b, a).empty());
    EXPECT_TRUE(conversations(b).as_array().empty());
    EXPECT_EQ(chats(a, b).size(), 2u);
}

TEST_F(FriendsAndChat, BlocksStopMessagesBothWays) {
    const Player a = newPlayer("device-a"), b = newPlayer("device-b");
    ask(a, "sendChatMessage", {{"friend_user_token", b.id}, {"message", "before"}});
    block(b, a);
    // Holds references to the two players, which outlive the loop, and its own copy of the
    // message.
    struct Case {
        const Player& from;
        const Player& to;
        std::string message;
    };
    // Blocked to blocker, blocker to blocked, a message to oneself, and an empty message.
    for (const Case& c : {Case{a, b, "hi"}, Case{b, a, "hi"}, Case{a, a, "self"}, Case{a, b, ""}}) {
        EXPECT_EQ(ask(c.from, "sendChatMessage", {{"friend_user_token", c.to.id}, {"message", c.message}})
                      .at("status")
                      .as_int64(),
                  0);
    }
    // Only the message sent before the block is stored.
    EXPECT_EQ(chats(a, b).size(), 1u);
    // The blocker's row carries the blocker's own token; the blocked one sees the partner's id.
    EXPECT_EQ(conversations(b).at("users").at(0).at("is_blocked"), boost::json::value(b.token));
    EXPECT_EQ(conversations(a).at("users").at(0).at("is_blocked"), boost::json::value(b.id));
}

TEST_F(FriendsAndChat, AStoredMessageReachesThePartnersLiveConnectionOnly) {
    const Player a = newPlayer("device-a"), b = newPlayer("device-b");
    // Both connections are open before the message goes out; the sender's is there to show that
    // nothing comes back to it.
    auto& heardByA = listen(a);
    auto& heardByB = listen(b);
    // The host command alone stores and delivers nothing: the web post does both, once.
    ASSERT_EQ(ask(a, "sendChatMessage", {{"friend_user_token", b.id}, {"message", "hello b"}}).at("status"), 1);
    ASSERT_EQ(heardByB.size(), 1u);
    const Record& live = heardByB[0];
    EXPECT_EQ(live.at("chatMsg"), "hello b");
    EXPECT_EQ(live.at("chatType"), "receive");
    // The live message names its sender by the same id as the conversation list, so the two can be
    // matched.
    EXPECT_EQ(live.at("senderReferralId"),
              std::string(conversations(b).at("users").at(0).at("recpt_token").as_string()));
    EXPECT_EQ(live.at("chatTime").size(), 10u);  // the date alone
    EXPECT_TRUE(live.contains("image"));
    // The sender's login token must not reach the partner.
    EXPECT_EQ(live.find("user_token"), live.end());
    EXPECT_TRUE(heardByA.empty());  // never echoed to the sender

    block(b, a);
    ask(a, "sendChatMessage", {{"friend_user_token", b.id}, {"message", "blocked"}});
    // Still the one earlier message: a blocked message is not pushed either.
    EXPECT_EQ(heardByB.size(), 1u);
}

TEST_F(FriendsAndChat, AHousePlayersAnswerIsPushedToTheSender) {
    const Player a = newPlayer("device-a");
    const Player house{"", houseId()};
    auto& heardByA = listen(a);
    ask(a, "sendChatMessage", {{"friend_user_token", house.id}, {"message", "hi"}});
    ASSERT_EQ(heardByA.size(), 1u);
    EXPECT_EQ(heardByA[0].at("senderReferralId"), house.id);
    // Entry 0 is the player's own message and entry 1 the answer, so the pushed text has to equal
    // the stored one.
    EXPECT_EQ(heardByA[0].at("chatMsg"), std::string(chats(a, house).at(1).at("message").as_string()));
}

TEST_F(FriendsAndChat, TheAccountStatusTellsItsOwnDeviceWhoOfItsPartnersIsOnline) {
    const Player a = newPlayer("device-a"), b = newPlayer("device-b");
    ask(a, "sendChatMessage", {{"friend_user_token", b.id}, {"message", "hi"}});
    // Asks afresh at each call, always about player a and without a token; only the device varies.
    const auto status = [&](const char* device) {
        return call({{"purpose", "accountStatus"}, {"user_referral_id", a.id}, {"device_id", device}});
    };
    EXPECT_EQ(status("device-a").at("response").at("type"), "no_action");
    EXPECT_TRUE(status("device-b").at("result").at("chatUsers").as_array().empty());  // not a's device
    ASSERT_EQ(status("device-a").at("result").at("chatUsers").as_array().size(), 1u);
    const auto partner = status("device-a").at("result").at("chatUsers").at(0);
    EXPECT_EQ(partner.at("id"), boost::json::value(b.id));
    EXPECT_EQ(partner.at("online_status"), "0");
    // Opening a live connection for the partner is all that changes between the two checks of
    // online_status.
    listen(b);
    EXPECT_EQ(status("device-a").at("result").at("chatUsers").at(0).at("online_status"), "1");
}

}  // namespace
}  // namespace srv::testing
