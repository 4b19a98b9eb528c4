#include <set>
#include <string>

#include <gtest/gtest.h>

#include "core/common/RunningScene.h"
#include "core/profile/UserProfileLayer.h"
#include "core/social/FriendsLayer.h"
#include "core/social/UserSearchLayer.h"
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::Target;

UserSearchLayer* searchPanel() {
    auto* friends = childNamed<FriendsLayer>(eng::Director::get().runningScene(), FriendsLayer::kNodeName);
    return friends ? friends->searchLayer() : nullptr;
}

TEST(PeopleSearchJourney, FiltersApplyPagesAndAFoundProfileOpens) {
    Driver::Options options;
    options.home = true;
    Driver app(options);
    app.wait(1);
    app.tap(Target::picture("friends.png"));
    app.tap(Target::text("Search"));
    app.expect(Target::text("btnAply"));
    ASSERT_TRUE(searchPanel());

    // Everyone, anywhere, richest first, so that the house players fill more than one page.
    app.tap(Target::text("EVERYONE"));
    app.tap(Target::text("btnNearby"));
    app.tap(Target::text("btnChips"));
    EXPECT_EQ(searchPanel()->sortText(), "Chips Wallet");
    app.tap(Target::text("btnAply"));
    app.wait(2);
    UserSearchLayer* search = searchPanel();
    ASSERT_TRUE(search);
    EXPECT_FALSE(search->isFilterPanelOpen());
    const std::size_t firstPages = search->searchResults().size();
    ASSERT_EQ(firstPages, 2u * UserSearchLayer::kPerPage);  // page 2 comes with page 1

    // The filters open again over the results, which take no touch beneath them: a card's edge that shows below
    // the panel opens nothing. Closed, the results answer again.
    app.tap(Target::text("btnFilter"));
    app.wait(1);
    EXPECT_TRUE(search->isFilterPanelOpen());
    EXPECT_FALSE(search->resultView()->isTouchEnabled());
    app.tap(Target::text(search->searchResults().front().userToken));
    app.wait(1);
    EXPECT_FALSE(childNamed<UserProfileLayer>(eng::Director::get().runningScene(), UserProfileLayer::kNodeName));
    app.tap(Target::text("btnFilter"));
    app.wait(1);
    EXPECT_FALSE(search->isFilterPanelOpen());
    EXPECT_TRUE(search->resultView()->isTouchEnabled());

    // Down to the bottom: the third page joins the others, each player once.
    for (int i = 0; i < 6; ++i) {
        app.drag({1200, 250}, {1200, 900});
        app.wait(0.5);
    }
    app.wait(1);
    EXPECT_GT(search->searchResults().size(), firstPages);
    std::set<std::string> tokens;
    for (const auto& user : search->searchResults()) EXPECT_TRUE(tokens.insert(user.userToken).second);

    // A found player's card opens that player's profile.
    const std::string first = search->searchResults().front().userToken;
    search->resultView()->jumpToPercentVertical(0);
    app.wait(0.5);
    app.tap(Target::text(first));
    app.expect(Target::text("btnMore"));
    auto* profile = childNamed<UserProfileLayer>(eng::Director::get().runningScene(), UserProfileLayer::kNodeName);
    ASSERT_TRUE(profile);
}

// The filters opened again while the found players are still being laid out: the grid, once settled, stays out
// of touch under them.
TEST(PeopleSearchJourney, FiltersOpenedWhileTheResultsArriveKeepThemOutOfTouch) {
    Driver::Options options;
    options.home = true;
    Driver app(options);
    app.wait(1);
    app.tap(Target::picture("Search-btn.png"));
    app.expect(Target::text("btnAply"));
    app.tap(Target::text("btnAply"));
    app.wait(0.3);
    app.tap(Target::text("btnFilter"));
    app.wait(2);
    UserSearchLayer* search = searchPanel();
    ASSERT_TRUE(search);
    EXPECT_FALSE(search->searchResults().empty());
    EXPECT_TRUE(search->isFilterPanelOpen());
    EXPECT_FALSE(search->resultView()->isTouchEnabled());
}

}  // namespace
