// The unread count that the badges show, summed from the chat list's counts.

#include <climits>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/home/UnreadChatMessageCalculator.h"
#include "core/net/ApiFunctions.h"
#include "tests/core/app/AppFixture.h"
#include "tests/support/Stage.h"

namespace {

/// The count once the server has answered the signed-in player's ask with these users.
int countOf(Stage& stage, apptest::FakeWeb& web, const std::string& users) {
    web.server->onPurpose("getUserChatList", 200, R"({"status":1,"result":{"users":[)" + users + "]}}");
    UnreadChatMessageCalculator().getTotalChatCount();
    stage.frames(1);
    EXPECT_EQ(Common::totalUnreadChatCounter, UnreadChatMessageCalculator::totalunreadChatCount);
    return UnreadChatMessageCalculator::totalunreadChatCount;
}

TEST(UnreadCount, SumsTheListsCountsAndHoldsASumBeyondAnIntAtTheLargest) {
    Stage stage;
    apptest::FakeWeb web;
    ApiFunctions::saveUserDetails(R"({"user_token":"own-token"})");
    EXPECT_EQ(countOf(stage, web, R"({"unread_count":"2"},{"unread_count":"5"})"), 7);
    EXPECT_EQ(countOf(stage, web, ""), 0);
    EXPECT_EQ(countOf(stage, web, R"({"unread_count":"2147483647"},{"unread_count":"1"})"), INT_MAX);
    EXPECT_EQ(countOf(stage, web, R"({"unread_count":"9223372036854775807"},{"unread_count":"9223372036854775807"})"),
              INT_MAX);
}

}  // namespace
