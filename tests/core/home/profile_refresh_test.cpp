// The home screen's refresh of the own profile: what a reply may replace, and when.

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/home/NotificationLayer.h"
#include "core/home/events/PlayerUpdateBalance.h"
#include "core/net/ApiFunctions.h"
#include "tests/core/home/HomeFixture.h"

namespace apptest {
namespace {

class HomeRefresh : public HomeTest {
protected:
    HomeRefresh() {
        Common::isUpdateProfileInfo = true;  // not the first home entry of the process
    }
};

TEST_F(HomeRefresh, AReplyWithoutAProfileKeepsTheStoredOne) {
    struct Case {
        const char* body;
    };
    // The server keeps the requests of earlier rounds, so the expected number grows with each home
    // scene: 1, 2, 3. Without this check a stored profile could look kept merely because nobody
    // had asked for a new one.
    std::size_t asked = 0;
    // Three ways for a successful reply to hold no profile: the result is an empty array, is
    // missing, or is an empty object.
    for (const Case& c : {Case{R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":[]})"},
                          Case{R"({"status":1,"statusCode":200,"message":"","messageTitle":""})"},
                          Case{R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{}})"}}) {
        server->onPurpose("userDetails", 200, c.body);
        HomeScene* home = HomeScene::createScene();
        ASSERT_TRUE(home);
        eng::Director::get().replaceScene(home);
        run(0.5f);
        ASSERT_EQ(server->sentWith("userDetails").size(), ++asked) << "the home screen asked again";
        EXPECT_EQ(ApiFunctions::getUserDetails("user_token", 4), "own-token") << c.body;
        EXPECT_EQ(ApiFunctions::getUserDetails("chips_amount", 4), "900") << c.body;
    }
}

TEST_F(HomeRefresh, AProfileSavedWhileAnotherScreenRunsChangesNoScreen) {
    server->onPurpose("userDetails", 200, accountReply("own-token", R"(,"chips_amount":"1500")"));
    HomeScene* home = HomeScene::createScene();
    ASSERT_TRUE(home);
    home->updateUserInformations();  // the reply arrives while the home scene is not the running one
    run(0.2f);
    EXPECT_EQ(ApiFunctions::getUserDetails("chips_amount", 4), "1500");
}

TEST_F(HomeRefresh, TheEmojiSetFollowsTheGenderOnlyUntilItIsChosen) {
    struct Case {
        int stored;
        const char* gender;
        int expected;
    };
    // A stored -1 stands for no choice yet: then "Male" gives 0, while "female" and an empty
    // gender give 1. A stored 0 or 1 stays, even where the gender says otherwise, as with 0 and
    // "female".
    for (const Case& c :
         {Case{-1, "Male", 0}, Case{-1, "female", 1}, Case{-1, "", 1}, Case{0, "female", 0}, Case{1, "male", 1}}) {
        // Written again for each case because creating the scene stores the result: after the
        // first case the setting is 0, which would count as chosen in the second.
        Common::setUserDefaultIntegerValue("po_show_girl_emoji", c.stored);
        ApiFunctions::saveUserDetails(std::string(R"({"user_token":"own-token","gender":")") + c.gender + "\"}");
        // The set is settled while the scene is created; the scene need not run.
        ASSERT_TRUE(HomeScene::createScene());
        EXPECT_EQ(Common::getUserDefaultIntegerValue("po_show_girl_emoji", -1), c.expected) << c.gender;
    }
}

TEST_F(HomeRefresh, TheBannersFriendListReplacesTheStoredFriendsOnlyWhenTheServerSendsThem) {
    // Stored once, before the loop, so the two replies that must keep the old friend have to come
    // before the one that replaces him.
    ApiFunctions::saveUserDetails(R"({"user_token":"own-token","friends":[{"user_token":"old","name":"Old"}]})");
    struct Case {
        const char* body;
        const char* friends;
    };
    // A refused reply changes nothing although it carries a list. An accepted one whose result is
    // an object changes nothing either. Only an accepted reply with a list of users replaces the
    // friends.
    for (
        const Case& c :
        {Case{R"({"status":0,"statusCode":200,"message":"No","messageTitle":"No","result":[]})",
              R"([{"user_token":"old","name":"Old"}])"},
         Case{R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{}})",
              R"([{"user_token":"old","name":"Old"}])"},
         Case{
             R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":[{"user_token":"f1","name":"Ravi"}]})",
             R"([{"user_token":"f1","name":"Ravi"}])"}}) {
        server->onPurpose("getUsersList", 200, c.body);
        HomeScene* home = HomeScene::createScene();
        ASSERT_TRUE(home);
        eng::Director::get().replaceScene(home);
        run(0.2f);
        auto* banner = NotificationLayer::create({{"title", "Ravi"}, {"text", "is online"}, {"image", ""}});
        ASSERT_TRUE(banner);
        home->addChild(banner);
        // Counted just before the call, so that a request made while the home scene came up is not
        // taken for the banner's.
        const std::size_t asked = server->sentWith("getUsersList").size();
        banner->updateFriendList();
        run(0.3f);
        auto sent = server->sentWith("getUsersList");
        ASSERT_GT(sent.size(), asked);
        EXPECT_EQ(sent.back().form["list_type"], "friend_list");
        EXPECT_EQ(sent.back().form["per_page_items"], "50");
        EXPECT_EQ(ApiFunctions::getUserDetails("friends", 5), c.friends) << c.body;
    }
}

}  // namespace
TEST_F(HomeRefresh, ABalanceEventAddsTheTableToTheWalletUnlessTheSumCannotBeABalance) {
    // 700 in the wallet and 50 on the table are stored as one balance of 750.
    PlayerUpdateBalance().playerUpdateBalance({{"userChips", "700"}, {"userTableChips", "50"}});
    EXPECT_EQ(ApiFunctions::getUserDetails("chips_amount", ApiFunctions::kTextMember), "750");
    // The wallet is the largest signed 64-bit number, so adding 527000 goes past the range. The
    // event is dropped and the 750 of the first one stays.
    PlayerUpdateBalance().playerUpdateBalance({{"userChips", "9223372036854775807"}, {"userTableChips", "527000"}});
    EXPECT_EQ(ApiFunctions::getUserDetails("chips_amount", ApiFunctions::kTextMember), "750");
}

}  // namespace apptest
