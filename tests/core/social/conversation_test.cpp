#include <gtest/gtest.h>

#include "core/chat/PersonalChatLayer.h"
#include "engine/scene/Scene.h"
#include "tests/support/Stage.h"

namespace {

constexpr const char* kHistory =
    R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"chats":[)"
    R"({"message":"hi","type":"send","message_time":"2026-12-28","message_timing":"10:00:00"},)"
    R"({"message":"hello","type":"receive","message_time":"2026-12-28","message_timing":"10:00:05"}]}})";

std::vector<std::string> texts(const PersonalChatLayer& chat) {
    std::vector<std::string> out;
    for (const auto& record : chat.records()) out.push_back(record.at("chatMsg"));
    return out;
}

TEST(Conversation, HistoryComesFirstThenEarlyMessagesItLacks) {
    Stage stage;
    auto* chat = PersonalChatLayer::create({1200, 700}, "friend-1", "Maya Lind", "friend-1");
    stage.scene()->addChild(chat);
    chat->addIncoming({{"chatMsg", "hello"}, {"chatTime", "2026-12-28"}, {"senderReferralId", "friend-1"}});
    chat->addIncoming({{"chatMsg", "are you there?"}, {"chatTime", "2026-12-28"}, {"senderReferralId", "friend-1"}});
    EXPECT_TRUE(chat->records().empty());
    chat->onChatRequestCompleted(kHistory);
    EXPECT_EQ(texts(*chat), (std::vector<std::string>{"hi", "hello", "are you there?"}));
    EXPECT_EQ(chat->records()[2].at("chatType"), "receive");
    chat->addIncoming({{"chatMsg", "later"}, {"senderReferralId", "friend-1"}});
    EXPECT_EQ(chat->records().back().at("chatMsg"), "later");
    stage.frames(2);
}

TEST(Conversation, MalformedHistoriesNeverCrashAndEmptyTextIsNotSent) {
    Stage stage;
    auto* chat = PersonalChatLayer::create({1200, 700}, "friend-1", "Maya", "friend-1");
    stage.scene()->addChild(chat);
    for (const char* body : {"", "{", R"({"status":1,"result":{}})", R"({"status":1,"result":{"chats":{}}})",
                             R"({"status":1,"result":{"chats":[{"message":"x"}]}})"}) {
        chat->onChatRequestCompleted(body);
    }
    ASSERT_EQ(chat->records().size(), 1u);
    EXPECT_EQ(chat->records()[0].at("chatTime"), "");
    chat->sendTyped("");
    EXPECT_EQ(chat->records().size(), 1u);
    chat->sendTyped("\xf0\x9f\x83\x8f good game");
    ASSERT_EQ(chat->records().size(), 2u);
    EXPECT_EQ(chat->records()[1].at("chatType"), "send");
    EXPECT_EQ(chat->records()[1].at("chatTime").size(), 10u);
    EXPECT_TRUE(chat->typedText().empty());
    stage.frames(2);
}

}  // namespace
