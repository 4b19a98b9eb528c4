#include "core/home/UnreadChatMessageCalculator.h"

void UnreadChatMessageCalculator::getTotalChatCount() {
    // TODO: the recount of unread chat messages
}
