/*
 * Checks that a chair takes its size and request from its chair number, its picture and button
 * from its screen position, and that a tap either asks for the seat, offers the shop or does
 * nothing. ChairTable prepares the seat pictures, the room globals and a host that records sent
 * commands. The stored chip balance must be set before the tap, which compares it with the room
 * minimum.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/net/ApiFunctions.h"
#include "core/table/Chair.h"
#include "engine/scene/Scene.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

namespace {

namespace fs = std::filesystem;

/// Puts downloaded seat pictures where the theme keeps them: chair 4 is a card, the rest chips.
struct ChairTable {
    // Declared first, so the stage exists before the constructor body builds nodes and is
    // destroyed after the other members.
    Stage stage;
    RecordingHost host;
    eng::Node* tableSprite = nullptr;

    ChairTable() {
        for (int n = 1; n <= 9; ++n) {
            fs::path target = Common::getSavedImagePath(n);
            fs::create_directories(target.parent_path());
            // Picture 4 measures 130 by 180 and the others 80 by 80, so a size tells which one was
            // used. Overwriting lets later tests copy to the same path again.
            fs::copy_file(fs::path(TAVLIN_ASSET_DIR) / (n == 4 ? "HendStrength/cardBackSide.png" : "chip_blue.png"),
                          target, fs::copy_options::overwrite_existing);
        }
        Common::zoneName = "Holdem";
        Common::roomName = "Room 12";
        // The least amount a player needs to sit: 1000 chips pass and 999 do not.
        Common::roomMinAmt = "1000";
        auto* backdrop = eng::Node::create();
        tableSprite = eng::Node::create();
        backdrop->addChild(tableSprite);
        stage.scene()->addChild(backdrop);
    }

    void ownChips(long long chips) {
        ApiFunctions::saveUserDetails(R"({"user_token":"t","chips_amount":")" + std::to_string(chips) + R"("})");
    }

    Chair* chair(int chairId, int position) {
        auto* chair = Chair::create(chairId, position);
        chair->setPosition(1200, 540);
        tableSprite->addChild(chair);
        // One frame runs with the chair in the scene before a test taps it.
        stage.frames(1);
        return chair;
    }
};

TEST(Chair, SizeComesFromItsChairButPictureAndButtonFromItsPosition) {
    ChairTable t;
    Chair* chair = t.chair(4, 7);
    EXPECT_EQ(chair->contentSize(), (eng::Size{130, 180}));
    EXPECT_EQ(chair->seatImage()->contentSize(), (eng::Size{80, 80}));
    EXPECT_EQ(chair->seatButton()->position(), (eng::Vec2{130 * 0.6458f, 180 * 0.7917f}));
    EXPECT_EQ(chair->seatButton()->describe().picture, "seat_icon.png");
    chair->updateChairImage(4);
    EXPECT_EQ(chair->seatImage()->contentSize(), (eng::Size{130, 180}));
    // Pictures run from 1 to 9, so 10 and 0 are ignored and picture 4 stays.
    chair->updateChairImage(10);
    chair->updateChairImage(0);
    EXPECT_EQ(chair->seatImage()->contentSize(), (eng::Size{130, 180}));
}

TEST(Chair, ATapWithEnoughChipsAsksForThisChairAndHidesIt) {
    ChairTable t;
    t.ownChips(1000);
    Chair* chair = t.chair(4, 7);
    t.stage.tap(chair->seatButton());
    const HostCommand* sit = t.host.last("playerSitOnTable");
    ASSERT_NE(sit, nullptr);
    // The request names chair 4, not screen position 7.
    EXPECT_EQ(
        *sit,
        (HostCommand{
            {"funcName", "playerSitOnTable"}, {"zoneName", "Holdem"}, {"roomName", "Room 12"}, {"chairId", "4"}}));
    EXPECT_FALSE(chair->isVisible());
    EXPECT_FALSE(chair->noChipsPopup());
}

TEST(Chair, OneChipShortOffersTheShopAndSendsNothing) {
    ChairTable t;
    t.ownChips(999);
    Chair* chair = t.chair(2, 2);
    t.stage.tap(chair->seatButton());
    EXPECT_EQ(t.host.last("playerSitOnTable"), nullptr);
    ASSERT_TRUE(chair->noChipsPopup());
    EXPECT_TRUE(chair->isVisible());
    // The handle empties when the popup is destroyed, where a plain pointer would dangle.
    eng::Handle<CustomPopUpLayer> popup(chair->noChipsPopup());
    chair->clickOnBuyChips();
    t.stage.frames(1);
    EXPECT_FALSE(popup);
}

TEST(Chair, WhileSeatedTheButtonInvitesAndSendsNothing) {
    ChairTable t;
    t.ownChips(5000);
    Chair* chair = t.chair(3, 3);
    // From here a tap must not ask for a seat, though 5000 chips would be enough.
    chair->updateSitIcon();
    EXPECT_EQ(chair->seatButton()->describe().picture, "Add_Icon.png");
    t.stage.tap(chair->seatButton());
    EXPECT_EQ(t.host.last("playerSitOnTable"), nullptr);
    EXPECT_TRUE(chair->isVisible());

    chair->updateAddIcon();
    EXPECT_EQ(chair->seatButton()->describe().picture, "seat_icon.png");
    chair->hideChairSitIcon();
    EXPECT_FALSE(chair->seatButton()->isVisible());
    EXPECT_FALSE(chair->seatButton()->isEnabled());
}

}  // namespace
