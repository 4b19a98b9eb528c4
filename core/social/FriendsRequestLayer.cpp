/*
 * Runs the requests list of the chat panel: it asks the server for the lists, sends the player's
 * answers and handles taps on photos and join buttons. Replies pass through keepAndRedraw, which
 * keeps the newest lists and has showFriendsRequestList rebuild the screen from them and the
 * stored invitations. Rows and taps are linked by button names: the drawing code puts a token or
 * id into each button's name, and the tap handlers here read it back. An answered request
 * therefore stays on screen until the server's reply brings new lists.
 */
#include "core/social/FriendsRequestLayer.h"

#include <algorithm>

#include "core/chat/ChatLayer.h"
#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "core/social/FriendPushes.h"
#include "core/table/GamePlay.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

namespace {

// The drawing code reads the invitations under this same key; if the two strings differed,
// invitations cleared here would still be drawn.
constexpr const char* kInviteLog = "po_table_invites";
constexpr int kProfileZ = 10000;

void showOneButtonPopup(const char* message) {
    auto* popup = CustomPopUpLayer::create("", message, "OK", "", "SGreen-btn.png", "", 1,
                                           CustomPopUpLayer::removePopUp, nullptr, nullptr);
    if (!popup) return;
    Common::showLayerOnScene(popup);
    popup->hideCloseBtn();
}

}  // namespace

FriendsRequestLayer* FriendsRequestLayer::create(eng::Size size, int origin) {
    auto* list = make<FriendsRequestLayer>();
    if (!list->init(size, origin)) return nullptr;
    return list;
}

FriendsRequestLayer::~FriendsRequestLayer() {
    cencelHttpsRequests();
}

bool FriendsRequestLayer::init(eng::Size size, int newOrigin) {
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    setContentSize(size);
    setName(kOwnName);
    origin = newOrigin;
    // The state is reset before createComponents sends the first request, so nothing a reply
    // stores can be wiped afterwards.
    initializeVariables();
    createComponents();
    return true;
}

eng::ScrollView* FriendsRequestLayer::scrollView() const {
    return view.get();
}

void FriendsRequestLayer::initializeVariables() {
    container = nullptr;
    view = nullptr;
    lists.reset();
    invitations = eng::Json();
    cursor = 0;
    expanded = 0;
    savedOffset = 0;
}

void FriendsRequestLayer::createComponents() {
    const eng::Size size = contentSize();
    auto* newFrame = eng::ColorLayer::create({0, 0, 0, 0}, size);
    newFrame->setPlacedByCorner(false);
    newFrame->setAnchor({0.5f, 0.5f});
    newFrame->setPosition(size.width / 2, size.height / 2);
    addChild(newFrame);
    frame = newFrame;
    // Asked for last, because a reply without entries draws its text into frame, and showEmptyText
    // does nothing while frame is unset.
    getFriendRequestList();
}

void FriendsRequestLayer::getFriendRequestList() {
    ApiFunctions().getFriendRequestList(
        onResult(this, [this](const eng::Json& result) { onGetUserFriendRequestListCompleted(result); }), true);
}

void FriendsRequestLayer::keepAndRedraw(const eng::Json& result) {
    // A reply without its lists keeps the ones shown.
    if (result["list"].isObject()) lists = result["list"];
    // Before the first usable reply lists is empty and null is passed; stored invitations are then
    // drawn on their own.
    showFriendsRequestList(lists ? &*lists : nullptr);
}

void FriendsRequestLayer::onGetUserFriendRequestListCompleted(const eng::Json& result) {
    keepAndRedraw(result);
}

// The badge drops only once the server took the answer.
void FriendsRequestLayer::onFriendRequestStatusDeclined(const eng::Json& result) {
    updateNotifications();
    keepAndRedraw(result);
}

// The reply serves three uses in turn: its lists redraw the screen, its friends list replaces the
// stored one, and its accepted_user_details name the person who gets the push.
void FriendsRequestLayer::onFriendRequestStatusAccepted(const eng::Json& result) {
    updateNotifications();
    keepAndRedraw(result);
    storeNewFriends(result);
    const eng::Json other = result["accepted_user_details"];
    FriendPushes::send(other["user_referral_id"].text(), other["session_id"].text(), FriendPushes::kFriendAccepted,
                       FriendPushes::ownFirstName(), "IS NOW YOUR FRIEND");
}

void FriendsRequestLayer::storeNewFriends(const eng::Json& result) {
    // A reply without the list keeps the stored one.
    if (result["friends_list"].isArray()) {
        ApiFunctions::updateUserDetails(ApiFunctions::convertJsonObjectArrayToString(result["friends_list"]), "friends",
                                        ApiFunctions::kArrayMember);
    }
    // The home screen is tried first and the lobby only without it, so at most one of them
    // refreshes its friends display.
    if (auto* home = HomeScene::running()) {
        home->showPageViewItems("friend_list");
    } else if (auto* lobby = GameTableSelectionScene::running()) {
        lobby->showOnlineBookMarkBadge();
    }
}

void FriendsRequestLayer::acceptFriendRequestStatus(eng::Node* sender) {
    answer("acceptFriendshipRequest", sender);
}

void FriendsRequestLayer::declineFriendRequestStatus(eng::Node* sender) {
    answer("declineFriendshipRequest", sender);
}

// The sender's name is the friendship request token set by addRequestButtons. Without one there is
// no request to answer, so the tap is dropped.
void FriendsRequestLayer::answer(const std::string& purpose, eng::Node* sender) {
    if (!sender || sender->name().empty()) return;
    const bool accepting = purpose == "acceptFriendshipRequest";
    ApiFunctions().callFriendRequestAcceptedDeclined(onResult(this,
                                                              [this, accepting](const eng::Json& result) {
                                                                  if (accepting)
                                                                      onFriendRequestStatusAccepted(result);
                                                                  else
                                                                      onFriendRequestStatusDeclined(result);
                                                              }),
                                                     purpose, sender->name());
}

void FriendsRequestLayer::updateNotifications() {
    // The count goes from 3 to 2, but 0 stays 0, as an answer may arrive after the count was
    // already used up.
    Common::totalNotifications = std::max(0, Common::totalNotifications - 1);
    if (auto* chat = childNamed<ChatLayer>(HomeScene::running(), ChatLayer::kNodeName)) {
        chat->updateNotificationTag();
    }
}

void FriendsRequestLayer::userDetailClickProfile(eng::Node* sender) {
    eng::Scene* scene = HomeScene::running();
    if (!scene || !sender || sender->name().empty()) return;
    // The tap works as a toggle: an open profile is closed and no other opens, even if the photo
    // belongs to someone else.
    if (auto* open = childNamed<eng::Node>(scene, UserProfileLayer::kNodeName)) {
        open->removeFromParent();
        return;
    }
    if (auto* profile = UserProfileLayer::create(1, 0, sender->name())) {
        profile->setAnchor({0, 0});
        scene->addChild(profile, kProfileZ);
    }
}

void FriendsRequestLayer::cencelHttpsRequests() {
    for (const eng::Http::RequestId request : storedPictureRequests) eng::Http::get().cancel(request);
    storedPictureRequests.clear();
}

void FriendsRequestLayer::tablePlayClick(eng::Node* sender) {
    auto* join = dynamic_cast<CustomButton*>(sender);
    if (!join) return;
    // Checked before anything changes, so a seated player keeps both the badge and the
    // invitations. A running table without an own player does not block the join.
    auto* table = GamePlay::runningTable();
    if (table && table->seats().ownPlayer()) {
        showOneButtonPopup("You can't join table, you are already playing.");
        return;
    }
    // The badge drops only for a join that goes to the host.
    updateNotifications();
    // addInviteRow stored the inviter's id as the name and the session id as the extra text. Both
    // are passed on before the whole log is emptied, not just this invitation.
    CppToAndroid::getUserZoneAndRoom(join->name(), join->getExtraText());
    Common::setUserDefaultStringValue(kInviteLog, "");
}

void FriendsRequestLayer::showFriendInvite(HostEventRecord record) {
    // Stored before the redraw, because showFriendsRequestList reads the invitations from storage
    // and takes no record itself.
    Common::updateInvitefriendJson(record);
    showFriendsRequestList(lists ? &*lists : nullptr);
}

void FriendsRequestLayer::showPlayerNotAvailPopUp() {
    // The join tap empties the log without redrawing, so this redraw is what takes the used
    // invitations off the list.
    showFriendsRequestList(lists ? &*lists : nullptr);
    showOneButtonPopup("The friend who invited you is not playing on the table now");
}
