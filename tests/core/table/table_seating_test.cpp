// The table's seats as a part of their own: what a table entry resets and keeps, the missed turns, and what the
// own seat's leaving asks of the rest of the table.
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "engine/scene/Director.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/core/table/LaidTable.h"
#include "tests/support/Stage.h"

namespace {

struct SeatingTable : LaidTable {
    [[nodiscard]] TableSeating& seats() const { return table->seats(); }

    Player* sit(int chair, bool own) {
        return seats().seatPlayer(chair, {{"userPublicToken", "p" + std::to_string(chair)}, {"userMoney", "5000"}},
                                  own);
    }

    // Records that lack a funcName are passed over by find, where at would throw. The count covers
    // all that the host has received since the table was laid.
    [[nodiscard]] int sent(const std::string& funcName) const {
        int n = 0;
        for (const auto& record : host.sent)
            if (auto it = record.find("funcName"); it != record.end() && it->second == funcName) ++n;
        return n;
    }
};

}  // namespace

TEST(TableSeating, ATableEntryStartsTheSeatsAgainAndKeepsTheMenuStandUp) {
    SeatingTable t;
    ASSERT_NE(t.sit(4, true), nullptr);
    ASSERT_NE(t.sit(6, false), nullptr);
    EXPECT_EQ(t.seats().ownChairId(), 4);
    // Positions count round from the own chair, which is position 1: with the own player on 4,
    // chair 6 is 6 - 4 + 1 = 3.
    EXPECT_EQ(t.seats().seatPositionOf(4), 1);
    EXPECT_EQ(t.seats().seatPositionOf(6), 3);
    // One missed turn and a stand-up from the menu are set first, so that the entry has one value
    // to clear and one to keep.
    t.seats().missTurn();
    t.seats().standUpFromMenu();

    t.table->clearSeatsChairsAndCards();
    t.table->initializeVariables();
    EXPECT_EQ(t.seats().ownPlayer(), nullptr);
    EXPECT_EQ(t.seats().ownChairId(), 1);
    EXPECT_EQ(t.seats().seatPositionOf(4), 4) << "positions count from chair 1 again";
    EXPECT_EQ(t.seats().missedTurns(), 0);
    EXPECT_TRUE(t.seats().seatedPlayers().empty());
    EXPECT_TRUE(t.seats().emptyChairs().empty());
    EXPECT_TRUE(t.seats().isStoodUpFromMenu()) << "a snapshot must not make later seats jump";

    // An entry leaves the list of empty chairs bare. The nine chairs come with this separate call,
    // which has to follow it.
    t.seats().addTableChairs();
    EXPECT_EQ(t.seats().emptyChairs().size(), 9U);
}

TEST(TableSeating, OnlyTheSecondMissedTurnInARowStandsTheOwnPlayerUp) {
    SeatingTable t;
    ASSERT_NE(t.sit(2, true), nullptr);
    t.seats().missTurn();
    EXPECT_EQ(t.seats().missedTurns(), 1);
    // Two turns are missed in all by line's end below, but the clear between them leaves the count
    // at one, so no standUp is sent.
    t.seats().clearMissedTurns();
    t.seats().missTurn();
    EXPECT_EQ(t.sent("standUp"), 0) << "a turn answered in time starts the count again";
    t.seats().missTurn();
    EXPECT_EQ(t.sent("standUp"), 1);
    // The stand-up also sets the count back to zero, so a later seat starts with none missed.
    EXPECT_EQ(t.seats().missedTurns(), 0);
    EXPECT_EQ(t.seats().ownPlayer(), nullptr);

    // Watching, nothing stands up.
    t.seats().missTurn();
    // Two more misses would reach the limit again if there were an own player. The total stays at
    // the one standUp already sent.
    t.seats().missTurn();
    EXPECT_EQ(t.sent("standUp"), 1);
}

TEST(TableSeating, LeavingTheOwnSeatBringsBackTheOverlaySlidAwayAndTheChairAtPositionOne) {
    SeatingTable t;
    Player* own = t.sit(5, true);
    ASSERT_NE(own, nullptr);
    auto* settings = eng::Node::create();
    t.table->addChild(settings, 0, "SETTING_LAYER");
    t.table->moveOutCurrentPopUpLayer();
    ASSERT_EQ(t.table->slidOutOverlay(), "SETTING_LAYER");
    // The overlay must be slid out and its listeners paused beforehand, or the checks after the
    // unseating would pass without proving anything.
    ASSERT_TRUE(settings->listenersPaused());

    t.seats().unseatPlayer(own);
    EXPECT_EQ(t.seats().ownPlayer(), nullptr);
    EXPECT_EQ(t.table->slidOutOverlay(), "");
    EXPECT_FALSE(settings->listenersPaused());
    EXPECT_EQ(t.seats().playerOnChair(5), nullptr);
    const Chair* back = nullptr;
    // The chair is looked up by its id, so the test doesn't depend on where in the list a returned
    // chair is put.
    for (const auto& chair : t.seats().emptyChairs())
        if (chair->chairId() == 5) back = chair.get();
    ASSERT_NE(back, nullptr);
    // Chair 5 was the own seat and so stood at position 1. It returns to that place on the screen
    // and not to position 5.
    EXPECT_EQ(back->screenPosition(), 1);
}
