// The table's pot as a part of its own: the counter that counts toward it, what a table entry resets and keeps,
// the raises' chip pictures, and where chips meet it.
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/core/table/LaidTable.h"
#include "tests/support/Stage.h"

namespace {

struct PotTable : LaidTable {
    [[nodiscard]] TablePot& pot() const { return table->pot(); }
};

}  // namespace

TEST(TablePot, TheCounterCountsTowardThePotAndANewPotCountsFromTheLastShown) {
    PotTable t;
    ASSERT_NE(t.pot().frame(), nullptr);
    // The frame is hidden through its opacity, so the checks here read 0 or 255 and not
    // isVisible().
    EXPECT_EQ(t.pot().frame()->opacity(), 0) << "hidden while empty";
    t.pot().add(300);
    t.pot().add(200);
    EXPECT_EQ(t.pot().amount(), 500);
    EXPECT_EQ(t.pot().shown(), 0) << "adding leaves the label alone";

    // The amount and the label are separate values: add changes only the amount, and this call
    // starts the label counting toward the number it is given.
    t.pot().playAnimationOfTableAmount(t.pot().amount());
    EXPECT_EQ(t.pot().frame()->opacity(), 255);
    t.stage.wait(3);
    EXPECT_EQ(t.pot().shown(), 500);
    EXPECT_EQ(t.pot().counter()->text(), Common::convertNumberIntoNumberString(500, true, 0));

    t.table->initializeVariables();
    EXPECT_EQ(t.pot().amount(), 0);
    EXPECT_EQ(t.pot().shown(), 500) << "a table entry keeps what the label shows";
    t.pot().playAnimationOfTableAmount(120);
    // One frame is enough to start the count but not to finish it, so the value must lie strictly
    // between 500 and 120. A counter that restarted from 0 would still be below 120 or rising
    // toward it.
    t.stage.frames(1);
    EXPECT_LT(t.pot().shown(), 500);
    EXPECT_GT(t.pot().shown(), 120) << "it counts down from the last pot, not up from none";
    t.stage.wait(3);
    EXPECT_EQ(t.pot().shown(), 120);

    t.pot().hideFrame();
    EXPECT_EQ(t.pot().frame()->opacity(), 0);
    EXPECT_EQ(t.pot().amount(), 120) << "hiding keeps the amount";
}

// The largest pot a peer can name counts on the label's one line, inside its box, as a usual one does, in either
// way of writing amounts (the Indian one writes it "$922337203685.5Cr").
TEST(TablePot, TheCounterOfAnyPotStaysOnOneLineInItsBox) {
    for (const int units : {1, 2})
        for (const std::int64_t amount : {std::int64_t{2'500}, std::int64_t{9'223'372'036'854'775'807}}) {
            // A fresh table for each of the four pairs, so no count starts from the amount shown
            // in the round before.
            PotTable t;
            Common::setUserDefaultIntegerValue("curency_in", units);
            t.pot().playAnimationOfTableAmount(amount);
            t.stage.wait(3);
            const eng::Label* label = t.pot().counter();
            ASSERT_NE(label, nullptr);
            // The counter must have come at least past half way before its text is measured. This
            // also catches a step that overflows near the largest 64-bit value, since a negative
            // number would fail.
            EXPECT_GT(t.pot().shown(), amount / 2);
            EXPECT_EQ(label->lineCount(), 1) << label->text();
            // The text box is in the label's own coordinates, so it is moved to world coordinates
            // first. Two opposite corners inside the label's box then mean that the whole text is
            // inside.
            const eng::Rect shown = label->worldTransform().applyToRect(label->textBox());
            const eng::Rect box = label->worldBox();
            EXPECT_TRUE(box.contains(shown.origin) && box.contains({shown.maxX(), shown.maxY()})) << label->text();
            // The setting is shared and not part of the table, so it is put back for whatever
            // reads it next.
            Common::setUserDefaultIntegerValue("curency_in", 1);
        }
}

TEST(TablePot, RaisesCycleTheNineChipPicturesAndATableEntryStartsThemAgain) {
    PotTable t;
    // The count starts at picture 0, so raises 1 to 8 show pictures 1 to 8 and the ninth wraps
    // round to 0.
    for (int raise = 1; raise <= 8; ++raise) {
        t.pot().countRaise();
        EXPECT_EQ(t.pot().betChipPicture(), raise);
    }
    t.pot().countRaise();
    EXPECT_EQ(t.pot().betChipPicture(), 0) << "after the last picture the first again";
    // Two more raises move the picture to 2, so the 0 after the reset comes from the reset and not
    // from the wrap above.
    t.pot().countRaise();
    t.pot().countRaise();
    t.table->initializeVariables();
    EXPECT_EQ(t.pot().betChipPicture(), 0);
}

TEST(TablePot, ChipsMeetThePotLeftOfItsFrameAndNowhereOnATableNeverLaidOut) {
    PotTable t;
    const auto point = t.pot().chipPoint();
    ASSERT_TRUE(point.has_value());
    const eng::Sprite* frame = t.pot().frame();
    // The point lies three tenths of the frame's width to the left of its position: a frame at x
    // 500 and 200 wide would give 500 - 60 = 440.
    EXPECT_FLOAT_EQ(point->x, frame->position().x - 0.3f * frame->contentSize().width);
    EXPECT_FLOAT_EQ(point->y, frame->position().y);

    auto* bare = showScene<GamePlay>(GamePlay::kSceneName);
    EXPECT_FALSE(bare->pot().chipPoint().has_value());
    EXPECT_EQ(bare->pot().frame(), nullptr);
}
