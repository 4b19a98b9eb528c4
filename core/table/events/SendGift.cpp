#include "core/table/events/SendGift.h"

void SendGift::sendGift(HostEventRecord) {
    // TODO: fly the gift from "senderChairId" to "receiveChairId"
}
