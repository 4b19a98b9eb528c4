/*
 * Drives the buy-in popup on a running table scene and checks the amount it offers, its stake
 * line, its two checkboxes and what playing or closing does. Each case starts a Stage, shows the
 * table and adds a popup to it, then taps buttons or calls the popup's step handler. Results are
 * read from the labels, the stored settings, the table's buyIn() state and the commands kept by
 * RecordingHost. The host has to exist before the tap whose command it should record.
 */
#include <gtest/gtest.h>

#include "core/common/Common.h"
#include "core/table/overlays/TransferChipsPopUpLayer.h"
#include "tests/core/table/overlays/OverlayFixture.h"

using namespace overlaytest;

namespace {

constexpr const char* kCentre = "Canvas/TakeIntoGame/adMoney/centerBox/";

// The limits and the balance go in as strings. The defaults give a first buy-in with a plain
// numeric stake, so a test names just what it varies.
TransferChipsPopUpLayer* openBuyIn(GamePlay* table, const char* min, const char* max, const char* balance,
                                   int type = TransferChipsPopUpLayer::kFirstBuyIn, const char* zone = "50/100") {
    auto* popup = TransferChipsPopUpLayer::create(min, max, true, "", zone, balance, type);
    table->addChild(popup, 10000, GamePlay::kBuyInPopupTag);
    return popup;
}

// Calls the handler directly with a bare node, as the tag alone tells the direction: 2 steps up
// and 1 steps down, by one percent each time. With times at 0 nothing is called and the slider
// stays where it opened.
void press(TransferChipsPopUpLayer* popup, int tag, int times) {
    auto* button = eng::Node::create();
    button->setTag(tag);
    for (int i = 0; i < times; ++i) popup->clickOnIncreaseDecreaseBtn(button);
}

bool buyInOpen(GamePlay* table) {
    return table->childByName(TransferChipsPopUpLayer::kNodeName) != nullptr;
}

}  // namespace

// The upper end is the smaller of the room maximum and the balance, and the amount is the minimum
// plus the chosen percentage of the range. With 1000 and 50000 the slider opens at 50 %, 1000 +
// 49000 * 50 / 100 = 25500, and one step up gives 1000 + 49000 * 51 / 100 = 25990. Steps beyond 0
// or 100 % have no effect. A balance below the minimum fixes the amount at the balance. In the
// widest range 51 % ends in a fraction, which is dropped; the exact digits rule out floating-point
// arithmetic.
TEST(BuyIn, TheSliderRunsFromTheMinimumToWhatTheUserCanSpend) {
    struct Case {
        const char *min, *max, *balance;
        int plus, minus;
        std::int64_t amount;
        const char* maxLabel;
    } cases[] = {
        {"1000", "100000", "50000", 0, 0, 25500, "$50K"},      // opens half way
        {"1000", "100000", "50000", 1, 0, 25990, "$50K"},      // one percent up
        {"1000", "100000", "500000", 60, 0, 100000, "$100K"},  // the room maximum at 100 %
        {"1000", "100000", "50000", 0, 70, 1000, "$50K"},      // the minimum at 0 %
        {"1000", "100000", "1000", 10, 0, 1000, "$1K"},        // balance equal to the minimum
        {"1000", "100000", "600", 0, 20, 600, "$600"},         // below the minimum: never more than owned
        {"1000", "100000", "600", 30, 0, 600, "$600"},
        // Ranges wider than a hundred times an amount can hold.
        {"1000", "200000000000000000", "300000000000000000", 0, 0, 100000000000000500, "$200.0Q"},
        {"1000", "9223372036854775807", "9223372036854775807", 1, 0, 4703919738795936151, "$9.2Q"},
        {"1000", "9223372036854775807", "9223372036854775807", 50, 0, 9223372036854775807, "$9.2Q"},
    };
    for (const auto& c : cases) {
        Stage stage;
        auto* popup = openBuyIn(showTable(), c.min, c.max, c.balance);
        ASSERT_TRUE(popup);
        press(popup, 2, c.plus);
        press(popup, 1, c.minus);
        EXPECT_EQ(popup->amount(), c.amount) << c.balance << " +" << c.plus << " -" << c.minus;
        // This label shows the upper end of the slider in short form, so it follows the balance
        // when that is below the room maximum.
        EXPECT_EQ(labelText(popup, std::string(kCentre) + "lblMaxAmount"), c.maxLabel);
        EXPECT_EQ(labelText(popup, std::string(kCentre) + "imgArrowBox/lblAmount"),
                  Common::convertNumberIntoNumberString(c.amount, true));
    }
}

TEST(BuyIn, TheBetsLineNamesTheStakeWithoutTheGameOfTheZone) {
    // In this table a null bets means that the line must be hidden; otherwise it is the exact
    // text. The part of the zone from the underscore on is dropped, and a dollar sign is added
    // when the stake is an amount, so 50K gets one and Pro does not.
    struct Case {
        const char *zone, *tableZone, *bets;
    } cases[] = {
        {"250", "", "Bets: $250"},
        {"250_teenpatti", "", "Bets: $250"},
        {"50K_hukum", "", "Bets: $50K"},
        {"Pro_teenpatti", "", "Bets: Pro"},
        // A request without a zone is one of the table's own.
        {"NOT_FOUND", "5K", "Bets: $5K"},
        {"", "1K_teenpatti", "Bets: $1K"},
        {"NOT_FOUND", "", nullptr},                   // no stake known: no line
        {"-9223372036854775808_hukum", "", nullptr},  // nor for a stake that is no amount
        {"Free_teenpatti", "", nullptr},
        // A stake of many digits stays on the line's picture.
        {"99999999999999999999999999999_hukum", "", "Bets: $99999999999999999999999999999"},
    };
    for (const auto& c : cases) {
        Stage stage;
        // The table's own zone is shared static state, so it is set for each case, even to an
        // empty string, and before the popup is built.
        Common::zoneName = c.tableZone;
        auto* popup = openBuyIn(showTable(), "1000", "100000", "50000", TransferChipsPopUpLayer::kFirstBuyIn, c.zone);
        ASSERT_TRUE(popup);
        eng::Node* bets = popup->findPath(std::string(kCentre) + "imgArrowBox/lblBets");
        ASSERT_TRUE(bets);
        if (c.bets) {
            EXPECT_TRUE(bets->isVisible()) << c.zone;
            EXPECT_EQ(labelText(popup, std::string(kCentre) + "imgArrowBox/lblBets"), c.bets) << c.zone;
            const auto& line = dynamic_cast<const eng::Label&>(*bets);
            // The text box is carried into world coordinates, scale included, so that it can be
            // compared with the picture behind it. Staying inside is not enough on its own,
            // because a truncated text would fit too; cutShort() rules that out.
            const eng::Rect shown = line.worldTransform().applyToRect(line.textBox());
            const eng::Rect picture = bets->parent()->worldBox();
            EXPECT_GE(shown.minX(), picture.minX()) << c.zone;
            EXPECT_LE(shown.maxX(), picture.maxX()) << c.zone;
            EXPECT_FALSE(line.cutShort()) << c.zone;
        } else {
            EXPECT_FALSE(bets->isVisible()) << c.zone;
        }
    }
}

TEST(BuyIn, PlaySendsTheAmountWithTheAutoRebuyChoiceAndSaysWhenItCounts) {
    for (bool autoRebuy : {false, true}) {
        Stage stage;
        RecordingHost host;
        auto* table = showTable();
        // Marks a prompt as pending, so that the later check on pending() proves that Play ended
        // it.
        table->buyIn().beginPrompt();
        auto* popup = openBuyIn(table, "1000", "100000", "50000");
        if (autoRebuy) stage.tap(buttonAt(popup, std::string(kCentre) + "btnAutoBuy"));
        stage.tap(buttonAt(popup, std::string(kCentre) + "btnPlay"));
        stage.frames(2);

        const HostCommand* sent = host.last("setPlayerTableLimit");
        ASSERT_TRUE(sent);
        // The slider was not moved, so the amount is the half-way value of 25500.
        EXPECT_EQ(sent->at("userTableLimitMoney"), "25500");
        EXPECT_EQ(sent->at("autoBuyOption"), autoRebuy ? "true" : "false");
        EXPECT_EQ(Common::getUserDefaultStringValue("po_take_into_game_check", ""), "true");
        EXPECT_FALSE(buyInOpen(table));
        EXPECT_FALSE(table->buyIn().pending());
        EXPECT_TRUE(sceneShows("Your chips balance will be updated in next round."));
        // The note stays for five seconds; the wait goes just past that.
        stage.wait(5.2f);
        EXPECT_FALSE(sceneShows("Your chips balance will be updated in next round."));
    }
}

TEST(BuyIn, TheNoteAfterPlayGivesWayToTheOwnTurn) {
    Stage stage;
    RecordingHost host;
    auto* table = showTable();
    Player* own = seatOwnPlayer(table, 3, 0);
    auto* popup = openBuyIn(table, "1000", "100000", "50000");
    stage.tap(buttonAt(popup, std::string(kCentre) + "btnPlay"));
    stage.frames(2);
    // Without this check the last one would also pass if the note had never appeared.
    ASSERT_TRUE(sceneShows("Your chips balance will be updated in next round."));
    // A remote turn leaves it; the own turn, within its five seconds, takes it away.
    own->myTurnStart({{"isRemoteUser", "true"}, {"turn_chairId", "5"}});
    stage.frames(1);
    EXPECT_TRUE(sceneShows("Your chips balance will be updated in next round."));
    // Just a few frames have passed since Play, so the note goes because of the own turn and not
    // because its time is up.
    own->myTurnStart({{"isRemoteUser", "false"}, {"turn_chairId", "3"}, {"callAmount", "100"}});
    stage.frames(2);
    EXPECT_FALSE(sceneShows("Your chips balance will be updated in next round."));
}

TEST(BuyIn, AutoRebuyAndBuyMaxExcludeEachOther) {
    Stage stage;
    auto* popup = openBuyIn(showTable(), "1000", "100000", "50000");
    // The settings hold the words true and false as text, and one that was never written reads as
    // off.
    auto setting = [](const char* key) { return Common::getUserDefaultStringValue(key, "false"); };
    stage.tap(buttonAt(popup, std::string(kCentre) + "btnAutoBuy"));
    EXPECT_EQ(setting("po_take_into_game_check_box"), "true");
    stage.tap(buttonAt(popup, std::string(kCentre) + "btnBuyMax"));
    EXPECT_EQ(setting("take_into_game_buy_max_check_box"), "true");
    EXPECT_EQ(setting("po_take_into_game_check_box"), "false");
    // Switching buy max off does not bring back the auto rebuy choice that it replaced; both end
    // up off.
    stage.tap(buttonAt(popup, std::string(kCentre) + "btnBuyMax"));
    EXPECT_EQ(setting("take_into_game_buy_max_check_box"), "false");
    EXPECT_EQ(setting("po_take_into_game_check_box"), "false");
}

TEST(BuyIn, ClosingClearsTheTableFlagsButATransferLeavesThemAlone) {
    struct Case {
        int type;
        bool viaBackKey;
        bool flagsCleared;
    } cases[] = {
        {TransferChipsPopUpLayer::kFirstBuyIn, false, true},
        {TransferChipsPopUpLayer::kRepeatBuyIn, true, true},
        {TransferChipsPopUpLayer::kTransfer, false, false},
    };
    for (const auto& c : cases) {
        Stage stage;
        RecordingHost host;
        auto* table = showTable();
        table->buyIn().beginPrompt();
        // Both flags are raised first, so that clearing them can be seen.
        table->buyIn().request();
        auto* popup = TransferChipsPopUpLayer::create("100", "1000", c.type != TransferChipsPopUpLayer::kTransfer, "",
                                                      "", "500", c.type);
        table->addChild(popup, 10000);
        stage.frames();
        if (c.viaBackKey)
            stage.key(eng::Key::Back);
        else
            stage.tap(buttonAt(popup, "Canvas/TakeIntoGame/btnBack"));
        stage.frames();
        EXPECT_EQ(table->childByName(TransferChipsPopUpLayer::kNodeName), nullptr) << c.type;
        // Cleared means that neither flag is left. For a transfer the expected false says that at
        // least one of them still stands.
        EXPECT_EQ(!table->buyIn().pending() && !table->buyIn().requested(), c.flagsCleared) << c.type;
        // Closing by the button or the back key must not send a buy-in to the host.
        EXPECT_EQ(host.last("setPlayerTableLimit"), nullptr);
    }
}
