#include <set>

#include <boost/json.hpp>

#include "core/net/RawReply.h"
#include "engine/io/Json.h"
#include "tests/core/net/NetFixture.h"

using namespace nettest;

namespace {

class AgainstTheLocalServer : public ServerTest {
protected:
    /// Sends one request through the client and returns the server's reply.
    boost::json::object ask(const std::function<void(ApiFunctions&, ApiCallback)>& builder) {
        std::string body;
        bool heard = false;
        ApiFunctions api;
        builder(api, rawReply([&](const eng::HttpResponse& response) {
                    heard = true;
                    body = response.body;
                }));
        deliver();
        EXPECT_TRUE(heard);
        boost::system::error_code error;
        boost::json::value value = boost::json::parse(body, error);
        EXPECT_FALSE(error) << body;
        return value.is_object() ? value.as_object() : boost::json::object{};
    }
    static bool accepted(const boost::json::object& reply) {
        auto status = reply.find("status");
        return status != reply.end() && status->value().is_number() && status->value().to_number<int>() == 1;
    }
    static std::string describe(const boost::json::object& reply) { return boost::json::serialize(reply); }

    /// A guest signs up as the connecting scene does, and keeps the reply's profile.
    void signUpAsGuest() {
        ApiFunctions().sendSignUpCall(
            onLoginResult(stage.scene(),
                          [](const eng::Json& result) {
                              ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(result));
                          }),
            "", "", true);
        deliver();
    }
    std::string ownToken() { return ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember); }
};

}  // namespace

TEST_F(AgainstTheLocalServer, AGuestSignUpStoresAProfileOfTexts) {
    signUpAsGuest();
    ASSERT_EQ(ownToken().size(), 64u);
    for (const char* key : {"user_referral_id", "session_id", "name", "chips_amount"})
        EXPECT_FALSE(ApiFunctions::getUserDetails(key, ApiFunctions::kTextMember).empty()) << key;
    // Updates never add a member, so the photo members must be there from the start, as texts.
    auto record = eng::Json::parse(Common::getUserDefaultStringValue("po_user_details", ""));
    ASSERT_TRUE(record);
    for (const char* key : {"profile_image", "gallery_images", "dob", "gender"})
        EXPECT_TRUE((*record)[key].isString()) << key;
    EXPECT_TRUE(ApiFunctions::getIsSelfUser(ownToken()));
}

TEST_F(AgainstTheLocalServer, AnswersEveryOperationItOffersInItsEnvelope) {
    signUpAsGuest();
    const std::string self = ownToken();
    using B = std::function<void(ApiFunctions&, ApiCallback)>;
    const std::pair<const char*, B> calls[] = {
        {"userDetails", [&](ApiFunctions& a, ApiCallback c) { a.sendGetUserDetailsCall(c, self, false, false, false); }},
        {"getAppResources", [](ApiFunctions& a, ApiCallback c) { a.sendGetAllGameImages(c, "1"); }},
        {"getAppVersion", [](ApiFunctions& a, ApiCallback c) { a.checkCurrentAppVersion(c, "1"); }},
        {"getUserStats", [&](ApiFunctions& a, ApiCallback c) { a.sendGetGameStatsCall(c, self, self); }},
        {"getProfileOptions", [&](ApiFunctions& a, ApiCallback c) { a.sendGetOptionDataCall(c, self); }},
        {"name", [](ApiFunctions& a, ApiCallback c) { a.sendUserNameUpdateRequest(c, "Ann Lee"); }},
        {"gender", [](ApiFunctions& a, ApiCallback c) { a.sendGenderUpdateRequest(c, "Female"); }},
        {"about", [](ApiFunctions& a, ApiCallback c) { a.sendUserDescUpdateRequest(c, "Cards & tea"); }},
        {"avatar", [](ApiFunctions& a, ApiCallback c) { a.sendUserAvatarUpdateRequest(c, "avatar_2"); }},
        {"location", [](ApiFunctions& a, ApiCallback c) { a.sendLocationUpdateRequest(c, "Norway", "Oslo"); }},
        {"basic_info", [](ApiFunctions& a, ApiCallback c) { a.sendBasicInfoUpdateRequest(c, "Ann", "1990-02-03", "0", "Female"); }},
        {"relation_status_info", [](ApiFunctions& a, ApiCallback c) { a.sendGenderInfoUpdateRequest(c, "Female", "Straight", "Single"); }},
        {"job_info", [](ApiFunctions& a, ApiCallback c) { a.sendJobInfoUpdateRequest(c, "Cook", "Inn", "School", "Uni"); }},
        {"profile_options", [](ApiFunctions& a, ApiCallback c) { a.sendUserOptionUpdateRequest(c, "diet", "vegan"); }},
        {"location_info", [](ApiFunctions& a, ApiCallback c) { a.sendLocationInfoUpdateRequest(c, "current", "59.9", "10.7", "Oslo", "Norway", "No", "No", false); }},
        {"complete_update", [](ApiFunctions& a, ApiCallback c) { ProfileDetails d; d.name = "Ann"; d.gender = "Female"; d.dob = "1990-02-03"; a.sendUserInfoUpdateRequest(c, d); }},
        {"deleteGalleryImage", [](ApiFunctions& a, ApiCallback c) { a.sendUserGalleryDeleteRequest(c, "x.jpg"); }},
        {"swap_profileimage", [&](ApiFunctions& a, ApiCallback c) { a.sendSwapProfileImages(c, self, "", ""); }},
        {"getRewardsList", [](ApiFunctions& a, ApiCallback c) { a.sendGetRewardDetailsListCall(c); }},
        {"addRewardChips", [](ApiFunctions& a, ApiCallback c) { a.sendAddRewardChipsCall(c, 1); }},
        {"getStartupBenefit", [](ApiFunctions& a, ApiCallback c) { a.getNewUserFreeChips(c); }},
        {"getDailyBonusOptions", [](ApiFunctions& a, ApiCallback c) { a.sendGetUserDailyBonusListCall(c); }},
        {"claimDailyBonus", [](ApiFunctions& a, ApiCallback c) { a.sendClaimDailyBonusCall(c, "1"); }},
        {"getOffers", [](ApiFunctions& a, ApiCallback c) { a.getOffersList(c); }},
        {"referralsList", [](ApiFunctions& a, ApiCallback c) { a.sendRequestToGetReferralList(c); }},
        {"getTransferChipsList", [](ApiFunctions& a, ApiCallback c) { a.sendRequestToGetGiftList(c); }},
        {"getTransferChipsDetails", [](ApiFunctions& a, ApiCallback c) { a.getTransferChipsDetails(c); }},
        {"verifyPurchase", [](ApiFunctions& a, ApiCallback c) { a.sendPurchaseVerifyAndConsumeCall(c, {{"cmd", "consume-purchase"}}); }},
        {"getFriendshipRequestLists", [](ApiFunctions& a, ApiCallback c) { a.getFriendRequestList(c, false); }},
        {"bookmark_list", [](ApiFunctions& a, ApiCallback c) { a.sendGetBookMarkedFriendsListCall(c, 1, 9, false, false); }},
        {"online_list", [](ApiFunctions& a, ApiCallback c) { a.sendGetOnlinePlayersListCall(c, 1, 9); }},
        {"blocked_users", [](ApiFunctions& a, ApiCallback c) { a.sendGetBlockedUserList(c, 1, 9); }},
        {"recent_coplayers", [](ApiFunctions& a, ApiCallback c) { a.sendGetRecentUserlistCall(c, 1, 9); }},
        {"friend_list", [](ApiFunctions& a, ApiCallback c) { a.sendGetFriendsListCall(c, 1, 9, false, false); }},
        {"chat_friend_list", [](ApiFunctions& a, ApiCallback c) { a.getChatFriendList(c, 1, 9, false, false); }},
        {"search_user_list", [](ApiFunctions& a, ApiCallback c) { UserSearch s; s.requestType = "by_any"; s.sortBy = "recent"; s.minAge = "18"; s.maxAge = "90"; a.sendSearchUsersCall(c, s, 1, 9, false, false); }},
        {"getTopTenUsers", [](ApiFunctions& a, ApiCallback c) { a.sendGetLeaderboardTopListCall(c); }},
        {"getLeaderBoard", [](ApiFunctions& a, ApiCallback c) { a.sendGetLeaderboardListCall(c); }},
        {"cancelFriendRequest", [&](ApiFunctions& a, ApiCallback c) { a.sendRequestToCancelFriendRequest(c, "x"); }},
        {"acceptFriendshipRequest", [](ApiFunctions& a, ApiCallback c) { a.callFriendRequestAcceptedDeclined(c, "acceptFriendshipRequest", "x"); }},
        {"declineFriendshipRequest", [](ApiFunctions& a, ApiCallback c) { a.callFriendRequestAcceptedDeclined(c, "declineFriendshipRequest", "x"); }},
        {"addBookmark", [](ApiFunctions& a, ApiCallback c) { a.sendUpdateBookmarkStatus(c, "x", false); }},
        {"removeBookmark", [](ApiFunctions& a, ApiCallback c) { a.sendUpdateBookmarkStatus(c, "x", true); }},
        {"addAsFriend", [](ApiFunctions& a, ApiCallback c) { a.sendAddDeleteFriendRequest(c, "x", true); }},
        {"removeAsFriend", [](ApiFunctions& a, ApiCallback c) { a.sendAddDeleteFriendRequest(c, "x", false); }},
        {"blockUser", [](ApiFunctions& a, ApiCallback c) { a.sendUserBlockUnblockCall(c, "x", false); }},
        {"unblockUser", [](ApiFunctions& a, ApiCallback c) { a.sendUserBlockUnblockCall(c, "x", true); }},
        {"reportUser", [](ApiFunctions& a, ApiCallback c) { a.sendUserReportCall(c, "rude", "x"); }},
        {"transferChips", [](ApiFunctions& a, ApiCallback c) { a.transferChipsToFriend(c, "x", "10"); }},
        {"getUserChat", [](ApiFunctions& a, ApiCallback c) { a.sendGetUserPersonalChatListCall(c, "x"); }},
        {"deleteChats", [](ApiFunctions& a, ApiCallback c) { a.sendDeleteFriendChatRequest(c, "x"); }},
        {"getChatPredefinedMessages", [](ApiFunctions& a, ApiCallback c) { a.getShortMessageList(c); }},
        {"getUserChatListNew", [](ApiFunctions& a, ApiCallback c) { a.sendRequestToGetChatUsersList(c); }},
        {"getUserChatList", [](ApiFunctions& a, ApiCallback c) { a.sendRequestToGetUnreadList(c); }},
    };
    // What the local server offers so far; the rest it refuses in the same envelope, changing nothing.
    const std::set<std::string> offered = {"userDetails",
                                           "getAppResources",
                                           "getAppVersion",
                                           "getUserStats",
                                           "name",
                                           "gender",
                                           "about",
                                           "avatar",
                                           "location",
                                           "basic_info",
                                           "relation_status_info",
                                           "job_info",
                                           "location_info",
                                           "swap_profileimage",
                                           "getOffers",
                                           "getFriendshipRequestLists",
                                           "bookmark_list",
                                           "online_list",
                                           "blocked_users",
                                           "recent_coplayers",
                                           "friend_list",
                                           "chat_friend_list",
                                           "search_user_list",
                                           "getChatPredefinedMessages",
                                           "getUserChatListNew",
                                           "getUserChatList"};
    for (const auto& [name, call] : calls) {
        auto reply = ask(call);
        ASSERT_TRUE(reply.contains("status")) << name;
        EXPECT_TRUE(reply.at("status").is_number()) << name;
        EXPECT_TRUE(reply.at("message").is_string()) << name;
        if (offered.count(name)) {
            EXPECT_TRUE(accepted(reply)) << name << ": " << describe(reply);
        }
    }
}

TEST_F(AgainstTheLocalServer, AnAccountSignsInAndOutAndOthersTokensSignNobodyIn) {
    signUpAsGuest();
    const std::string guest = ownToken();
    auto created =
        ask([](ApiFunctions& a, ApiCallback c) { a.sendSignUpCall(c, "ann@example.org", "a long secret", false); });
    ASSERT_TRUE(accepted(created)) << describe(created);
    EXPECT_EQ(created.at("response").at("type"), "no_action");

    std::string token;
    ApiFunctions().sendSignInCall(
        onLoginResult(stage.scene(),
                      [&token](const eng::Json& result) {
                          ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(result));
                          token = result["user_token"].text();
                      }),
        "ann@example.org", "a long secret");
    deliver();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(ownToken(), token);

    // Lists name other players by a public id that signs nobody in.
    std::vector<std::string> others;
    ApiFunctions().sendGetFriendsListCall(onResult(stage.scene(),
                                                   [&others](const eng::Json& result) {
                                                       for (const eng::Json& user : result.elements())
                                                           others.push_back(user["user_token"].text());
                                                   }),
                                          1, 9, false, false);
    deliver();
    ASSERT_FALSE(others.empty());
    for (const std::string& other : others) {
        EXPECT_FALSE(ApiFunctions::getIsSelfUser(other));
        auto refused = boost::json::parse(backend.api().handle({{"purpose", "getUsersList"},
                                                                {"class_name", "Account"},
                                                                {"list_type", "friend_list"},
                                                                {"user_token", other}}))
                           .as_object();
        EXPECT_FALSE(accepted(refused)) << other;
    }

    ApiFunctions().sendSignOutCall(onResult(stage.scene(), [](const eng::Json&) { ApiFunctions::resetLoginState(); }));
    deliver();
    EXPECT_EQ(ownToken(), "");
    EXPECT_EQ(host.commands.back(), (HostCommand{{"funcName", "kickUser"}}));
    auto afterwards = ask([](ApiFunctions& a, ApiCallback c) { a.sendGetFriendsListCall(c, 1, 9, false, false); });
    EXPECT_FALSE(accepted(afterwards));
    EXPECT_NE(guest, token);
}

TEST_F(AgainstTheLocalServer, TheAccountStatusCheckIsAnsweredWithAPopupRecord) {
    signUpAsGuest();
    ApiFunctions::sendUserAccountStatusCall();
    ASSERT_EQ(sent().size(), 2u);
    auto reply = boost::json::parse(backend.api().handleBody(*sent().back().body)).as_object();
    ASSERT_TRUE(reply.contains("response")) << describe(reply);
    EXPECT_EQ(reply.at("response").at("type"), "no_action");
    deliver();
}
