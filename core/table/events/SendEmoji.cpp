#include "core/table/events/SendEmoji.h"

void SendEmoji::sendEmoji(HostEventRecord) {
    // TODO: play "emojiName" at "receiveChairId"
}
