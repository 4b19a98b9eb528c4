#include "core/chat/ChatLayer.h"

void ChatLayer::giveReward() {
    // TODO: pass the reward to the free-chips panel of the news page
}
