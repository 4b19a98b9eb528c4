#include "core/home/events/ShowNotification.h"

void ShowNotification::showNotification(HostEventRecord) {
    // TODO: replace the banner; store "INVITE_FRIEND_ON_TABLE" in the invite log
}
