#include "core/table/events/SendEmoji.h"

#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "core/table/events/TableSeats.h"

void SendEmoji::sendEmoji(HostEventRecord record) {
    GamePlay* table = GamePlay::runningTable();
    if (!table) return;
    std::string folder = hostValue::text(record, "emoji_folder_name");
    // A peer's folder becomes a file path: only the two emoji sets are read, as the list spells them.
    if (folder != "girl" && folder != "boy") return;
    if (Player* seat = table->seats().playerOnChair(hostValue::chair(record, "receiveChairId").value_or(0)))
        seat->playEmojiAnimation(hostValue::text(record, "emojiName"), folder);
}
