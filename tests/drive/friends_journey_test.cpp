// The friends screen by taps: a player with 45 friends scrolls the Friends tab to its end, looks at the
// Bookmarks and Recent tabs, and goes back home.
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/common/RunningScene.h"
#include "core/social/FriendsLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "server/Backend.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::Target;

constexpr int kFriends = 45;

// Returns null when the screen is not open, which the end of the test uses to see that Back closed
// it.
FriendsLayer* friendsScreen() {
    return childNamed<FriendsLayer>(eng::Director::get().runningScene(), FriendsLayer::kNodeName);
}

/// Makes the signed-in player's friends exactly count: the house players met, and new players for the rest.
void makeFriends(srv::Backend& server, srv::UserId own, int count) {
    auto& sql = server.database().sql();
    // Counts in the database again before each round, so friends the player already has are
    // included: with 5 at the start, the loop adds 40.
    auto friendsOf = [&] {
        SQLite::Statement query(sql, "SELECT COUNT(*) FROM friends WHERE user_id = ?");
        query.bind(1, static_cast<std::int64_t>(own));
        return query.executeStep() ? query.getColumn(0).getInt() : 0;
    };
    for (int i = 0; friendsOf() < count; ++i) {
        const srv::UserId other =
            server.users().create(srv::UserKind::Member, fmt::format("friend-device-{}", i), fmt::format("Pal {}", i));
        // A friendship is two rows, one in each direction, so that either player finds the other
        // in their own list.
        for (const auto& [a, b] : {std::pair{own, other}, std::pair{other, own}}) {
            SQLite::Statement insert(sql, "INSERT INTO friends (user_id, other_id) VALUES (?, ?)");
            insert.bind(1, static_cast<std::int64_t>(a));
            insert.bind(2, static_cast<std::int64_t>(b));
            insert.exec();
        }
    }
}

TEST(FriendsJourney, FortyFiveFriendsScrollToTheEndAndEachTabShowsItsOwnList) {
    Driver app({.home = true});
    const auto own = app.server().users().userForEmail("player@tavlin.test");
    ASSERT_TRUE(own);
    // Must come before the tap that opens the screen, so that its first pages already include the
    // new friends.
    makeFriends(app.server(), *own, kFriends);
    app.wait(1);
    app.tap(Target::picture("friends.png"));
    app.expect(Target::text("Bookmarks"));
    app.wait(1);
    FriendsLayer* screen = friendsScreen();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->currentTab(), FriendsLayer::kFriendsTab);
    EXPECT_EQ(screen->friendList().size(), 40u);  // page 2 follows page 1 at once

    // Drags until all 45 have arrived, but at most 12 times, so a list that stops loading fails
    // the checks below instead of hanging.
    for (int i = 0; i < 12 && screen->friendList().size() < kFriends; ++i) {
        app.drag({1200, 250}, {1200, 950});
        app.wait(0.6);
    }
    app.wait(1);
    std::set<std::string> tokens;
    // The insert reports false for a token already in the set, so a player delivered by two pages
    // fails here.
    for (const FriendsInfo& user : screen->shownUsers()) EXPECT_TRUE(tokens.insert(user.getuserToken()).second);
    EXPECT_EQ(tokens.size(), static_cast<std::size_t>(kFriends));
    EXPECT_FALSE(screen->scrollView()->childByTag(CardArt::kSpinnerTag));  // the short last page ended the list

    app.tap(Target::text("Bookmarks"));
    app.wait(1.5);
    EXPECT_EQ(screen->currentList(), "bookMark");
    // Compared with the tab's own list, since friends left over from the first tab would give
    // another count.
    EXPECT_EQ(screen->shownUsers().size(), screen->bookmarkList().size());
    app.tap(Target::text("Recent"));
    app.wait(1.5);
    EXPECT_EQ(screen->currentList(), "recent");
    EXPECT_TRUE(screen->hasRecentList());

    app.key(eng::Key::Back);
    app.wait(1);
    EXPECT_FALSE(friendsScreen());
    app.expect(Target::picture("poker_playNow.png"));
}

}  // namespace
