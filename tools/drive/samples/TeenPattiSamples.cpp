/*
 * Stages moments of a Teen Patti hand by calling the table's own handlers with hand-written host
 * records. The table samples first get a table from teenPattiTable, then seat players, deal to
 * them, and only then show cards, fold a seat or set the action bar. The bar samples share
 * barSample and differ in mode, record and whether the own cards are seen. Game type, chair count
 * and the hint preference are shared settings that stay changed afterwards. A table that cannot be
 * created makes its sample return null.
 */
#include "tools/drive/samples/TeenPattiSamples.h"

#include <memory>

#include "core/common/Common.h"
#include "core/table/Chair.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/Player.h"
#include "core/teenpatti/T_GameSelectionScene.h"
#include "core/teenpatti/events/T_GameOver.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tools/drive/samples/GamePlaySamples.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {
namespace {

constexpr int kTeenPatti = 2;
constexpr int kChairs = 9;

/// A table scene with the felt, the pot, the hand badge and banner and the action bar, as the table lays them out.
/// It joins no room: the server has none by the sample's name, and its refusal would show the lobby instead. A room
/// of nine chairs, whatever room was played before: the samples seat chairs up to 7.
GamePlay* teenPattiTable() {
    // Game type and chair count are written before createScene, so that code reading them while
    // the table is built already finds the Teen Patti values.
    Common::gameType = kTeenPatti;
    Common::roomChairCount = kChairs;
    Common::setUserDefaultIntegerValue("po_showhint", 1);
    stageThemeArt();
    GamePlay* table = GamePlay::createScene();
    if (!table) return nullptr;
    // The scheduled join is taken off before the table is handed out, so it cannot fire once the
    // scene runs.
    table->unschedule(GamePlay::kJoinScheduleKey);
    return table;
}

// Seats a player by an index from 0, while the chair number passed on counts from 1: index 4
// becomes chair 5. Records that name a chair, such as requesterChairID or winnerChairID, must use
// the chair number. Index 0 is the own seat. The name also serves as the public token, so two
// players at one table need different names.
Player* seatAt(GamePlay* table, int index, const char* name, std::int64_t balance) {
    HostEventRecord record{
        {"userMoney", std::to_string(balance)}, {"userDisplayName", name}, {"userPublicToken", name}};
    Player* seat = table->seats().seatPlayer(index + 1, record, index == 0);
    if (seat && seat->dimLayer()) seat->dimLayer()->setVisible(false);
    return seat;
}

// Puts the own player alone at a table, deals, turns the cards up if seen is set, and sets the
// action bar last. The callers pass mode 1 for the own turn and mode 3 for a side-show request;
// the record then carries the details for that mode.
eng::Scene* barSample(int mode, const HostEventRecord& record, std::int64_t balance, bool seen) {
    GamePlay* table = teenPattiTable();
    if (!table) return nullptr;
    Player* own = seatAt(table, 0, "Asha", balance);
    own->T_showDistributeCards({}, own);
    if (seen) {
        // The hand is a pair of nines: bestCards lists only the two nines, and the six is left
        // out.
        const HostEventRecord cards{
            {"cards", "h_9,d_9,c_6"}, {"type", "2"}, {"bestCards", "h_9,d_9"}, {"isShowButtons", "false"}};
        own->T_callBackShowCards(cards, own);
        // The sample is not the running scene yet: the hand's name is put up here.
        table->T_callBackShowHandStrengthLayer(cards, table);
    }
    table->felt().actionBar()->T_updateButtons(mode, record, "");
    return table;
}

}  // namespace

eng::Scene* teenPattiChooserSample() {
    return T_GameSelectionScene::createScene();
}

eng::Scene* teenPattiTableSample() {
    GamePlay* table = teenPattiTable();
    if (!table) return nullptr;
    Player* own = seatAt(table, 0, "Asha", 48'200);
    // Index 2 puts Meera on chair 3, the requesterChairID given to the action bar below. Moving
    // her means changing that number too.
    Player* meera = seatAt(table, 2, "Meera Rao", 21'000);
    Player* karim = seatAt(table, 4, "Karim", 33'000);
    Player* ines = seatAt(table, 6, "Ines", 76'000);
    // All four seats are dealt to first; the reveal and the fold below act on hands already dealt.
    for (Player* seat : {own, meera, karim, ines}) seat->T_showDistributeCards({}, seat);
    const HostEventRecord cards{
        {"cards", "d_5,c_4,s_3"}, {"type", "4"}, {"bestCards", "d_5,c_4,s_3"}, {"isShowButtons", "false"}};
    own->T_callBackShowCards(cards, own);
    table->T_callBackShowHandStrengthLayer(cards, table);
    // The record for a remote seat carries no cards, so Meera is marked as having seen hers
    // without saying what they are.
    meera->T_callBackShowCards({{"isRemoteUser", "true"}}, meera);
    meera->updateTurnTextLabel("Chaal");
    karim->updateTurnTextLabel("Blind");
    ines->T_setPlayerFold(false, ines);
    table->pot().playAnimationOfTableAmount(6'500);
    table->showSideShowMessage("Meera has requested a sideshow", 1);
    // The asking seat's spark and the own seat's countdown get the same timer value, so the two
    // start level.
    meera->T_showSparkLoader({{"timerVal", "8"}}, meera, false);
    own->T_showSideShowLoader({{"timerVal", "8"}}, own, false);
    table->felt().actionBar()->T_updateButtons(3, {{"requesterChairID", "3"}}, "");
    return table;
}

eng::Scene* teenPattiBlindBarSample() {
    // The own cards stay unseen here, in keeping with the record, which offers See Cards and no
    // side show.
    return barSample(1,
                     {{"isMyTurn", "true"},
                      {"isRemoteUser", "false"},
                      {"callAmount", "500"},
                      {"isShowSeeCardsBtn", "true"},
                      {"isShowSideShowBtn", "false"}},
                     24'000, false);
}

eng::Scene* teenPattiSeenBarSample() {
    // The cast of a null scene is null as well, so the one check below also covers a table that
    // could not be created.
    GamePlay* table = dynamic_cast<GamePlay*>(barSample(1,
                                                        {{"isMyTurn", "true"},
                                                         {"isRemoteUser", "false"},
                                                         {"callAmount", "1000"},
                                                         {"isShowSeeCardsBtn", "false"},
                                                         {"isShowSideShowBtn", "true"},
                                                         {"isUserShowEnable", "true"}},
                                                        24'000, true));
    if (!table) return nullptr;
    // The plus button is tapped: the doubled stake.
    for (const auto& child : table->felt().actionBar()->children()) {
        // No tap is sent: the sprite tagged 302 is retagged 304 and its text rewritten by hand.
        // The loop changes no child list, so walking the children meanwhile is sound.
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child.get()); sprite && sprite->tag() == 302) {
            sprite->setTag(304);
            // The labels lie two levels below the button, inside its plates. The new figure 2000
            // is twice the callAmount of 1000 in the record above, so the two must change
            // together.
            for (const auto& plate : sprite->children())
                for (const auto& label : plate->children())
                    if (auto* text = dynamic_cast<eng::Label*>(label.get()))
                        text->setText(Common::convertNumberIntoNumberString(2000, true, 1));
        }
    }
    return table;
}

eng::Scene* teenPattiSideShowBarSample() {
    return barSample(3, {{"requesterChairID", "5"}}, 24'000, true);
}

eng::Scene* teenPattiHandPanelSample() {
    GamePlay* table = teenPattiTable();
    if (!table) return nullptr;
    // The own hand is stored before the panel opens, so that it is there to be picked out.
    table->board().setOwnHand(2);
    table->showLeftCardLayer();
    return table;
}

eng::Scene* teenPattiShowdownSample() {
    GamePlay* table = teenPattiTable();
    if (!table) return nullptr;
    Player* own = seatAt(table, 0, "Asha", 20'000);
    // Index 4 is chair 5, the winnerChairID of the first record below; the own seat at index 0 is
    // chair 1, named in the second. The pot of 4000 equals the winningAmount.
    Player* karim = seatAt(table, 4, "Karim", 18'500);
    for (Player* seat : {own, karim}) seat->T_showDistributeCards({}, seat);
    table->pot().playAnimationOfTableAmount(4'000);
    // The showdown runs on the table's clock from its first frame.
    table->scheduleOnce(
        "TeenPattiSamples::showdown",
        [] {
            // One record for each hand shown: Karim's, with the winnings, and the own one, with an
            // amount of 0.
            std::make_shared<T_GameOver>()->T_gameOver({{{"winnerChairID", "5"},
                                                         {"winningAmount", "4000"},
                                                         {"winnerHandCards", "h_8,d_8,c_8"},
                                                         {"winnerBestCards", "h_8,d_8,c_8"},
                                                         {"winningHandText", "Trail"},
                                                         {"winnerUserName", "Karim"},
                                                         {"winningGameId", "sample-1"}},
                                                        {{"winnerChairID", "1"},
                                                         {"winningAmount", "0"},
                                                         {"winnerHandCards", "s_14,s_13,d_2"},
                                                         {"winnerBestCards", "s_14"},
                                                         {"winningHandText", "High Card"}}});
        },
        0);
    return table;
}

}  // namespace drive
