#include "core/home/NotificationCalculator.h"

void NotificationCalculator::getTotalNotification() {
    // TODO: the recount of friend requests and table invitations
}
