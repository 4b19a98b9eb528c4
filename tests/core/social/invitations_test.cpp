/*
 * Drives the friend request popup, the invite list and the requests tab against a scripted web
 * server and a recording host, checking what reaches the host, what the stored own record keeps
 * and what still stands on the stage. A test sets the reply for a request's purpose, triggers the
 * request, then runs a frame so that the reply arrives. The fixtures save one own record before a
 * test body begins, and the token "old" in its friends list tells a kept list from a replaced one.
 * Pushes are looked up among the commands recorded so far, so loops that check them clear that
 * record between cases.
 */
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/chat/ChatLayer.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "core/social/FriendRequestPopUpLayer.h"
#include "core/social/FriendsRequestLayer.h"
#include "core/social/InviteFriendLayer.h"
#include "core/social/ShowTableInvite.h"
#include "engine/io/Json.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/core/app/AppFixture.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

namespace {

// The raw string leaves two backslashes in the JSON, which stand for a single one in the name. The
// pushes checked below carry just "Ana", so both the backslash and the later names have to be
// dropped before sending. Token, referral id and session id all differ, so a push that mixes them
// up fails its comparison.
constexpr const char* kOwnRecord =
    R"({"user_token":"own-secret","name":"Ana\\ Maria Lopez","profile_image":"http://pics/ana.png",)"
    R"("user_referral_id":"ana-id","session_id":"ana-session","friends":[{"user_token":"old"}]})";

// Pastes message and result in unescaped: message may hold no quote or backslash, and result must
// already be JSON. An empty result leaves the key out altogether, which is a different case from
// "[]", a list that is present but has no entries. The status is fixed at 1, so refusals are
// written out by hand in the tests.
std::string envelope(int statusCode, const std::string& message, const std::string& result) {
    return R"({"status":1,"statusCode":)" + std::to_string(statusCode) + R"(,"messageTitle":"Friends","message":")" +
           message + R"(")" + (result.empty() ? "" : R"(,"result":)" + result) + "}";
}

// Gives the stored list as text, so the tests search it for a token instead of parsing it.
std::string storedFriends() {
    return ApiFunctions::getUserDetails("friends", ApiFunctions::kArrayMember);
}

// The own record is saved in the constructor, after the three members exist and before a derived
// fixture or a test body runs. Members are destroyed in reverse order, so the stage outlives the
// fake web and the recording host.
class Invitations : public ::testing::Test {
protected:
    Invitations() { ApiFunctions::saveUserDetails(kOwnRecord); }
    /// The friend request popup over viewed, once the server has answered its request with body.
    eng::Handle<FriendRequestPopUpLayer> requestAnswered(int isFriend, const eng::Json& viewed,
                                                         const std::string& body) {
        // The answer is set before the popup is created, so it is in place whenever the popup
        // sends its request. A nonzero isFriend means the viewed player is a friend already, and
        // the request is then the one that ends the friendship.
        web.server->onPurpose(isFriend ? "removeAsFriend" : "addAsFriend", 200, body);
        eng::Handle<FriendRequestPopUpLayer> popup = FriendRequestPopUpLayer::create(isFriend, viewed);
        stage.scene()->addChild(popup.get(), 10000);
        stage.frames(1);
        // Returned as a handle because a refused reply closes the popup: the handle then tests
        // false, where a plain pointer would dangle.
        return popup;
    }

    Stage stage;
    apptest::FakeWeb web;
    RecordingHost host;
};

// Separates the two levels of success. Status 1 keeps the popup open, but only statusCode 201
// changes anything: the same new list sent with 200 is ignored. A push needs 201 and isFriend 0,
// since ending a friendship is not announced. Status 0, or a body that is no object, closes the
// popup.
TEST_F(Invitations, FriendRequestRepliesChangeTheRecordAndPushOnlyWhenAccepted) {
    const eng::Json viewed = *eng::Json::parse(R"({"user_token":"bo-id","session_id":"bo-session"})");
    struct Case {
        int isFriend;
        std::string reply;
        bool pushes;
        bool replacesFriends;
        bool staysOpen;
    };
    const std::string newFriends = R"([{"user_token":"bo-id","name":"Bo"}])";
    for (const Case& c : {
             Case{0, envelope(201, "Your friend request has been sent.", newFriends), true, true, true},
             Case{1, envelope(201, "You are no longer friends.", "[]"), false, true, true},
             Case{0, envelope(201, "Sent.", ""), true, false, true},  // no list: the stored one stays
             Case{0, envelope(200, "Not now.", newFriends), false, false, true},
             Case{0, R"({"status":0,"statusCode":409,"messageTitle":"Friends","message":"No."})", false, false, false},
             Case{0, "[]", false, false, false},
         }) {
        // An earlier case may have replaced the friends list, so the record is put back before
        // each reply; without that, "old" would be missing for the wrong reason.
        ApiFunctions::saveUserDetails(kOwnRecord);
        host.sent.clear();
        const eng::Handle<FriendRequestPopUpLayer> alive = requestAnswered(c.isFriend, viewed, c.reply);
        const HostCommand* push = host.last("sendNotificationToSpecificUser");
        ASSERT_EQ(push != nullptr, c.pushes) << c.reply;
        if (push) {
            EXPECT_EQ(*push, (HostCommand{{"funcName", "sendNotificationToSpecificUser"},
                                          {"friendReferralId", "bo-id"},
                                          {"friendSessionId", "bo-session"},
                                          {"image", "http://pics/ana.png"},
                                          {"title", "Ana"},
                                          {"text", "WANTS TO BE YOUR FRIEND"},
                                          {"typeOfNotification", "SEND_FRIEND_REQUEST"}}));
        }
        // An accepted "[]" counts as a replacement too, because it removes "old" just as a filled
        // list does.
        const bool replaced = storedFriends().find("old") == std::string::npos;
        EXPECT_EQ(replaced, c.replacesFriends) << c.reply;
        // One more frame lets a popup that closed itself on the reply leave the stage before the
        // handle is read.
        stage.frames(1);
        EXPECT_EQ(static_cast<bool>(alive), c.staysOpen) << c.reply;
        EXPECT_EQ(FriendRequestPopUpLayer::isLayerOpen, c.staysOpen) << c.reply;
        // The isLayerOpen flag belongs to the class, not to one popup, so a popup left open here
        // would carry it into the next case.
        if (FriendRequestPopUpLayer* popup = alive.get()) {
            popup->closePopup();
            stage.frames(1);
        }
    }
}

// The server's message, however long, stays within the popup's box above its button: a long one shrinks, and one too
// long even at the smallest size ends in dots; a short one shows whole.
TEST_F(Invitations, TheRepliesMessageOfAnyLengthStaysInItsBox) {
    const eng::Json viewed = *eng::Json::parse(R"({"user_token":"bo-id","session_id":"bo-session"})");
    // Three shapes of text: a plain sentence of 34 characters, one unbroken run of 60000, and a
    // 12-letter word followed by a 200-letter one, which offers a single place to break the line.
    for (const std::string& message : {std::string("Your friend request has been sent."), std::string(60000, 'x'),
                                       fmt::format("{} ", std::string(12, 'w')) + std::string(200, 'y')}) {
        const eng::Handle<FriendRequestPopUpLayer> popup = requestAnswered(0, viewed, envelope(201, message, "[]"));
        ASSERT_TRUE(popup);
        auto* title = dynamic_cast<eng::Label*>(popup->findPath("Canvas/MessagePopups/friendRequest/lblTitle"));
        ASSERT_TRUE(title);
        EXPECT_FALSE(title->cutShort()) << message.size();
        // The text's rectangle is in the label's own coordinates and has to be brought into world
        // space before it can be compared with worldBox. Testing two opposite corners is enough,
        // as both rectangles are upright.
        const eng::Rect shown = title->worldTransform().applyToRect(title->textBox());
        const eng::Rect box = title->worldBox();
        EXPECT_TRUE(box.contains(shown.origin) && box.contains({shown.maxX(), shown.maxY()}))
            << message.size() << ": " << shown.size.width << "x" << shown.size.height << " in " << box.size.width << "x"
            << box.size.height;
        // Only the first message is under 40 characters; the longer ones may be shortened, so
        // their text is not compared.
        if (message.size() < 40) {
            EXPECT_EQ(title->text(), message);
        }
        popup->closePopup();
        stage.frames(1);
    }
}

// The reply is one that would both push and empty the stored list if it were handled, so the two
// checks at the end fail if a closed popup still acts on it.
TEST_F(Invitations, AReplyAfterThePopupClosedChangesNothing) {
    web.server->onPurpose("addAsFriend", 200, envelope(201, "Sent.", "[]"));
    auto* popup = FriendRequestPopUpLayer::create(0, *eng::Json::parse(R"({"user_token":"bo-id"})"));
    stage.scene()->addChild(popup);
    popup->closePopup();  // in the frame before the reply comes
    stage.frames(1);
    EXPECT_EQ(host.last("sendNotificationToSpecificUser"), nullptr);
    EXPECT_NE(storedFriends().find("old"), std::string::npos);
}

// Rows are numbered from first, so successive pages can carry distinct tokens: first 10 and count
// 5 give f10 to f14. The blocked value goes to the first row alone. The total is reported as given
// and need not match the rows sent, which lets a page claim that more friends exist.
std::string friendsPage(int first, int count, std::int64_t total, const std::string& blocked = "") {
    std::string rows;
    for (int i = first; i < first + count; ++i) {
        if (!rows.empty()) rows += ",";
        rows += R"({"user_token":"f)" + std::to_string(i) + R"(","session_id":"s)" + std::to_string(i) +
                R"(","name":"Friend )" + std::to_string(i) + R"(","chips_amount":"12500","is_blocked":")" +
                (i == first ? blocked : "") + R"("})";
    }
    return R"({"status":1,"statusCode":200,"messageTitle":"","message":"","result":{"friends_list":[)" + rows +
           R"(],"friends_count":)" + std::to_string(total) + "}}";
}

class InvitePopup : public Invitations {
protected:
    InvitePopup() {
        // Each list answers its queued pages in turn; beyond them no reply comes.
        web.server->onPurpose("getUsersList", [this](const apptest::Sent& sent) {
            // Indexing the map creates an empty queue for a list the test did not fill, so that
            // list simply gets no reply.
            std::vector<std::string>& queue = pages[sent.form.at("filter_type")];
            if (queue.empty()) return reply(eng::HttpResponse::kNoStatus, "");
            // Copied before the erase, which destroys the string at the front.
            const std::string body = queue.front();
            queue.erase(queue.begin());
            return reply(200, body);
        });
    }
    /// A new popup, once the pages it asks for at once have come.
    InviteFriendLayer* open() {
        auto* popup = InviteFriendLayer::create();
        stage.scene()->addChild(popup, 10000);
        stage.frames(2);
        return popup;
    }
    // Rows are named by the friend's user token. Either invite tag is accepted, so the same search
    // serves both lists; null means that the row is absent or has no invite button. It looks in
    // the layer member, which a test must set from open() first.
    eng::Node* inviteButton(bool online, const std::string& token) {
        eng::Node* row = layer->listView(online)->childByName(token);
        if (!row) return nullptr;
        for (const auto& child : row->children()) {
            const int tag = child->tag();
            if (tag == InviteFriendLayer::kOnlineInviteTag || tag == InviteFriendLayer::kOfflineInviteTag)
                return child.get();
        }
        return nullptr;
    }
    std::map<std::string, std::vector<std::string>> pages;  // by "filter_type"
    InviteFriendLayer* layer = nullptr;
};

// A page below ten rows ends the list, and an empty one does not advance the page number: {10, 0}
// stops with page 2 still next, while {10, 10, 5} stops at 25 rows with page 4 next. {10, 10} has
// nothing queued for page 3, so it ends with more to come.
TEST_F(InvitePopup, PagesComeTenAtATimeUntilAShortOrEmptyOne) {
    struct Case {
        std::vector<int> pages;  // rows of each reply in turn
        std::size_t rows;
        bool more;
        int nextPage;
    };
    for (const Case& c : {Case{{0}, 0, false, 1}, Case{{3, 0}, 3, false, 2}, Case{{10, 0}, 10, false, 2},
                          Case{{10, 10}, 20, true, 3}, Case{{10, 10, 5}, 25, false, 4}}) {
        int first = 0;
        for (int rows : c.pages) {
            pages["online"].push_back(friendsPage(first, rows, 25));
            // Continues the numbering on the next page, so no token repeats within a case.
            first += rows;
        }
        auto* fresh = open();
        for (std::size_t page = 0; page < c.pages.size(); ++page) {
            // A later page is asked for only at the very end of the list.
            if (fresh->moreToCome(true) && fresh->nextPage(true) > 2) {
                fresh->listView(true)->jumpToBottom();
                fresh->onListScrolled(true);
            }
            stage.frames(2);
        }
        EXPECT_EQ(fresh->friends(true).size(), c.rows);
        EXPECT_EQ(fresh->moreToCome(true), c.more);
        EXPECT_EQ(fresh->nextPage(true), c.nextPage);
        EXPECT_TRUE(fresh->friends(false).empty());  // the other list has its own pages
        // The next case opens a popup of its own on the same stage, so this one leaves first.
        fresh->removeLayer(nullptr);
        stage.frames(1);
    }
}

// The table stops an open overlay's actions when it slides it away for the own turn, and again when it brings it
// back: a list redrawn meanwhile still shows its rows and takes touches once they have settled.
TEST_F(InvitePopup, AListRedrawnWhileTheTableStopsThePopupsActionsTakesTouchesAgain) {
    pages["online"] = {friendsPage(0, 10, 12)};
    layer = open();
    // The actions are stopped before each of 30 frames, so an action that had to finish to show
    // the rows or to enable the view would never get there.
    for (int frame = 0; frame < 30; ++frame) {
        layer->stopActions();
        stage.frames(1);
    }
    const eng::ScrollView* view = layer->listView(true);
    EXPECT_NE(view->childByName("f9"), nullptr);
    EXPECT_TRUE(view->isEnabled());
    EXPECT_TRUE(view->isTouchEnabled());
}

// The middle of three rows is pressed, so ids taken from the first or last row would not match.
// The friend's ids come from the row, while the inviteFriend ids come from the own record and tell
// the receiver whom to join.
TEST_F(InvitePopup, AnInvitationNamesTheOwnPlayerAndMarksTheRowOnce) {
    pages["online"] = {friendsPage(1, 3, 3)};
    layer = open();
    eng::Node* invite = inviteButton(true, "f2");
    ASSERT_NE(invite, nullptr);
    layer->clickOnCard(invite);
    const HostCommand* push = host.last("sendNotificationToSpecificUser");
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(*push, (HostCommand{{"funcName", "sendNotificationToSpecificUser"},
                                  {"friendReferralId", "f2"},
                                  {"friendSessionId", "s2"},
                                  {"title", "Ana INVITES"},
                                  {"text", "YOU TO VAZEV OZUZE"},
                                  {"typeOfNotification", "INVITE_FRIEND_ON_TABLE"},
                                  {"friendName", "Ana"},
                                  {"image", "http://pics/ana.png"},
                                  {"inviteFriendId", "ana-id"},
                                  {"inviteFriendSessionId", "ana-session"}}));
    EXPECT_FALSE(invite->isVisible());
    stage.tap(invite);  // a hidden button takes no tap
    // Counts all recorded commands, so it also shows that the first press sent exactly one.
    EXPECT_EQ(host.sent.size(), 1u);
}

// The first row's is_blocked holds the own record's user_token, which marks the block as the own
// player's. Pressing invite then sends nothing. A refused unblock keeps the mark, an accepted one
// clears it, and the same row can then be invited.
TEST_F(InvitePopup, ABlockedFriendIsOfferedAnUnblockBeforeAnyInvitation) {
    pages["offline"] = {friendsPage(1, 2, 2, "own-secret")};
    layer = open();
    layer->clickOnCard(inviteButton(false, "f1"));
    EXPECT_EQ(host.last("sendNotificationToSpecificUser"), nullptr);
    EXPECT_EQ(layer->friends(false)[0].blockedToken, "own-secret");
    const auto unblockAnswered = [this](const std::string& body) {
        web.server->onPurpose("unblockUser", 200, body);
        layer->callToUnblockUser("f1");
        stage.frames(1);
    };
    unblockAnswered(R"({"status":0,"messageTitle":"Block","message":"Not now."})");
    EXPECT_EQ(layer->friends(false)[0].blockedToken, "own-secret");
    unblockAnswered(R"({"status":1,"messageTitle":"Unblocked","message":"Done."})");
    EXPECT_EQ(layer->friends(false)[0].blockedToken, "");
    layer->clickOnCard(inviteButton(false, "f1"));
    ASSERT_NE(host.last("sendNotificationToSpecificUser"), nullptr);
    EXPECT_EQ(host.last("sendNotificationToSpecificUser")->at("friendReferralId"), "f1");
}

// Depth first, with the starting node included; the first match wins and null means none. The node
// passed in must not be null.
eng::Node* findNamed(eng::Node* node, const std::string& name) {
    if (node->name() == name) return node;
    for (const auto& child : node->children()) {
        if (eng::Node* found = findNamed(child.get(), name)) return found;
    }
    return nullptr;
}

// Builds the event a receiving player's host would deliver, with ids made from the name: "Omar"
// gives "Omar-id" and "Omar-session", so the request sent by a join shows whose invitation was
// used.
HostEventRecord invitationFrom(const std::string& who) {
    return {{"typeOfNotification", "INVITE_FRIEND_ON_TABLE"},
            {"friendName", who + " Smith"},
            {"image", ""},
            {"inviteFriendId", who + "-id"},
            {"inviteFriendSessionId", who + "-session"},
            {"title", who + " INVITES"}};
}

TEST_F(Invitations, OneJoinAsksForThatInviterAndEmptiesEveryInvitation) {
    showScene<HomeScene>(HomeScene::kSceneName);
    auto* chat = ChatLayer::create(1, ChatLayer::kRequestsTab);
    ASSERT_NE(chat, nullptr);
    stage.scene()->addChild(chat, 10, ChatLayer::kNodeName);
    auto* list = childNamed<FriendsRequestLayer>(chat, FriendsRequestLayer::kNodeName);
    ASSERT_NE(list, nullptr);
    // Each call is made on a new ShowTableInvite, so a count of two means the invitations are kept
    // outside that object.
    ShowTableInvite().showTableInvite(invitationFrom("Maya"));
    ShowTableInvite().showTableInvite(invitationFrom("Omar"));
    EXPECT_EQ(list->drawnInvitations(), 2);
    // Collapsed, the second invitation is a face on the strip; expanded, it has its own row.
    EXPECT_EQ(findNamed(list, "Omar-id"), nullptr);
    list->onClickarrowBtn(findNamed(list, FriendsRequestLayer::kRequestStrip));

    eng::Node* join = findNamed(list, "Omar-id");
    ASSERT_NE(join, nullptr);
    for (int badge : {1, 0}) {
        Common::totalNotifications = badge;
        host.sent.clear();
        // The same button is pressed in both passes with no frame between, so the first press must
        // leave the row standing even though it empties the stored invitations. The rows go only
        // with showPlayerNotAvailPopUp below.
        list->tablePlayClick(join);
        ASSERT_NE(host.last("getUserZoneAndRoom"), nullptr);
        EXPECT_EQ(host.last("getUserZoneAndRoom")->at("userReferralId"), "Omar-id");
        EXPECT_EQ(host.last("getUserZoneAndRoom")->at("userSessionId"), "Omar-session");
        EXPECT_EQ(Common::totalNotifications, 0);  // never below nothing
        EXPECT_EQ(Common::getUserDefaultStringValue("po_table_invites", "x"), "");
    }
    list->showPlayerNotAvailPopUp();
    EXPECT_EQ(list->drawnInvitations(), 0);
}

TEST_F(Invitations, AnAcceptedRequestTellsTheNewFriendAndKeepsAListlessRecord) {
    auto* list = FriendsRequestLayer::create({1000, 600}, 1);
    stage.scene()->addChild(list);
    // A fragment from inside "result", without its outer braces, so a friends_list can be appended
    // before the closing ones.
    const std::string lists = R"("list":{"pendingRequests":[]},"accepted_user_details":{"user_referral_id":"bo-id",)"
                              R"("session_id":"bo-session"})";
    const auto answered = [this, list](const char* purpose, const std::string& body) {
        web.server->onPurpose(purpose, 200, body);
        auto* button = eng::Node::create();
        button->setName("r1");
        // Converted to std::string because comparing two char pointers would compare addresses,
        // not text.
        if (std::string(purpose) == "acceptFriendshipRequest")
            list->acceptFriendRequestStatus(button);
        else
            list->declineFriendRequestStatus(button);
        stage.frames(1);
    };
    answered("acceptFriendshipRequest", R"({"status":1,"statusCode":200,"result":{)" + lists + "}}");
    const HostCommand* push = host.last("sendNotificationToSpecificUser");
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->at("friendReferralId"), "bo-id");
    EXPECT_EQ(push->at("typeOfNotification"), "ACCEPT_FRIEND_REQUEST");
    EXPECT_EQ(push->at("text"), "IS NOW YOUR FRIEND");
    EXPECT_EQ(push->at("title"), "Ana");
    EXPECT_NE(storedFriends().find("old"), std::string::npos);
    answered("acceptFriendshipRequest",
             R"({"status":1,"statusCode":200,"result":{)" + lists + R"(,"friends_list":[{"user_token":"bo-id"}]}})");
    EXPECT_EQ(storedFriends().find("old"), std::string::npos);
    // The pushes of the two acceptances are still recorded and would otherwise be found by the
    // check after the decline.
    host.sent.clear();
    answered("declineFriendshipRequest", R"({"status":1,"statusCode":200,"result":{)" + lists + "}}");
    EXPECT_EQ(host.last("sendNotificationToSpecificUser"), nullptr);  // a decline tells nobody
}

}  // namespace
