#include "core/table/events/SendEmoji.h"

#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "core/table/events/TableSeats.h"

void SendEmoji::sendEmoji(HostEventRecord record) {
    GamePlay* table = hand::table();
    if (!table) return;
    std::string folder = hand::text(record, "emoji_folder_name");
    // A peer's folder becomes a file path: only the two emoji sets are read, as the list spells them.
    if (folder != "girl" && folder != "boy") return;
    if (Player* seat = table->playerOnChair(int(hand::number(record, "receiveChairId"))))
        seat->playEmojiAnimation(hand::text(record, "emojiName"), folder);
}
