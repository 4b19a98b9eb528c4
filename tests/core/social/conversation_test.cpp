/*
 * Plays both sides of a personal conversation, the server's replies and the player's touches, and
 * checks the records it keeps and the bubbles it draws. A PersonalChatLayer has no controls until
 * a first good history has come, so the tests send one through historyArrives() before they look
 * for a control. What is stored is read from records() and details(); what is drawn is read from
 * the nodes under messageList(), which listed() puts in order from the top down. The time zone,
 * the window size and the stored user belong to the whole process, so a test that depends on one
 * sets it first.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/chat/PersonalChatLayer.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/host/Host.h"
#include "core/net/ApiFunctions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/core/app/AppFixture.h"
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
    // The text goes into the JSON as it stands, so it must hold no quote, backslash or line break.
    // No items give an empty chats array.
    std::string chats;
    for (const auto& [type, date, clock, text] : items) {
        if (!chats.empty()) chats += ",";
        chats += fmt::format(R"({{"message":"{}","type":"{}","message_time":"{}","message_timing":"{}"}})", text, type,
                             date, clock);
    }
    return R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"chats":[)" + chats + "]}}";
}

/// The first node of that name anywhere below root.
eng::Node* named(const eng::Node* root, const std::string& name) {
    // A child's whole subtree is searched before the next child, so of several nodes with one name
    // the first in that order is found. The root itself is not compared, and the result is null
    // when no node has the name.
    for (const auto& child : root->children()) {
        if (child->name() == name) return child.get();
        if (eng::Node* found = named(child.get(), name)) return found;
    }
    return nullptr;
}

constexpr const char* kEmptyHistory =
    R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"chats":[]}})";

/// The server answers the conversation's request for its history with body, asked for anew; the reply comes.
void historyArrives(PersonalChatLayer* chat, apptest::FakeWeb& web, Stage& stage, const std::string& body) {
    web.server->onPurpose("getUserChat", 200, body);
    chat->callGetUserChat();
    stage.frames(1);
}

/// The player blocks or unblocks the partner and the server answers body.
void blockAnswered(PersonalChatLayer* chat, apptest::FakeWeb& web, Stage& stage, bool unblock,
                   const std::string& body) {
    // The name the reply is filed under must fit the call made next, so the same flag picks both.
    web.server->onPurpose(unblock ? "unblockUser" : "blockUser", 200, body);
    unblock ? chat->callToUnblockUser() : chat->callToBlockUser();
    stage.frames(1);
}

/// A conversation on the stage whose (empty) history has arrived, so that it is laid out.
PersonalChatLayer* builtConversation(Stage& stage, apptest::FakeWeb& web, const std::string& name = "Maya") {
    auto* chat = PersonalChatLayer::create({2400, 1080}, "friend-1", name, "friend-1");
    stage.scene()->addChild(chat);
    // An empty but good history is enough to have the controls and the message list made, and it
    // leaves records() empty.
    historyArrives(chat, web, stage, kEmptyHistory);
    return chat;
}

/// The nodes of the message list that pass the test, from the top of the list down.
std::vector<eng::Node*> listed(const PersonalChatLayer& chat, const std::function<bool(eng::Node*)>& test) {
    // Needs a conversation that is laid out, as the message list is made only then. The walk
    // collects in tree order; the sort then puts the higher y first, since y runs upwards, and
    // being stable it keeps nodes of equal height in tree order.
    std::vector<eng::Node*> out;
    // A std::function and not auto, because the lambda has to call itself by this name.
    std::function<void(eng::Node*)> walk = [&](eng::Node* node) {
        for (const auto& child : node->children()) {
            if (test(child.get())) out.push_back(child.get());
            walk(child.get());
        }
    };
    walk(chat.messageList()->innerContainer());
    std::stable_sort(out.begin(), out.end(),
                     [](eng::Node* a, eng::Node* b) { return a->worldBox().origin.y > b->worldBox().origin.y; });
    return out;
}

std::vector<std::string> daySeparators(const PersonalChatLayer& chat) {
    std::vector<std::string> out;
    // The cast below relies on the name alone: the nodes called daySeparator are labels.
    for (eng::Node* node : listed(chat, [](eng::Node* n) { return n->name() == "daySeparator"; })) {
        out.push_back(static_cast<eng::Label*>(node)->text());
    }
    return out;
}

TEST(Conversation, MessagesFallUnderTheirLocalDay) {
    // Three hours east of UTC: 21:30 UTC is already the next local day.
    setenv("TZ", "<+03>-3", 1);
    // POSIX counts the offset westwards, so the "-3" means three hours ahead of UTC. The call
    // makes the C library take up the new TZ even if it has read the zone before.
    tzset();
    Stage stage;
    apptest::FakeWeb web;
    auto* chat = PersonalChatLayer::create({1200, 700}, "friend-1", "Maya", "friend-1");
    stage.scene()->addChild(chat);
    // In local time the four fall at 23:00 on 28 June, at 00:30 and 12:00 on 29 June and at 03:05
    // on 2 January, so four messages need three day lines.
    historyArrives(chat, web, stage,
                   history({{{"receive", "2026-06-28", "20:00:00", "late"},
                             {"send", "2026-06-28", "21:30:00", "after midnight"},
                             {"receive", "2026-06-29", "09:00:00", "morning"},
                             {"send", "2027-01-02", "00:05:00", "new year"}}}));
    // The oldest day keeps the form in which the server sends dates; the later ones have their
    // month written as a word.
    EXPECT_EQ(daySeparators(*chat), (std::vector<std::string>{"2026-06-28", "29-June-2026", "02-Jan-2027"}));
    std::vector<std::string> clocks;
    for (eng::Node* node : listed(*chat, [](eng::Node* n) {
             auto* label = dynamic_cast<eng::Label*>(n);
             return label && (label->text().ends_with(" am") || label->text().ends_with(" pm"));
         })) {
        clocks.push_back(static_cast<eng::Label*>(node)->text());
    }
    // Half past midnight reads 00:30 and not 12:30, while 23:00 becomes 11:00 pm and noon stays
    // 12:00 pm.
    EXPECT_EQ(clocks, (std::vector<std::string>{"11:00 pm", "00:30 am", "12:00 pm", "03:05 am"}));
    // A message without a readable date is dated today rather than breaking the list.
    chat->addIncoming({{"chatMsg", "now"}, {"chatTime", ""}, {"senderReferralId", "friend-1"}});
    // What counts as today is not fixed in this test, so only a lower bound is checked.
    EXPECT_GE(daySeparators(*chat).size(), 3u);
    stage.frames(2);
}

TEST(Conversation, BubblesMarkTheFirstMessageOfEachRun) {
    Stage stage;
    apptest::FakeWeb web;
    auto* chat = PersonalChatLayer::create({1200, 700}, "friend-1", "Maya", "friend-1");
    stage.scene()->addChild(chat);
    // 120 letters without a blank, so that a message with no place to break between words is drawn
    // among the short ones.
    const std::string wide(120, 'w');
    historyArrives(chat, web, stage,
                   history({{{"receive", "2026-12-28", "10:00:00", "a"},
                             {"RECEIVE", "2026-12-28", "10:00:01", "b"},
                             {"send", "2026-12-28", "10:00:02", "c"},
                             {"send", "2026-12-28", "10:00:03", "d"},
                             {"send", "2026-12-28", "10:00:04", wide.c_str()},
                             {"receive", "2026-12-28", "10:00:05", "e"}}}));
    // A bubble's node is named after its picture, whose number is 1 for a received and 2 for a
    // sent message. The type "RECEIVE" in capitals counts as received.
    std::vector<std::string> pictures;
    for (eng::Node* node : listed(*chat, [](eng::Node* n) { return n->name().starts_with("chatLayer/textBubble"); })) {
        pictures.push_back(node->name());
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"chatLayer/textBubbleBig1.png", "chatLayer/textBubbleBig1.png",
                                                  "chatLayer/textBubbleSmall2.png", "chatLayer/textBubbleBig2.png",
                                                  "chatLayer/textBubbleSmall2.png", "chatLayer/textBubbleSmall1.png"}));
    stage.frames(2);
}

/// A host that remembers what was put on the clipboard.
class ClipboardHost final : public SilentHost {
public:
    std::vector<std::string> copies;
    void copyToClipboard(const std::string& text) override { copies.push_back(text); }
};

TEST(Conversation, AFingerRestingOnABubbleCopiesItsMessage) {
    ClipboardHost host;
    // Has to be taken out again at the end, because host lives only as long as this test.
    Host::install(&host);
    double seconds = 1'000'000;
    // The clock reads the local variable by reference, so the loop below can move time on by hand.
    // It gives whole seconds, as the conversion to time_t cuts the fraction off.
    Common::setClock([&seconds] { return std::time_t(seconds); });
    Stage stage;
    apptest::FakeWeb web;
    auto* chat = PersonalChatLayer::create({2400, 1080}, "friend-1", "Maya", "friend-1");
    stage.scene()->addChild(chat);
    historyArrives(chat, web, stage, kHistory);
    stage.frames(2);
    const auto bubbles = listed(*chat, [](eng::Node* n) { return n->name().starts_with("chatLayer/textBubble"); });
    ASSERT_EQ(bubbles.size(), 2u);
    auto& director = eng::Director::get();
    // The last bubble is the lowest and so the newest message, "hello". The touch stays on its
    // centre throughout.
    const eng::Vec2 at = director.designToWindow(bubbles.back()->worldBox().center());
    director.touchBegan(0, at);
    // 120 frames of 1/60 s make 2 seconds. Clock and frames advance together, so the touch lasts
    // equally long whichever of the two it is measured by.
    for (int i = 0; i < 120; ++i) {
        seconds += 1.0 / 60;
        stage.frames(1);
    }
    director.touchEnded(0, at);
    // Exactly one copy for the whole 2 seconds, and the message's text only, without its time.
    EXPECT_EQ(host.copies, (std::vector<std::string>{"hello"}));
    Host::install(nullptr);
}

TEST(Conversation, AHeartTogglesItsOwnMessagesLikeOnly) {
    Stage stage;
    apptest::FakeWeb web;
    auto* chat = PersonalChatLayer::create({2400, 1080}, "friend-1", "Maya", "friend-1");
    stage.scene()->addChild(chat);
    historyArrives(chat, web, stage, kHistory);
    stage.frames(2);
    // From the top down, which is also the order of details(), so hearts[0] goes with
    // details()[0].
    auto hearts = listed(*chat, [](eng::Node* n) { return n->name() == "likeButton"; });
    ASSERT_EQ(hearts.size(), 2u);
    // The top heart belongs to the oldest message.
    stage.tap(hearts[0]);
    EXPECT_EQ(chat->details()[0].getUserMessageLike(), "Yes");
    EXPECT_EQ(chat->details()[1].getUserMessageLike(), "No");
    // The like outlives a redraw, and a second tap takes it back.
    chat->addIncoming({{"chatMsg", "more"}, {"senderReferralId", "friend-1"}});
    stage.frames(1);
    // Collected again, since the redraw may have replaced the nodes found before it.
    hearts = listed(*chat, [](eng::Node* n) { return n->name() == "likeButton"; });
    ASSERT_EQ(hearts.size(), 3u);
    EXPECT_EQ(chat->details()[0].getUserMessageLike(), "Yes");
    stage.tap(hearts[0]);
    EXPECT_EQ(chat->details()[0].getUserMessageLike(), "No");
    // A heart whose tag names no message changes nothing.
    auto* stray = static_cast<CustomButton*>(hearts[1]);
    // Three messages are shown, so 99 lies past the last one. Apart from its tag the button is a
    // real heart from the list.
    stray->setTag(99);
    chat->clickOnMsgLikeBtn(stray);
    // The button's own message had no like before, so a fallback to the place where the button
    // stands would show here as well.
    for (const auto& detail : chat->details()) EXPECT_EQ(detail.getUserMessageLike(), "No");
    chat->removeAllChatMessage();
    EXPECT_TRUE(chat->details().empty());
    stage.frames(2);
}

TEST(Conversation, TypingNarrowsTheInputOnceAndEndingRestoresIt) {
    Stage stage;
    apptest::FakeWeb web;
    PersonalChatLayer* chat = builtConversation(stage, web);
    eng::Node* send = named(chat, "btnSend");
    eng::Node* input = named(chat, "inputBg");
    ASSERT_TRUE(send && input);
    // The places before typing. The checks below are distances from them and so do not depend on
    // the layout's numbers.
    const float sendX = send->position().x, inputX = input->position().x;
    chat->resizeTextBox(true);
    // The second call must change nothing: moved twice, the send button would stand 344 points to
    // the left and not 172.
    chat->resizeTextBox(true);
    // The places are read only after the movement has had 0.3 s to finish.
    stage.wait(0.3f);
    EXPECT_TRUE(chat->isInputShrunk());
    EXPECT_FLOAT_EQ(send->position().x, sendX - 172);
    EXPECT_FLOAT_EQ(input->position().x, inputX - 86);
    EXPECT_FLOAT_EQ(input->scaleX(), 0.9f);
    chat->resizeTextBox(false);
    // Restoring twice must not push the controls past their first places either.
    chat->resizeTextBox(false);
    stage.wait(0.3f);
    EXPECT_FALSE(chat->isInputShrunk());
    EXPECT_FLOAT_EQ(send->position().x, sendX);
    EXPECT_FLOAT_EQ(input->position().x, inputX);
    EXPECT_FLOAT_EQ(input->scaleX(), 1.f);
    // The box's own notices drive it, and its return key sends nothing.
    chat->inputBox()->setText("not yet");
    // The flag changes within the call, so it can be checked at once, without the wait the places
    // needed.
    chat->editBoxEditingDidBegin(chat->inputBox());
    chat->editBoxReturn(chat->inputBox());
    EXPECT_TRUE(chat->isInputShrunk());
    EXPECT_TRUE(chat->records().empty());
    EXPECT_EQ(chat->typedText(), "not yet");
    chat->editBoxEditingDidEnd(chat->inputBox());
    EXPECT_FALSE(chat->isInputShrunk());
}

TEST(Conversation, ThePartnersPhotoOpensHisProfileAndATapOnItAgainClosesIt) {
    Stage stage;
    apptest::FakeWeb web;
    PersonalChatLayer* chat = builtConversation(stage, web);
    stage.frames(1);
    eng::Node* photo = named(chat, "btnPhoto");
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
    apptest::FakeWeb web;
    auto* chat = PersonalChatLayer::create({1200, 700}, "friend-1", "Maya Lind", "friend-1");
    stage.scene()->addChild(chat);
    // Both messages come before the history. They are held back, so records() stays empty, until
    // the history shows which of them it already has.
    chat->addIncoming({{"chatMsg", "hello"}, {"chatTime", "2026-12-28"}, {"senderReferralId", "friend-1"}});
    chat->addIncoming({{"chatMsg", "are you there?"}, {"chatTime", "2026-12-28"}, {"senderReferralId", "friend-1"}});
    EXPECT_TRUE(chat->records().empty());
    historyArrives(chat, web, stage, kHistory);
    // The history holds "hello" with the same date, so it is not repeated. The other early message
    // is new and goes behind the history, marked as received.
    EXPECT_EQ(texts(*chat), (std::vector<std::string>{"hi", "hello", "are you there?"}));
    EXPECT_EQ(chat->records()[2].at("chatType"), "receive");
    // With the history in, a message goes straight to the end of the records, even one that brings
    // no time.
    chat->addIncoming({{"chatMsg", "later"}, {"senderReferralId", "friend-1"}});
    EXPECT_EQ(chat->records().back().at("chatMsg"), "later");
    stage.frames(2);
}

TEST(Conversation, MalformedHistoriesNeverCrashAndEmptyTextIsNotSent) {
    Stage stage;
    apptest::FakeWeb web;
    auto* chat = PersonalChatLayer::create({1200, 700}, "friend-1", "Maya", "friend-1");
    stage.scene()->addChild(chat);
    // The replies do not pile up: a readable one replaces the records before it. After all six,
    // the single message "x" of the last one is left.
    for (const char* body :
         {"[]", R"({"status":"1"})", R"({"status":1,"result":{}})", R"({"status":1,"result":{"chats":{}}})",
          R"({"status":1,"result":{"chats":[{"message":"bad date","message_time":"x-y"}]}})",
          R"({"status":1,"result":{"chats":[{"message":"x"}]}})"}) {
        historyArrives(chat, web, stage, body);
    }
    ASSERT_EQ(chat->records().size(), 1u);
    // The message "x" came without a date, which is kept as an empty text and not left out, so
    // at() finds the field.
    EXPECT_EQ(chat->records()[0].at("chatTime"), "");
    // A refusal keeps what the conversation shows.
    historyArrives(chat, web, stage,
                   R"({"status":0,"statusCode":401,"message":"No","messageTitle":"Chat","result":{}})");
    ASSERT_EQ(chat->records().size(), 1u);
    chat->sendTyped("");
    // Sending nothing leaves the count at 1, with no empty bubble behind it.
    EXPECT_EQ(chat->records().size(), 1u);
    chat->sendTyped("\xf0\x9f\x83\x8f good game");
    ASSERT_EQ(chat->records().size(), 2u);
    EXPECT_EQ(chat->records()[1].at("chatType"), "send");
    // Ten characters are the length of a date written like 2026-12-28.
    EXPECT_EQ(chat->records()[1].at("chatTime").size(), 10u);
    EXPECT_TRUE(chat->typedText().empty());
    stage.frames(2);
}

/// The drawn bubbles and day lines, each as its name and its place in the list, from the top down.
std::vector<std::pair<std::string, eng::Vec2>> drawing(const PersonalChatLayer& chat) {
    std::vector<std::pair<std::string, eng::Vec2>> out;
    // Places are measured from the inner container's corner, so two drawings compare equal
    // wherever the list happens to be scrolled.
    const eng::Vec2 inner = chat.messageList()->innerContainer()->worldBox().origin;
    for (eng::Node* node : listed(chat, [](eng::Node* n) {
             return n->name() == "daySeparator" || n->name().starts_with("chatLayer/textBubble");
         })) {
        out.emplace_back(node->name(), node->worldBox().origin - inner);
    }
    return out;
}

/// A history reply holding exactly the conversation's records.
std::string historyOf(const PersonalChatLayer& chat) {
    // Each record must have the four fields read below, as at() throws on one that is absent.
    std::vector<std::array<std::string, 4>> items;
    for (const auto& r : chat.records())
        items.push_back({r.at("chatType"), r.at("chatTime"), r.at("message_timing"), r.at("chatMsg")});
    // The pointers are taken only now that items is complete. A push_back that made the vector
    // grow would move its strings, and the c_str() of a short one would then point to freed
    // memory.
    std::vector<std::array<const char*, 4>> raw;
    for (const auto& item : items) raw.push_back({item[0].c_str(), item[1].c_str(), item[2].c_str(), item[3].c_str()});
    return history(raw);
}

TEST(Conversation, WaitsWithoutControlsThenLaysOutTheChatPanel) {
    Stage stage;
    apptest::FakeWeb web;
    // The size given here does not last: once laid out, the conversation is 2400 wide, as checked
    // below.
    auto* chat = PersonalChatLayer::create({10, 10}, "friend-1", "Maya Lind", "friend-1", {}, "online now");
    stage.scene()->addChild(chat);
    EXPECT_FALSE(chat->isBuilt());
    EXPECT_EQ(chat->childCount(), 0u);
    chat->callBackSpeechToTextRecognization("too early");  // no box yet: dropped
    historyArrives(chat, web, stage,
                   R"({"status":0,"statusCode":401,"message":"No","messageTitle":"Chat","result":{}})");
    // A refusal is a reply as well, but it does not lay the panel out.
    EXPECT_FALSE(chat->isBuilt());

    historyArrives(chat, web, stage, kEmptyHistory);
    ASSERT_TRUE(chat->isBuilt());
    EXPECT_EQ(chat->contentSize().width, 2400);
    for (const char* path :
         {"Canvas/chatPanel/topPanel/btnMenu", "Canvas/chatPanel/topPanel/icon", "Canvas/chatPanel/topPanel/lblName",
          "Canvas/chatPanel/topPanel/lblDesc", "Canvas/chatPanel/topPanel/btnBack", "Canvas/chatPanel/topPanel/cliping",
          "Canvas/chatPanel/midPanel/scrollview", "Canvas/chatPanel/footerPanel/btnMic",
          "Canvas/chatPanel/footerPanel/inputBg/chat_screen_text_box", "Canvas/chatPanel/footerPanel/btnSend"}) {
        EXPECT_NE(chat->findPath(path), nullptr) << path;
    }
    // Only the first word of "Maya Lind" is shown.
    EXPECT_EQ(chat->find<eng::Label>("Canvas/chatPanel/topPanel/lblName")->text(), "Maya");
    EXPECT_EQ(chat->find<eng::Label>("Canvas/chatPanel/topPanel/lblDesc")->text(), "online now");
    EXPECT_FALSE(chat->findPath("Canvas/chatPanel/topPanel/icon")->isVisible());
    chat->setStatusLine("last seen 5 min ago");
    EXPECT_EQ(chat->find<eng::Label>("Canvas/chatPanel/topPanel/lblDesc")->text(), "last seen 5 min ago");
    // Dictation adds a blank and the words, also to an empty box.
    chat->callBackSpeechToTextRecognization("deal me in");
    EXPECT_EQ(chat->typedText(), " deal me in");
    // A second history reply replaces the records and lays nothing out twice.
    historyArrives(chat, web, stage, kHistory);
    EXPECT_EQ(texts(*chat), (std::vector<std::string>{"hi", "hello"}));
    // Counted by name, because a layout made twice would leave two nodes called Canvas side by
    // side.
    int canvases = 0;
    for (const auto& child : chat->children()) canvases += child->name() == "Canvas" ? 1 : 0;
    EXPECT_EQ(canvases, 1);
    stage.frames(2);
}

TEST(Conversation, OnANarrowDisplayTheBarsKeepToTheEdgesAndTheListTakesTheHeight) {
    Stage stage;
    apptest::FakeWeb web;
    // Set before the conversation is made, since it is laid out for the window it finds. The
    // director is shared, so the last line of the test puts 2400 by 1080 back.
    eng::Director::get().setWindowSize({1920, 1080});
    PersonalChatLayer* chat = builtConversation(stage, web);
    // The visible part need not start at 0 on a narrow window, so the conversation is moved to
    // where it does start.
    chat->setPosition(eng::Director::get().visibleOrigin());
    const eng::Rect top = chat->findPath("Canvas/chatPanel/topPanel")->worldBox();
    const eng::Rect list = chat->messageList()->worldBox();
    const eng::Rect footer = chat->findPath("Canvas/chatPanel/footerPanel")->worldBox();
    const eng::Rect window{eng::Director::get().visibleOrigin(), eng::Director::get().visibleSize()};
    EXPECT_NEAR(top.origin.y + top.size.height, window.origin.y + window.size.height, 1);
    EXPECT_NEAR(footer.origin.y, window.origin.y, 1);
    // Together these two leave no gap of more than one point between the list and either bar. They
    // do not rule out that the list reaches under a bar.
    EXPECT_LE(list.origin.y, footer.origin.y + footer.size.height + 1);
    EXPECT_GE(list.origin.y + list.size.height, top.origin.y - 1);
    EXPECT_LT(top.size.height, 130);
    for (const char* button : {"Canvas/chatPanel/topPanel/btnBack", "Canvas/chatPanel/topPanel/btnMenu",
                               "Canvas/chatPanel/footerPanel/btnMic", "Canvas/chatPanel/footerPanel/btnSend"}) {
        const eng::Rect box = chat->findPath(button)->worldBox();
        EXPECT_GE(box.origin.x, window.origin.x) << button;
        EXPECT_LE(box.origin.x + box.size.width, window.origin.x + window.size.width) << button;
    }
    eng::Director::get().setWindowSize({2400, 1080});
}

TEST(Conversation, MessagesAddedOneByOneLandWhereAWholeDrawingPutsThem) {
    // With no offset from UTC a record's date and clock mean the same read either way, so
    // historyOf() can hand the records back as a history without shifting them to another day.
    setenv("TZ", "UTC", 1);
    tzset();
    Stage stage;
    apptest::FakeWeb web;
    auto* chat = PersonalChatLayer::create({2400, 1080}, "friend-1", "Maya", "friend-1");
    stage.scene()->addChild(chat);
    historyArrives(chat, web, stage,
                   history({{{"send", "2026-12-27", "10:00:00", "one"},
                             {"receive", "2026-12-27", "10:01:00", "two"},
                             {"receive", "2026-12-27", "10:02:00", "three"}}}));
    // A date far ahead, so that it differs from the present day. The typed message after it is of
    // today, and the last one returns to 2099, which calls for a day line each time.
    chat->addIncoming({{"chatMsg", "far ahead"},
                       {"chatTime", "2099-01-01"},
                       {"message_timing", "09:00:00"},
                       {"senderReferralId", "friend-1"}});
    // 150 letters in a row make a tall bubble, so a wrong height would push the bubbles that
    // follow out of place.
    chat->sendTyped("an answer long enough to wrap " + std::string(150, 'x'));
    chat->addIncoming({{"chatMsg", "ok"},
                       {"chatTime", "2099-01-01"},
                       {"message_timing", "09:05:00"},
                       {"senderReferralId", "friend-1"}});
    stage.frames(1);
    // So far the last three messages were drawn one at a time. The reply below replaces the
    // records with the same six and has them drawn in one go.
    const auto added = drawing(*chat);
    // Six bubbles and four day lines: the oldest day, then each change of day (the typed message is of today).
    ASSERT_EQ(added.size(), 10u);
    historyArrives(chat, web, stage, historyOf(*chat));
    stage.frames(1);
    const auto whole = drawing(*chat);
    ASSERT_EQ(whole.size(), added.size());
    for (std::size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(added[i].first, whole[i].first) << i;
        EXPECT_NEAR(added[i].second.x, whole[i].second.x, 0.5f) << i;
        EXPECT_NEAR(added[i].second.y, whole[i].second.y, 0.5f) << i;
    }
    // The newest message shows at the bottom of the list.
    const eng::Rect view = chat->messageList()->worldBox();
    const auto bubbles = listed(*chat, [](eng::Node* n) { return n->name().starts_with("chatLayer/textBubble"); });
    // The newest bubble's lower edge must lie inside the view and less than 150 points above its
    // bottom, so the list has scrolled down to it.
    EXPECT_GE(bubbles.back()->worldBox().origin.y, view.origin.y);
    EXPECT_LT(bubbles.back()->worldBox().origin.y, view.origin.y + 150);
}

TEST(Conversation, TheMenuTakesOnlyTapsThatStayPutAndClosesOnATapOutside) {
    // The player's own token. A blocked token equal to it means that the player has blocked the
    // partner, and the menu then offers Unblock in place of Block.
    ApiFunctions::saveUserDetails(R"({"user_token":"me"})");
    struct Case {
        const char* what;
        const char* blockedToken;
        bool onItem;  // the touch starts on "Clear chat", else far from the box
        float move;   // how far it moves before it ends
        bool menuStays;
        bool asksToClear;
    };
    // A move of 11 points cancels the tap and one of 9 does not, so the limit lies between them. A
    // cancelled tap leaves the menu open and asks nothing.
    for (const Case& c : {Case{"a tap on the item", "", true, 0, false, true},
                          Case{"a touch that moves 11 points", "", true, 11, true, false},
                          Case{"a touch that moves 9 points", "me", true, 9, false, true},
                          Case{"a tap outside the box", "", false, 0, false, false}}) {
        Stage stage;
        apptest::FakeWeb web;
        auto* chat = PersonalChatLayer::create({2400, 1080}, "friend-1", "Maya", "friend-1", c.blockedToken);
        stage.scene()->addChild(chat);
        historyArrives(chat, web, stage, kEmptyHistory);
        stage.frames(1);
        stage.tap(chat->findPath("Canvas/chatPanel/topPanel/btnMenu"));
        eng::Node* menu = chat->childByName("chatMenu");
        ASSERT_NE(menu, nullptr) << c.what;
        ASSERT_EQ(menu->childCount(), 1u);
        eng::Node* box = menu->children().front().get();
        EXPECT_NE(box->childByName(std::string(c.blockedToken).empty() ? "Block" : "Unblock"), nullptr) << c.what;
        // The item with tag 1 is the one that asks to clear the chat. The other starting point
        // lies off the box.
        const eng::Vec2 from = c.onItem ? box->childByTag(1)->worldBox().center() : eng::Vec2{1200, 500};
        // Something that takes touches lies just under the menu, as a message's heart may lie under an item.
        bool beneathTouched = false;
        auto* beneath = eng::Node::create();
        beneath->setContentSize({2400, 1080});
        // The assignment notes the touch and, as its value is true, also claims it for this
        // listener.
        beneath->addTouchListener({.began = [&](const eng::Touch&) { return beneathTouched = true; }});
        chat->addChild(beneath, menu->localZ() - 1);
        if (c.move > 0) {
            stage.drag(from, {from.x - c.move, from.y}, 4);
        } else {
            stage.tap(from);
        }
        stage.frames(2);
        EXPECT_EQ(chat->childByName("chatMenu") != nullptr, c.menuStays) << c.what;
        bool asked = false;
        // With |= an earlier find is kept, so one pop-up anywhere among the children is enough.
        for (const auto& child : chat->children()) asked |= dynamic_cast<CustomPopUpLayer*>(child.get()) != nullptr;
        EXPECT_EQ(asked, c.asksToClear) << c.what;
        // A tap outside closes the menu and still goes on to what lies beneath. A touch that
        // starts on an item does not, not even the one that moved 11 points and had no effect.
        EXPECT_EQ(beneathTouched, !c.onItem) << c.what << ": only a touch off the menu's items goes on beneath";
    }
    // The stored user outlasts this test, so the token is emptied again for those that follow.
    ApiFunctions::saveUserDetails(R"({"user_token":""})");
}

TEST(Conversation, BlockAndUnblockRepliesDecideWhetherSendingGoesThrough) {
    ApiFunctions::saveUserDetails(R"({"user_token":"me"})");
    constexpr const char* kOk =
        R"({"status":1,"statusCode":200,"messageTitle":"Blocked","message":"Done","result":{}})";
    constexpr const char* kRefused = R"({"status":0,"statusCode":400,"messageTitle":"No","message":"No","result":{}})";
    Stage stage;
    apptest::FakeWeb web;
    // Blocked by the partner: the player may still write.
    auto* chat = PersonalChatLayer::create({2400, 1080}, "friend-1", "Maya Lind", "friend-1", "friend-1");
    stage.scene()->addChild(chat);
    historyArrives(chat, web, stage, kEmptyHistory);
    chat->sendTyped("first");
    ASSERT_EQ(chat->records().size(), 1u);
    // Looked up anew at each call, since a redraw may replace the label. Null means that the list
    // holds no such label, which is not the same as one that is hidden. The name is cut to its
    // first word here too.
    const auto notice = [&] {
        auto found = listed(*chat, [](eng::Node* n) {
            auto* label = dynamic_cast<eng::Label*>(n);
            return label && label->text() == "Maya is Blocked";
        });
        return found.empty() ? nullptr : found.front();
    };
    // A refused block must leave the state as it was; only the server's consent below changes it.
    blockAnswered(chat, web, stage, false, kRefused);
    EXPECT_FALSE(chat->isBlockedByMe());
    blockAnswered(chat, web, stage, false, kOk);
    EXPECT_TRUE(chat->isBlockedByMe());
    ASSERT_NE(notice(), nullptr);
    EXPECT_TRUE(notice()->isVisible());
    chat->sendTyped("while blocked");
    EXPECT_EQ(chat->records().size(), 1u);
    // The text is not lost: it makes no record but stays in the box, whereas a message that was
    // sent empties it.
    EXPECT_EQ(chat->typedText(), "while blocked");
    blockAnswered(chat, web, stage, true, kOk);
    EXPECT_FALSE(chat->isBlockedByMe());
    // The label has to be in the list still, hidden and not removed, as notice() would otherwise
    // give null.
    EXPECT_FALSE(notice()->isVisible());
    // After a clearing only the token changes, until the next drawing shows the notice.
    chat->removeAllChatMessage();
    blockAnswered(chat, web, stage, false, kOk);
    // The clearing took the label away with the messages, and the new block does not bring it back
    // by itself.
    EXPECT_EQ(notice(), nullptr);
    chat->addIncoming({{"chatMsg", "still there?"}, {"senderReferralId", "friend-1"}});
    ASSERT_NE(notice(), nullptr);
    EXPECT_TRUE(notice()->isVisible());
    stage.frames(2);
    ApiFunctions::saveUserDetails(R"({"user_token":""})");
}

}  // namespace
