// The home screen's refresh of the own profile: what a reply may replace, and when.

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

class HomeRefresh : public AppTest {
protected:
    HomeRefresh() {
        setAddresses();
        ApiFunctions::saveUserDetails(R"({"user_token":"own-token","name":"Asha","chips_amount":"900",)"
                                      R"("online":[],"bookmarks":[],"friends":[]})");
        Common::isUpdateProfileInfo = true;  // not the first home entry of the process
    }
};

TEST_F(HomeRefresh, AReplyWithoutAProfileKeepsTheStoredOne) {
    struct Case {
        const char* body;
    };
    std::size_t asked = 0;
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
    for (const Case& c :
         {Case{-1, "Male", 0}, Case{-1, "female", 1}, Case{-1, "", 1}, Case{0, "female", 0}, Case{1, "male", 1}}) {
        Common::setUserDefaultIntegerValue("po_show_girl_emoji", c.stored);
        ApiFunctions::saveUserDetails(std::string(R"({"user_token":"own-token","gender":")") + c.gender + "\"}");
        ASSERT_TRUE(HomeScene::createScene());
        EXPECT_EQ(Common::getUserDefaultIntegerValue("po_show_girl_emoji", -1), c.expected) << c.gender;
    }
}

}  // namespace
}  // namespace apptest
