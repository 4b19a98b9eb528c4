#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/chat/PersonalChatLayer.h"
#include "core/common/widgets/CustomButton.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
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

/// A history reply of (type, UTC date, UTC clock, text) items.
std::string history(const std::vector<std::array<const char*, 4>>& items) {
    std::string chats;
    for (const auto& [type, date, clock, text] : items) {
        if (!chats.empty()) chats += ",";
        chats += fmt::format(R"({{"message":"{}","type":"{}","message_time":"{}","message_timing":"{}"}})", text, type,
                             date, clock);
    }
    return R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"chats":[)" + chats + "]}}";
}

eng::ScrollView* messageList(const PersonalChatLayer& chat) {
    for (const auto& child : chat.children()) {
        if (auto* view = dynamic_cast<eng::ScrollView*>(child.get())) return view;
    }
    return nullptr;
}

/// The nodes of the message list that pass the test, from the top of the list down.
std::vector<eng::Node*> listed(const PersonalChatLayer& chat, const std::function<bool(eng::Node*)>& test) {
    std::vector<eng::Node*> out;
    std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
        for (const auto& child : node->children()) {
            if (test(child.get())) out.push_back(child.get());
            walk(child.get());
        }
    };
    walk(messageList(chat)->innerContainer());
    std::stable_sort(out.begin(), out.end(),
                     [](eng::Node* a, eng::Node* b) { return a->worldBox().origin.y > b->worldBox().origin.y; });
    return out;
}

std::vector<std::string> daySeparators(const PersonalChatLayer& chat) {
    std::vector<std::string> out;
    for (eng::Node* node : listed(chat, [](eng::Node* n) { return n->name() == "daySeparator"; })) {
        out.push_back(static_cast<eng::Label*>(node)->text());
    }
    return out;
}

TEST(Conversation, MessagesFallUnderTheirLocalDay) {
    // Three hours east of UTC: 21:30 UTC is already the next local day.
    setenv("TZ", "<+03>-3", 1);
    tzset();
    Stage stage;
    auto* chat = PersonalChatLayer::create({1200, 700}, "friend-1", "Maya", "friend-1");
    stage.scene()->addChild(chat);
    chat->onChatRequestCompleted(history({{{"receive", "2026-06-28", "20:00:00", "late"},
                                           {"send", "2026-06-28", "21:30:00", "after midnight"},
                                           {"receive", "2026-06-29", "09:00:00", "morning"},
                                           {"send", "2027-01-02", "00:05:00", "new year"}}}));
    EXPECT_EQ(daySeparators(*chat), (std::vector<std::string>{"2026-06-28", "29-June-2026", "02-Jan-2027"}));
    std::vector<std::string> clocks;
    for (eng::Node* node : listed(*chat, [](eng::Node* n) {
             auto* label = dynamic_cast<eng::Label*>(n);
             return label && (label->text().ends_with(" am") || label->text().ends_with(" pm"));
         })) {
        clocks.push_back(static_cast<eng::Label*>(node)->text());
    }
    EXPECT_EQ(clocks, (std::vector<std::string>{"11:00 pm", "00:30 am", "12:00 pm", "03:05 am"}));
    // A message without a readable date is dated today rather than breaking the list.
    chat->addIncoming({{"chatMsg", "now"}, {"chatTime", ""}, {"senderReferralId", "friend-1"}});
    EXPECT_GE(daySeparators(*chat).size(), 3u);
    stage.frames(2);
}

TEST(Conversation, BubblesMarkTheFirstMessageOfEachRun) {
    Stage stage;
    auto* chat = PersonalChatLayer::create({1200, 700}, "friend-1", "Maya", "friend-1");
    stage.scene()->addChild(chat);
    const std::string wide(120, 'w');
    chat->onChatRequestCompleted(history({{{"receive", "2026-12-28", "10:00:00", "a"},
                                           {"RECEIVE", "2026-12-28", "10:00:01", "b"},
                                           {"send", "2026-12-28", "10:00:02", "c"},
                                           {"send", "2026-12-28", "10:00:03", "d"},
                                           {"send", "2026-12-28", "10:00:04", wide.c_str()},
                                           {"receive", "2026-12-28", "10:00:05", "e"}}}));
    std::vector<std::string> pictures;
    for (eng::Node* node : listed(*chat, [](eng::Node* n) { return n->name().starts_with("chatLayer/textBubble"); })) {
        pictures.push_back(node->name());
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"chatLayer/textBubbleBig1.png", "chatLayer/textBubbleBig1.png",
                                                  "chatLayer/textBubbleSmall2.png", "chatLayer/textBubbleBig2.png",
                                                  "chatLayer/textBubbleSmall2.png", "chatLayer/textBubbleSmall1.png"}));
    stage.frames(2);
}

TEST(Conversation, AHeartTogglesItsOwnMessagesLikeOnly) {
    Stage stage;
    auto* chat = PersonalChatLayer::create({2400, 1080}, "friend-1", "Maya", "friend-1");
    stage.scene()->addChild(chat);
    chat->onChatRequestCompleted(kHistory);
    stage.frames(2);
    auto hearts = listed(*chat, [](eng::Node* n) { return n->name() == "likeButton"; });
    ASSERT_EQ(hearts.size(), 2u);
    // The top heart belongs to the oldest message.
    stage.tap(hearts[0]);
    EXPECT_EQ(chat->details()[0].getUserMessageLike(), "Yes");
    EXPECT_EQ(chat->details()[1].getUserMessageLike(), "No");
    // The like outlives a redraw, and a second tap takes it back.
    chat->addIncoming({{"chatMsg", "more"}, {"senderReferralId", "friend-1"}});
    stage.frames(1);
    hearts = listed(*chat, [](eng::Node* n) { return n->name() == "likeButton"; });
    ASSERT_EQ(hearts.size(), 3u);
    EXPECT_EQ(chat->details()[0].getUserMessageLike(), "Yes");
    stage.tap(hearts[0]);
    EXPECT_EQ(chat->details()[0].getUserMessageLike(), "No");
    // A heart whose tag names no message changes nothing.
    auto* stray = static_cast<CustomButton*>(hearts[1]);
    stray->setTag(99);
    chat->clickOnMsgLikeBtn(stray);
    for (const auto& detail : chat->details()) EXPECT_EQ(detail.getUserMessageLike(), "No");
    chat->removeAllChatMessage();
    EXPECT_TRUE(chat->details().empty());
    stage.frames(2);
}

TEST(Conversation, TypingNarrowsTheInputOnceAndEndingRestoresIt) {
    Stage stage;
    auto* chat = PersonalChatLayer::create({2400, 1080}, "friend-1", "Maya", "friend-1");
    stage.scene()->addChild(chat);
    eng::Node* send = chat->childByName("btnSend");
    eng::Node* input = chat->childByName("chatInput");
    ASSERT_TRUE(send && input);
    const float sendX = send->position().x;
    chat->resizeTextBox(true);
    chat->resizeTextBox(true);
    stage.wait(0.3f);
    EXPECT_TRUE(chat->isInputShrunk());
    EXPECT_FLOAT_EQ(send->position().x, sendX - 172);
    EXPECT_FLOAT_EQ(input->scaleX(), 0.9f);
    chat->resizeTextBox(false);
    chat->resizeTextBox(false);
    stage.wait(0.3f);
    EXPECT_FALSE(chat->isInputShrunk());
    EXPECT_FLOAT_EQ(send->position().x, sendX);
    EXPECT_FLOAT_EQ(input->scaleX(), 1.f);
}

TEST(Conversation, ThePartnersPhotoOpensHisProfileAndATapOnItAgainClosesIt) {
    Stage stage;
    auto* chat = PersonalChatLayer::create({2400, 1080}, "friend-1", "Maya", "friend-1");
    stage.scene()->addChild(chat);
    stage.frames(1);
    eng::Node* photo = chat->childByName("btnPhoto");
    ASSERT_TRUE(photo);
    stage.tap(photo);
    stage.frames(2);
    ASSERT_TRUE(stage.scene()->childByName("USER_DETAILS_LAYER"));
    // The profile covers the photo; the same action closes it, as a second tap from the conversation would.
    chat->showProfilePhoto();
    stage.frames(1);
    EXPECT_FALSE(stage.scene()->childByName("USER_DETAILS_LAYER"));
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
                             R"({"status":1,"result":{"chats":[{"message":"bad date","message_time":"x-y"}]}})",
                             R"({"status":1,"result":{"chats":[{"message":"x"}]}})"}) {
        chat->onChatRequestCompleted(body);
    }
    ASSERT_EQ(chat->records().size(), 1u);
    EXPECT_EQ(chat->records()[0].at("chatTime"), "");
    // A refusal keeps what the conversation shows.
    chat->onChatRequestCompleted(R"({"status":0,"statusCode":401,"message":"No","messageTitle":"Chat","result":{}})");
    ASSERT_EQ(chat->records().size(), 1u);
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
