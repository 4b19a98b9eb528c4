// One-to-one chat and the news tab by taps: a conversation from a profile and from the new chat picker, a house
// player's live answer on the row and on the banner, and the newcomer's waiting gift.

#include <climits>

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "core/chat/ChatLayer.h"
#include "core/chat/News_Gift_Panel.h"
#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/home/NotificationLayer.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "server/Backend.h"
#include "tools/drive/Driver.h"
#include "tools/drive/check/IntendedFindings.h"

namespace {

using drive::Driver;
using drive::Target;

ChatLayer* chatPanel() {
    eng::Scene* scene = eng::Director::get().runningScene();
    return scene ? dynamic_cast<ChatLayer*>(scene->childByName(ChatLayer::kNodeName)) : nullptr;
}

PersonalChatLayer* conversation() {
    return chatPanel() ? chatPanel()->openConversation() : nullptr;
}

std::size_t received(const PersonalChatLayer* chat) {
    std::size_t count = 0;
    for (const auto& record : chat->records()) count += record.at("chatType") == "receive" ? 1 : 0;
    return count;
}

/// Types into the open conversation's box and taps Send, as the player would.
void say(Driver& app, const std::string& text) {
    auto* box = conversation()->inputBox();
    ASSERT_NE(box, nullptr);
    app.tap(Target::at(box->worldBox().center().x, box->worldBox().center().y));
    app.type(text);
    app.tap(Target::text("SEND"));
}

/// A member of the own profile's first friend ("user_token", "name"); empty when there is no friend.
std::string firstFriend(const char* member) {
    const auto friends = eng::Json::parse(ApiFunctions::getUserDetails("friends", ApiFunctions::kArrayMember));
    return friends && friends->size() > 0 ? friends->at(0)[member].text() : std::string();
}

/// Opens home's messages, picks the first friend in the new chat picker and waits for the conversation's history;
/// the friend's token, or empty when that fails.
std::string chatWithTheFirstFriend(Driver& app) {
    app.tap(Target::picture("chat-btn.png"));
    app.expect(Target::text("NEW CHAT"));
    app.tap(Target::text("NEW CHAT"));
    std::string token = firstFriend("user_token");
    if (token.empty()) {
        ADD_FAILURE() << "the player has no friend to pick";
        return {};
    }
    app.expect(Target::text(token));
    app.tap(Target::text(token));
    if (!app.waitUntil(5, [] { return conversation() && conversation()->historyLoaded(); })) {
        ADD_FAILURE() << "the conversation's history did not come";
        return {};
    }
    return token;
}

TEST(ChatJourney, MessageOnAProfileOpensTheConversationAndAHousePlayerAnswersLive) {
    Driver app({.home = true});
    app.wait(1);
    // A friend's profile: Message is for friends.
    const std::string token = firstFriend("user_token");
    ASSERT_FALSE(token.empty());
    app.tap(Target::text(token));
    app.expect(Target::text("btnMessage"));
    app.tap(Target::text("btnMessage"));
    ASSERT_TRUE(app.waitUntil(5, [] { return conversation() != nullptr; }));
    EXPECT_EQ(conversation()->friendToken(), token);
    ASSERT_TRUE(app.waitUntil(5, [] { return conversation()->historyLoaded(); }));
    // Under his name, when he was last about.
    EXPECT_FALSE(conversation()->statusLine().empty());

    // Dictation: the desktop's card types what was said into the box; a cancelled card types nothing.
    app.tap(Target::text("btnMic"));
    app.tap(Target::text("Cancel"));
    app.tap(Target::text("btnMic"));
    app.tap(Target::text("dictation"));
    app.type("deal me in");
    app.tap(Target::text("Speak"));
    ASSERT_TRUE(app.waitUntil(2, [] { return conversation()->typedText() == " deal me in"; }));
    conversation()->inputBox()->setText("");

    say(app, "hello there");
    ASSERT_TRUE(app.waitUntil(5, [] { return received(conversation()) == 1; }));
    EXPECT_EQ(conversation()->records().front().at("chatMsg"), "hello there");
    EXPECT_EQ(eng::Director::get().runningScene()->childByName(NotificationLayer::kLayerName), nullptr);

    // Back: the list holds the partner's row at the top, with his answer; read, so no unread.
    app.key(eng::Key::Back);
    ASSERT_TRUE(app.waitUntil(5, [] { return chatPanel() && !chatPanel()->rows().empty(); }));
    EXPECT_EQ(chatPanel()->rows().front()->getFriendCardChatUserToken(), token);
    EXPECT_EQ(chatPanel()->rows().front()->getTotalUnreadCount(), 0);
}

TEST(ChatJourney, TheNewChatPickerStartsAConversationAndAnAnswerRaisesTheBannerOnTheList) {
    Driver app({.home = true});
    const std::string token = chatWithTheFirstFriend(app);
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(conversation()->friendToken(), token);

    say(app, "a game tonight?");
    ASSERT_TRUE(app.waitUntil(5, [] { return received(conversation()) == 1; }));
    app.key(eng::Key::Back);
    ASSERT_TRUE(app.waitUntil(5, [] { return chatPanel() && !chatPanel()->rows().empty(); }));

    // The next answer lands while only the list shows: the row counts it and the banner slides in.
    const int before = Common::totalUnreadChatCounter;
    ApiForm form{{"purpose", "sendChatMessage"},
                 {"class_name", "Accounts\\Chat"},
                 {"user_token", ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember)},
                 {"message", "from another device"},
                 {"friend_user_token", token}};
    app.server().api().handle(form);
    ASSERT_TRUE(app.waitUntil(
        3, [] { return eng::Director::get().runningScene()->childByName(NotificationLayer::kLayerName) != nullptr; }));
    ChatFriendCard* top = chatPanel()->rows().front();
    EXPECT_EQ(top->getFriendCardChatUserToken(), token);
    EXPECT_EQ(top->getTotalUnreadCount(), 1);
    EXPECT_EQ(Common::totalUnreadChatCounter, before + 1);
}

TEST(ChatJourney, TheNewcomersGiftIsCollectedOnceFromTheNewsTab) {
    Driver app({.home = true});
    app.tap(Target::picture("chat-btn.png"));
    app.tap(Target::text("NEWS"));
    app.expect(Target::text("Free Chips"));
    app.tap(Target::text("Gifts"));
    app.expect(Target::text("Collect"));
    const auto chips = [] {
        return std::stoll(ApiFunctions::getUserDetails("chips_amount", ApiFunctions::kTextMember));
    };
    const long long before = chips();
    app.tap(Target::text("Collect"));
    app.expect(Target::text("OK"));
    app.tap(Target::text("OK"));
    app.expect(Target::text("Collected"));
    EXPECT_GT(chips(), before);
    EXPECT_EQ(app.find(Target::text("Collect")), nullptr);
    // The house friend's transfer offers its conversation.
    app.tap(Target::picture("giftPanel/chatIcon.png"));
    ASSERT_TRUE(app.waitUntil(5, [] { return conversation() != nullptr; }));
}

}  // namespace

namespace {

TEST(ChatJourney, BlockFromTheMenuStopsSendingUntilUnblockedAndClearChatEmptiesForGood) {
    Driver app({.home = true});
    ASSERT_FALSE(chatWithTheFirstFriend(app).empty());
    say(app, "first word");
    ASSERT_TRUE(app.waitUntil(5, [] { return received(conversation()) == 1; }));

    app.tap(Target::text("btnMenu"));
    app.tap(Target::text("Block"));
    ASSERT_TRUE(app.waitUntil(3, [] { return conversation()->isBlockedByMe(); }));
    // The server's word on the block shows until the player takes it away.
    app.expect(Target::text("You will no longer see this player."), 2);
    app.tap(Target::text("OK"));
    std::string name = firstFriend("name");
    app.expect(Target::text(Common::getUserFirstName(name) + " is Blocked"), 2);
    const std::size_t before = conversation()->records().size();
    say(app, "while blocked");
    app.expect(Target::text("You need to Unblock this user to initiate Chat. "), 2);
    EXPECT_EQ(conversation()->records().size(), before);
    EXPECT_EQ(conversation()->typedText(), "while blocked");
    app.tap(Target::text("Unblock"));
    ASSERT_TRUE(app.waitUntil(3, [] { return !conversation()->isBlockedByMe(); }));
    app.expect(Target::text("The player is no longer blocked."), 2);
    app.tap(Target::text("OK"));
    app.tap(Target::text("SEND"));
    ASSERT_TRUE(app.waitUntil(3, [&] { return conversation()->records().size() > before; }));

    app.tap(Target::text("btnMenu"));
    app.tap(Target::text("Clear chat"));
    app.tap(Target::text("Yes"));
    ASSERT_TRUE(app.waitUntil(3, [] { return conversation()->records().empty(); }));
    conversation()->callGetUserChat();
    app.wait(1);
    EXPECT_TRUE(conversation()->records().empty());
}

}  // namespace

namespace {

/// The layout check's findings on the home scene beyond those that are the design.
std::vector<std::string> homeFaults(const Driver& app) {
    std::vector<std::string> faults;
    for (const std::string& finding : app.check())
        if (!drive::intendedInScene(HomeScene::kSceneName, finding)) faults.push_back(finding);
    return faults;
}

// A request's name, description and place are the sender's own words: long, or broken over lines, each stays one
// line on its row, clear of the line under it and of the buttons beside it.
TEST(ChatJourney, ARequestsLongOrBrokenTextsStayOneLineOnTheirRow) {
    const std::string place =
        "Llanfairpwllgwyngyllgogerychwyrndrobwllllantysiliogogogoch, by the Menai Strait,\n"
        "Isle of Anglesey\r\n\aWales\u2028United Kingdom of Great Britain";
    Driver app({.home = true});
    app.setReplyFilter([place](const eng::HttpRequest& request, eng::HttpResponse& response) {
        if (request.body.value_or("").find("purpose=getFriendshipRequestLists") == std::string::npos) return;
        auto reply = boost::json::parse(response.body);
        for (auto& entry : reply.at("result").at("list").at("pendingRequests").as_array()) {
            auto& sender = entry.as_object()["sender_details"].as_object();
            sender["name"] = "O\nl\ni\nv\ne\nr";
            sender["city"] = place;
            sender["country"] = sender["city"];
            sender["orientation"] = sender["city"];
        }
        response.body = boost::json::serialize(reply);
    });
    app.wait(1);
    app.tap(Target::text("Messages"));
    app.expect(Target::text("REQUESTS"), 10);
    app.tap(Target::text("REQUESTS"));
    app.expect(Target::text("Friends Requests"), 10);
    app.wait(2);
    EXPECT_EQ(homeFaults(app), std::vector<std::string>{});
}

// A gift's title, expiry and sender are the server's words: however long, each keeps to its line of the row, clear
// of the Collect and chat buttons beside it.
TEST(ChatJourney, AGiftsLongTextsKeepToTheirLineBesideItsButtons) {
    const std::string word(400, '[');
    Driver app({.home = true});
    app.setReplyFilter([word](const eng::HttpRequest& request, eng::HttpResponse& response) {
        if (request.body.value_or("").find("purpose=getTransferChipsList") == std::string::npos) return;
        auto reply = boost::json::parse(response.body);
        auto& result = reply.at("result").as_object();
        for (auto& gift : result["collection_list"].as_array()) {
            gift.as_object()["collection_title"] = word;
            gift.as_object()["expire_in"] = "in " + word;
        }
        for (auto& gift : result["transfered_list"].as_array()) gift.as_object()["name"] = word;
        response.body = boost::json::serialize(reply);
    });
    app.tap(Target::picture("chat-btn.png"));
    app.tap(Target::text("NEWS"));
    app.expect(Target::text("Free Chips"));
    app.tap(Target::text("Gifts"));
    app.expect(Target::text("Collect"));
    app.wait(1);
    EXPECT_EQ(homeFaults(app), std::vector<std::string>{});
}

// A count beyond what a badge holds says "99+", as the other badges do, inside its circle.
TEST(ChatJourney, TheTabBadgesOfAHugeCountSayNinetyNinePlus) {
    Driver app({.home = true});
    app.wait(1);
    app.tap(Target::text("Messages"));
    app.expect(Target::text("REQUESTS"), 10);
    app.wait(2);
    Common::totalUnreadChatCounter = INT_MAX;
    Common::totalNotifications = INT_MAX;
    chatPanel()->updateNotificationTag();
    app.wait(0.5);
    EXPECT_EQ(homeFaults(app), std::vector<std::string>{});
    EXPECT_FALSE(app.find(Target::text(std::to_string(INT_MAX))));
    EXPECT_TRUE(app.find(Target::text("99+")));
}

}  // namespace
