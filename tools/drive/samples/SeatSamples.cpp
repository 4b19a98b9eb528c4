/*
 * Seats nine made-up players at a quiet table and uses the seats' own display calls to put them in
 * different states. The stored settings, the own user's details and the emoji file come first,
 * before the table is built. What can be set on a still table follows at once, while the chat
 * bubbles and the emoji wait in a task scheduled on the table. The index in the sample data is
 * also the place in the array of players.
 */
#include "tools/drive/samples/SeatSamples.h"

#include <string>

#include "core/common/Common.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "engine/io/Files.h"
#include "tools/drive/samples/GamePlaySamples.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {
namespace {

struct SampleSeat {
    int index;
    const char* name;
    const char* money;
    const char* extra;  // "friend" or "bookmark": the record marks the own user
};

// seatPlayer gets seats counted from 1, so index 0 becomes seat 1, and only that one is passed as
// the own player. The bookmark entry holds the same id that seatsSample saves as user_referral_id,
// so change both together.
Player* seatAt(GamePlay* table, const SampleSeat& s) {
    HostEventRecord record{{"userMoney", s.money}, {"userDisplayName", s.name}, {"userPublicToken", s.name}};
    if (std::string(s.extra) == "friend") record["is_friend"] = "1";
    if (std::string(s.extra) == "bookmark") record["bookmarkedList"] = "sample-own-id";
    return table->seats().seatPlayer(s.index + 1, record, s.index == 0);
}

/// Puts a served emoji skeleton where the start-up download keeps it.
void downloadEmoji(const std::string& set, const std::string& name) {
    auto& files = eng::Files::get();
    auto bytes = files.readBytes("server/resources/skeletons/" + set + "/" + name + ".json");
    // Without the served file nothing is written, and the rest of the sample still runs.
    if (!bytes) return;
    files.createDirectories(files.writableDir() + set);
    files.writeBytes(files.writableDir() + set + "/" + name + ".json", bytes->data(), bytes->size());
}

}  // namespace

eng::Scene* seatsSample() {
    downloadEmoji("girl", "love");
    Common::setUserDefaultStringValue("Girl_emo_list", "love");
    Common::setUserDefaultIntegerValue("po_displaygifts", 1);
    ApiFunctions::saveUserDetails(R"({"user_token":")" + signedInToken() + R"(","user_referral_id":"sample-own-id"})");
    GamePlay* table = quietTable(9);
    // No table gives null; a table whose felt is not laid is returned as it is, without players.
    if (!table || !table->felt().laid()) return table;
    const SampleSeat seats[] = {
        {0, "Asha", "48200", ""},       {1, "Meera Rao", "9500", "bookmark"},
        {2, "Karim", "21000", ""},      {3, "Olu", "33000", ""},
        {4, "Bartholomewson", "0", ""}, {5, "Ines", "76000", "friend"},
        {6, "Tomasz", "1500000", ""},   {7, "Lena", "15000", ""},
        {8, "Yuki", "2400", ""},
    };
    Player* players[9] = {};
    for (const auto& s : seats) players[s.index] = seatAt(table, s);

    Player* own = players[0];
    own->holdCards("h_14,c_13");
    own->showDistributeCards({});
    own->dimLayer()->setVisible(false);
    own->updatePlayerTableRoundAmount(false, 2000);
    own->startTurnAnimation({{"isRemoteUser", "true"}, {"timerVal", "9"}});

    // Seats 3, 4 and 7 are left out, as they show a fold, a sit-out and a win instead.
    for (int i : {1, 2, 5, 6, 8}) {
        players[i]->showDistributeCards({});
        players[i]->dimLayer()->setVisible(false);
    }
    players[2]->updatePlayerTableRoundAmount(false, 2000);
    players[2]->updateTurnTextLabel("Call");
    players[5]->updatePlayerTableRoundAmount(false, 2000);
    players[5]->updateTurnTextLabel("Raise");
    players[3]->setPlayerFold(false);
    players[4]->callBackPlayerSitOut(false);
    players[7]->showWinningAmountLayer("+" + Common::convertNumberIntoNumberString(12400, true), 600);
    players[7]->dimLayer()->setVisible(false);
    players[6]->setGiftImageName("Drinks/2.png", "1", "2", 1);
    players[6]->updateGiftImage();
    // The bubbles need the table running; they come on its first frame.
    table->scheduleOnce(
        "SeatSamples::bubbles",
        [table] {
            // Indexes up to 8 are read below, so with fewer than nine players seated no bubble is
            // shown at all.
            if (table->seats().seatedPlayers().size() < 9) return;
            table->seats().seatedPlayers()[1]->showChatMessage("Nice hand!");
            table->seats().seatedPlayers()[5]->showChatMessage("Anyone up for another round after this one?");
            table->seats().seatedPlayers()[8]->playEmojiAnimation("love", "girl");
        },
        0);
    return table;
}

}  // namespace drive
