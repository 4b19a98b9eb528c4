#include "core/chat/ChatLayer.h"

void ChatLayer::giveReward() {
    // TODO: pass the reward to the free-chips panel of the news page
}

void ChatLayer::updateUserOnlineStatus(const eng::Json&) {
    // TODO: mark the chat cards of the listed users online or offline
}
