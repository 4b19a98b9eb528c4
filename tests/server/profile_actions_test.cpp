/*
 * Sends the profile requests of two signed-up players, such as bookmarks, blocks, reports and
 * searches, and checks the replies. A request carries the asker's login token and names the other
 * player by public id, both of which the constructor collects before a test body runs. A change is
 * confirmed by reading userDetails again rather than by trusting the reply to the change. Blocks
 * are tested from both sides, by swapping whose token makes the request.
 */
#include <algorithm>

#include "ServerFixture.h"

namespace srv::testing {
namespace {

// Two players: the viewer and another, who is seen by his public id only.
class ProfileActions : public ServerTest {
protected:
    // The second sign-up uses a device id of its own, so that it yields a player other than the
    // viewer. His user_referral_id is the public id that the tests pass around.
    ProfileActions() {
        viewer = guestToken();
        const auto other =
            call({{"purpose", "signUp"}, {"device_id", "device-2"}, {"user_token", ""}}).at("result").as_object();
        otherToken = text(other, "user_token");
        otherPublic = text(other, "user_referral_id");
    }
    // The member that names the target differs between requests, bookmark_token for one and
    // blocked_user_token for another, so the caller passes it as key.
    boost::json::object act(const std::string& purpose, const std::string& key, const std::string& who,
                            const std::string& token) {
        return call({{"purpose", purpose}, {key, who}, {"user_token", token}});
    }
    // The first argument is whose profile is read, the second who is asking. It needs a reply with
    // a result object, so requests that may be refused go through call and accepted instead.
    boost::json::object details(const std::string& of, const std::string& token) {
        return call({{"purpose", "userDetails"}, {"request_user_token", of}, {"user_token", token}})
            .at("result")
            .as_object();
    }
    static bool accepted(const boost::json::object& reply) { return reply.at("status").as_int64() == 1; }

    std::string viewer, otherToken, otherPublic;
};

TEST_F(ProfileActions, ABookmarkAnswersTheStripAndShowsOnTheProfileAsText) {
    EXPECT_EQ(text(details(otherPublic, viewer), "is_bookmarked"), "0");
    const auto added = act("addBookmark", "bookmark_token", otherPublic, viewer);
    ASSERT_TRUE(accepted(added));
    // This refers into the reply held by added, which therefore has to stay alive while the strip
    // is searched.
    const auto& strip = added.at("result").as_array();
    // In a strip row the user_token member carries the public id, not a login token.
    EXPECT_TRUE(std::any_of(strip.begin(), strip.end(),
                            [&](const auto& row) { return text(row.as_object(), "user_token") == otherPublic; }));
    EXPECT_EQ(text(details(otherPublic, viewer), "is_bookmarked"), "1");
    ASSERT_TRUE(accepted(act("removeBookmark", "bookmark_token", otherPublic, viewer)));
    EXPECT_EQ(text(details(otherPublic, viewer), "is_bookmarked"), "0");
}

TEST_F(ProfileActions, ABlockNamesWhoBlockedAndStopsBookmarksAndChips) {
    ASSERT_TRUE(accepted(act("blockUser", "blocked_user_token", otherPublic, viewer)));
    // The blocker sees his own token.
    EXPECT_EQ(text(details(otherPublic, viewer), "is_blocked"), viewer);
    // The viewer asks for himself with his own login token, which is how he learns the public id
    // the blocked player would use.
    const std::string viewerPublic = text(details(viewer, viewer), "user_referral_id");
    // From here the asker is the blocked player: the viewer made the block, yet it is the other
    // one's requests towards him that are refused.
    EXPECT_FALSE(accepted(act("addBookmark", "bookmark_token", viewerPublic, otherToken)));
    EXPECT_FALSE(accepted(call({{"purpose", "transferChips"},
                                {"receiver_token", viewerPublic},
                                {"chips_transfer_amount", "1000"},
                                {"user_token", otherToken}})));
    const auto list = call({{"purpose", "getUsersList"},
                            {"list_type", "blocked_users"},
                            {"page_index", "1"},
                            {"per_page_items", "50"},
                            {"user_token", viewer}});
    ASSERT_TRUE(accepted(list));
    ASSERT_EQ(list.at("result").as_array().size(), 1u);
    EXPECT_FALSE(text(list.at("result").as_array()[0].as_object(), "blocked_from").empty());
    ASSERT_TRUE(accepted(act("unblockUser", "blocked_user_token", otherPublic, viewer)));
    EXPECT_EQ(text(details(otherPublic, viewer), "is_blocked"), "");
}

// The blocked player reads nothing of the blocker's profile and finds him in no search, answered as for a player who
// does not exist; once unblocked, both come back.
TEST_F(ProfileActions, TheBlockedPlayerNeitherFindsTheBlockerNorReadsHisProfile) {
    const std::string viewerPublic = text(details(viewer, viewer), "user_referral_id");
    auto reads = [&](const std::string& purpose) {
        return call({{"purpose", purpose}, {"request_user_token", viewerPublic}, {"user_token", otherToken}});
    };
    // A refused search and one without hits both count as not found. Searching by the full public
    // id must give exactly one row when he is visible.
    auto finds = [&] {
        const auto found = call({{"purpose", "getUsersList"},
                                 {"list_type", "search_user_list"},
                                 {"page_index", "1"},
                                 {"per_page_items", "20"},
                                 {"search_name_id", viewerPublic},
                                 {"request_type", "by_any"},
                                 {"user_token", otherToken}});
        return accepted(found) && found.at("result").as_array().size() == 1;
    };
    const char* readings[] = {"userDetails", "getUserStats", "getProfileOptions"};
    // The first round sends an unblock while no block exists, and that must be accepted too. The
    // third shows that lifting a block restores what the second round took away.
    for (const bool blocked : {false, true, false}) {
        SCOPED_TRACE(blocked ? "blocked" : "not blocked");
        ASSERT_TRUE(accepted(act(blocked ? "blockUser" : "unblockUser", "blocked_user_token", otherPublic, viewer)));
        EXPECT_EQ(finds(), !blocked);
        for (const char* purpose : readings) {
            const auto reply = reads(purpose);
            EXPECT_EQ(accepted(reply), !blocked) << purpose;
            if (blocked) {
                EXPECT_EQ(reply.at("message"), "That player could not be found.") << purpose;
            }
        }
    }
    // The blocker still reads the one he blocked, to unblock him.
    ASSERT_TRUE(accepted(act("blockUser", "blocked_user_token", otherPublic, viewer)));
    EXPECT_EQ(text(details(otherPublic, viewer), "is_blocked"), viewer);
}

TEST_F(ProfileActions, OnlyPublicIdsNameTheOtherPlayer) {
    // A login token names nobody here, and the reply never carries it.
    for (const char* purpose : {"addBookmark", "blockUser"}) {
        // The comparison goes through std::string to compare the text; two const char pointers
        // would be compared by address.
        const char* key = std::string(purpose) == "addBookmark" ? "bookmark_token" : "blocked_user_token";
        EXPECT_FALSE(accepted(act(purpose, key, otherToken, viewer))) << purpose;
    }
    const auto seen = details(otherPublic, viewer);
    EXPECT_EQ(text(seen, "user_token"), otherPublic);
    // Searching the whole serialized profile catches the login token in whatever member it might
    // turn up.
    EXPECT_EQ(boost::json::serialize(seen).find(otherToken), std::string::npos);
}

TEST_F(ProfileActions, AHiddenLocationIsWithheldAndFlagsReadAsDigits) {
    // There is no WHERE, so the viewer's row changes as well; the checks read the other player's.
    // Since hide_distance is not set here, it still reads "0" at the end.
    backend.database().sql().exec("UPDATE users SET city = 'Pune', country = 'India', hide_location = 'Yes'");
    const auto seen = details(otherPublic, viewer);
    EXPECT_EQ(text(seen, "hide_location"), "1");
    EXPECT_EQ(text(seen, "city"), "");
    EXPECT_EQ(text(seen, "location"), "");
    EXPECT_EQ(text(seen, "hide_distance"), "0");
}

TEST_F(ProfileActions, AReportNeedsAKnownReasonAndAPublicId) {
    EXPECT_TRUE(accepted(call({{"purpose", "reportUser"},
                               {"reported_user_token", otherPublic},
                               {"reporting_reason", "spam"},
                               {"user_token", viewer}})));
    // This differs from the accepted report in the reason alone, and the next one in naming the
    // player by login token, so a refusal points to that one value.
    EXPECT_FALSE(accepted(call({{"purpose", "reportUser"},
                                {"reported_user_token", otherPublic},
                                {"reporting_reason", "bored"},
                                {"user_token", viewer}})));
    EXPECT_FALSE(accepted(call({{"purpose", "reportUser"},
                                {"reported_user_token", otherToken},
                                {"reporting_reason", "spam"},
                                {"user_token", viewer}})));
}

TEST_F(ProfileActions, TheTransferLimitsAreText) {
    const auto limits = call({{"purpose", "getTransferChipsDetails"}, {"user_token", viewer}});
    ASSERT_TRUE(accepted(limits));
    for (const char* key : {"min_transfer_amount", "max_transfer_amount", "chips_balance"}) {
        // A JSON number would fail here even with the right digits.
        EXPECT_TRUE(limits.at("result").as_object().at(key).is_string()) << key;
    }
}

TEST_F(ProfileActions, OptionsCarryTheChoiceOrNA) {
    const auto reply =
        call({{"purpose", "getProfileOptions"}, {"request_user_token", otherPublic}, {"user_token", viewer}});
    ASSERT_TRUE(accepted(reply));
    const auto& options = reply.at("result").as_array();
    ASSERT_FALSE(options.empty());
    // A player who has picked nothing gets the word "NA", not an empty or absent choice.
    EXPECT_EQ(text(options[0].as_object().at("feature").as_object(), "choice"), "NA");
}

}  // namespace
TEST_F(ProfileActions, AHousePlayersPortraitIsHisGalleryAndAPlayersOwnGalleryStaysHis) {
    SQLite::Statement house(backend.database().sql(), "SELECT public_id FROM users WHERE kind = 'house' LIMIT 1");
    // The step must succeed before a column is read, and it also proves that the database holds a
    // house player to test with.
    ASSERT_TRUE(house.executeStep());
    const auto bot = details(house.getColumn(0).getString(), viewer);
    EXPECT_FALSE(text(bot, "gallery_images").empty());
    // The gallery of a house player is the same single picture as his portrait, so the two members
    // must match exactly.
    EXPECT_EQ(text(bot, "gallery_images"), text(bot, "profile_image"));
    EXPECT_EQ(text(bot, "gallery_face_area"), "x1:0#y1:0#x2:0#y2:0");
    // A player who has added no photos has none.
    EXPECT_EQ(text(details(otherPublic, viewer), "gallery_images"), "");
}

}  // namespace srv::testing
