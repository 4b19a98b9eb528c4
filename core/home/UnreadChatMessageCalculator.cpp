#include "core/home/UnreadChatMessageCalculator.h"

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/home/NotificationCalculator.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"

void UnreadChatMessageCalculator::getTotalChatCount() {
    ApiFunctions().sendRequestToGetUnreadList(
        [](const eng::HttpResponse& reply) { onGetTotalUnreadChatCompleted(reply); });
}

void UnreadChatMessageCalculator::onGetTotalUnreadChatCompleted(const eng::HttpResponse& reply) {
    std::string body = ApiFunctions::getResponseDataIntoChar(reply);
    if (!ApiFunctions::checkResponseDataValid(body)) return;
    auto document = eng::Json::parse(body);
    if (!document) return;
    eng::Json users = (*document)["result"]["users"];
    // Only a reply without a list keeps the count: an empty list means everything has been read.
    if (!users.isArray()) return;
    std::int64_t sum = 0;
    for (const eng::Json& user : users.elements())
        sum = chips::add(sum, Common::convertStringValueInt(user["unread_count"].text("0")));
    totalunreadChatCount = chips::count(sum);
    redrawRunningMessageBadge();
}
