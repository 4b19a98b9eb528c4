// The lobby as a signed-up player reaches it from home, against the local server in the process.

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "engine/scene/Director.h"
#include "engine/ui/ListView.h"
#include "server/Backend.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::Target;

constexpr float kTableY = 600;

/// The lobby from home's Lobby button, with the zones and the first zone's tables shown.
void openLobby(Driver& app) {
    app.wait(1);
    app.tap(Target::text("poker_lobby.png"));
    app.expectScene(GameTableSelectionScene::kSceneName, 10);
    app.wait(2);
}

/// The table the signed-up player is at on the server, or null.
const srv::CardTable* ownTable(Driver& app) {
    const std::string publicId = ApiFunctions::getUserDetails("user_referral_id", ApiFunctions::kTextMember);
    const auto user = app.server().users().userForPublicId(publicId);
    if (!user) return nullptr;
    for (const auto& table : app.server().tables().tables())
        if (table->isMember(*user)) return table.get();
    return nullptr;
}

/// Taps the invisible right arrow of a stake slider.
void tapRightArrow(Driver& app, eng::ListView* slider) {
    ASSERT_TRUE(slider);
    eng::Node* arrow = slider->parent()->childByName("RIGHT");
    ASSERT_TRUE(arrow);
    const eng::Vec2 at = arrow->worldBox().center();
    app.tap(Target::at(at.x, at.y));
}

/// Slides the stakes one zone at a time with the invisible arrow until the zone is in the middle.
void slideTo(Driver& app, const std::string& zone) {
    for (int step = 0; step < 12 && GameTableSelectionScene::running()->zoneSlider()->centerItem()->name() != zone;
         ++step) {
        tapRightArrow(app, GameTableSelectionScene::running()->zoneSlider());
        app.wait(1.5);
    }
    ASSERT_EQ(GameTableSelectionScene::running()->zoneSlider()->centerItem()->name(), zone);
}

TEST(LobbyJourney, FromHomeToATableAtTheChosenStakeAndBackOnIt) {
    Driver app({.home = true});
    openLobby(app);
    EXPECT_EQ(GameTableSelectionScene::running()->selectedZone(), "250");
    ASSERT_TRUE(GameTableSelectionScene::running()->tableCarousel());

    slideTo(app, "1000");
    EXPECT_EQ(GameTableSelectionScene::running()->selectedZone(), "1000");
    app.drag({1700, kTableY}, {1100, kTableY});  // the carousel to the next table
    app.wait(2);
    const int table = GameTableSelectionScene::running()->tableInDetail();
    EXPECT_GT(table, 1);
    const std::string room = GameTableSelectionScene::running()->roomInDetail();

    app.tap(Target::text("LobbyScreen/new/play button.png"));
    app.expectScene(GamePlay::kSceneName, 10);
    app.wait(3);
    const srv::CardTable* at = ownTable(app);
    ASSERT_TRUE(at);
    EXPECT_EQ(at->name(), room) << "the table that was in the middle";
    EXPECT_EQ(at->room().zone, "1000");

    // The next lobby opens on the stake of the last table.
    eng::Director::get().replaceScene(GameTableSelectionScene::createScene());
    app.wait(2);
    EXPECT_EQ(GameTableSelectionScene::running()->selectedZone(), "1000");
    EXPECT_EQ(GameTableSelectionScene::running()->zoneSlider()->centerItem()->name(), "1000");
}

TEST(LobbyJourney, APrivateTableAtTheStakeTheArrowsChoseWithNineSeats) {
    Driver app({.home = true});
    openLobby(app);
    app.tap(Target::text("creator/createPrivateTable/icon.png"));
    app.wait(5);  // a first run also shows what private tables are, then closes it
    tapRightArrow(app, GameTableSelectionScene::running()->privateStakeSlider());
    app.wait(1.5);
    app.tap(Target::text("btnSeats9"));
    app.tap(Target::text("btnCreate"));
    app.expectScene(GamePlay::kSceneName, 10);
    app.wait(3);
    const srv::CardTable* at = ownTable(app);
    ASSERT_TRUE(at);
    EXPECT_FALSE(at->room().isPublic);
    EXPECT_EQ(at->room().zone, "500");
    EXPECT_EQ(at->room().chairCount, 9);
    EXPECT_EQ(at->room().limits.least, 10000);
    EXPECT_EQ(at->seats().players().size(), 0U) << "an empty table";
}

}  // namespace
