#include "core/chat/ShowPersonalChatMsg.h"

#include <array>
#include <chrono>

#include <fmt/format.h>

#include "core/chat/ChatFriendCard.h"
#include "core/chat/ChatLayer.h"
#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/home/HomeScene.h"
#include "core/home/NotificationLayer.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

/// The chat panel of the running home, lobby or table scene; null when none shows.
ChatLayer* shownChatPanel() {
    eng::Scene* scene = runningHomeLobbyOrTable();
    return scene ? childNamed<ChatLayer>(scene, ChatLayer::kNodeName) : nullptr;
}

/// The UTC clock as the conversation keeps it for pushed messages: "%d:%d:%d", no leading zeros.
std::string utcClock() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::chrono::hh_mm_ss clock(now - std::chrono::floor<std::chrono::days>(now));
    return fmt::format("{}:{}:{}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

constexpr int kAboveEverything = 40000;

}  // namespace

void ShowPersonalChatMsg::showPersonalChatMsg(HostEventRecord record) {
    const std::string sender = hostValue::text(record, "senderReferralId");
    message = hostValue::text(record, "chatMsg");
    // No picture rather than a request for the text "NOT_FOUND".
    image = record.contains("image") ? record.at("image") : std::string();
    ChatLayer* chat = shownChatPanel();
    PersonalChatLayer* open = chat ? chat->openConversation() : nullptr;
    if (open && Common::checkStringMatch(open->friendToken(), sender)) {
        if (!record.contains("message_timing")) record["message_timing"] = utcClock();
        open->addIncoming(record);
        // The reply changes nothing: the message stays read here, and the next list fetch shows the server's count.
        ApiFunctions().sendChatReadMarkCall({}, sender);
        // The sender's row, under the conversation, now holds the newest word.
        for (ChatFriendCard* row : chat->rows()) {
            if (row->getFriendCardChatUserToken() == sender) row->setUserChatTimeDiff(0);
        }
        return;
    }
    if (open) {
        // The list reloads when that conversation closes; until then only the badges move.
        // The server's counts may already stand at the largest a count holds.
        Common::totalUnreadChatCounter = chips::count(std::int64_t{Common::totalUnreadChatCounter} + 1);
        chat->updateNotificationTag();
        return;
    }
    if (chat) chat->noteIncoming(sender, message);
    showBanner(record);
}

void ShowPersonalChatMsg::showBanner(const HostEventRecord& record) {
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene) return;
    HostEventRecord banner{{"friendReferralId", hostValue::text(record, "senderReferralId")},
                           {"friendSessionId", hostValue::text(record, "friendSessionId")},
                           {"image", image},
                           {"title", ""},
                           {"text", message},
                           {"typeOfNotification", "chat_friend_reply"}};
    // One banner at a time, as every banner: a newer one over a shorter-lived older one would leave the older
    // text showing past its end.
    if (eng::Node* older = scene->childByName(NotificationLayer::kLayerName)) older->removeFromParent();
    auto* layer = NotificationLayer::create(std::move(banner));
    if (!layer) return;
    const auto& director = eng::Director::get();
    Common::setScreenDimension(layer);
    layer->setAnchor({0, 0});
    layer->setPosition(
        director.visibleOrigin().x + (director.visibleSize().width - layer->boundingBox().size.width) / 2,
        director.visibleSize().height);
    scene->addChild(layer, kAboveEverything);
    layer->showNotificationLayer();
}
