// The lobby as a signed-up player reaches it from home, against the local server in the process.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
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
    app.tap(Target::picture("poker_lobby.png"));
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

bool within(const eng::Rect& inner, const eng::Rect& outer) {
    constexpr float kTolerance = 2;
    return inner.minX() >= outer.minX() - kTolerance && inner.maxX() <= outer.maxX() + kTolerance &&
           inner.minY() >= outer.minY() - kTolerance && inner.maxY() <= outer.maxY() + kTolerance;
}

// The stakes beside the middle one show whole inside the strip or not at all, and the information button stands on
// the strip, clear of the slider's arrow and stakes and of the tables above.
TEST(LobbyJourney, TheStakeStripShowsItsNeighboursWholeAndTheInformationButtonStandsOnItClearOfTheTables) {
    for (eng::Size size : {eng::Size{1920, 1080}, eng::Size{2400, 1080}, eng::Size{2520, 1080}}) {
        Driver app({.size = size, .home = true});
        openLobby(app);
        eng::ListView* slider = GameTableSelectionScene::running()->zoneSlider();
        ASSERT_TRUE(slider) << size.width;
        const eng::Rect shown = slider->worldBox();
        EXPECT_TRUE(within(shown, slider->parent()->worldBox())) << size.width;
        int whole = 0;
        for (const auto& item : slider->items()) {
            auto* button = dynamic_cast<eng::Button*>(item.get());
            ASSERT_TRUE(button && button->titleLabel());
            const eng::Label* title = button->titleLabel();
            const eng::Rect words = title->worldTransform().applyToRect(title->textBox());
            if (!words.intersects(shown)) continue;
            EXPECT_TRUE(within(words, shown)) << button->titleText() << " at " << size.width;
            ++whole;
        }
        EXPECT_GE(whole, 2) << "the middle stake and its neighbour, at " << size.width;
        eng::Node* info = app.find(Target::picture("stakesSliderBg.png"));
        ASSERT_TRUE(info) << size.width;
        const eng::Rect i = info->worldBox();
        EXPECT_GE(i.minY(), slider->parent()->worldBox().maxY() - 2) << "above the strip, at " << size.width;
        std::vector<eng::Node*> controls{slider->parent()->childByName("RIGHT")};
        for (const auto& item : slider->items()) controls.push_back(item.get());
        // Nor does it reach under the table carousel above it, which would take the taps on its top.
        eng::ListView* carousel = GameTableSelectionScene::running()->tableCarousel();
        ASSERT_TRUE(carousel) << size.width;
        for (const auto& item : carousel->items()) {
            if (!item->isVisible()) continue;
            controls.push_back(item.get());
            for (const auto& table : item->children()) controls.push_back(table.get());
        }
        for (eng::Node* control : controls) {
            const eng::Rect a = control->worldBox();
            const float overlapX = std::min(a.maxX(), i.maxX()) - std::max(a.minX(), i.minX());
            const float overlapY = std::min(a.maxY(), i.maxY()) - std::max(a.minY(), i.minY());
            EXPECT_FALSE(overlapX > 2 && overlapY > 2) << control->name() << " at " << size.width;
        }
    }
}

// A stake whose name is far longer than any stake's shows its name inside its own button, on the lobby's strip and
// on the private table's, rather than across its neighbours; the watch would find it over them. A name holding line
// breaks and other control characters shows on the button's one line whole: it had been cut to its first line.
TEST(LobbyJourney, AStakeNameLongerThanAnyStakesStaysInsideItsButtonOnBothStrips) {
    for (eng::Size size : {eng::Size{1920, 1080}, eng::Size{2400, 1080}, eng::Size{2520, 1080}}) {
        Driver app({.size = size, .home = true});
        // Stakes with no tables of their own, last on the strips.
        app.server().tables().open({"POKER", "BROKEN", " \t\x1b[2J\n5K\r\n", {1000, 20000}, 100, 0, 0},
                                   [](srv::RoomInfo, srv::TableServices) { return nullptr; });
        app.server().tables().open({"POKER", "LONG", std::string(400, '9'), {1000, 20000}, 100, 0, 0},
                                   [](srv::RoomInfo, srv::TableServices) { return nullptr; });
        openLobby(app);
        app.tap(Target::picture("creator/createPrivateTable/icon.png"));
        app.wait(5);
        for (eng::ListView* slider : {GameTableSelectionScene::running()->zoneSlider(),
                                      GameTableSelectionScene::running()->privateStakeSlider()}) {
            ASSERT_TRUE(slider) << size.width;
            ASSERT_EQ(slider->items().back()->name(), "LONG") << size.width;
            for (const auto& item : slider->items()) {
                auto* button = dynamic_cast<eng::Button*>(item.get());
                ASSERT_TRUE(button && button->titleLabel());
                const eng::Label* title = button->titleLabel();
                const eng::Rect words = title->worldTransform().applyToRect(title->textBox());
                EXPECT_TRUE(within(words, button->worldBox())) << button->name() << " at " << size.width;
                EXPECT_FALSE(title->cutShort()) << button->name() << " at " << size.width;
                EXPECT_EQ(title->lineCount(), 1) << button->name() << " at " << size.width;
            }
        }
        const auto* last =
            dynamic_cast<eng::Button*>(GameTableSelectionScene::running()->zoneSlider()->items().back().get());
        EXPECT_EQ(last->titleText().rfind("$999", 0), 0u) << "its name begins as it is";
    }
}

// The Pro stake's rake notice rises from under the strip, stays a while and tucks back under it, hidden there; the
// arrow that leaves the stake hides it at once. The watch finds a notice left lying under the strip.
TEST(LobbyJourney, TheProStakesRakeNoticeIsGoneOnceItTucksAwayOrTheStakeIsLeft) {
    for (eng::Size size : {eng::Size{1920, 1080}, eng::Size{2400, 1080}, eng::Size{2520, 1080}}) {
        Driver app({.size = size, .home = true});
        openLobby(app);
        const auto noticeShown = [&] {
            eng::Node* notice = app.find(Target::text("RAKE IS 0.5% OF THE POT"));
            return notice && notice->parent()->isVisible();
        };
        ASSERT_NO_FATAL_FAILURE(slideTo(app, "Pro"));
        app.wait(1);
        EXPECT_TRUE(noticeShown()) << size.width;
        eng::ListView* slider = GameTableSelectionScene::running()->zoneSlider();
        eng::Node* left = slider->parent()->childByName("LEFT");
        ASSERT_TRUE(left) << size.width;
        app.tap(Target::at(left->worldBox().center().x, left->worldBox().center().y));
        app.wait(1.5);
        EXPECT_NE(slider->centerItem()->name(), "Pro") << size.width;
        EXPECT_FALSE(noticeShown()) << "on another stake, at " << size.width;

        ASSERT_NO_FATAL_FAILURE(slideTo(app, "Pro"));
        app.wait(5);
        EXPECT_FALSE(noticeShown()) << "tucked away, at " << size.width;
    }
}

// Dragged past either end table, the carousel rests on that table in the middle, not on the empty place beside it
// with the table's detail cut at the window's edge.
TEST(LobbyJourney, TheCarouselDraggedPastAnEndTableRestsOnIt) {
    Driver app({.size = {2400, 1080}, .home = true});
    openLobby(app);
    eng::ListView* carousel = GameTableSelectionScene::running()->tableCarousel();
    ASSERT_TRUE(carousel && carousel->itemCount() > 3);
    app.drag({700, kTableY}, {2300, kTableY});
    app.wait(4);
    EXPECT_EQ(GameTableSelectionScene::running()->tableCarousel()->centerItem()->tag(), 1);
    EXPECT_EQ(GameTableSelectionScene::running()->tableInDetail(), 1);
    // The drag took the detail off the table and drew it again: the table's own picture stays under it.
    auto* table = dynamic_cast<eng::Button*>(GameTableSelectionScene::running()->tableImage(1));
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->normalTexture()) << "the felt shows under the players";
}

// At 16:9 the end table beside the empty place stands cut by the window's edge: let go there, the carousel goes on to
// the table without first coming to rest at its end, where a bounce back had held it still for some frames.
TEST(LobbyJourney, TheCarouselLetGoPastItsStartGoesOnToTheTableWithoutRestingThere) {
    Driver app({.size = {1920, 1080}, .home = true});
    openLobby(app);
    eng::ListView* carousel = GameTableSelectionScene::running()->tableCarousel();
    ASSERT_TRUE(carousel && carousel->itemCount() > 3);
    const float right = eng::Director::get().visibleOrigin().x + eng::Director::get().visibleSize().width;
    app.drag({1100, kTableY}, {1720, kTableY});  // flung towards the start: the glide runs past it
    int stillAndCut = 0;
    float before = GameTableSelectionScene::running()->tableImage(1)->worldBox().maxX();
    for (int frame = 0; frame < 120; ++frame) {
        app.wait(Driver::kFrameSeconds);
        const float now = GameTableSelectionScene::running()->tableImage(1)->worldBox().maxX();
        if (now > right && std::abs(now - before) < 0.25f) ++stillAndCut;
        before = now;
    }
    EXPECT_EQ(stillAndCut, 0) << "frames the table stood still, cut by the window's edge";
    EXPECT_EQ(GameTableSelectionScene::running()->tableCarousel()->centerItem()->tag(), 1);
    EXPECT_EQ(GameTableSelectionScene::running()->tableInDetail(), 1);
}

// A finger laid anywhere while the carousel glides holds it where it is, tables across the window's edge and over the
// strip's information button; the frame under the finger is no settled screen and the watch passes it by. Only what
// stays after the finger lifts is a fault (the watch fails this journey on any).
TEST(LobbyJourney, AFingerLaidOnTheGlidingCarouselHoldsItAndIsNoFault) {
    Driver app({.size = {1920, 1080}, .home = true});
    openLobby(app);
    for (const int frames : {1, 3, 6, 10, 15}) {
        app.drag({1100, kTableY}, {1720, kTableY});
        for (int frame = 0; frame < frames; ++frame) app.wait(Driver::kFrameSeconds);
        app.tap(Target::at(1915, 240));  // the information button, as the glide holds
        app.wait(3);
        app.key(eng::Key::Back);  // its popup closes, or the lobby, when the tap met a table instead
        app.wait(2);
        if (!GameTableSelectionScene::running()) openLobby(app);
    }
}

// Flung towards its end, the carousel glides no further than the end table's own place before it comes to rest on
// it: the table never passes the window's edge on the way, where a finger laid on the list would hold it.
TEST(LobbyJourney, TheCarouselFlungTowardsItsEndKeepsTheEndTableInsideTheWindow) {
    Driver app({.size = {2400, 1080}, .home = true});
    openLobby(app);
    eng::ListView* carousel = GameTableSelectionScene::running()->tableCarousel();
    ASSERT_TRUE(carousel && carousel->itemCount() > 3);
    app.drag({700, kTableY}, {1230, kTableY});
    ASSERT_TRUE(carousel->isAutoScrolling()) << "the fling glides on";
    float furthest = 0;
    for (int frame = 0; frame < 240; ++frame) {
        furthest = std::max(furthest, GameTableSelectionScene::running()->tableImage(1)->worldBox().maxX());
        app.wait(Driver::kFrameSeconds);
    }
    EXPECT_LE(furthest, eng::Director::get().visibleOrigin().x + eng::Director::get().visibleSize().width);
    EXPECT_EQ(GameTableSelectionScene::running()->tableCarousel()->centerItem()->tag(), 1);
    EXPECT_EQ(GameTableSelectionScene::running()->tableInDetail(), 1);
}

// A finger laid on the carousel while it glides towards its end holds it there; when the finger lifts without a
// drag, the carousel still goes on to rest on the end table, whole in the middle and clear of the window's edge.
TEST(LobbyJourney, TheCarouselHeldMidGlideAndLetGoRestsOnTheEndTable) {
    Driver app({.size = {2400, 1080}, .home = true});
    openLobby(app);
    eng::ListView* carousel = GameTableSelectionScene::running()->tableCarousel();
    ASSERT_TRUE(carousel && carousel->itemCount() > 3);
    app.drag({700, kTableY}, {1230, kTableY});
    ASSERT_TRUE(carousel->isAutoScrolling()) << "the fling glides on";
    app.wait(0.05);
    app.tap(Target::at(300, kTableY));  // left of the first table, where the list has nothing to tap
    app.wait(4);
    carousel = GameTableSelectionScene::running()->tableCarousel();
    EXPECT_EQ(carousel->centerItem()->tag(), 1);
    EXPECT_EQ(GameTableSelectionScene::running()->tableInDetail(), 1);
    const eng::Rect table = carousel->item(1)->worldBox();
    const eng::Rect view = carousel->worldBox();
    EXPECT_NEAR(table.center().x, view.center().x, 1) << "the table rests in the middle";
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

    app.tap(Target::picture("LobbyScreen/new/play button.png"));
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
    app.tap(Target::picture("creator/createPrivateTable/icon.png"));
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
