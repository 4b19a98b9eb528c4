/*
 * Feeds canned server replies and pushed messages to the chat panel and checks what its rows,
 * badge, banners and tabs then show. A test files a reply on the fake web under the request's
 * name, has the request sent and runs a frame for the reply to come in. Pushed messages skip the
 * server: ShowPersonalChatMsg gets the message's fields and no pointer to the panel. The unread
 * sum lives in the static Common::totalUnreadChatCounter, which outlasts a panel and a test, so
 * the tests that check it first put a reply through that sets it anew.
 */
#include <array>
#include <limits>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/chat/ChatFriendCard.h"
#include "core/chat/ChatLayer.h"
#include "core/chat/NewChatLayer.h"
#include "core/chat/NewNewsChatLayer.h"
#include "core/chat/News_Gift_Panel.h"
#include "core/chat/ShowPersonalChatMsg.h"
#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/home/NotificationLayer.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Json.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "tests/core/app/AppFixture.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

namespace {

// Counts and flags come as strings. The counts "2" and "x" add up to 2, since one that is no
// number counts as 0. Partner b is online from the start and a is not, which the checks on states
// rely on.
constexpr const char* kTwoPartners =
    R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"users":[)"
    R"({"recpt_token":"a","name":"Maya Lind","unread_count":"2","is_online":"0","message":"hi"},)"
    R"({"recpt_token":"b","name":"Omar","unread_count":"x","is_online":"1","message":"a message longer than that"}]}})";

/// The server answers the chat panel's request for its conversations with body, asked for anew; the reply comes.
void conversationsArrive(ChatLayer* chat, apptest::FakeWeb& web, Stage& stage, const std::string& body) {
    // The reply has to be filed before the request goes out, and the frame at the end brings it
    // in, so a caller may look at the panel as soon as this returns.
    web.server->onPurpose("getUserChatListNew", 200, body);
    chat->getUsersChatList();
    stage.frames(1);
}

TEST(ChatList, UnreadSumOnlineStatesAndMalformedReplies) {
    Stage stage;
    apptest::FakeWeb web;
    auto* chat = ChatLayer::create(1, ChatLayer::kChatsTab);
    stage.scene()->addChild(chat);
    // A stale sum: the reply must replace it with 2, not add to it and give 11.
    Common::totalUnreadChatCounter = 9;
    conversationsArrive(chat, web, stage, kTwoPartners);
    ASSERT_EQ(chat->chatUsers().size(), 2u);
    EXPECT_EQ(Common::totalUnreadChatCounter, 2);

    // Only a is both listed and named here. The id zz fits no partner and has to be passed over,
    // while b is not named and keeps the "1" its reply gave.
    const auto statuses = eng::Json::parse(R"([{"id":"a","online_status":"1"},{"id":"zz","online_status":"1"}])");
    chat->updateUserOnlineStatus(*statuses);
    EXPECT_EQ(chat->onlineState("a"), "1");
    EXPECT_EQ(chat->onlineState("b"), "1");
    // An empty Json has no entries to go through; the call has to return all the same.
    chat->updateUserOnlineStatus(eng::Json());

    // No conversations: the server's bare array; broken bodies change nothing.
    for (const char* body : {"[]", R"({"status":"1"})", R"({"status":1,"result":{"users":{}}})"}) {
        conversationsArrive(chat, web, stage, body);
    }
    // A good reply with an empty result does count, unlike the broken ones: it leaves no partner
    // and a sum of 0.
    conversationsArrive(chat, web, stage,
                        R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":[]})");
    EXPECT_TRUE(chat->chatUsers().empty());
    EXPECT_EQ(Common::totalUnreadChatCounter, 0);

    // The list is empty by now, so it is filled again before a conversation is opened by its
    // partner's token.
    conversationsArrive(chat, web, stage, kTwoPartners);
    chat->openChatWith("a");
    ASSERT_NE(chat->openConversation(), nullptr);
    EXPECT_EQ(chat->openConversation()->friendToken(), "a");
    chat->removePersonalChatLayer();
    EXPECT_EQ(chat->openConversation(), nullptr);
    stage.frames(2);
}

TEST(ChatList, AnIncomingMessageLandsInTheOpenConversationWithItsSenderOnly) {
    Stage stage;
    apptest::FakeWeb web;
    showScene<GameTableSelectionScene>(GameTableSelectionScene::kSceneName);
    auto* chat = ChatLayer::create(1, ChatLayer::kChatsTab);
    // The panel is added under its kNodeName, by which code that holds no pointer to it can find
    // it in the scene.
    stage.scene()->addChild(chat, 5, ChatLayer::kNodeName);
    conversationsArrive(chat, web, stage, kTwoPartners);
    web.server->onPurpose("getUserChat", 200,
                          R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"chats":[]}})");
    chat->openChatWith("a");
    ASSERT_NE(chat->openConversation(), nullptr);
    stage.frames(1);
    // Both rows get an old age first, so that a row dated by the message, with an age below 5,
    // stands out from one left at 500.
    for (ChatFriendCard* row : chat->rows()) row->setUserChatTimeDiff(500);
    for (const char* sender : {"a", "b"}) {
        std::make_shared<ShowPersonalChatMsg>()->showPersonalChatMsg(
            {{"cmd", "get-personal-chat-msg"}, {"chatMsg", "ping"}, {"senderReferralId", sender}});
    }
    const auto& records = chat->openConversation()->records();
    // Two messages were pushed but only one is kept here: the one from b does not belong to the
    // conversation with a.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].at("chatType"), "receive");
    // The pushed message carried no time, so the moment it is shown with must have been filled in
    // on arrival.
    EXPECT_FALSE(records[0].at("message_timing").empty());
    // The sender's row is dated now; the other partner's row is left for the list's next fetch.
    ASSERT_EQ(chat->rows().size(), 2u);
    for (ChatFriendCard* row : chat->rows()) {
        const bool sender = row->getFriendCardChatUserToken() == "a";
        // Compares two truths: for a both sides are true; for b the age is still 500, so both are
        // false.
        EXPECT_EQ(row->getLastMessageTimeDiff() < 5, sender) << row->getFriendCardChatUserToken();
    }
    // Away from any chat panel nothing breaks.
    chat->removeLayer();
    std::make_shared<ShowPersonalChatMsg>()->showPersonalChatMsg({{"chatMsg", "x"}, {"senderReferralId", "a"}});
    stage.frames(2);
}

// An unread count of the server's as large as a count can be stays there as messages arrive, in the badge's sum and
// on a partner's row: a message past it had overflowed the sum.
TEST(ChatList, AnUnreadCountAtItsLargestStaysThereAsMessagesArrive) {
    Stage stage;
    apptest::FakeWeb web;
    showScene<GameTableSelectionScene>(GameTableSelectionScene::kSceneName);
    auto* chat = ChatLayer::create(1, ChatLayer::kChatsTab);
    stage.scene()->addChild(chat, 5, ChatLayer::kNodeName);
    conversationsArrive(chat, web, stage,
                        R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"users":[)"
                        R"({"recpt_token":"a","name":"Maya","unread_count":"2147483647","is_online":"0"},)"
                        R"({"recpt_token":"b","name":"Omar","unread_count":"0","is_online":"1"}]}})");
    // This is the 2147483647 the reply gives for a. With the 0 of b the sum starts right at the
    // limit, where adding one more to a signed int is undefined behaviour in C++.
    constexpr int kLargest = std::numeric_limits<int>::max();
    ASSERT_EQ(Common::totalUnreadChatCounter, kLargest);
    // The list shows: the sender's row counts one more.
    std::make_shared<ShowPersonalChatMsg>()->showPersonalChatMsg(
        {{"cmd", "get-personal-chat-msg"}, {"chatMsg", "ping"}, {"senderReferralId", "a"}});
    EXPECT_EQ(Common::totalUnreadChatCounter, kLargest);
    // The partner's own count is held at the limit apart from the sum, since this message would
    // raise both.
    EXPECT_EQ(chat->chatUsers().front().unread, kLargest);
    // A conversation with another partner is open: only the sum moves.
    web.server->onPurpose("getUserChat", 200,
                          R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"chats":[]}})");
    // With the conversation of b in front, a message from a takes another path, on which the sum
    // is raised and the rows are left alone. The limit has to hold there too.
    chat->openChatWith("b");
    stage.frames(1);
    std::make_shared<ShowPersonalChatMsg>()->showPersonalChatMsg(
        {{"cmd", "get-personal-chat-msg"}, {"chatMsg", "ping"}, {"senderReferralId", "a"}});
    EXPECT_EQ(Common::totalUnreadChatCounter, kLargest);
    stage.frames(2);
}

// Looks at the scene's direct children only, for a banner is added to the scene itself and not to
// a panel in it.
int banners(eng::Scene* scene) {
    int count = 0;
    for (const auto& child : scene->children()) count += child->name() == NotificationLayer::kLayerName ? 1 : 0;
    return count;
}

void receive(const char* sender, const char* text) {
    std::make_shared<ShowPersonalChatMsg>()->showPersonalChatMsg(
        {{"cmd", "get-personal-chat-msg"}, {"chatMsg", text}, {"senderReferralId", sender}});
}

TEST(ChatList, AnIncomingMessageMovesItsRowOrRaisesTheBannerByWhatShows) {
    Stage stage;
    apptest::FakeWeb web;
    showScene<HomeScene>(HomeScene::kSceneName);
    receive("a", "away from the panel");  // only the banner
    // The scene holds no chat panel at this point, so there is no row to move and the banner is
    // what shows the message.
    EXPECT_EQ(banners(stage.scene()), 1);

    auto* chat = ChatLayer::create(1, ChatLayer::kChatsTab);
    stage.scene()->addChild(chat, 5, ChatLayer::kNodeName);
    conversationsArrive(chat, web, stage, kTwoPartners);
    ASSERT_EQ(chat->rows().size(), 2u);
    // Read after the reply has set the sum to 2, so the message that came before the panel existed
    // has no part in it. The two messages below take it to 3 and then to 4.
    const int before = Common::totalUnreadChatCounter;
    receive("b", "a whole message, not shortened");
    ASSERT_EQ(chat->rows().front()->getFriendCardChatUserToken(), "b");  // moved to the top
    ChatFriendCard* row = chat->rows().front();
    // The count of b came as "x" and was taken as 0, so one message makes it 1.
    EXPECT_EQ(row->getTotalUnreadCount(), 1);
    EXPECT_EQ(row->child<eng::Label>(ChatFriendCard::kTimeName)->text(), "JustNow");
    EXPECT_EQ(Common::totalUnreadChatCounter, before + 1);
    // The newer banner takes the older one's place at once.
    ASSERT_EQ(banners(stage.scene()), 1);
    // The text shown starts with a blank, so the expected one needs it too. The rest is the whole
    // message, uncut.
    EXPECT_EQ(stage.scene()->child<NotificationLayer>(NotificationLayer::kLayerName)->shownText(),
              " a whole message, not shortened");
    EXPECT_EQ(chat->chatUsers().front().token, "b");

    // With a conversation open no banner shows; another sender only raises the count.
    chat->openChatWith("a");
    receive("b", "again");
    EXPECT_EQ(Common::totalUnreadChatCounter, before + 2);
    EXPECT_EQ(banners(stage.scene()), 1);  // the one already showing, no new one
    EXPECT_EQ(stage.scene()->child<NotificationLayer>(NotificationLayer::kLayerName)->shownText(),
              " a whole message, not shortened");
    // The row of b stays at 1 although the sum has gone up by two: with the conversation of a
    // open, the second message does not reach the rows.
    EXPECT_EQ(chat->rows().front()->getTotalUnreadCount(), 1);
    stage.frames(2);
}

TEST(ChatList, AnUnreadSumOfZeroHidesTheChatsBadge) {
    Stage stage;
    apptest::FakeWeb web;
    // A leftover of 4, so that the 0 checked below can only come from the reply.
    Common::totalUnreadChatCounter = 4;
    auto* chat = ChatLayer::create(1, ChatLayer::kChatsTab);
    stage.scene()->addChild(chat);
    conversationsArrive(chat, web, stage,
                        R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"users":[)"
                        R"({"recpt_token":"a","name":"Maya","unread_count":"0","message_time":"bad"}]}})");
    EXPECT_EQ(Common::totalUnreadChatCounter, 0);
    ASSERT_EQ(chat->rows().size(), 1u);
    EXPECT_EQ(chat->rows().front()->child<eng::Label>(ChatFriendCard::kTimeName)->text(), "");  // a malformed time
    // The badge is hidden at zero and not removed, so it must still be found by its path, in the
    // layout's own spelling.
    auto* badge = chat->findPath("Canvas/MessagePanel/topBar/chatBox/bage");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->isVisible());
    stage.frames(2);
}

TEST(ChatList, TheSearchShowsMatchingRowsAndTheirUnreadSumAndHoldsTheTabs) {
    Stage stage;
    apptest::FakeWeb web;
    auto* chat = ChatLayer::create(1, ChatLayer::kChatsTab);
    stage.scene()->addChild(chat);
    // The counts 2, 3, 4 and 5 add up to 14, and each filter below can be told by its sum. Zoe has
    // no "an" in her name and is found by it only through her referral id, xanx.
    conversationsArrive(chat, web, stage,
                        R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"users":[)"
                        R"({"recpt_token":"1","name":"Anna","unread_count":"2"},)"
                        R"({"recpt_token":"2","name":"DANIEL","unread_count":"3"},)"
                        R"({"recpt_token":"3","name":"Zoe","user_referral_id":"xanx","unread_count":"4"},)"
                        R"({"recpt_token":"4","name":"Omar","unread_count":"5"}]}})");
    EXPECT_EQ(Common::totalUnreadChatCounter, 14);
    eng::Node* panel = chat->findPath("Canvas/MessagePanel/topBar/searchPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    // Where the panel rests behind the bar, kept to measure the slide against and to check the
    // return.
    const float tucked = panel->position().y;
    chat->openSearch();
    ASSERT_TRUE(chat->isSearchOut());
    EXPECT_TRUE(panel->isVisible());
    // It slides down from behind the bar, drawn under it, to rest just below it.
    EXPECT_LT(panel->localZ(), 0);
    // Half the duration should find the panel on its way. As y runs upwards, sliding down makes it
    // smaller.
    stage.wait(ChatLayer::kSearchSlideSeconds / 2);
    const float halfway = panel->position().y;
    EXPECT_LT(halfway, tucked);
    // A further full duration goes past the end of the slide by half, so a rounding of frames
    // cannot leave it unfinished.
    stage.wait(ChatLayer::kSearchSlideSeconds);
    const float out = panel->position().y;
    EXPECT_LT(out, halfway);
    // The panel travels its own height, which brings the whole of it out from behind the bar.
    EXPECT_NEAR(tucked - out, panel->contentSize().height, 0.5f);
    struct Case {
        const char* filter;
        std::size_t rows;
        int unread;
    };
    // An "a" is in all four, so the sum is 2 + 3 + 4 + 5 = 14. An "an" drops Omar and leaves 2 + 3
    // + 4 = 9. Case is ignored on both sides: "AN" finds the same three as "an", and "an" finds
    // DANIEL. The empty filter comes last and brings all rows back.
    for (const Case& c : {Case{"a", 4, 14}, Case{"an", 3, 9}, Case{"AN", 3, 9}, Case{"omar", 1, 5}, Case{"", 4, 14}}) {
        chat->updateChatUserList(c.filter);
        EXPECT_EQ(chat->rows().size(), c.rows) << c.filter;
        EXPECT_EQ(Common::totalUnreadChatCounter, c.unread) << c.filter;
    }
    chat->updateChatUserList("nobody");  // no match: the counters stay
    EXPECT_TRUE(chat->rows().empty());
    // The 14 is left over from the empty filter, the last case of the loop.
    EXPECT_EQ(Common::totalUnreadChatCounter, 14);

    for (const char* tab :
         {"Canvas/MessagePanel/topBar/friendRequestBox/btn", "Canvas/MessagePanel/topBar/newsBox/btn"}) {
        ASSERT_NE(chat->findPath(tab), nullptr) << tab;
        // The tap goes to the tab's real button and not to showTab(), so this checks that the
        // buttons themselves are held.
        stage.tap(chat->findPath(tab));
        EXPECT_EQ(chat->currentTab(), ChatLayer::kChatsTab) << tab;  // held while the search is out
    }
    chat->closeSearch();
    stage.wait(ChatLayer::kSearchSlideSeconds / 2);
    EXPECT_TRUE(chat->isSearchOut()) << "the tabs stay held while the panel slides back";
    EXPECT_GT(panel->position().y, out);
    stage.wait(ChatLayer::kSearchSlideSeconds);
    EXPECT_FALSE(chat->isSearchOut());
    EXPECT_FALSE(panel->isVisible());
    // The way back must end where the way out began, or each opening would shift the panel a
    // little further.
    EXPECT_FLOAT_EQ(panel->position().y, tucked);
    EXPECT_EQ(chat->currentTab(), ChatLayer::kChatsTab);
    stage.frames(2);
}

TEST(ChatList, EachTabLightsItsOwnBoxAndMarkerAndOnlyChatsOffersSearchAndNewChat) {
    Stage stage;
    apptest::FakeWeb web;
    auto* chat = ChatLayer::create(1, ChatLayer::kNewsTab);
    stage.scene()->addChild(chat);
    const char* bar = "Canvas/MessagePanel/topBar/";
    // The entries follow the tab numbers: entry i belongs to tab i + 1, which the loop below
    // builds on. The first name is the tab's box, the second its marker, which lies beside the box
    // in the bar and not inside it.
    const std::array<std::pair<const char*, const char*>, 3> boxes = {
        std::pair{"chatBox", "selectChat"}, std::pair{"friendRequestBox", "selectFriendRequest"},
        std::pair{"newsBox", "selectNews"}};
    EXPECT_FALSE(chat->findPath(std::string(bar) + "feedBox")->isVisible());
    // A tap on a box's button switches to its tab.
    stage.tap(chat->findPath(std::string(bar) + "friendRequestBox/btn"));
    EXPECT_EQ(chat->currentTab(), ChatLayer::kRequestsTab);
    // Each step enters a tab from a different one, so both halves of a switch are seen: the new
    // box lights up and the old one goes dark.
    for (int tab : {ChatLayer::kNewsTab, ChatLayer::kRequestsTab, ChatLayer::kChatsTab}) {
        chat->showTab(tab);
        EXPECT_EQ(chat->currentTab(), tab);
        for (int i = 0; i < 3; ++i) {
            const bool chosen = i + 1 == tab;
            const std::string box = std::string(bar) + boxes[i].first;
            EXPECT_EQ(chat->findPath(box + "/txtSelected")->isVisible(), chosen) << tab << " " << box;
            EXPECT_EQ(chat->findPath(box + "/txtDeselected")->isVisible(), !chosen) << tab << " " << box;
            EXPECT_EQ(chat->findPath(std::string(bar) + boxes[i].second)->isVisible(), chosen) << tab;
        }
        EXPECT_EQ(chat->findPath(std::string(bar) + "btnSearch")->isVisible(), tab == ChatLayer::kChatsTab) << tab;
        EXPECT_EQ(chat->findPath("Canvas/MessagePanel/chatPanel/btnNewChat")->isVisible(), tab == ChatLayer::kChatsTab)
            << tab;
        // The news layer is there only while its tab is chosen, so switching away has to remove it
        // and not merely hide it.
        EXPECT_EQ(chat->childByName(NewNewsChatLayer::kNodeName) != nullptr, tab == ChatLayer::kNewsTab) << tab;
    }
    stage.frames(2);
}

TEST(ChatList, RowsTakeTheirSizePlacesAndFontsFromTheLayoutsRowTemplate) {
    Stage stage;
    apptest::FakeWeb web;
    auto* chat = ChatLayer::create(1, ChatLayer::kChatsTab);
    stage.scene()->addChild(chat);
    conversationsArrive(chat, web, stage, kTwoPartners);
    // The expected sizes and places are read from the layout's hidden template row and not written
    // down here, so a change of the layout alone does not break this test.
    const eng::Node* model = chat->findPath("Canvas/MessagePanel/chatPanel/chatBlog");
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->isVisible());
    ASSERT_EQ(chat->rows().size(), 2u);
    for (ChatFriendCard* row : chat->rows()) {
        EXPECT_EQ(row->contentSize().width, model->contentSize().width);
        EXPECT_EQ(row->contentSize().height, model->contentSize().height);
        const auto* name = row->child<eng::Label>("Friend_name_tag");
        const auto* nameModel = model->child<eng::Label>("name");
        ASSERT_TRUE(name && nameModel);
        EXPECT_EQ(name->position().x, nameModel->position().x);
        EXPECT_EQ(name->fontSize(), nameModel->fontSize());
        const auto* time = row->child<eng::Label>(ChatFriendCard::kTimeName);
        ASSERT_NE(time, nullptr);
        // The time sits 100 points to the right of its place in the template, while the name above
        // keeps the template's x.
        EXPECT_EQ(time->position().x, model->childByName("time")->position().x + 100);
        EXPECT_NE(row->findPath("cliping"), nullptr);
    }
    // "a" has two unread and shows its badge; "b" has none and hides it.
    EXPECT_TRUE(chat->rows()[0]->childByName(ChatFriendCard::kBadgeName)->isVisible());
    EXPECT_FALSE(chat->rows()[1]->childByName(ChatFriendCard::kBadgeName)->isVisible());
    // Rows stack from the top of the list without overlapping.
    EXPECT_GT(chat->rows()[0]->worldBox().origin.y,
              chat->rows()[1]->worldBox().origin.y + chat->rows()[1]->worldBox().size.height - 1);
    stage.frames(2);
}

// The friends run from first to first + count - 1, with token, name and referral id all made from
// that number: friendsPage(0, 50) gives t0 to t49 and R0 to R49. A count of 0 gives a good reply
// with an empty result.
std::string friendsPage(int first, int count) {
    std::string body = R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":[)";
    for (int i = first; i < first + count; ++i) {
        body += (i > first ? "," : "") + std::string(R"({"user_token":"t)") + std::to_string(i) +
                R"(","name":"Friend )" + std::to_string(i) + R"(","user_referral_id":"R)" + std::to_string(i) +
                R"(","is_online":"1"})";
    }
    return body + "]}";
}

TEST(NewChat, PagesAddUpAndAPickedFriendOpensTheConversation) {
    Stage stage;
    apptest::FakeWeb web;
    // The stored record starts out with one friend, old, who is in none of the pages.
    ApiFunctions::saveUserDetails(R"({"user_token":"me","friends":[{"user_token":"old"}]})");
    auto* chat = ChatLayer::create(1, ChatLayer::kChatsTab);
    stage.scene()->addChild(chat);
    web.server->onPurpose("getUsersList", 200, friendsPage(0, NewChatLayer::kPageSize));
    // The picker asks for its first page when it opens, so that page had to be filed beforehand.
    chat->newChatIconClick();
    auto* picker = chat->child<NewChatLayer>(NewChatLayer::kNodeName);
    ASSERT_NE(picker, nullptr);
    stage.frames(1);
    // One page has come, so the next to ask for is 2. Replies that bring nobody must not move this
    // on.
    EXPECT_EQ(picker->nextPage(), 2);
    // A refused page and an empty last page erase nothing, neither here nor in the stored record.
    for (const std::string& body : {std::string(R"({"status":0,"statusCode":500,"message":"no","messageTitle":"x"})"),
                                    friendsPage(50, 0), std::string("[]")}) {
        web.server->onPurpose("getUsersList", 200, body);
        picker->getUserFriendsList();
        stage.frames(1);
    }
    EXPECT_EQ(picker->friends().size(), 50u);
    EXPECT_EQ(picker->nextPage(), 2);
    // Read back from the stored record: 50 and not 51, so the fetched friends took the place of
    // old and were not added to him.
    const auto stored = eng::Json::parse(ApiFunctions::getUserDetails("friends", ApiFunctions::kArrayMember));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), 50u);

    picker->showFriendsListToChat("r49");  // a referral id, any case
    picker->showFriendsListToChat("nobody");
    // The number counts in the whole friend list and not in what a search has left: the search
    // just before matched nobody, yet 7 still means t7.
    picker->clickOnChatBtn(7);
    ASSERT_NE(chat->openConversation(), nullptr);
    EXPECT_EQ(chat->openConversation()->friendToken(), "t7");
    stage.frames(2);
    EXPECT_EQ(chat->child<NewChatLayer>(NewChatLayer::kNodeName), nullptr);
}

TEST(NewChat, ThePickersPanelWorksWithoutAReplyAndItsControlsLeaveWithThePicker) {
    Stage stage;
    apptest::FakeWeb web;
    auto* chat = ChatLayer::create(1, ChatLayer::kChatsTab);
    stage.scene()->addChild(chat);
    // Both panels belong to the chat panel's layout and outlive the picker. The second round
    // therefore works on what the first left behind, and a button still tied to the picker that
    // has gone would show there.
    eng::Node* panel = chat->findPath("Canvas/MessagePanel/searchUserPanel");
    eng::Node* chats = chat->findPath("Canvas/MessagePanel/chatPanel");
    ASSERT_TRUE(panel && chats);
    EXPECT_FALSE(panel->isVisible());
    for (int round = 0; round < 2; ++round) {
        chat->newChatIconClick();
        ASSERT_NE(chat->child<NewChatLayer>(NewChatLayer::kNodeName), nullptr) << round;
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(chats->isVisible());
        stage.wait(1);  // the friend list is lost: no reply comes
        stage.tap(panel->findPath("searchPanel/btnCanal"));
        stage.frames(2);
        EXPECT_EQ(chat->child<NewChatLayer>(NewChatLayer::kNodeName), nullptr) << round;
        EXPECT_FALSE(panel->isVisible());
        EXPECT_TRUE(chats->isVisible());
        // Typing into the panel's box after the picker has gone reaches nothing.
        if (auto* box = panel->find<eng::EditBox>("searchPanel/editbox")) box->insertText("x");
        stage.frames(1);
    }
}

TEST(NewsPanel, OpensOnFreeChipsAndATabTapShowsOnePanel) {
    Stage stage;
    apptest::FakeWeb web;
    auto* news = NewNewsChatLayer::create({1800, 800});
    stage.scene()->addChild(news);
    // No tab has been tapped yet, which reads as -1, although the free chips are already on show.
    EXPECT_EQ(news->selectedTab(), -1);
    EXPECT_NE(news->freeChipsPanel(), nullptr);
    // The last tab leads back to the free chips. One child in the area after each tap means that
    // the panel before it was removed and not just covered.
    for (int tab : {0, 2, 3, NewNewsChatLayer::kGiftsTab, NewNewsChatLayer::kFreeChipsTab}) {
        news->clickOnBtn(tab);
        stage.frames(1);
        EXPECT_EQ(news->selectedTab(), tab);
        EXPECT_EQ(news->panelArea()->childCount(), 1u) << tab;
    }
    EXPECT_NE(news->freeChipsPanel(), nullptr);
}

TEST(GiftsPanel, ReadsBothListsAndNeverLeavesItsLoader) {
    Stage stage;
    apptest::FakeWeb web;
    // The refusal is filed before the panel exists, for the panel sends its first request by
    // itself once kFirstRequestDelay has passed.
    web.server->onPurpose("getTransferChipsList", 200,
                          R"({"status":0,"statusCode":500,"message":"no","messageTitle":"x"})");
    auto* gifts = News_Gift_Panel::create({1800, 800});
    stage.scene()->addChild(gifts);
    // The loader is up from the start, before a request has gone out.
    EXPECT_TRUE(gifts->isLoading());
    stage.wait(News_Gift_Panel::kFirstRequestDelay + 0.1f);  // its first request, and the reply
    EXPECT_FALSE(gifts->isLoading());                        // a refusal does not block touches for good
    web.server->onPurpose(
        "getTransferChipsList", 200,
        R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{)"
        R"("collection_list":[{"transfer_id":"4","transfer_type":"admin","collection_title":"Hi","is_collected":0}],)"
        R"("transfered_list":[{"transfer_id":"5","chips_amount":"2000","name":"Omar Li","is_friend":"1"},)"
        R"({"transfer_id":"6","transfer_type":"USER","collection_type":"Admin"}]}})");
    gifts->getTotalUpdates();
    stage.frames(1);
    // One entry comes from the collection list and two from the transfers, in that order.
    ASSERT_EQ(gifts->entries().size(), 3u);
    EXPECT_FALSE(gifts->entries()[0].isUserRow());
    // The collection entry names no expiry time, which reads as "Unlimited".
    EXPECT_EQ(gifts->entries()[0].getGiftGetExpiryTime(), "Unlimited");
    EXPECT_TRUE(gifts->entries()[1].isUserRow());  // a transfer without its type
    // The amount came as the string "2000" and is a number here.
    EXPECT_EQ(gifts->entries()[1].getGiftChipsAmount(), 2000);
    EXPECT_TRUE(gifts->entries()[2].isUserRow());
    // This entry carries no is_collected, only a collection_type, and still takes the collected
    // look. Its type "USER" in capitals counted as a user's above.
    EXPECT_TRUE(gifts->entries()[2].isCollectedLook());
    stage.frames(2);

    // A panel that closes before its reply takes its loader with it.
    auto* early = News_Gift_Panel::create({1800, 800});
    stage.scene()->addChild(early);
    early->removeFromParent();
    stage.frames(2);
    // The loader is looked for among the scene's own children, where it could stay behind after
    // the panel has been removed.
    EXPECT_EQ(stage.scene()->childByName("LOADER_LAYER"), nullptr);
}

TEST(ChatList, AConversationOpenedWithAProfileSaysWhenThePartnerWasLastAbout) {
    // 2026-12-28 12:00:00 UTC
    Common::setClock([] { return std::time_t(1'798'459'200); });
    // With the clock fixed above, the first moment lies four days and four hours back and the
    // second 30 hours. An empty and an unreadable moment both give an empty line.
    const std::array<std::pair<const char*, const char*>, 4> cases = {
        std::pair{"2026-12-24 08:00:00", "2026-12-24"},                    // two days and more: the date
        std::pair{"2026-12-27 06:00:00", "YesterDay"}, std::pair{"", ""},  // never about: no status line
        std::pair{"no moment", ""}};
    for (const auto& [active, shown] : cases) {
        const auto record =
            eng::Json::parse(fmt::format(R"({{"user_token":"t","name":"Maya","last_active":"{}"}})", active));
        ASSERT_TRUE(record);
        EXPECT_EQ(ChatLayer::Partner::fromRecord(*record).lastSeen, shown) << active;
    }
    const auto recent = eng::Json::parse(R"({"user_token":"t","last_active":"2026-12-28 11:00:00"})");
    // One hour back gives a wording of its own. Only that there is one is checked, not how it
    // reads.
    EXPECT_FALSE(ChatLayer::Partner::fromRecord(*recent).lastSeen.empty());
}

}  // namespace

namespace {

/// The labels under node that show a part of text.
void labelsShowing(const eng::Node* node, const std::string& part, std::vector<const eng::Label*>& found) {
    // Goes down the whole tree and adds to found without emptying it, so a caller starts with a
    // fresh vector. The node itself is not tested, only what lies beneath it.
    for (const auto& child : node->children()) {
        if (auto* label = dynamic_cast<const eng::Label*>(child.get());
            label && label->text().find(part) != std::string::npos)
            found.push_back(label);
        labelsShowing(child.get(), part, found);
    }
}

}  // namespace

// A name of the server's that holds line breaks and control characters keeps to one line in a chat row and in a row
// of the friends to write to, as on a seat: it had stood on three lines, out of its row and over the last message.
TEST(ChatList, ANameBrokenOverLinesIsOneLineInEveryRow) {
    Stage stage;
    apptest::FakeWeb web;
    ApiFunctions::saveUserDetails(R"({"user_token":"me","friends":[]})");
    auto* chat = ChatLayer::create(1, ChatLayer::kChatsTab);
    stage.scene()->addChild(chat);
    // The raw strings pass the escapes on untouched, and the JSON parser turns them into real
    // breaks and control characters. Of the first name "[2J" is all that can be seen; the second
    // would stand on five lines.
    conversationsArrive(chat, web, stage,
                        R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":{"users":[)"
                        R"({"recpt_token":"a","name":"\n\r\t\u001b[2J","unread_count":"0","is_online":"0"},)"
                        R"({"recpt_token":"b","name":"M\ne\ne\nr\na","unread_count":"0","is_online":"1"}]}})");
    web.server->onPurpose("getUsersList", 200,
                          R"({"status":1,"statusCode":200,"message":"","messageTitle":"","result":[)"
                          R"({"user_token":"c","name":"Zoe\r\nLind","user_referral_id":"R1","is_online":"1"}]})");
    chat->newChatIconClick();
    stage.frames(1);
    ASSERT_NE(chat->child<NewChatLayer>(NewChatLayer::kNodeName), nullptr);
    // The part "r a" is looked for because a break between two letters becomes a blank. Of the
    // third name only "Zoe" is, so the check holds whether or not the row shows the rest.
    for (const char* shown : {"[2J", "r a", "Zoe"}) {
        std::vector<const eng::Label*> names;
        labelsShowing(chat, shown, names);
        // Without this check a name that is shown nowhere would pass, as the loop below would have
        // nothing to test.
        EXPECT_FALSE(names.empty()) << shown;
        for (const eng::Label* name : names) {
            EXPECT_EQ(name->lineCount(), 1) << name->text();
            EXPECT_EQ(name->text().find_first_of("\n\r\t\x1b"), std::string::npos) << name->text();
        }
    }
}
