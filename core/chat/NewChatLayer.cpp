#include "core/chat/NewChatLayer.h"

void NewChatLayer::showFriendsListToChat(const std::string&) {
    // TODO: the friends list of the new-conversation screen
}
