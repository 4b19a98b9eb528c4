#include <gtest/gtest.h>

#include "core/chat/ChatLayer.h"
#include "core/chat/ShowPersonalChatMsg.h"
#include "core/common/Common.h"
#include "engine/io/Json.h"
#include "engine/scene/Scene.h"
#include "tests/support/Stage.h"

namespace {

constexpr const char* kTwoPartners =
    R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"users":[)"
    R"({"recpt_token":"a","name":"Maya Lind","unread_count":"2","is_online":"0","message":"hi"},)"
    R"({"recpt_token":"b","name":"Omar","unread_count":"x","is_online":"1","message":"a message longer than that"}]}})";

TEST(ChatList, UnreadSumOnlineStatesAndMalformedReplies) {
    Stage stage;
    auto* chat = ChatLayer::create(1, ChatLayer::kChatsTab);
    stage.scene()->addChild(chat);
    Common::totalUnreadChatCounter = 9;
    chat->onChatUsers(kTwoPartners);
    ASSERT_EQ(chat->chatUsers().size(), 2u);
    EXPECT_EQ(Common::totalUnreadChatCounter, 2);

    const auto statuses = eng::Json::parse(R"([{"id":"a","online_status":"1"},{"id":"zz","online_status":"1"}])");
    chat->updateUserOnlineStatus(*statuses);
    EXPECT_EQ(chat->onlineState("a"), "1");
    EXPECT_EQ(chat->onlineState("b"), "1");
    chat->updateUserOnlineStatus(eng::Json());

    // No conversations: the server's bare array; broken bodies change nothing.
    for (const char* body : {"", "{", R"({"status":1,"result":{"users":{}}})"}) {
        chat->onChatUsers(body);
    }
    chat->onChatUsers(R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":[]})");
    EXPECT_TRUE(chat->chatUsers().empty());
    EXPECT_EQ(Common::totalUnreadChatCounter, 0);

    chat->onChatUsers(kTwoPartners);
    chat->openChatWith("a");
    ASSERT_NE(chat->openConversation(), nullptr);
    EXPECT_EQ(chat->openConversation()->friendToken(), "a");
    chat->removePersonalChatLayer();
    EXPECT_EQ(chat->openConversation(), nullptr);
    stage.frames(2);
}

TEST(ChatList, AnIncomingMessageLandsInTheOpenConversationWithItsSenderOnly) {
    Stage stage;
    stage.scene()->setName("LOBBY_SCENE");
    auto* chat = ChatLayer::create(1, ChatLayer::kChatsTab);
    stage.scene()->addChild(chat, 5, ChatLayer::kNodeName);
    chat->onChatUsers(kTwoPartners);
    chat->openChatWith("a");
    ASSERT_NE(chat->openConversation(), nullptr);
    chat->openConversation()->onChatRequestCompleted(
        R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"chats":[]}})");
    for (const char* sender : {"a", "b"}) {
        std::make_shared<ShowPersonalChatMsg>()->showPersonalChatMsg(
            {{"cmd", "get-personal-chat-msg"}, {"chatMsg", "ping"}, {"senderReferralId", sender}});
    }
    const auto& records = chat->openConversation()->records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].at("chatType"), "receive");
    EXPECT_FALSE(records[0].at("message_timing").empty());
    // Away from any chat panel nothing breaks.
    chat->removeLayer();
    std::make_shared<ShowPersonalChatMsg>()->showPersonalChatMsg({{"chatMsg", "x"}, {"senderReferralId", "a"}});
    stage.frames(2);
}

}  // namespace
