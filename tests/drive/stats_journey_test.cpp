/*
 * Drives the app by taps from the home screen into a player's profile and on to its statistics,
 * once for the own profile and once for another player's. Names and tokens to tap are read from
 * ApiFunctions, which is done only after the Driver has started the app and waited a second. Both
 * tests fetch the layer through openStats() and call it again after Back, where null tells that
 * the statistics have closed.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/GameStats.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::Target;

// Null means either that the running scene holds no profile or that the profile has no statistics
// as its child.
GameStats* openStats() {
    auto* profile = childNamed<UserProfileLayer>(eng::Director::get().runningScene(), UserProfileLayer::kNodeName);
    return profile ? profile->child<GameStats>(GameStats::kNodeName) : nullptr;
}

TEST(StatsJourney, TheOwnProfilesStatisticsShowOneColumn) {
    Driver app({.home = true});
    app.wait(1);
    // The home screen's profile box shows the own first name.
    std::string name = ApiFunctions::getUserDetails("name", ApiFunctions::kTextMember);
    app.tap(Target::text(Common::getUserFirstName(name)));
    app.expect(Target::text("btnGameState"));
    app.tap(Target::text("btnGameState"));
    app.expect(Target::text("Your statistics"), 5);
    GameStats* stats = openStats();
    ASSERT_TRUE(stats);
    EXPECT_TRUE(stats->isSelf());
    // For the own profile the comparison node is still in the tree but hidden, so its visibility
    // is checked, not its absence.
    EXPECT_FALSE(stats->find<eng::Node>("Canvas/StatsCompare/statsCompair")->isVisible());
    app.tap(Target::text("btnBack"));
    app.wait(0.5);
    EXPECT_FALSE(openStats());
    // The flag is static and outlives the layer, so the node's absence alone would not show that
    // it was reset.
    EXPECT_FALSE(GameStats::isLayerOpen);
}

TEST(StatsJourney, AnotherPlayersStatisticsShowTwoColumnsFromHisHands) {
    // At 16:9 the two columns are drawn smaller than the profile beneath them.
    Driver app({.size = {1920, 1080}, .home = true});
    app.wait(1);
    const auto online = eng::Json::parse(ApiFunctions::getUserDetails("online", ApiFunctions::kArrayMember));
    // The next tap aims at the first record's token, so an empty list must stop the test here.
    ASSERT_TRUE(online && online->size() > 0);
    app.tap(Target::text(hostValue::recordText(online->at(0), "user_token")));
    app.expect(Target::text("btnMore"));
    app.tap(Target::text("btnGameState"));
    app.expect(Target::text("Statistics"), 5);
    GameStats* stats = openStats();
    ASSERT_TRUE(stats);
    EXPECT_FALSE(stats->isSelf());
    auto* mid = stats->find<eng::ScrollView>("Canvas/StatsCompare/statsCompair/midScroll");
    ASSERT_TRUE(mid);
    // Both columns use the same label names, so each label is looked up under its own column.
    auto* own = mid->child<eng::Node>("selfData");
    auto* other = mid->child<eng::Node>("selfOppData");
    EXPECT_EQ(own->child<eng::Label>("lblName")->text(), "You");
    EXPECT_EQ(own->child<eng::Label>("lblHandsPlayed")->text(), "0");  // a newcomer
    // A house player has hands behind him.
    EXPECT_NE(other->child<eng::Label>("lblHandsPlayed")->text(), "0");
    // The profile's words and its cross do not peek out beside them, and come back with Back.
    EXPECT_FALSE(app.find(Target::text("cross")));
    EXPECT_FALSE(app.find(Target::text("Message")));
    app.tap(Target::text("Teen Patti"));
    app.wait(0.5);
    // Read before Back, while the layer that stats points to is still open.
    EXPECT_EQ(stats->selectedGame(), GameStats::kTeenPatti);
    app.tap(Target::text("btnBack"));
    app.wait(0.5);
    EXPECT_FALSE(openStats());
    EXPECT_TRUE(app.find(Target::text("cross")));
    EXPECT_TRUE(app.find(Target::text("Message")));
}

}  // namespace
