#include "core/home/UnreadChatMessageCalculator.h"

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/home/NotificationCalculator.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"

// A count refused keeps the badge as it was, and says nothing: the screen's own request tells the player why (a
// session that has ended, an account suspended), once.
void UnreadChatMessageCalculator::getTotalChatCount() {
    ApiFunctions().sendRequestToGetUnreadList(
        onResult(nullptr, [](const eng::Json& result) { onGetTotalUnreadChatCompleted(result); }).quietly());
}

void UnreadChatMessageCalculator::onGetTotalUnreadChatCompleted(const eng::Json& result) {
    eng::Json users = result["users"];
    // Only a reply without a list keeps the count: an empty list means everything has been read.
    if (!users.isArray()) return;
    std::int64_t sum = 0;
    for (const eng::Json& user : users.elements())
        sum = chips::add(sum, Common::convertStringValueInt(user["unread_count"].text("0")));
    totalunreadChatCount = chips::count(sum);
    redrawRunningMessageBadge();
}
