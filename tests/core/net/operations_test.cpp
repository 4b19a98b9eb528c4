#include <chrono>
#include <future>
#include <thread>

#include "core/common/widgets/LoaderLayer.h"
#include "core/net/RawReply.h"
#include "tests/core/net/NetFixture.h"

using namespace nettest;

namespace {

using Call = std::function<void(ApiFunctions&)>;

struct Row {
    const char* name;
    Call call;
    Pairs body;
    bool loader;
    bool immediate;
};

const ApiCallback kIgnore = rawReply([](const eng::HttpResponse&) {});
const Pairs kDevice = {
    {"app_version_code", "20"}, {"device_id", kDeviceId}, {"device_token", kPushToken}, {"device_type", "Android"}};

Pairs join(std::initializer_list<Pairs> parts) {
    Pairs all;
    for (const Pairs& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Pairs usersList(const char* listType, const char* page, const char* perPage) {
    return {{"class_name", "Account"},   {"list_type", listType},     {"page_index", page},
            {"per_page_items", perPage}, {"purpose", "getUsersList"}, {"user_token", "TOK"}};
}

Pairs own(const char* className, const char* purpose) {
    return {{"class_name", className}, {"purpose", purpose}, {"user_token", "TOK"}};
}

/// Every builder whose form is fixed by its arguments, with the own user token "TOK".
std::vector<Row> catalogue() {
    const bool L = true, N = false;  // loader shown or not
    const bool I = true, Q = false;  // immediate or queued
    return {
        // accounts
        {"login", [](ApiFunctions& a) { a.sendSignInCall(kIgnore, "e@x.io", "pw"); },
         join({kDevice,
               {{"email_id", "e@x.io"}, {"password", "pw"}, {"purpose", "login"}, {"request_from", "home_screen"}}}),
         L, Q},
        {"guest signUp", [](ApiFunctions& a) { a.sendSignUpCall(kIgnore, "e@x.io", "pw", true); },
         join({kDevice, {{"purpose", "signUp"}, {"request_from", "home_screen"}, {"user_token", ""}}}), N, Q},
        {"account signUp", [](ApiFunctions& a) { a.sendSignUpCall(kIgnore, "e@x.io", "pw", false); },
         join({kDevice,
               {{"email_id", "e@x.io"},
                {"password", "pw"},
                {"purpose", "signUp"},
                {"request_from", "home_screen"},
                {"user_token", "TOK"}}}),
         L, Q},
        {"userDetails", [](ApiFunctions& a) { a.sendGetUserDetailsCall(kIgnore, "OTHER", true, false, true); },
         join({kDevice,
               {{"purpose", "userDetails"},
                {"request_from", "home_screen"},
                {"request_user_token", "OTHER"},
                {"user_token", "TOK"}}}),
         N, I},
        {"userDetails, loader", [](ApiFunctions& a) { a.sendGetUserDetailsCall(kIgnore, "TOK", false, true, false); },
         join({kDevice,
               {{"purpose", "userDetails"},
                {"request_from", "home_screen"},
                {"request_user_token", "TOK"},
                {"user_token", "TOK"}}}),
         L, Q},
        {"logout",
         [](ApiFunctions& a) { a.sendSignOutCall(kIgnore); },
         {{"purpose", "logout"}, {"user_token", "TOK"}},
         L,
         Q},
        {"getAppResources",
         [](ApiFunctions& a) { a.sendGetAllGameImages(kIgnore, "1"); },
         {{"class_name", "Accounts\\Settings"},
          {"purpose", "getAppResources"},
          {"screen_type", "hd"},
          {"version_id", "1"}},
         N,
         Q},
        {"getAppVersion",
         [](ApiFunctions& a) { a.checkCurrentAppVersion(kIgnore, "3"); },
         {{"class_name", "Accounts\\Settings"}, {"purpose", "getAppVersion"}, {"version_id", "3"}},
         N,
         Q},
        // profile and gallery
        {"getUserStats",
         [](ApiFunctions& a) { a.sendGetGameStatsCall(kIgnore, "ASKER", "WANTED"); },
         {{"class_name", "Accounts\\User"},
          {"purpose", "getUserStats"},
          {"request_user_token", "WANTED"},
          {"user_token", "ASKER"}},
         L,
         Q},
        {"getProfileOptions",
         [](ApiFunctions& a) { a.sendGetOptionDataCall(kIgnore, "SHOWN"); },
         {{"class_name", "Accounts\\Base"},
          {"purpose", "getProfileOptions"},
          {"request_user_token", "SHOWN"},
          {"user_token", "TOK"}},
         L,
         I},
        {"name",
         [](ApiFunctions& a) { a.sendUserNameUpdateRequest(kIgnore, "Ann Lee"); },
         {{"class_name", "Account"}, {"name", "Ann Lee"}, {"purpose", "updateProfile"}, {"user_token", "TOK"}},
         L,
         Q},
        {"gender",
         [](ApiFunctions& a) { a.sendGenderUpdateRequest(kIgnore, "Female"); },
         {{"class_name", "Account"}, {"gender", "Female"}, {"purpose", "updateProfile"}, {"user_token", "TOK"}},
         L,
         Q},
        {"about",
         [](ApiFunctions& a) { a.sendUserDescUpdateRequest(kIgnore, "I, me & co"); },
         {{"about", "I, me & co"}, {"class_name", "Account"}, {"purpose", "updateProfile"}, {"user_token", "TOK"}},
         L,
         Q},
        {"avatar",
         [](ApiFunctions& a) { a.sendUserAvatarUpdateRequest(kIgnore, "avatar_3"); },
         {{"class_name", "Account"},
          {"profile_image", "avatar_3"},
          {"purpose", "updateProfile"},
          {"user_token", "TOK"}},
         L,
         Q},
        {"location",
         [](ApiFunctions& a) { a.sendLocationUpdateRequest(kIgnore, "Norway", "Oslo"); },
         {{"city", "Oslo"},
          {"class_name", "Account"},
          {"country", "Norway"},
          {"location", "Oslo, Norway"},
          {"purpose", "updateProfile"},
          {"user_token", "TOK"}},
         L,
         Q},
        {"location, both empty",
         [](ApiFunctions& a) { a.sendLocationUpdateRequest(kIgnore, "", ""); },
         {{"city", ""},
          {"class_name", "Account"},
          {"country", ""},
          {"location", ", "},
          {"purpose", "updateProfile"},
          {"user_token", "TOK"}},
         L,
         Q},
        {"basic_info",
         [](ApiFunctions& a) { a.sendBasicInfoUpdateRequest(kIgnore, "Ann", "1990-02-03", "1", "F"); },
         {{"class_name", "Accounts\\User"},
          {"dob", "1990-02-03"},
          {"gender", "F"},
          {"hide_dob", "1"},
          {"name", "Ann"},
          {"purpose", "updateUserDetails"},
          {"request_type", "basic_info"},
          {"user_token", "TOK"}},
         L,
         Q},
        {"relation_status_info",
         [](ApiFunctions& a) { a.sendGenderInfoUpdateRequest(kIgnore, "F", "o", "single"); },
         {{"class_name", "Accounts\\User"},
          {"gender", "F"},
          {"orientation", "o"},
          {"purpose", "updateUserDetails"},
          {"relationship_status", "single"},
          {"request_type", "relation_status_info"},
          {"user_token", "TOK"}},
         L,
         Q},
        {"job_info",
         [](ApiFunctions& a) { a.sendJobInfoUpdateRequest(kIgnore, "Cook", "Inn", "School", "Uni"); },
         {{"class_name", "Accounts\\User"},
          {"company_name", "Inn"},
          {"job_title", "Cook"},
          {"purpose", "updateUserDetails"},
          {"request_type", "job_info"},
          {"school_name", "School"},
          {"university_name", "Uni"},
          {"user_token", "TOK"}},
         L,
         Q},
        {"profile_options",
         [](ApiFunctions& a) { a.sendUserOptionUpdateRequest(kIgnore, "diet", "vegan"); },
         {{"class_name", "Accounts\\User"},
          {"feature_key", "diet"},
          {"option_key", "vegan"},
          {"purpose", "updateUserDetails"},
          {"request_type", "profile_options"},
          {"user_token", "TOK"}},
         L,
         Q},
        {"location_info",
         [](ApiFunctions& a) {
             a.sendLocationInfoUpdateRequest(kIgnore, "gps", "59.9", "10.7", "Oslo", "NO", "Yes", "No", false);
         },
         {{"city", "Oslo"},
          {"class_name", "Accounts\\User"},
          {"country", "NO"},
          {"hide_distance", "No"},
          {"hide_location", "Yes"},
          {"latitude", "59.9"},
          {"location_type", "gps"},
          {"longitude", "10.7"},
          {"purpose", "updateUserDetails"},
          {"request_type", "location_info"},
          {"user_token", "TOK"}},
         N,
         I},
        {"location_info, loader",
         [](ApiFunctions& a) { a.sendLocationInfoUpdateRequest(kIgnore, "", "", "", "", "", "", "", true); },
         {{"city", ""},
          {"class_name", "Accounts\\User"},
          {"country", ""},
          {"hide_distance", ""},
          {"hide_location", ""},
          {"latitude", ""},
          {"location_type", ""},
          {"longitude", ""},
          {"purpose", "updateUserDetails"},
          {"request_type", "location_info"},
          {"user_token", "TOK"}},
         L,
         I},
        {"deleteGalleryImage",
         [](ApiFunctions& a) { a.sendUserGalleryDeleteRequest(kIgnore, "g/1.jpg"); },
         {{"class_name", "Accounts\\User"},
          {"gallery_image", "g/1.jpg"},
          {"purpose", "deleteGalleryImage"},
          {"user_token", "TOK"}},
         L,
         Q},
        {"swap_profileimage",
         [](ApiFunctions& a) { a.sendSwapProfileImages(kIgnore, "MINE", "b.jpg,a.jpg", "2#1"); },
         {{"class_name", "Accounts\\User"},
          {"gallery_face_area", "2#1"},
          {"gallery_images", "b.jpg,a.jpg"},
          {"purpose", "updateUserDetails"},
          {"request_type", "swap_profileimage"},
          {"user_token", "MINE"}},
         L,
         Q},
        // chips and economy
        {"getRewardsList",
         [](ApiFunctions& a) { a.sendGetRewardDetailsListCall(kIgnore); },
         {{"class_name", "Accounts\\Chips"}, {"purpose", "getRewardsList"}},
         L,
         Q},
        {"addRewardChips",
         [](ApiFunctions& a) { a.sendAddRewardChipsCall(kIgnore, -3); },
         {{"class_name", "Accounts\\Chips"}, {"purpose", "addRewardChips"}, {"reward_id", "-3"}, {"user_token", "TOK"}},
         N,
         Q},
        {"getStartupBenefit", [](ApiFunctions& a) { a.getNewUserFreeChips(kIgnore); },
         own("Accounts\\Chips", "getStartupBenefit"), N, Q},
        {"getDailyBonusOptions", [](ApiFunctions& a) { a.sendGetUserDailyBonusListCall(kIgnore); },
         join({own("DailyBonus", "getDailyBonusOptions"), {{"version", "new"}}}), L, Q},
        {"claimDailyBonus",
         [](ApiFunctions& a) { a.sendClaimDailyBonusCall(kIgnore, "4"); },
         {{"claim_type", "claim"},
          {"class_name", "DailyBonus"},
          {"daily_bonus_day", "4"},
          {"purpose", "claimDailyBonus"},
          {"user_token", "TOK"},
          {"version", "new"}},
         L,
         Q},
        {"claimDailyBonus again",
         [](ApiFunctions& a) { a.sendReClaimDailyBonusCall(kIgnore, "4"); },
         {{"claim_type", "reclaim"},
          {"class_name", "DailyBonus"},
          {"daily_bonus_day", "4"},
          {"purpose", "claimDailyBonus"},
          {"user_token", "TOK"},
          {"version", "new"}},
         L,
         Q},
        {"getOffers",
         [](ApiFunctions& a) { a.getOffersList(kIgnore); },
         {{"class_name", "Accounts\\Settings"}, {"purpose", "getOffers"}},
         N,
         Q},
        {"referralsList", [](ApiFunctions& a) { a.sendRequestToGetReferralList(kIgnore); },
         own("Accounts\\Chips", "referralsList"), N, Q},
        {"getTransferChipsList", [](ApiFunctions& a) { a.sendRequestToGetGiftList(kIgnore); },
         own("Accounts\\Chips", "getTransferChipsList"), N, I},
        {"getTransferChipsDetails", [](ApiFunctions& a) { a.getTransferChipsDetails(kIgnore); },
         own("Account", "getTransferChipsDetails"), L, I},
        {"transferChips",
         [](ApiFunctions& a) { a.transferChipsToFriend(kIgnore, "THEM", "1500"); },
         {{"chips_transfer_amount", "1500"},
          {"class_name", "Account"},
          {"purpose", "transferChips"},
          {"receiver_token", "THEM"},
          {"user_token", "TOK"}},
         L,
         I},
        {"verifyPurchase",
         [](ApiFunctions& a) {
             a.sendPurchaseVerifyAndConsumeCall(kIgnore, {{"cmd", "consume-purchase"},
                                                          {"user_token", "forged"},
                                                          {"purpose", "transferChips"},
                                                          {"amount", "5"},
                                                          {"class_name", "Account"},
                                                          {"aa", "1"}});
         },
         {{"aa", "1"},
          {"amount", "5"},
          {"class_name", "Accounts\\PurchaseTwo"},
          {"cmd", "consume-purchase"},
          {"purpose", "verifyPurchase"},
          {"user_token", "TOK"}},
         L,
         Q},
        // friends, bookmarks, blocking, lists, leaderboards
        {"cancelFriendRequest",
         [](ApiFunctions& a) { a.sendRequestToCancelFriendRequest(kIgnore, "THEM"); },
         {{"class_name", "Accounts\\Friend"},
          {"friend_token", "THEM"},
          {"purpose", "cancelFriendRequest"},
          {"user_token", "TOK"}},
         N,
         Q},
        {"acceptFriendshipRequest",
         [](ApiFunctions& a) { a.callFriendRequestAcceptedDeclined(kIgnore, "acceptFriendshipRequest", "REQ"); },
         {{"class_name", "Account"},
          {"friendship_request_token", "REQ"},
          {"purpose", "acceptFriendshipRequest"},
          {"user_token", "TOK"}},
         L,
         Q},
        {"any purpose",
         [](ApiFunctions& a) { a.callFriendRequestAcceptedDeclined(kIgnore, "whatever", "REQ"); },
         {{"class_name", "Account"},
          {"friendship_request_token", "REQ"},
          {"purpose", "whatever"},
          {"user_token", "TOK"}},
         L,
         Q},
        {"getFriendshipRequestLists", [](ApiFunctions& a) { a.getFriendRequestList(kIgnore, false); },
         own("Account", "getFriendshipRequestLists"), N, I},
        {"removeBookmark",
         [](ApiFunctions& a) { a.sendUpdateBookmarkStatus(kIgnore, "THEM", true); },
         {{"bookmark_token", "THEM"}, {"class_name", "Account"}, {"purpose", "removeBookmark"}, {"user_token", "TOK"}},
         L,
         I},
        {"addBookmark",
         [](ApiFunctions& a) { a.sendUpdateBookmarkStatus(kIgnore, "THEM", false); },
         {{"bookmark_token", "THEM"}, {"class_name", "Account"}, {"purpose", "addBookmark"}, {"user_token", "TOK"}},
         L,
         I},
        {"addAsFriend",
         [](ApiFunctions& a) { a.sendAddDeleteFriendRequest(kIgnore, "THEM", true); },
         {{"class_name", "Account"}, {"friend_token", "THEM"}, {"purpose", "addAsFriend"}, {"user_token", "TOK"}},
         L,
         I},
        {"removeAsFriend",
         [](ApiFunctions& a) { a.sendAddDeleteFriendRequest(kIgnore, "THEM", false); },
         {{"class_name", "Account"}, {"friend_token", "THEM"}, {"purpose", "removeAsFriend"}, {"user_token", "TOK"}},
         L,
         I},
        {"unblockUser",
         [](ApiFunctions& a) { a.sendUserBlockUnblockCall(kIgnore, "THEM", true); },
         {{"blocked_user_token", "THEM"},
          {"class_name", "Accounts\\Friend"},
          {"purpose", "unblockUser"},
          {"user_token", "TOK"}},
         L,
         I},
        {"blockUser",
         [](ApiFunctions& a) { a.sendUserBlockUnblockCall(kIgnore, "THEM", false); },
         {{"blocked_user_token", "THEM"},
          {"class_name", "Accounts\\Friend"},
          {"purpose", "blockUser"},
          {"user_token", "TOK"}},
         L,
         I},
        {"reportUser",
         [](ApiFunctions& a) { a.sendUserReportCall(kIgnore, "rude words", "THEM"); },
         {{"class_name", "Account"},
          {"purpose", "reportUser"},
          {"reported_user_token", "THEM"},
          {"reporting_reason", "rude words"},
          {"user_token", "TOK"}},
         L,
         Q},
        {"bookmark_list", [](ApiFunctions& a) { a.sendGetBookMarkedFriendsListCall(kIgnore, 1, 9, false, true); },
         usersList("bookmark_list", "1", "9"), N, I},
        {"online_list", [](ApiFunctions& a) { a.sendGetOnlinePlayersListCall(kIgnore, 2, 9); },
         usersList("online_list", "2", "9"), L, Q},
        {"blocked_users", [](ApiFunctions& a) { a.sendGetBlockedUserList(kIgnore, 1, 50); },
         usersList("blocked_users", "1", "50"), L, I},
        {"recent_coplayers", [](ApiFunctions& a) { a.sendGetRecentUserlistCall(kIgnore, 1, 20); },
         usersList("recent_coplayers", "1", "20"), L, Q},
        {"friend_list", [](ApiFunctions& a) { a.sendGetFriendsListCall(kIgnore, 1, 50, true, false); },
         usersList("friend_list", "1", "50"), L, Q},
        {"chat_friend_list", [](ApiFunctions& a) { a.getChatFriendList(kIgnore, 3, 10, false, false); },
         usersList("chat_friend_list", "3", "10"), N, Q},
        {"getTopTenUsers", [](ApiFunctions& a) { a.sendGetLeaderboardTopListCall(kIgnore); },
         own("LeaderBoard", "getTopTenUsers"), L, Q},
        {"getLeaderBoard", [](ApiFunctions& a) { a.sendGetLeaderboardListCall(kIgnore); },
         own("LeaderBoard", "getLeaderBoard"), L, Q},
        // chat
        {"getChatPredefinedMessages",
         [](ApiFunctions& a) { a.getShortMessageList(kIgnore); },
         {{"class_name", "Accounts\\Settings"}, {"purpose", "getChatPredefinedMessages"}},
         N,
         Q},
        {"getUserChatListNew", [](ApiFunctions& a) { a.sendRequestToGetChatUsersList(kIgnore); },
         own("Accounts\\Chat", "getUserChatListNew"), L, I},
        {"getUserChat",
         [](ApiFunctions& a) { a.sendGetUserPersonalChatListCall(kIgnore, "THEM"); },
         {{"class_name", "Accounts\\Chat"},
          {"friend_user_token", "THEM"},
          {"purpose", "getUserChat"},
          {"user_token", "TOK"}},
         L,
         I},
        {"deleteChats",
         [](ApiFunctions& a) { a.sendDeleteFriendChatRequest(kIgnore, "THEM"); },
         {{"class_name", "Accounts\\Chat"},
          {"friend_user_token", "THEM"},
          {"purpose", "deleteChats"},
          {"user_token", "TOK"}},
         L,
         Q},
        {"getUserChatList", [](ApiFunctions& a) { a.sendRequestToGetUnreadList(kIgnore); },
         own("Accounts\\Chat", "getUserChatList"), N, Q},
    };
}

class Operations : public NetTest {
protected:
    Operations() { signIn("TOK"); }
    bool loaderShown() { return sceneChild(LoaderLayer::kNodeName) != nullptr; }
};

}  // namespace

TEST_F(Operations, EachBuilderPostsItsFormWithItsLoader) {
    for (const Row& row : catalogue()) {
        transport->clear();
        ApiFunctions api;
        row.call(api);
        ASSERT_EQ(sent().size(), 1u) << row.name;
        EXPECT_EQ(sent()[0].url, kBase) << row.name;
        EXPECT_EQ(lastPairs(), row.body) << row.name;
        EXPECT_EQ(loaderShown(), row.loader) << row.name;
        deliver();
        EXPECT_FALSE(loaderShown()) << row.name;
    }
}

TEST_F(Operations, ImmediateOnesOvertakeTheQueueAndQueuedOnesKeepTheirOrder) {
    eng::Http::get().setSynchronous(false);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    const std::string blocker = "http://blocker.invalid/";
    transport->answer = [blocker, released](const eng::HttpRequest& request) {
        if (request.url == blocker) released.wait();
        return reply(200, R"({"status":1})");
    };
    eng::Http::get().send(nullptr, eng::HttpRequest::postEmpty(blocker), [](const eng::HttpResponse&) {});
    auto waitForCount = [this](std::size_t count) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (sent().size() < count && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        return sent().size();
    };
    ASSERT_EQ(waitForCount(1), 1u);

    std::vector<std::string> immediate, queued;
    for (const Row& row : catalogue()) {
        ApiFunctions api;
        row.call(api);
        std::string body = Common::getPostData(ApiForm(row.body.begin(), row.body.end()));
        (row.immediate ? immediate : queued).push_back(body);
    }
    ASSERT_EQ(waitForCount(1 + immediate.size()), 1 + immediate.size());
    std::vector<std::string> overtook;
    for (const auto& request : sent()) overtook.push_back(request.body.value_or(""));
    overtook.erase(overtook.begin());
    std::sort(overtook.begin(), overtook.end());
    std::sort(immediate.begin(), immediate.end());
    EXPECT_EQ(overtook, immediate);

    release.set_value();
    eng::Http::get().waitIdle();
    std::vector<std::string> behind;
    auto all = sent();
    for (std::size_t i = 1 + immediate.size(); i < all.size(); ++i) behind.push_back(all[i].body.value_or(""));
    EXPECT_EQ(behind, queued);
}

TEST_F(Operations, TheFullProfileSavePostsAll29KeysEvenWhenEmpty) {
    ProfileDetails details;
    details.name = "Ann";
    details.live_state = "Viken";
    ApiFunctions().sendUserInfoUpdateRequest(kIgnore, details);
    const std::vector<std::string> keys = {"city",
                                           "class_name",
                                           "country",
                                           "dob",
                                           "from_city",
                                           "from_country",
                                           "from_country_code",
                                           "from_latitude",
                                           "from_longitude",
                                           "from_state",
                                           "gender",
                                           "hide_distance",
                                           "hide_dob",
                                           "hide_location",
                                           "job_title",
                                           "latitude",
                                           "live_city",
                                           "live_country",
                                           "live_country_code",
                                           "live_latitude",
                                           "live_longitude",
                                           "live_state",
                                           "location_type",
                                           "longitude",
                                           "name",
                                           "purpose",
                                           "request_type",
                                           "university_name",
                                           "user_token"};
    Pairs body = lastPairs();
    std::vector<std::string> sentKeys;
    for (const auto& [key, value] : body) sentKeys.push_back(key);
    EXPECT_EQ(sentKeys, keys);
    std::map<std::string, std::string> values(body.begin(), body.end());
    EXPECT_EQ(values["name"], "Ann");
    EXPECT_EQ(values["live_state"], "Viken");
    EXPECT_EQ(values["from_state"], "");
    EXPECT_EQ(values["request_type"], "complete_update");
    EXPECT_EQ(values["class_name"], "Accounts\\User");
    EXPECT_EQ(values["user_token"], "TOK");
}

TEST_F(Operations, EachOfTheFullSavesValuesFeedsTheKeyOfItsName) {
    ProfileDetails details;
    std::string* fields[] = {&details.name,
                             &details.dob,
                             &details.hide_dob,
                             &details.location_type,
                             &details.latitude,
                             &details.longitude,
                             &details.city,
                             &details.country,
                             &details.hide_location,
                             &details.hide_distance,
                             &details.job_title,
                             &details.university_name,
                             &details.gender,
                             &details.from_latitude,
                             &details.from_longitude,
                             &details.from_city,
                             &details.from_country,
                             &details.live_latitude,
                             &details.live_longitude,
                             &details.live_city,
                             &details.live_country,
                             &details.live_country_code,
                             &details.from_country_code,
                             &details.live_state,
                             &details.from_state};
    const char* names[] = {"name",
                           "dob",
                           "hide_dob",
                           "location_type",
                           "latitude",
                           "longitude",
                           "city",
                           "country",
                           "hide_location",
                           "hide_distance",
                           "job_title",
                           "university_name",
                           "gender",
                           "from_latitude",
                           "from_longitude",
                           "from_city",
                           "from_country",
                           "live_latitude",
                           "live_longitude",
                           "live_city",
                           "live_country",
                           "live_country_code",
                           "from_country_code",
                           "live_state",
                           "from_state"};
    for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = std::string("v-") + names[i];
    ApiFunctions().sendUserInfoUpdateRequest(kIgnore, details);
    Pairs body = lastPairs();
    std::map<std::string, std::string> values(body.begin(), body.end());
    for (const char* name : names) EXPECT_EQ(values[name], std::string("v-") + name);
}

TEST_F(Operations, ThePeopleSearchSendsItsSeventeenKeysInOrder) {
    UserSearch search;
    search.requestType = "by_any";
    search.maxAge = "90";
    search.minAge = "18";
    search.sortBy = "near_by";
    search.gender = "Female";
    search.distance = "50";
    search.latitude = "59.9";
    search.longitude = "10.7";
    ApiFunctions().sendSearchUsersCall(kIgnore, search, 2, 9, false, false);
    const Pairs expected = {{"city", ""},
                            {"class_name", "Account"},
                            {"country", ""},
                            {"distance", "50"},
                            {"gender", "Female"},
                            {"latitude", "59.9"},
                            {"list_type", "search_user_list"},
                            {"longitude", "10.7"},
                            {"max_age", "90"},
                            {"min_age", "18"},
                            {"page_index", "2"},
                            {"per_page_items", "9"},
                            {"purpose", "getUsersList"},
                            {"request_type", "by_any"},
                            {"search_name_id", ""},
                            {"sort_by", "near_by"},
                            {"user_token", "TOK"}};
    EXPECT_EQ(lastPairs(), expected);
    EXPECT_FALSE(sceneChild(LoaderLayer::kNodeName));
}

TEST_F(Operations, WithoutAnOwnTokenRequestsCarryAnEmptyOneAndTwoListsAreNotAskedFor) {
    ApiFunctions::saveUserDetails(R"({"user_token":""})");
    int heard = 0;
    ApiFunctions api;
    api.getFriendRequestList(rawReply([&heard](const eng::HttpResponse&) { ++heard; }), true);
    api.sendRequestToGetUnreadList(rawReply([&heard](const eng::HttpResponse&) { ++heard; }));
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(sceneChild(LoaderLayer::kNodeName));
    api.sendGetFriendsListCall(kIgnore, 1, 50, false, false);
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(lastPairs().back(), (std::pair<std::string, std::string>{"user_token", ""}));
    deliver();
    EXPECT_EQ(heard, 0);
}

TEST_F(Operations, TheTokenIsReadWhenTheBuilderRuns) {
    ApiFunctions api;
    api.sendSignOutCall(kIgnore);
    signIn("NEWER");
    api.sendSignOutCall(kIgnore);
    auto all = sent();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(pairsOf(*all[0].body).back().second, "TOK");
    EXPECT_EQ(pairsOf(*all[1].body).back().second, "NEWER");
}

TEST_F(Operations, TheStatusUpdateSendsNothingAndNeverCallsBack) {
    int heard = 0;
    ApiFunctions().sendUserStatusUpdateRequest(rawReply([&heard](const eng::HttpResponse&) { ++heard; }), "online");
    deliver();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(heard, 0);
}
