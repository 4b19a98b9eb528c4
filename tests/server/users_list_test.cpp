/*
 * Checks the server's user lists through the same form calls a client makes, from sign-up to the
 * paged replies. Two fixtures build the requests: one asks for pages of nine whose result is a
 * bare array, the other for pages of ten friends whose result holds a count beside the rows. Each
 * test first obtains a guest token and passes it with its calls. Page numbers start at 1, and the
 * loops that walk a list stop at its first short or empty page. Where a scene needs it, the
 * backend's database is read or changed directly.
 */
#include <set>

#include "ServerFixture.h"

namespace srv::testing {
namespace {

class UsersList : public ServerTest {
protected:
    boost::json::object page(const std::string& token, const std::string& list, int index, Form extra = {}) {
        Form form = {{"purpose", "getUsersList"},
                     {"class_name", "Account"},
                     {"user_token", token},
                     {"list_type", list},
                     {"page_index", std::to_string(index)},
                     {"per_page_items", "9"}};
        // Joins the fields that one list needs beyond the common ones, such as search_name_id for
        // search_user_list.
        form.merge(extra);
        return call(form);
    }
};

// Walks the list until a page is short or empty. With 30 players the pages hold 9, 9, 9 and 3
// rows, and page 5 is then asked for to see that it is empty; with 36 the fifth page is itself the
// empty one that ends the loop.
TEST_F(UsersList, OnlinePlayersComeNineAPageFromPageOne) {
    const std::string token = guestToken();
    std::set<std::string> seen;
    int index = 1;
    for (;; ++index) {
        const auto reply = page(token, "online_list", index);
        ASSERT_EQ(reply.at("status").as_int64(), 1);
        const auto& rows = reply.at("result").as_array();
        if (rows.empty()) break;
        EXPECT_LE(rows.size(), 9u);
        for (const auto& row : rows) {
            // Numbers and flags travel as strings too, which is why is_online is compared with "1"
            // below.
            for (const auto& member : row.as_object()) EXPECT_TRUE(member.value().is_string()) << member.key();
            EXPECT_EQ(row.at("is_online"), "1");
            // The set outlives the page, so a player repeated on a later page fails here as well
            // as one repeated within a page.
            EXPECT_TRUE(seen.insert(std::string(row.at("user_token").as_string())).second) << "a player on two pages";
        }
        if (rows.size() < 9u) {
            EXPECT_EQ(page(token, "online_list", index + 1).at("result").as_array().size(), 0u);
            break;
        }
    }
    EXPECT_GE(seen.size(), 30u);  // the house players who are about
    // A page far beyond the end is an empty success, not an error.
    EXPECT_EQ(page(token, "online_list", 1000).at("status").as_int64(), 1);
    EXPECT_TRUE(page(token, "online_list", 1000).at("result").as_array().empty());
}

TEST_F(UsersList, RowsNameOthersByPublicIdOnly) {
    const std::string token = guestToken();
    // Held by value, since the reply it is taken from is a temporary that is gone after this
    // statement.
    const auto rows = page(token, "online_list", 1).at("result").as_array();
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        const std::string id(row.at("user_token").as_string());
        EXPECT_EQ(row.at("user_referral_id"), row.at("user_token"));
        // Whatever a row shows cannot sign in.
        EXPECT_EQ(call({{"purpose", "userDetails"}, {"user_token", id}}).at("status").as_int64(), 0);
        // The same id does work as the subject of a request, provided the caller's own token signs
        // it.
        EXPECT_EQ(call({{"purpose", "userDetails"}, {"user_token", token}, {"request_user_token", id}})
                      .at("status")
                      .as_int64(),
                  1);
    }
}

TEST_F(UsersList, ANewcomerMeetsHousePlayers) {
    const auto own = signUpGuest();
    const std::string token = text(own, "user_token");
    // The row counts expected of pages 1, 2 and so on. {9, 3, 0} stands for twelve rows: a full
    // page, the remaining three, then an empty page.
    struct Expected {
        const char* list;
        std::vector<std::size_t> pages;
    };
    // Friends fill more than one page of the home strip, so that turning to its end loads page 2.
    for (const auto& [list, pages] : std::vector<Expected>{{"friend_list", {9, 3, 0}},
                                                           {"chat_friend_list", {9, 3, 0}},
                                                           {"bookmark_list", {4, 0}},
                                                           {"recent_coplayers", {6, 0}},
                                                           {"blocked_users", {0}}}) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const auto reply = page(token, list, static_cast<int>(i + 1));
            EXPECT_EQ(reply.at("status").as_int64(), 1) << list;
            EXPECT_EQ(reply.at("result").as_array().size(), pages[i]) << list << " page " << i + 1;
            // Only the recent co-players carry the title their header needs.
            EXPECT_EQ(reply.at("messageTitle").as_string() == "Recent Co-Players List",
                      std::string(list) == "recent_coplayers")
                << list;
        }
    }
    // The sign-up reply carries the first page of friends, nine of the twelve, while the four
    // bookmarks fit whole.
    EXPECT_EQ(own.at("friends").as_array().size(), 9u);
    EXPECT_EQ(own.at("bookmarks").as_array().size(), 4u);
    // Compares the whole row, so the sign-up reply and the list must agree on the order and on
    // every field of the first friend.
    EXPECT_EQ(own.at("friends").as_array()[0], page(token, "friend_list", 1).at("result").as_array()[0]);
}

TEST_F(UsersList, FriendRequestsWaitForTheNewcomer) {
    const std::string token = guestToken();
    const auto reply =
        call({{"purpose", "getFriendshipRequestLists"}, {"class_name", "Account"}, {"user_token", token}});
    ASSERT_EQ(reply.at("status").as_int64(), 1);
    const auto& lists = reply.at("result").at("list").as_object();
    // Stops the test unless there is exactly one request, because element 0 is read below.
    ASSERT_EQ(lists.at("pendingRequests").as_array().size(), 1u);
    EXPECT_TRUE(lists.at("acceptedRequests").as_array().empty());
    const auto& asker = lists.at("pendingRequests").as_array()[0].as_object();
    EXPECT_FALSE(asker.at("friendship_request_token").as_string().empty());
    const auto& sender = asker.at("sender_details").as_object();
    // The sender is named as list rows are: both fields hold the public id.
    EXPECT_EQ(sender.at("user_token"), sender.at("user_referral_id"));
}

TEST_F(UsersList, ARequestsSenderKeepsAHiddenBirthdayAndPlaceHidden) {
    const std::string token = guestToken();
    // What the two hide settings are stored as, and what the request's sender must then show. The
    // birthday flag is "0" or "1", the place flag "No" or "Yes".
    struct Case {
        const char *hideDob, *hideLocation, *dob, *city;
    };
    for (const Case& c : {Case{"0", "No", "1990-04-02", "Pune"}, Case{"1", "Yes", "0000-00-00", ""}}) {
        // Without a WHERE clause this changes every user, so it reaches the sender whichever house
        // player that is. The second pass sets the same birthday and place again and changes just
        // the two flags.
        backend.database().sql().exec(std::string("UPDATE users SET dob = '1990-04-02', city = 'Pune', country = "
                                                  "'India', hide_dob = '") +
                                      c.hideDob + "', hide_location = '" + c.hideLocation + "'");
        const auto reply =
            call({{"purpose", "getFriendshipRequestLists"}, {"class_name", "Account"}, {"user_token", token}});
        const auto& pending = reply.at("result").at("list").at("pendingRequests").as_array();
        ASSERT_EQ(pending.size(), 1u);
        const auto& sender = pending[0].at("sender_details").as_object();
        // A hidden birthday comes back as "0000-00-00", whereas a hidden city or country comes
        // back empty.
        EXPECT_EQ(text(sender, "dob"), c.dob) << c.hideDob;
        EXPECT_EQ(text(sender, "city"), c.city) << c.hideLocation;
        // The country follows the city: an empty expected city starts with the terminating null,
        // so the expected country is empty too.
        EXPECT_EQ(text(sender, "country"), *c.city ? "India" : "") << c.hideLocation;
    }
}

TEST_F(UsersList, SearchMatchesNamesLiterally) {
    const std::string token = guestToken();
    // Part of a name in lower case is enough: "aara" finds "Aarav".
    const auto found = page(token, "search_user_list", 1, {{"search_name_id", "aara"}}).at("result").as_array();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].at("name"), "Aarav");
    // In an SQL LIKE pattern % matches any text and _ any one character, and a quote would end a
    // string literal. Taken literally, none of the three occurs in a name, so each search must
    // come back empty.
    for (const char* wildcard : {"%", "_", "' OR 1=1 --"}) {
        EXPECT_TRUE(page(token, "search_user_list", 1, {{"search_name_id", wildcard}}).at("result").as_array().empty())
            << wildcard;
    }
}

}  // namespace
}  // namespace srv::testing

namespace srv::testing {
namespace {

class InviteList : public ServerTest {
protected:
    // Here filter_type splits the friends by presence, and result is an object with friends_count
    // and friends_list rather than a bare array.
    boost::json::object friendsPage(const std::string& token, const char* presence, int index) {
        return call({{"purpose", "getUsersList"},
                     {"class_name", "Account"},
                     {"user_token", token},
                     {"list_type", "chat_friend_list"},
                     {"filter_type", presence},
                     {"page_index", std::to_string(index)},
                     {"per_page_items", "10"}});
    }
    /// Befriends n house players (always online) and returns their public ids.
    std::vector<std::string> befriendHouse(const std::string& token, int n) {
        std::vector<std::string> ids;
        // Ordering by id makes the choice repeatable: the same n players come back for the same
        // database.
        SQLite::Statement query(backend.database().sql(),
                                "SELECT public_id FROM users WHERE kind = 'house' ORDER BY id LIMIT ?");
        query.bind(1, n);
        while (query.executeStep()) {
            ids.push_back(query.getColumn(0).getString());
            call({{"purpose", "addAsFriend"}, {"user_token", token}, {"friend_token", ids.back()}});
        }
        return ids;
    }
};

TEST_F(InviteList, OnlineAndOfflineFriendsPageApartAndKeepBlockedOnes) {
    const auto own = signUpGuest();
    const std::string token = text(own, "user_token");
    const auto member = [](const boost::json::value& row, const char* key) {
        return std::string(row.at(key).as_string());
    };
    /// Every friend of one list, page by page, by public id; checks the pages and the count on the way.
    const auto everyone = [&](const char* presence) {
        // Maps each public id to its is_blocked mark. A friend who appears on two pages takes one
        // entry, so the count check after the loop would expose the repeat.
        std::map<std::string, std::string> blocked;
        std::int64_t count = -1;
        for (int index = 1;; ++index) {
            const auto reply = friendsPage(token, presence, index);
            EXPECT_EQ(reply.at("status").as_int64(), 1);
            const auto& result = reply.at("result").as_object();
            // The size of the whole list, not of this page; the last reply's value is the one
            // compared.
            count = result.at("friends_count").as_int64();
            const auto& rows = result.at("friends_list").as_array();
            EXPECT_LE(rows.size(), 10u);
            for (const auto& row : rows) blocked[member(row, "user_token")] = member(row, "is_blocked");
            // Twenty friends take three requests, 10, 10 and 0 rows, since a full page cannot tell
            // that it is the last.
            if (rows.size() < 10u) break;
        }
        EXPECT_EQ(count, static_cast<std::int64_t>(blocked.size())) << presence;
        return blocked;
    };
    const auto house = befriendHouse(token, 12);
    const auto away = signUpGuest();  // no link is open for him: offline
    // Each of the two asks for the other by public id, the offline guest first.
    call({{"purpose", "addAsFriend"},
          {"user_token", text(away, "user_token")},
          {"friend_token", text(own, "user_referral_id")}});
    call({{"purpose", "addAsFriend"}, {"user_token", token}, {"friend_token", text(away, "user_referral_id")}});
    // The block comes before the lists are read, to show that a blocked friend stays on them.
    call({{"purpose", "blockUser"}, {"user_token", token}, {"blocked_user_token", house[1]}});

    const auto online = everyone("online");
    const auto offline = everyone("offline");
    // Two unequal bools mean that each house player is on exactly one list; which one is left
    // open.
    for (const auto& id : house) EXPECT_NE(online.contains(id), offline.contains(id)) << id;
    // Covers the other friends too, such as those the guest had from sign-up.
    for (const auto& [id, mark] : online) EXPECT_FALSE(offline.contains(id)) << id;
    EXPECT_TRUE(offline.contains(text(away, "user_referral_id")));
    const auto& lists = online.contains(house[1]) ? online : offline;
    EXPECT_EQ(lists.at(house[1]), token);  // the viewer's own token: the table offers to lift the block
    // An unblocked friend has an empty mark. Were he on neither list, at would throw and fail the
    // test.
    EXPECT_EQ((online.contains(house[2]) ? online : offline).at(house[2]), "");
}

}  // namespace
}  // namespace srv::testing
