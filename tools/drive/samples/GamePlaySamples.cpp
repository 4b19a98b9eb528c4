#include "tools/drive/samples/GamePlaySamples.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/common/Common.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/events/GameOver.h"
#include "engine/io/Files.h"

namespace drive {
namespace {

struct SampleSeat {
    int chair;
    const char* name;
    const char* chips;
};

const char* const kThemeArt[] = {"table.png",   "mainBg.jpg",  "chair.png",   "chair-1.png",
                                 "chair-2.png", "chair-3.png", "chair-4.png", "chair-5.png",
                                 "chair-6.png", "chair-7.png", "chair-8.png", "chair-9.png"};

std::string tokenOf(int chair) {
    return "sample-player-" + std::to_string(chair);
}

/// Seats a player as the seat-taking event would: at its place, its chair no longer offered.
Player* seat(GamePlay& table, const SampleSeat& s, bool own) {
    HostEventRecord record{
        {"chairId", std::to_string(s.chair)},  {"userDisplayName", s.name}, {"userMoney", s.chips},
        {"userPublicToken", tokenOf(s.chair)}, {"userPic", "NOT_FOUND"},    {"isRemoteUser", own ? "false" : "true"}};
    Player* player = table.seats().seatPlayer(s.chair, record, own);
    if (player) player->resetPlayerToStartNewGame({{"prevTurnType", "FIRST_MOVE"}});
    return player;
}

// While another seat's turn runs, the bar of a player dealt into the hand offers the choices made in advance.
void awaitOthersTurn(GamePlay& table) {
    if (GamePlayButtonsLayer* bar = table.felt().actionBar())
        bar->updateButtons(GamePlayButtonsLayer::kCheckBoxMode, {}, "");
}

}  // namespace

/// The theme pictures where the connecting scene's download leaves them, taken from the local server's art.
void stageThemeArt() {
    auto& files = eng::Files::get();
    for (const char* name : kThemeArt) {
        std::string target = Common::getSelectedTheme() + name;
        if (files.exists(files.writablePath(target))) continue;
        if (auto bytes = files.readBytes(std::string("server/resources_hd/theme1/") + name))
            files.writeBytes(files.writablePath(target), bytes->data(), bytes->size());
    }
}

/// A table scene that does not join: the sample shows what it is given and nothing the server says.
GamePlay* quietTable(int chairs) {
    Common::gameType = 1;
    Common::roomChairCount = chairs;
    stageThemeArt();
    GamePlay* table = GamePlay::createScene();
    if (table) table->unschedule(GamePlay::kJoinScheduleKey);
    return table;
}

eng::Scene* watchedTableSample() {
    GamePlay* table = quietTable(9);
    if (!table) return nullptr;
    for (SampleSeat s : {SampleSeat{2, "Meera", "9500"}, SampleSeat{4, "Ravi", "33000"}, SampleSeat{6, "Omar", "76000"},
                         SampleSeat{8, "Lena", "15000"}})
        seat(*table, s, false);
    return table;
}

eng::Scene* seatedTableSample() {
    Common::setUserDefaultIntegerValue("po_showhint", 1);
    GamePlay* table = quietTable(9);
    if (!table) return nullptr;
    std::vector<std::string> tokens;
    for (SampleSeat s : {SampleSeat{1, "Meera", "9500"}, SampleSeat{3, "Asha", "48200"}, SampleSeat{5, "Ravi", "33000"},
                         SampleSeat{6, "Omar", "76000"}, SampleSeat{8, "Lena", "15000"}}) {
        seat(*table, s, s.chair == 3);
        tokens.push_back(tokenOf(s.chair));
    }
    std::string dealtTo;
    for (const auto& token : tokens) dealtTo += (dealtTo.empty() ? "" : ",") + token;
    table->board().callBackDistributeCards(
        {{"usersList", dealtTo}, {"cards", "h_14,c_13"}, {"animationDuration", "0"}, {"bestType", "1"}});
    table->board().callBackShowTableCards({{"tableCards", "s_14,h_10,d_13"}, {"tableCardPos", "1"}});
    table->board().callBackShowTableCards(
        {{"tableCards", "c_7"}, {"tableCardPos", "2"}, {"bestType", "3"}, {"bestCards", "h_14,c_13,s_14,d_13"}});
    table->pot().playAnimationOfTableAmount(12400);
    awaitOthersTurn(*table);
    return table;
}

eng::Scene* showdownSample() {
    auto* table = dynamic_cast<GamePlay*>(seatedTableSample());
    if (!table) return nullptr;
    // The river falls at the showdown: Meera's pair of tens makes three with the board's, and the two who stayed
    // in with her lay their cards open.
    const HostEventRecord shown{
        {"winningAmount", "0"}, {"userIsFolded", "false"}, {"userIsPlaying", "true"}, {"showCards", "true"}};
    HostEventRecord meera{{"winnerChairID", "1"},
                          {"winningAmount", "12400"},
                          {"gameOverCards", "h_2"},
                          {"winnerHandCards", "d_10,c_10"},
                          {"winnerBestCards", "d_10,c_10,h_10"},
                          {"winnerBestFiveCards", "d_10,c_10,h_10,s_14,d_13"},
                          {"winningHandText", "Three of a Kind"},
                          {"winnerHandType", "3"},
                          {"showCards", "true"},
                          {"winnerUserName", "Meera"},
                          {"winningGameId", "sample-showdown"}};
    HostEventRecord asha = shown, ravi = shown;
    asha.insert({{"winnerChairID", "3"}, {"winnerHandCards", "h_14,c_13"}, {"winningHandText", "Two Pair"}});
    ravi.insert({{"winnerChairID", "5"}, {"winnerHandCards", "s_12,s_9"}, {"winningHandText", "High Card"}});
    // The result runs on the table's clock from its first frame, so that the gallery meets the won pile landed.
    table->scheduleOnce(
        "GamePlaySamples::showdown",
        [meera, asha, ravi] {
            std::make_shared<GameOver>()->gameOver({meera, asha, ravi});
        },
        0);
    return table;
}

eng::Scene* fullTableSample() {
    GamePlay* table = quietTable(9);
    if (!table) return nullptr;
    table->seats().setOwnChairId(1);
    const SampleSeat seats[] = {{1, "Asha", "48200"}, {2, "Meera", "9500"},    {3, "Karim", "120500"},
                                {4, "Ravi", "33000"}, {5, "Omar", "76000"},    {6, "Lena", "15000"},
                                {7, "Priya", "2500"}, {8, "Tomas", "1250000"}, {9, "Yuki", "64000"}};
    std::string dealtTo;
    for (const SampleSeat& s : seats) {
        seat(*table, s, s.chair == 1);
        dealtTo += (dealtTo.empty() ? "" : ",") + tokenOf(s.chair);
    }
    table->board().callBackDistributeCards(
        {{"usersList", dealtTo}, {"cards", "h_14,c_13"}, {"animationDuration", "0"}, {"bestType", "1"}});
    // Every seat has bet this round, the widest amounts at the edge seats.
    const std::int64_t bets[] = {500, 1250000, 2500, 500, 125000, 40, 2500, 3400000, 500};
    for (const auto& player : table->seats().seatedPlayers()) {
        player->updatePlayerTableRoundAmount(true, bets[(player->serverChair() - 1) % 9]);
        player->updateTurnTextLabel(player->serverChair() % 2 == 0 ? "Raise" : "Call");
    }
    table->pot().playAnimationOfTableAmount(12400);
    awaitOthersTurn(*table);
    return table;
}

eng::Scene* fiveChairTableSample() {
    GamePlay* table = quietTable(5);
    if (!table) return nullptr;
    for (SampleSeat s : {SampleSeat{3, "Ravi", "33000"}, SampleSeat{6, "Lena", "15000"}}) seat(*table, s, false);
    return table;
}

}  // namespace drive
