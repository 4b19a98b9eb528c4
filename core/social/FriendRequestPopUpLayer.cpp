#include "core/social/FriendRequestPopUpLayer.h"

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "core/social/FriendPushes.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kChanged = 201;
constexpr eng::Size kMessageBox{800, 300};

}  // namespace

FriendRequestPopUpLayer* FriendRequestPopUpLayer::create(int isFriend, const eng::Json& user) {
    auto* popup = make<FriendRequestPopUpLayer>();
    if (!popup->init(isFriend, user)) return nullptr;
    return popup;
}

FriendRequestPopUpLayer::~FriendRequestPopUpLayer() {
    isLayerOpen = false;
}

bool FriendRequestPopUpLayer::init(int isFriend, const eng::Json& newUser) {
    setContentSize(eng::Director::get().visibleSize());
    // Clear until the answer comes: while it is asked the loader covers the scene, and a transfer that fails
    // must not leave a dimmed layer behind.
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    user = newUser;
    addRequest = isFriend == 0;
    isLayerOpen = true;
    consumeBackKey(this, [this] { closePopup(); });
    friendToken = hostValue::recordText(user, "user_token");
    callAddDeleteFriendRequest();
    return true;
}

void FriendRequestPopUpLayer::closePopup() {
    isLayerOpen = false;
    removeFromParent();
}

void FriendRequestPopUpLayer::clickOnRatusBtn(eng::Node* sender) {
    if (!sender) return;
    if (sender->tag() == 1 || sender->tag() == 3) closePopup();
    if (sender->tag() == 2) callAddDeleteFriendRequest();
}

void FriendRequestPopUpLayer::callAddDeleteFriendRequest() {
    storedFriendStatusResult = addRequest ? kSentRequest : kRemoved;
    ApiFunctions().sendAddDeleteFriendRequest(
        // A refusal shows the server's popup; this one has nothing left to say.
        onResult(this, [this](const ApiEnvelope& reply) { onAddDeleteFriendRequestCompleted(reply); })
            .whenRefused([this] { closePopup(); }),
        friendToken, addRequest);
}

namespace {

bool listsUser(const eng::Json& users, const std::string& token) {
    for (const eng::Json& user : users.elements())
        if (hostValue::recordText(user, "user_token") == token) return true;
    return false;
}

}  // namespace

void FriendRequestPopUpLayer::onAddDeleteFriendRequestCompleted(const ApiEnvelope& reply) {
    if (!isLayerOpen) return;
    if (reply.statusCode == kChanged) applyAcceptedChange(reply.result);
    showResult(reply.message);
}

void FriendRequestPopUpLayer::applyAcceptedChange(const eng::Json& friends) {
    if (addRequest) {
        FriendPushes::send(friendToken, hostValue::recordText(user, "session_id"), FriendPushes::kFriendRequest,
                           FriendPushes::ownFirstName(), "WANTS TO BE YOUR FRIEND");
    }
    // A reply without its list keeps the stored one.
    if (friends.isArray()) {
        ApiFunctions::updateUserDetails(ApiFunctions::convertJsonObjectArrayToString(friends), "friends",
                                        ApiFunctions::kArrayMember);
    }
    if (changed)
        changed({storedFriendStatusResult, addRequest && friends.isArray() && listsUser(friends, friendToken)});
}

void FriendRequestPopUpLayer::showResult(const std::string& message) {
    dimAsModal(this);
    claimAllTouches(this);
    eng::Node* root = adoptCanvas(this, "creator/MessagePopups.ccreator");
    // The layout is drawn for the whole design; this layer starts at the visible corner.
    if (root) root->setPosition(eng::Vec2{} - eng::Director::get().visibleOrigin());
    eng::Node* panel = root ? root->find<eng::Node>("MessagePopups/friendRequest") : nullptr;
    if (!panel) return;
    panel->setVisible(true);
    if (auto* title = panel->child<eng::Label>("lblTitle")) {
        title->setDimensions(kMessageBox);
        title->setText(message);
        // A message too long for the box even at the smallest size ends in dots within it.
        if (title->textBox().size.height > kMessageBox.height) {
            title->setOverflow(eng::Overflow::Clamp);
            Common::endInDots(title);
        }
    }
    if (auto* okay = panel->child<eng::Button>("btnOkay")) okay->onTap([this] { closePopup(); });
}
