/*
 * Checks that the exact positions of other players stay out of the replies a player gets, while
 * each player's own record keeps his. The fixture writes recognisable coordinates for Bob and
 * Carol straight into the database, then builds friendships, messages, a transfer and board places
 * so that they turn up in Alice's lists. One test runs a table of operations as Alice and searches
 * the serialized replies for those digits; the other reads Bob's record as Bob. Each request must
 * succeed, or a refusal would pass for a reply without coordinates.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"

namespace srv::testing {
namespace {

/// Bob and Carol, who have put where they are, were born and live on their profiles, seen by Alice in every reply
/// that shows another player: Bob is her friend, Carol has asked to be one.
class Coordinates : public ServerTest {
protected:
    // The order of the steps matters: profiles first, then Bob's request and its acceptance, and
    // only then Carol's request, which has to stay open.
    Coordinates() {
        alice = guestToken();
        bob = signUpGuest();
        carol = signUpGuest();
        for (const auto* who : {&bob, &carol}) {
            // The three places of a profile have different coordinates, so a digit string found in
            // a reply also tells which field it came from.
            SQLite::Statement place(backend.database().sql(),
                                    "UPDATE users SET name = ?, city = 'Oslo', country = 'Norway', "
                                    "latitude = '59.9139111', longitude = '10.7522111', from_city = 'Bergen', "
                                    "from_latitude = '60.3912222', from_longitude = '5.3221222', live_city = "
                                    "'Trondheim', live_latitude = '63.4305333', live_longitude = '10.3951333', "
                                    "hide_location = '0', hide_distance = ? WHERE public_id = ?");
            // Bob hides only his distance; Carol shows hers.
            place.bind(1, who == &bob ? "Zq Bob" : "Zq Carol");
            place.bind(2, who == &bob ? "1" : "0");
            place.bind(3, id(*who));
            place.exec();
        }
        // Gives everyone else, Alice included, a nearby position so that distances can be worked
        // out. These values are short on purpose of the search: 59.91 and 10.75 contain none of
        // the digit strings looked for.
        SQLite::Statement own(backend.database().sql(),
                              "UPDATE users SET latitude = '59.91', longitude = '10.75' WHERE id <> ? AND id <> ?");
        own.bind(1, *backend.users().userForPublicId(id(bob)));
        own.bind(2, *backend.users().userForPublicId(id(carol)));
        own.exec();

        ask(token(bob), {{"purpose", "addAsFriend"}, {"friend_token", aliceId()}});
        // The highest id is the request stored last, which is Bob's as long as Carol has not asked
        // yet.
        const std::string request = backend.database()
                                        .sql()
                                        .execAndGet("SELECT public_id FROM friend_requests ORDER BY id DESC LIMIT 1")
                                        .getString();
        ask(alice, {{"purpose", "acceptFriendshipRequest"}, {"friendship_request_token", request}});
        // Left unanswered, so that Carol appears among Alice's friend requests and not among her
        // friends.
        ask(token(carol), {{"purpose", "addAsFriend"}, {"friend_token", aliceId()}});
        ask(alice, {{"purpose", "addBookmark"}, {"bookmark_token", id(carol)}});
        ask(token(bob), {{"purpose", "sendChatMessage"}, {"friend_user_token", aliceId()}, {"message", "hello"}});
        ask(token(bob),
            {{"purpose", "transferChips"}, {"receiver_token", aliceId()}, {"chips_transfer_amount", "500"}});
        // The two lead the boards, and show in the online list.
        for (const auto* who : {&bob, &carol}) {
            const UserId user = *backend.users().userForPublicId(id(*who));
            // A balance of a trillion chips puts both ahead of players with ordinary balances.
            backend.ledger().credit(user, 1'000'000'000'000, "test");
            SQLite::Statement online(backend.database().sql(), "UPDATE users SET always_online = 1 WHERE id = ?");
            online.bind(1, user);
            online.exec();
        }
    }

    // The token signs a player's own requests; the id below is how other players name him.
    static std::string token(const boost::json::object& who) { return text(who, "user_token"); }
    static std::string id(const boost::json::object& who) { return text(who, "user_referral_id"); }
    std::string aliceId() {
        return text(call({{"purpose", "userDetails"}, {"user_token", alice}}).at("result").as_object(),
                    "user_referral_id");
    }

    // Fails the test on a refused request, but still returns the reply so that the remaining
    // checks can run.
    boost::json::object ask(const std::string& who, Form form) {
        form["user_token"] = who;
        auto reply = call(form);
        EXPECT_EQ(reply.at("status").as_int64(), 1) << form.at("purpose") << ": " << boost::json::serialize(reply);
        return reply;
    }

    /// The coordinates' own digits, which no other number of these replies has.
    static std::vector<std::string> coordinatesIn(const std::string& reply) {
        std::vector<std::string> found;
        // Each entry is the end of one fraction: a reply holding 59.9139111 yields 9139111.
        // Leaving out the whole degrees finds the number whether it is sent as text or as a JSON
        // number with all its digits.
        for (const char* digits : {"9139111", "7522111", "3912222", "3221222", "4305333", "3951333"}) {
            if (reply.find(digits) != std::string::npos) found.push_back(digits);
        }
        return found;
    }

    std::string alice;
    boost::json::object bob, carol;
};

TEST_F(Coordinates, AnotherPlayersNeverLeaveTheServer) {
    const Form list{{"page_index", "1"}, {"per_page_items", "50"}};
    // Builds a users list request on top of the paging fields. Entries in `more` are written last,
    // so they win over a field of the same name.
    auto listOf = [&](const char* type, Form more = {}) {
        Form form = list;
        form["purpose"] = "getUsersList";
        form["list_type"] = type;
        for (auto& [key, value] : more) form[key] = value;
        return form;
    };
    // `what` names the case in a failure, `form` is sent as Alice, and `shows` must occur in the
    // reply.
    const struct {
        const char* what;
        Form form;
        const char* shows;  // a text that proves the reply shows other players
    } operations[] = {
        {"his profile", {{"purpose", "userDetails"}, {"request_user_token", id(bob)}}, "Zq Bob"},
        {"her profile, distance shown", {{"purpose", "userDetails"}, {"request_user_token", id(carol)}}, "Zq Carol"},
        {"the friends list", listOf("friend_list"), "Zq Bob"},
        {"the chat friends list", listOf("chat_friend_list"), "Zq Bob"},
        {"the online list", listOf("online_list"), "Zq"},
        {"the bookmarks", listOf("bookmark_list"), "Zq Carol"},
        {"a search",
         listOf("search_user_list", {{"search_name_id", "Zq"},
                                     {"gender", "All"},
                                     {"min_age", "18"},
                                     {"max_age", "90"},
                                     {"distance", "10000"},
                                     {"request_type", "by_any"},
                                     {"sort_by", "recent"},
                                     {"latitude", "59.91"},
                                     {"longitude", "10.75"}}),
         "Zq Bob"},
        {"the friend requests", {{"purpose", "getFriendshipRequestLists"}}, "Zq Carol"},
        {"the conversations", {{"purpose", "getUserChatListNew"}}, "Zq Bob"},
        {"the conversation", {{"purpose", "getUserChat"}, {"friend_user_token", id(bob)}}, "hello"},
        {"the transfers", {{"purpose", "getTransferChipsList"}}, "Zq Bob"},
        {"the leader board around her", {{"purpose", "getLeaderBoard"}}, "\"rank\""},
        {"the top ten", {{"purpose", "getTopTenUsers"}}, "Zq Bob"},
        {"her own record, with its strips of friends", {{"purpose", "userDetails"}}, "\"friends\""},
    };
    for (const auto& operation : operations) {
        SCOPED_TRACE(operation.what);
        const std::string reply = boost::json::serialize(ask(alice, operation.form));
        // An empty list would hold no coordinates either, so the reply must first prove that it
        // has content.
        EXPECT_NE(reply.find(operation.shows), std::string::npos) << reply.substr(0, 400);
        // Comparing with an empty vector, rather than testing for emptiness, makes a failure print
        // the digits that were found.
        EXPECT_EQ(coordinatesIn(reply), std::vector<std::string>()) << reply.substr(0, 400);
    }
    // Her profile still says where Bob is, was born and lives, and how far.
    const auto profile =
        ask(alice, {{"purpose", "userDetails"}, {"request_user_token", id(bob)}}).at("result").as_object();
    EXPECT_EQ(text(profile, "city"), "Oslo");
    EXPECT_EQ(text(profile, "from_city"), "Bergen");
    EXPECT_EQ(text(profile, "live_city"), "Trondheim");
    // The place names remain while all six numbers read as empty, even for a friend.
    for (const char* key :
         {"latitude", "longitude", "from_latitude", "from_longitude", "live_latitude", "live_longitude"}) {
        EXPECT_EQ(text(profile, key), "") << key;
    }
}

TEST_F(Coordinates, HisOwnRecordKeepsThemAll) {
    // Bob asks once without naming anyone and once by his own public id. Both must count as his
    // own record: naming a player in the request does not by itself strip the coordinates.
    for (const Form& form :
         {Form{{"purpose", "userDetails"}}, Form{{"purpose", "userDetails"}, {"request_user_token", id(bob)}}}) {
        const auto own = ask(token(bob), form).at("result").as_object();
        EXPECT_EQ(text(own, "latitude"), "59.9139111");
        EXPECT_EQ(text(own, "longitude"), "10.7522111");
        EXPECT_EQ(text(own, "from_latitude"), "60.3912222");
        EXPECT_EQ(text(own, "from_longitude"), "5.3221222");
        EXPECT_EQ(text(own, "live_latitude"), "63.4305333");
        EXPECT_EQ(text(own, "live_longitude"), "10.3951333");
    }
}

}  // namespace
}  // namespace srv::testing
