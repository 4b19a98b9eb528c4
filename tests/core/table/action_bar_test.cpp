/*
 * Drives the betting controls of a running table scene and checks which turn actions reach the
 * host. Turn records go into the bar through updateButtons, taps go through the stage, and the
 * outcome is read back from the commands the recording host has kept. An empty action or amount
 * stands for "nothing was sent", so each case starts with a fresh table and an empty record. The
 * raise panel is opened by the Raise button in one test and created directly in the others, which
 * lets them choose their own balance and range. Frames must run after a change or a tap before its
 * effect is checked.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/common/widgets/CustomCheckBox.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
#include "core/table/RaiseSliderLayer.h"
#include "core/table/TurnActions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

namespace {

/// A table scene with an action bar and an own seat of 10000 chips; what the seat sends lands in host.
struct BarTable {
    // Declared first, so the stage is set up before the host and the scene and is torn down after
    // the host. The pointers below it are only borrowed; this struct deletes none of them.
    Stage stage;
    RecordingHost host;
    GamePlay* table = nullptr;
    GamePlayButtonsLayer* bar = nullptr;
    Player* own = nullptr;

    BarTable() {
        table = GamePlay::createScene();
        eng::Director::get().replaceScene(table);
        stage.frames(1);
        bar = table->felt().actionBar();
        // The 10000 chips matter beyond this setup: the range test relies on them being fewer than
        // the 20000 maximum in kCallTurn.
        own = table->seats().seatPlayer(1, {{"userMoney", "10000"}}, true);
        stage.frames(1);
    }

    // Counts by function name over everything sent so far, not since the last call. A command
    // without a funcName is passed over.
    int sentCount(const std::string& funcName) const {
        int count = 0;
        for (const auto& command : host.sent)
            if (auto found = command.find("funcName"); found != command.end() && found->second == funcName) ++count;
        return count;
    }
    // Gives "" when no turn has been completed, which lets a case compare its empty expectation
    // directly.
    std::string lastAction() const {
        const HostCommand* sent = host.last("turnComplete");
        return sent ? sent->at("turnAction") : "";
    }
    std::string lastAmount() const {
        const HostCommand* sent = host.last("turnComplete");
        return sent ? sent->at("turnAmount") : "";
    }
    // Looks the node up anew on each call, so a test gets what the bar holds now and not a node
    // from before a mode change.
    eng::Node* item(int tag) const { return bar->itemWithTag(tag); }
    void tick(int code) {
        stage.tap(item(code));
        stage.frames(2);
    }
    // Null while no raise panel lies on the table, which is how the tests tell that it has closed
    // or never opened.
    RaiseSliderLayer* slider() const { return table->child<RaiseSliderLayer>(RaiseSliderLayer::kLayerName); }
};

// A turn with Call and Raise both open. Its maximum is above the own seat's chips on purpose, so
// that the lowering of the range can be seen.
const HostEventRecord kCallTurn{{"isShowCallBtn", "true"},
                                {"isShowRaiseBtn", "true"},
                                {"callAmount", "400"},
                                {"raiseSliderMinAmount", "800"},
                                {"raiseSliderMaxAmount", "20000"}};

// The same box gives different results by turn: check-or-fold sends CHECK when checking is allowed
// and FOLD against a call of 300. A plain check box facing that call sends nothing, as its wish
// can't be met, and the choice is handed back to the player.
TEST(ActionBar, ATickedBoxFiresHalfASecondIntoTheTurnByWhatTheTurnAllows) {
    struct Case {
        int ticked;
        HostEventRecord turn;
        const char* sent;  // empty: the turn buttons show instead
    };
    const HostEventRecord check{{"isShowCheckBtn", "true"}};
    const HostEventRecord call{{"isShowCallBtn", "true"}, {"callAmount", "300"}};
    // Both flags are set, so this case also shows that all-in wins over call for the call-any box.
    const HostEventRecord allIn{{"isShowAllInBtn", "true"}, {"isShowCallBtn", "true"}};
    const Case cases[] = {
        {TurnAction::kFold, check, "FOLD"},       {TurnAction::kCheckOrFold, check, "CHECK"},
        {TurnAction::kCheckOrFold, call, "FOLD"}, {TurnAction::kCheck, check, "CHECK"},
        {TurnAction::kCheck, call, ""},           {TurnAction::kCallAny, allIn, "ALLIN"},
        {TurnAction::kCallAny, call, "CALL"},     {TurnAction::kCallAny, check, "CHECK"},
    };
    for (const Case& c : cases) {
        BarTable t;
        t.bar->updateButtons(GamePlayButtonsLayer::kCheckBoxMode, {}, "");
        t.stage.frames(1);
        t.tick(c.ticked);
        ASSERT_EQ(t.bar->selectedActionCode, c.ticked);
        t.bar->updateButtons(GamePlayButtonsLayer::kTurnMode, c.turn, "");
        // The two waits straddle the half second: nothing may be sent at 0.4 s, and the action
        // must be out by 0.6 s.
        t.stage.wait(0.4f);
        EXPECT_EQ(t.sentCount("turnComplete"), 0) << c.ticked;
        t.stage.wait(0.2f);
        EXPECT_EQ(t.lastAction(), c.sent) << c.ticked << " " << c.sent;
        if (std::string(c.sent).empty()) {
            EXPECT_EQ(t.bar->selectedActionCode, 0);
            EXPECT_NE(t.item(TurnAction::kRaise), nullptr) << "the turn buttons show";
        }
    }
}

// The selected code and the boxes' own ticks are separate state, so both are checked: after fold
// and then call-any, one box is ticked and the code is call-any; a second tap on it brings both
// back to nothing.
TEST(ActionBar, OnlyOneBoxStaysTickedAndTickingItAgainClearsIt) {
    BarTable t;
    t.bar->updateButtons(GamePlayButtonsLayer::kCheckBoxMode, {}, "");
    t.stage.frames(1);
    t.tick(TurnAction::kFold);
    t.tick(TurnAction::kCallAny);
    EXPECT_EQ(t.bar->selectedActionCode, TurnAction::kCallAny);
    int ticked = 0;
    for (const auto& box : t.bar->preActionBoxes) ticked += box->getStatus() ? 1 : 0;
    EXPECT_EQ(ticked, 1);
    t.tick(TurnAction::kCallAny);
    EXPECT_EQ(t.bar->selectedActionCode, 0);
    for (const auto& box : t.bar->preActionBoxes) EXPECT_FALSE(box->getStatus());
}

TEST(ActionBar, TheTurnButtonsFollowTheRecord) {
    BarTable t;
    t.bar->updateButtons(GamePlayButtonsLayer::kTurnMode,
                         {{"isShowAllInBtn", "true"}, {"isShowCheckBtn", "false"}, {"isShowRaiseBtn", "false"}}, "");
    // The all-in look is only another picture on the button tagged kCall, so it is found by that
    // tag although the record has no call flag.
    auto* call = dynamic_cast<eng::Sprite*>(t.item(TurnAction::kCall));
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->describe().picture, "gameplayIcon/all.png");
    // The two refused buttons differ: Check is fully clear, while Raise stays visible but dimmed.
    EXPECT_EQ(t.item(TurnAction::kCheck)->opacity(), 0);
    EXPECT_EQ(t.item(TurnAction::kRaise)->opacity(), 120);

    t.stage.tap(t.item(TurnAction::kRaise));
    t.stage.frames(2);
    EXPECT_EQ(t.slider(), nullptr) << "a dimmed Raise ignores taps";
    t.stage.tap(call);
    t.stage.frames(2);
    EXPECT_EQ(t.lastAction(), "CALL") << "the All In look sends CALL";
}

TEST(ActionBar, ADoubleTapSendsOneActionPerOwnTurn) {
    BarTable t;
    t.bar->updateButtons(GamePlayButtonsLayer::kTurnMode, kCallTurn, "");
    eng::Node* call = t.item(TurnAction::kCall);
    t.stage.tap(call);
    // Calls the handler directly, since the bar must still be in the same turn when the second
    // action arrives.
    t.bar->callPlayerTurnCompleteMethod(TurnAction::kCall, true);  // a second tap before the bar changes
    t.stage.frames(2);
    EXPECT_EQ(t.sentCount("turnComplete"), 1);

    // A new turn record lifts the block on sending, even though its content is the same as before.
    t.bar->updateButtons(GamePlayButtonsLayer::kTurnMode, kCallTurn, "");
    t.stage.tap(t.item(TurnAction::kFold));
    t.stage.frames(2);
    EXPECT_EQ(t.sentCount("turnComplete"), 2) << "the next own turn acts again";
    EXPECT_EQ(t.lastAction(), "FOLD");
}

TEST(ActionBar, ATouchThatMovesAwayTriggersNothing) {
    BarTable t;
    t.bar->updateButtons(GamePlayButtonsLayer::kTurnMode, kCallTurn, "");
    eng::Vec2 at = t.item(TurnAction::kFold)->worldBox().center();
    auto& director = eng::Director::get();
    // The touch is sent by hand because a stage tap doesn't move. All three calls use touch 0, and
    // a shift of 12 design units is enough to void the tap.
    director.touchBegan(0, director.designToWindow(at));
    director.touchMoved(0, director.designToWindow(at + eng::Vec2{12, 0}));
    director.touchEnded(0, director.designToWindow(at + eng::Vec2{12, 0}));
    t.stage.frames(2);
    EXPECT_EQ(t.sentCount("turnComplete"), 0);
}

TEST(ActionBar, LeavingTheSeatWhileAnActionWaitsCancelsIt) {
    BarTable t;
    t.bar->updateButtons(GamePlayButtonsLayer::kCheckBoxMode, {}, "");
    t.stage.frames(1);
    t.tick(TurnAction::kFold);
    t.bar->updateButtons(GamePlayButtonsLayer::kTurnMode, {}, "");
    // Stops inside the half-second delay, so the fold is still pending when the bar switches. The
    // one-second wait that follows runs well past the time it would have fired.
    t.stage.wait(0.2f);
    t.bar->showFullButton("");
    t.stage.wait(1);
    EXPECT_EQ(t.sentCount("turnComplete"), 0);
}

TEST(ActionBar, RaiseOpensThePanelWithTheRecordsRange) {
    BarTable t;
    t.bar->updateButtons(GamePlayButtonsLayer::kTurnMode, kCallTurn, "");
    t.stage.tap(t.item(TurnAction::kRaise));
    t.stage.wait(0.3f);
    RaiseSliderLayer* panel = t.slider();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->minimumAmount, 800);
    EXPECT_EQ(panel->maximumAmount, 10000) << "lowered to the own chips";
    // With the maximum cut from 20000 to the 10000 chips held, the top of the range is the whole
    // balance, which marks the panel as all-in.
    EXPECT_TRUE(panel->isAllIn);
}

struct SliderCase {
    std::int64_t balance, minimum, maximum;
    int percent;
    std::int64_t value;
};

// The step grows with the amount: 1 percent of 200..5000 is 248 and becomes 240, 33 percent of
// 0..12345 is 4073 and becomes 4000, and 37 percent of 1000..250000 is 93130 and becomes 93000. At
// 0 percent the minimum comes back as it is.
TEST(RaiseSlider, TheAmountForAPercentIsRoundedDownByItsSize) {
    Stage stage;
    for (SliderCase c : {SliderCase{100000, 20, 40, 50, 30}, SliderCase{100000, 0, 12345, 33, 4000},
                         SliderCase{1000000, 1000, 250000, 37, 93000}, SliderCase{100000, 200, 5000, 1, 240},
                         SliderCase{100000, 200, 5000, 0, 200}}) {
        auto* panel = RaiseSliderLayer::create(c.balance, c.minimum, c.maximum);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->getSliderValues(c.percent), c.value) << c.minimum << ".." << c.maximum << " " << c.percent;
    }
}

TEST(RaiseSlider, TheLabelShowsWhatConfirmSends) {
    BarTable t;
    struct Case {
        std::int64_t balance, minimum, maximum;
        int percent;
        std::int64_t sent;
        const char* label;  // empty: the short text of the amount sent
    };
    // The ends of the range are sent exactly, as 12345 and 500 show, while 37 percent of 200..5000
    // is 1976 and goes out as 1900. In the last case the balance of 3000 caps the maximum of 5000,
    // so the label reads "All In" but the number sent is still 3000.
    for (Case c : {Case{100000, 0, 12345, 100, 12345, ""}, Case{100000, 500, 12345, 0, 500, ""},
                   Case{100000, 200, 5000, 37, 1900, ""}, Case{3000, 200, 5000, 100, 3000, "All In"}}) {
        BarTable table;
        table.bar->updateButtons(GamePlayButtonsLayer::kTurnMode, kCallTurn, "");
        auto* panel = RaiseSliderLayer::create(c.balance, c.minimum, c.maximum);
        table.table->addChild(panel);
        table.stage.frames(1);
        panel->setSliderPercent(c.percent);
        std::string label = *c.label ? c.label : Common::convertNumberIntoNumberString(c.sent, true, 1);
        EXPECT_EQ(panel->valueLabel()->text(), label) << c.maximum << " " << c.percent;
        table.stage.tap(panel->buttonWithTag(RaiseSliderLayer::kConfirmTag));
        table.stage.frames(2);
        EXPECT_EQ(table.lastAction(), "RAISE");
        EXPECT_EQ(table.lastAmount(), std::to_string(c.sent)) << c.maximum << " " << c.percent;
    }
}

TEST(RaiseSlider, ThePanelOpensShowingTheAmountAtItsPercent) {
    Stage stage;
    auto* open = RaiseSliderLayer::create(100000, 700, 9000);
    EXPECT_EQ(open->valueLabel()->text(), Common::convertNumberIntoNumberString(700, true, 1));
    // Equal minimum and maximum leave no range to slide over; the panel then opens at 100 percent
    // with that one amount.
    auto* stuck = RaiseSliderLayer::create(100000, 9000, 9000);
    EXPECT_EQ(stuck->slider()->percent(), 100);
    EXPECT_EQ(stuck->valueLabel()->text(), Common::convertNumberIntoNumberString(9000, true, 1));
}

TEST(RaiseSlider, PotButtonsAboveTheMaximumOrOfAnEmptyPotAreGreyedAndIgnored) {
    struct Case {
        std::int64_t pot, minimum, maximum;
        int tag;
        const char* sent;  // empty: ignored
    };
    // Only the maximum and an empty pot block a button. Half of 900 is 450, above 400, so it is
    // greyed; half of 600 is 300, which is sent although the minimum is 400.
    for (Case c : {Case{900, 100, 400, RaiseSliderLayer::kFullPotTag, ""},
                   Case{900, 100, 400, RaiseSliderLayer::kHalfPotTag, ""},
                   Case{600, 400, 1000, RaiseSliderLayer::kHalfPotTag, "300"},  // below the minimum: sent
                   Case{600, 400, 1000, RaiseSliderLayer::kFullPotTag, "600"},
                   Case{0, 1, 1000, RaiseSliderLayer::kFullPotTag, ""},
                   Case{1000, 400, 1000, RaiseSliderLayer::kHalfPotTag, "500"}}) {
        BarTable t;
        t.table->pot().playAnimationOfTableAmount(c.pot);
        t.bar->updateButtons(GamePlayButtonsLayer::kTurnMode, kCallTurn, "");
        auto* panel = RaiseSliderLayer::create(100000, c.minimum, c.maximum);
        t.table->addChild(panel);
        // Must come after the pot is filled and the panel is on the table, because the buttons'
        // state is worked out from that table's pot.
        panel->checkAllBtnsCall();
        t.stage.frames(1);
        eng::Button* button = panel->buttonWithTag(c.tag);
        bool greyed = button->describe().picture == "chipsSlider/disbleBtnSlider.png";
        EXPECT_EQ(greyed, !*c.sent) << c.pot << " " << c.tag;
        t.stage.tap(button);
        t.stage.frames(2);
        EXPECT_EQ(t.lastAmount(), c.sent) << c.pot << " " << c.tag;
    }
}

TEST(RaiseSlider, PotButtonsReadThePotOfTheTableThePanelLiesOn) {
    BarTable t;
    t.table->pot().playAnimationOfTableAmount(1000);
    eng::Ref<GamePlay> other(eng::Node::make<GamePlay>());  // a table that is not the one showing, its pot empty
    struct Case {
        GamePlay* table;
        bool greyed;
    };
    // Half and full pot, 500 and 1000, both fit the maximum of 5000, so only the pot that is read
    // can decide. If the panel took it from the running scene, the buttons on the other table
    // would not be greyed.
    for (Case c : {Case{t.table, false}, Case{other.get(), true}}) {
        auto* panel = RaiseSliderLayer::create(100000, 100, 5000);
        c.table->addChild(panel);
        panel->checkAllBtnsCall();
        for (int tag : {RaiseSliderLayer::kHalfPotTag, RaiseSliderLayer::kFullPotTag})
            EXPECT_EQ(panel->buttonWithTag(tag)->describe().picture == "chipsSlider/disbleBtnSlider.png", c.greyed)
                << tag;
    }
}

TEST(RaiseSlider, ASecondTapWhileThePanelSlidesOutSendsNothingMore) {
    BarTable t;
    t.bar->updateButtons(GamePlayButtonsLayer::kTurnMode, kCallTurn, "");
    auto* panel = RaiseSliderLayer::create(100000, 800, 20000);
    t.table->addChild(panel);
    t.stage.frames(1);
    // Held through a handle because the button may be gone with its panel before the second tap,
    // which is made only if it still exists.
    eng::Handle<eng::Button> confirm(panel->buttonWithTag(RaiseSliderLayer::kConfirmTag));
    t.stage.tap(confirm.get());
    t.stage.wait(0.05f);
    if (confirm) t.stage.tap(confirm.get());
    t.stage.wait(0.5f);
    EXPECT_EQ(t.sentCount("turnComplete"), 1);
    EXPECT_EQ(t.slider(), nullptr) << "the panel is gone";
}

TEST(RaiseSlider, ATapOutsideThePanelClosesItWithoutSending) {
    BarTable t;
    t.bar->updateButtons(GamePlayButtonsLayer::kTurnMode, kCallTurn, "");
    auto* panel = RaiseSliderLayer::create(100000, 800, 20000);
    t.table->addChild(panel, 10000);
    t.stage.frames(1);
    t.stage.tap(eng::Vec2{300, 700});
    t.stage.wait(0.5f);
    EXPECT_EQ(t.slider(), nullptr);
    EXPECT_EQ(t.sentCount("turnComplete"), 0);
    // Closing the panel is not a turn action: the bar stays in turn mode and the player can still
    // choose.
    EXPECT_NE(t.item(TurnAction::kFold), nullptr) << "the turn buttons stay";
}

}  // namespace
