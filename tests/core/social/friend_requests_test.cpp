#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/social/FriendsRequestLayer.h"
#include "engine/scene/Scene.h"
#include "tests/support/Stage.h"

namespace {

constexpr const char* kTwoWaiting =
    R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"list":{"pendingRequests":[)"
    R"({"friendship_request_token":"r1","sender_details":{"name":"Maya Lind","user_token":"p1","dob":"0000-00-00"}},)"
    R"({"friendship_request_token":"r2","sender_details":{"name":"Omar","user_token":"p2"}}],)"
    R"("acceptedRequests":[{"friendship_request_token":"r3","time_diff":120,"sender_details":{"name":"Lena"}}],)"
    R"("declinedRequests":[{"friendship_request_token":"r4","sender_details":{"name":"Jonas"}}]}}})";
constexpr const char* kOneWaiting =
    R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"list":{"pendingRequests":[)"
    R"({"friendship_request_token":"r2","sender_details":{"name":"Omar","user_token":"p2"}}]},)"
    R"("friends_list":[]}})";
constexpr const char* kRefused =
    R"({"status":0,"statusCode":404,"message":"This friend request is no longer open.","messageTitle":"Friends",)"
    R"("result":{}})";
constexpr const char* kOnlyDeclined =
    R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"list":{"declinedRequests":[)"
    R"({"friendship_request_token":"r4","sender_details":{"name":"Jonas"}}]}}})";

class FriendRequestsTest : public ::testing::Test {
protected:
    FriendRequestsTest() {
        list = FriendsRequestLayer::create({1000, 600}, 1);
        stage.scene()->addChild(list, 10);
        list->onRequestLists(kTwoWaiting);
    }
    Stage stage;
    FriendsRequestLayer* list = nullptr;
};

TEST_F(FriendRequestsTest, BadgeDropsOnlyForAnswersTheServerTook) {
    ASSERT_EQ(list->drawnPending(), 2);
    EXPECT_EQ(list->drawnAccepted(), 1);
    struct Case {
        const char* reply;
        int badgeBefore, badgeAfter, pendingAfter;
    };
    for (const Case& c :
         {Case{kRefused, 2, 2, 2}, Case{"", 2, 2, 2}, Case{kOneWaiting, 2, 1, 1}, Case{kOneWaiting, 0, 0, 1}}) {
        Common::totalNotifications = c.badgeBefore;
        list->onAnswered(c.reply);
        EXPECT_EQ(Common::totalNotifications, c.badgeAfter) << c.reply;
        EXPECT_EQ(list->drawnPending(), c.pendingAfter) << c.reply;
    }
    stage.frames(2);
}

TEST_F(FriendRequestsTest, RepliesWithoutListsKeepTheRowsAndDeclinedOnesAreNotDrawn) {
    list->onRequestLists(R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{}})");
    EXPECT_EQ(list->drawnPending(), 2);
    list->onRequestLists("{broken");
    EXPECT_EQ(list->drawnPending(), 2);
    EXPECT_FALSE(list->showsEmptyText());
    list->onRequestLists(kOnlyDeclined);
    EXPECT_EQ(list->drawnPending(), 0);
    EXPECT_EQ(list->drawnAccepted(), 0);
    EXPECT_TRUE(list->showsEmptyText());  // not a blank page
    // The next redraw with rows takes the empty text away.
    list->onRequestLists(kTwoWaiting);
    EXPECT_EQ(list->drawnPending(), 2);
    EXPECT_FALSE(list->showsEmptyText());
}

}  // namespace
