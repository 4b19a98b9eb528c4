// The unread count that the badges show, summed from the chat list's counts.

#include <climits>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/home/UnreadChatMessageCalculator.h"
#include "engine/io/Http.h"
#include "tests/support/Stage.h"

namespace {

int countOf(const std::string& users) {
    eng::HttpResponse reply;
    reply.code = 200;
    reply.success = true;
    reply.body = R"({"status":1,"result":{"users":[)" + users + "]}}";
    UnreadChatMessageCalculator::onGetTotalUnreadChatCompleted(reply);
    EXPECT_EQ(Common::totalUnreadChatCounter, UnreadChatMessageCalculator::totalunreadChatCount);
    return UnreadChatMessageCalculator::totalunreadChatCount;
}

TEST(UnreadCount, SumsTheListsCountsAndHoldsASumBeyondAnIntAtTheLargest) {
    Stage stage;
    EXPECT_EQ(countOf(R"({"unread_count":"2"},{"unread_count":"5"})"), 7);
    EXPECT_EQ(countOf(""), 0);
    EXPECT_EQ(countOf(R"({"unread_count":"2147483647"},{"unread_count":"1"})"), INT_MAX);
    EXPECT_EQ(countOf(R"({"unread_count":"9223372036854775807"},{"unread_count":"9223372036854775807"})"), INT_MAX);
}

}  // namespace
