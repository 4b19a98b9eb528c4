#include "core/chat/ShowPersonalChatMsg.h"

void ShowPersonalChatMsg::showPersonalChatMsg(HostEventRecord) {
    // TODO: add to the open conversation, count it unread, or show a banner
}
