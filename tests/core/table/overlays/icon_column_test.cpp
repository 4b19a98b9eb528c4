/*
 * Checks the column of icons that opens over the table: the number on its badge, where that number
 * comes from, and how the column closes. The badge adds pending requests and unread chats. Both
 * are static counts that outlive a test, so the badge tests set them before the column is built,
 * and addCounterLabel is called before the badge is read.
 */
#include <climits>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/MessageBadge.h"
#include "core/home/NotificationCalculator.h"
#include "core/home/UnreadChatMessageCalculator.h"
#include "core/table/overlays/MoreIconsLayer.h"
#include "tests/core/table/overlays/OverlayFixture.h"

using namespace overlaytest;

TEST(IconColumn, TheBadgeCountsRequestsAndChatsUpTo99Plus) {
    // The cases sit on the limit: 60 + 39 = 99 is shown as it is, 60 + 40 = 100 becomes "99+". Two
    // counts of INT_MAX do not fit an int when added, so a plain int sum would overflow; the badge
    // must still read "99+".
    struct Case {
        int requests, chats;
        const char* text;
        bool shown;
    } cases[] = {{0, 0, "0", false},
                 {2, 0, "2", true},
                 {60, 39, "99", true},
                 {60, 40, "99+", true},
                 {INT_MAX, INT_MAX, "99+", true}};
    for (const auto& c : cases) {
        Stage stage;
        NotificationCalculator::totalPandingCount = c.requests;
        UnreadChatMessageCalculator::totalunreadChatCount = c.chats;
        auto* table = showTable();
        auto* column = MoreIconsLayer::create(MoreIconsLayer::kTable, {200, 950});
        table->addChild(column);
        column->addCounterLabel();
        ASSERT_TRUE(column->badge());
        // With nothing to count the badge exists and its label says "0", but it is hidden.
        EXPECT_EQ(column->badge()->isVisible(), c.shown) << c.text;
        // The number is expected to be the badge's first child; another node placed before it
        // would make the cast give null.
        auto* count = dynamic_cast<eng::Label*>(column->badge()->children().front().get());
        ASSERT_TRUE(count);
        EXPECT_EQ(std::string(count->text()), c.text);
    }
}

// The chat list and the request list move Common's counts as the player reads and answers; the column's
// badge, like the scene's own, must read those same counts.
TEST(IconColumn, TheBadgeReadsTheCountsThatTheChatScreensMove) {
    Stage stage;
    Common::totalNotifications = 1;
    Common::totalUnreadChatCounter = 4;
    auto* table = showTable();
    auto* column = MoreIconsLayer::create(MoreIconsLayer::kTable, {200, 950});
    table->addChild(column);
    column->addCounterLabel();
    ASSERT_TRUE(column->badge());
    auto* count = dynamic_cast<eng::Label*>(column->badge()->children().front().get());
    ASSERT_TRUE(count);
    EXPECT_EQ(std::string(count->text()), "5");
    // The shared function and the label must agree: 1 request and 4 chats make 5 in both.
    EXPECT_EQ(messageBadgeCount(), Common::totalNotifications + Common::totalUnreadChatCounter);
}

TEST(IconColumn, ATouchOutsideOrAnIconSlidesTheIconsBackAndRemovesTheColumn) {
    for (bool friends : {false, true}) {
        Stage stage;
        auto* table = showTable();
        auto* column = MoreIconsLayer::create(MoreIconsLayer::kTable, {200, 950});
        table->addChild(column);
        column->addCounterLabel();
        stage.wait(0.5f);
        // Read while the column is open, since the tap below removes it and its icons with it.
        const float open = column->icon(MoreIconsLayer::kFriendsTag)->position().y;
        if (friends)
            stage.tap(column->icon(MoreIconsLayer::kFriendsTag));
        else
            stage.tap(eng::Vec2{1200, 500});
        stage.wait(0.3f);
        bool columnLeft = false;
        // Searched by type, because the friends icon may itself put something on the table, so an
        // empty table cannot be expected.
        for (const auto& child : table->children())
            if (dynamic_cast<MoreIconsLayer*>(child.get())) columnLeft = true;
        EXPECT_FALSE(columnLeft) << friends;
        // The column was created at a height of 950, so an open icon must have moved below that
        // point.
        EXPECT_LT(open, 950);
    }
}
