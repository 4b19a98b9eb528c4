// The action bar of the profile screen: bookmark, friend, message, join, send chips, statistics and More,
// with the block popup that stops them on a blocked user.

#include <fmt/format.h>

#include "core/chat/ChatLayer.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/GameStats.h"
#include "core/profile/ReportPopUpLayer.h"
#include "core/profile/UserProfileLayer.h"
#include "core/profile/UserProfileMoreOption.h"
#include "core/social/FriendCard.h"
#include "core/social/FriendRequestPopUpLayer.h"
#include "core/table/overlays/TransferChipsPopUpLayer.h"
#include "engine/io/Http.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr std::uint8_t kDimmed = 120;
constexpr int kPopupZ = 10000;
constexpr int kPanelZ = 1000;

// These values double as the buttons' tags. They start at 1, so a tag of 0 matches no action.
enum Action { kBookmark = 1, kFriend, kMessage, kJoin, kSendChips, kStatistics, kMore };

struct BarButton {
    const char* button;
    Action action;
    const char* event;  // the analytics event, or null
};

// Ties the button names in the editor's layout to actions and analytics events. A new button needs
// a row here, a value in Action and a case in userActionClicked.
constexpr BarButton kBar[] = {
    {"btnBookmark", kBookmark, "BookMark"},
    {"btnAddFriend", kFriend, "FriendRequest"},
    {"btnMessage", kMessage, "UserChat"},
    {"btnJoin", kJoin, "JoinRoom"},
    {"btnSendChips", kSendChips, "TransferChips"},
    {"btnGameState", kStatistics, nullptr},
    {"btnMore", kMore, nullptr},
};

// The popup goes on the scene and its handler captures nothing, so it works even after the profile
// has been closed.
void showMessage(const std::string& title, const std::string& message) {
    auto* popup = CustomPopUpLayer::create(
        title.c_str(), message.c_str(), "OK", "", "", "", 1,
        [](eng::Node* sender) { CustomPopUpLayer::removePopUp(sender); }, nullptr, nullptr);
    Common::showLayerOnScene(popup);
}

}  // namespace

// Expects the friend, request and bookmark state and the user record to be filled in already,
// since the labels and pictures are chosen from them. A layout without a "buttons" node gets no
// action bar.
void UserProfileLayer::setupActionBar(eng::Node* profile) {
    eng::Node* buttons = profile->child<eng::Node>("buttons");
    if (!buttons) return;
    bookmarkLabel = buttons->child<eng::Label>("lblBookmark");
    bookmarkButton = buttons->child<eng::Node>("btnBookmark");
    friendLabel = buttons->child<eng::Label>("lblAddFriend");
    friendButton = buttons->child<eng::Node>("btnAddFriend");
    // Both shifts are relative to the current position, so running this method twice on the same
    // nodes would move them twice.
    if (bookmarkLabel) bookmarkLabel->setPositionY(bookmarkLabel->position().y - 30);
    if (bookmarkButton) bookmarkButton->setPositionX(bookmarkButton->position().x - 20);
    for (const BarButton& entry : kBar) {
        if (auto* button = buttons->child<eng::Button>(entry.button)) {
            button->setTag(entry.action);
            button->onTap([this](eng::Widget* sender) { userActionClicked(sender); });
        }
    }
    // Friendship takes precedence over the request state. Among non-friends, 0 means no request, 1
    // one that the viewer can cancel and 2 one that the viewer can accept. Other values leave the
    // layout's own label and picture.
    if (isFriend != 0)
        showFriendAction("Delete Friend", true);
    else if (friendRequestState == 0)
        showFriendAction("Add Friend", false);
    else if (friendRequestState == 1)
        showFriendAction("Cancel Request", false);
    else if (friendRequestState == 2)
        showFriendAction("Accept Request", false);
    if (bookmarkLabel && isBookmarked) bookmarkLabel->setText("Delete BookMark");
    // Messages are for friends: for others the button is disabled, and it and its label are
    // dimmed.
    if (isFriend == 0) {
        if (auto* message = buttons->child<eng::Button>("btnMessage")) {
            message->setEnabled(false);
            message->setOpacity(kDimmed);
        }
        if (auto* label = buttons->child<eng::Node>("lblMessage")) label->setOpacity(kDimmed);
    }
    setupJoinButton(buttons);
}

// Only deleting a friend has its own picture. Adding, cancelling and accepting share the other one
// and differ by label.
void UserProfileLayer::showFriendAction(const char* label, bool removes) {
    if (friendLabel) friendLabel->setText(label);
    if (auto* button = dynamic_cast<eng::Button*>(friendButton.get())) {
        const char* picture = removes ? "UserProfile/btnDeleteFriend.png" : "UserProfile/btnAddFriend.png";
        button->loadPictures(picture, picture);
    }
}

void UserProfileLayer::setupJoinButton(eng::Node* buttons) {
    auto* join = buttons->child<eng::Button>("btnJoin");
    auto* label = buttons->child<eng::Label>("lblJoin");
    if (!join) return;
    const bool online = hostValue::recordText(userRecord, "is_online") == "1";
    // Playing is tested before online, so a player at a table does not get the "Lobby" label. The
    // button stays usable in one case: the user is playing and the viewer is in the home or table
    // selection scene.
    if (isPlaying == "1") {
        if (HomeScene::running() || GameTableSelectionScene::running()) {
            join->loadPictures("user-tbl.png", "user-tbl.png");
        } else {
            join->setEnabled(false);
            join->loadPictures("userTblDis.png", "userTblDis.png", "userTblDis.png");
        }
    } else if (online) {
        if (label) label->setText("Lobby");
        join->setEnabled(false);
        join->loadPictures("userTblDis.png", "userTblDis.png", "userTblDis.png");
    } else {
        // The label is dimmed for an offline user. In the other disabled cases it keeps its
        // opacity.
        if (label) label->setOpacity(kDimmed);
        join->setEnabled(false);
        join->loadPictures("user-tblDis.png", "user-tblDis.png", "user-tblDis.png");
    }
}

// True when the viewer is the one who did the blocking: blockedBy holds the token of the blocker,
// not of the blocked. An empty value means no block, and the test for it keeps an empty token from
// matching.
bool UserProfileLayer::viewerBlocked() const {
    return !blockedBy.empty() && Common::checkStringMatch(blockedBy, ApiFunctions::getUserDetails("user_token", 4));
}

// The opposite direction: the viewed user has blocked the viewer.
bool UserProfileLayer::blockedViewer() const {
    return !blockedBy.empty() && Common::checkStringMatch(blockedBy, viewedToken);
}

// A known opener is passed on as it is. Otherwise the table source decides: opener 0 with source 2
// gives 3, and opener 0 with source 0 gives 1.
int UserProfileLayer::messagesOrigin() const {
    if (opener != 0) return opener;
    return tableSource == 1 || tableSource == 2 ? 3 : 1;
}

void UserProfileLayer::userActionClicked(eng::Node* sender) {
    if (!sender || !shown()) return;
    const int tag = sender->tag();
    // The event is reported before the block checks, so a tap that ends in the block popup is
    // counted too.
    for (const BarButton& entry : kBar) {
        if (entry.action == tag && entry.event) CppToAndroid::setEvent("UserProfile", entry.event, entry.event);
    }
    switch (tag) {
        case kBookmark:
            // Removing a bookmark skips the block checks, which apply to adding one.
            if (isBookmarked) return updateBookmarkstatus();
            // Kind 1 offers to unblock, which makes sense when the viewer set the block. Kind 2
            // has just an OK button, because the viewer can't lift the other user's block.
            if (viewerBlocked()) return showBlockPopUpCall("You need to Unblock this user to bookmark.", 1);
            if (blockedViewer()) return showBlockPopUpCall("This user can't be bookmarked. ", 2);
            return updateBookmarkstatus();
        case kFriend:
            // The block matters for sending a request (state 0) or accepting one (state 2).
            // Cancelling a sent request and deleting a friend go through regardless.
            if (isFriend == 0 && (friendRequestState == 0 || friendRequestState == 2) && viewerBlocked()) {
                return showBlockPopUpCall("You need to Unblock this user to send a Friend Request.", 1);
            }
            return showUserFriendRequest();
        case kMessage:
            return showUserChatLayer();
        case kJoin:
            return joinFriendRoom(sender);
        case kSendChips:
            if (viewerBlocked()) return showBlockPopUpCall("You need to Unblock this user to send chips.", 1);
            if (blockedViewer()) return showBlockPopUpCall("This user is not accepting gifts at the momemt.", 2);
            return sendRequestToGetTransferPopUpDetails();
        case kStatistics:
            return showStatistics();
        case kMore:
            return showMoreMenu();
        default:
            return;
    }
}

// ---- bookmark ----

void UserProfileLayer::updateBookmarkstatus() {
    // The request carries the present state, not the wanted one. The flag must therefore not be
    // flipped before the reply comes, which is what onBookmarkRequestCompleted does.
    ApiFunctions().sendUpdateBookmarkStatus(
        onResult(this, [this](const ApiEnvelope& reply) { onBookmarkRequestCompleted(reply); }), viewedToken,
        isBookmarked);
}

void UserProfileLayer::onBookmarkRequestCompleted(const ApiEnvelope& reply) {
    isBookmarked = !isBookmarked;
    if (bookmarkLabel) bookmarkLabel->setText(isBookmarked ? "Delete Bookmark" : "Add Bookmark");
    showMessage(reply.title, reply.message);
    FriendCard::storeBookmarks(reply.result);
}

// ---- friend ----

void UserProfileLayer::showUserFriendRequest() {
    // There are three ways on: a sent request is cancelled, a received one is answered in the
    // requests tab of the messages, and everything else, no request or an existing friendship,
    // opens the friend request popup.
    if (isFriend == 0 && friendRequestState == 1) {
        ApiFunctions().sendRequestToCancelFriendRequest(
            // Only an accepted cancel ends the request; a refused one keeps it, and the server's message says why.
            onResult(this, [this](const eng::Json&) { onGetRequestCancelCompleted(); }).whenRefused([this] {
                // The loader has to go on this path too. For an accepted cancel,
                // onGetRequestCancelCompleted removes it.
                removeLoader();
            }),
            viewedToken);
        return;
    }
    if (isFriend == 0 && friendRequestState == 2) {
        openMessages(ChatLayer::kRequestsTab, false);
        return;
    }
    if (auto* popup = FriendRequestPopUpLayer::create(isFriend, userRecord)) {
        // The popup is this profile's child, so the profile outlives it.
        popup->onChange([this](const FriendRequestPopUpLayer::Change& change) {
            if (auto* home = HomeScene::running()) home->showPageViewItems("friend_list");
            // A player who took the request at once is a friend already.
            if (change.alreadyFriends) return showAsFriend();
            updateFriendStatus(change.status);
        });
        popup->setAnchor({0, 0});
        popup->setTag(FriendRequestPopUpLayer::kTag);
        addChild(popup, kPopupZ);
    }
}

// Back in state 0, the next tap on the button opens the friend request popup instead of
// cancelling.
void UserProfileLayer::onGetRequestCancelCompleted() {
    removeLoader();
    friendRequestState = 0;
    showFriendAction("Add Friend", false);
}

// ---- conversation and join ----

void UserProfileLayer::showUserChatLayer() {
    openMessages(ChatLayer::kChatsTab, true);
}

void UserProfileLayer::openMessages(int tab, bool withConversation) {
    constexpr int kMessagesTag = 1002;
    constexpr int kMessagesZ = 10000;
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene) return;
    // A messages layer that is already open is removed first, so two do not lie on top of each
    // other.
    if (eng::Node* open = scene->childByName(ChatLayer::kNodeName)) open->removeFromParent();
    std::optional<ChatLayer::Partner> partner;
    // Without a partner the messages open on the tab alone, as for a received friend request.
    if (withConversation) partner = ChatLayer::Partner::fromRecord(userRecord);
    auto* chat = ChatLayer::create(messagesOrigin(), tab, partner);
    if (!chat) return;
    if (auto* home = HomeScene::running()) home->hideContentForPopup();
    chat->setTag(kMessagesTag);
    chat->setAnchor({0, 0});
    chat->setPosition(eng::Director::get().visibleOrigin());
    scene->addChild(chat, kMessagesZ);
    // Has to come last: it takes this profile off the tree, and the steps above still need its
    // record and origin.
    leaveForMessages();
}

// For openers 1 to 3 and table source 2 the profile removes just itself. Otherwise its parent
// goes, and the profile with it: opener 0 with source 1 takes that path. Downloads are cancelled
// first, while the profile is still in place.
void UserProfileLayer::leaveForMessages() {
    cancelDownloads();
    if (opener == 1 || opener == 2 || opener == 3 || tableSource == 2) {
        removeFromParent();
    } else if (parent()) {
        parent()->removeFromParent();
    }
}

// The button plays no part in this: the user is identified to the host by the token and session in
// the record.
void UserProfileLayer::joinFriendRoom(eng::Node*) {
    CppToAndroid::getUserZoneAndRoom(hostValue::recordText(userRecord, "user_token"),
                                     hostValue::recordText(userRecord, "session_id"));
}

// ---- chips ----

void UserProfileLayer::sendRequestToGetTransferPopUpDetails() {
    ApiFunctions().getTransferChipsDetails(
        onResult(this, [this](const eng::Json& result) { onTransferDetailsRequestCompleted(result); }));
}

void UserProfileLayer::onTransferDetailsRequestCompleted(const eng::Json& result) {
    // The limits fall back to 1000 and 100000 when the reply has none, and the balance further on
    // falls back to the one in the stored user details.
    const std::string least = hostValue::recordText(result, "min_transfer_amount", "1000");
    const std::string most = hostValue::recordText(result, "max_transfer_amount", "100000");
    const std::string balance =
        hostValue::recordText(result, "chips_balance", ApiFunctions::getUserDetails("chips_amount", 4));
    const std::string required = hostValue::recordText(result, "min_chips_to_allow_transfer");
    // Amounts that can't be read count as 0, so without a stated requirement a positive balance is
    // enough to open the transfer popup.
    const std::int64_t needed = hostValue::chips(required).value_or(0);
    if (needed < hostValue::chips(balance).value_or(0)) {
        auto* popup = TransferChipsPopUpLayer::create(least, most, false, viewedToken, "",
                                                      fmt::format("{}", Common::getPlayerCurrentBalance()),
                                                      TransferChipsPopUpLayer::kTransfer);
        if (popup) {
            // The push that tells the receiver of the chips is addressed by these.
            popup->setReceiverIds(hostValue::recordText(userRecord, "user_referral_id"),
                                  hostValue::recordText(userRecord, "session_id"));
            popup->setTag(1003);
            addChild(popup, kPopupZ);
        }
        return;
    }
    // The formatted text is a temporary, and its c_str is valid until the end of this statement.
    auto* popup = CustomPopUpLayer::create(
        "Transfer Chips",
        fmt::format("You must have at least {} on your account", Common::convertNumberIntoNumberString(needed, true, 0))
            .c_str(),
        "OK", "", "", "", 1, [](eng::Node* sender) { CustomPopUpLayer::removePopUp(sender); }, nullptr, nullptr);
    popup->setTag(1004);
    Common::showLayerOnScene(popup);
}

// ---- statistics and More ----

void UserProfileLayer::showStatistics() {
    auto* stats =
        GameStats::create(isSelf, ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember), viewedToken);
    // The own picture comes from the stored details and the other one from this profile. All of it
    // is set before the statistics join the tree.
    stats->setOwnPictureUrl(ApiFunctions::getUserDetails("profile_image", ApiFunctions::kTextMember));
    stats->setViewedPictureUrl(profileImage);
    stats->setViewedName(firstName);
    addStatistics(stats);
}

void UserProfileLayer::addStatistics(GameStats* stats) {
    // In a narrower window the statistics' panel is smaller than the profile's, whose words would peek out at
    // its edges beside a cross that no touch reaches.
    stats->onShowing([profile = eng::Handle<UserProfileLayer>(this)](bool shown) {
        if (profile && profile->canvas) profile->canvas->setVisible(!shown);
    });
    stats->setAnchor({0, 0});
    addChild(stats, kPanelZ);
}

void UserProfileLayer::showMoreMenu() {
    auto* menu = UserProfileMoreOption::create(0, 1, viewedToken);
    menu->setAnchor({0, 0});
    addChild(menu, kPanelZ);
}

void UserProfileLayer::showReportPopup() {
    auto* report = ReportPopUpLayer::create(userRecord);
    report->setTag(1000);
    addChild(report, kPopupZ);
}

// On another user's profile the tap does nothing.
void UserProfileLayer::instaBtnCall(eng::Node*) {
    if (isSelf) showMessage("Message", "You are already connected to Instagram");
}

// ---- blocking ----

void UserProfileLayer::showBlockPopUpCall(const std::string& message, int kind) {
    // Takes down an earlier block popup first, so one is open at a time and blockPopup refers to
    // the latest.
    removePopupCall();
    CustomPopUpLayer* popup = nullptr;
    // The popup sits on the scene and may outlive the profile, so its handlers hold a handle and
    // do nothing once the profile has gone.
    const auto close = [self = eng::Handle<UserProfileLayer>(this)](eng::Node*) {
        if (self) self->removePopupCall();
    };
    if (kind == 1) {
        popup = CustomPopUpLayer::create(
            "Messages", message.c_str(), "Unblock", "Cancel", "", "", 2,
            [self = eng::Handle<UserProfileLayer>(this)](eng::Node*) {
                if (self) self->callToUnblockUser();
            },
            close, nullptr);
    } else {
        popup = CustomPopUpLayer::create("Messages", message.c_str(), "OK", "", "", "", 1, close, nullptr, nullptr);
    }
    // With the back key switched off, the popup is left through its buttons, whose handlers belong
    // to this profile.
    popup->setBackEnableStatus(false);
    Common::showLayerOnScene(popup);
    blockPopup = popup;
}

void UserProfileLayer::callToUnblockUser() {
    // The block popup is not closed here. onUnblockRequestCompleted does that when the reply
    // arrives, after putting up the server's message.
    ApiFunctions().sendUserBlockUnblockCall(
        onResult(this, [this](const ApiEnvelope& reply) { onUnblockRequestCompleted(reply); }), viewedToken, true);
}

void UserProfileLayer::onUnblockRequestCompleted(const ApiEnvelope& reply) {
    showMessage(reply.title, reply.message);
    removePopupCall();
    unblockDataCall(1);
}
