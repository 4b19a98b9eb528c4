#include "core/chat/ShowPersonalChatMsg.h"

#include <array>

#include <fmt/format.h>

#include "core/chat/ChatLayer.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/home/HomeScene.h"
#include "core/home/UnreadChatMessageCalculator.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/net/CustomHttpRequest.h"
#include "core/table/GamePlay.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

/// The chat panel of the running home, lobby or table scene; null when none shows.
ChatLayer* shownChatPanel() {
    for (const char* scene : {HomeScene::kSceneName, GameTableSelectionScene::kSceneName, GamePlay::kSceneName}) {
        if (auto* chat = childOfRunningScene<ChatLayer>(scene, ChatLayer::kNodeName)) return chat;
    }
    return nullptr;
}

std::string value(const HostEventRecord& record, const char* key) {
    const auto it = record.find(key);
    return it == record.end() ? std::string() : it->second;
}

}  // namespace

void ShowPersonalChatMsg::showPersonalChatMsg(HostEventRecord record) {
    if (!record.contains("message_timing")) {
        const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        const std::chrono::hh_mm_ss clock(now - std::chrono::floor<std::chrono::days>(now));
        record["message_timing"] =
            fmt::format("{}:{}:{}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    }
    const std::string sender = value(record, "senderReferralId");
    ChatLayer* chat = shownChatPanel();
    PersonalChatLayer* open = chat ? chat->openConversation() : nullptr;
    if (open && !sender.empty() && open->friendToken() == sender) {
        // Read as it lands: the server hears so at once.
        open->addIncoming(record);
        auto self = shared_from_this();
        std::make_shared<CustomHttpRequest>()->sendRequestToGetData(
            ApiFunctions::getApiBASEURL(),
            {{"purpose", "changeChatReadStatus"},
             {"class_name", "Accounts\\Chat"},
             {"user_token", ApiFunctions::getUserDetails("user_token", 4)},
             {"friend_user_token", sender}},
            [self](const eng::HttpResponse&) {}, false, false);
        return;
    }
    if (chat && !open) {
        // The list's own fetch brings the row, its text and the unread counts.
        chat->refreshChats();
        return;
    }
    // TODO: the sliding reply banner (kind "chat_friend_reply") over the running scene; until then the server
    // recounts the unread messages, which redraws the running scene's badge.
    UnreadChatMessageCalculator().getTotalChatCount();
}
