/*
 * Builds the chat muting panel from its scene file and the seats of the running table, and keeps
 * its lock icons and All switch in step with the mute states. Each player's state lives in the
 * Player object and the dealer's in the user defaults, so the panel holds no copy of them. A tap
 * on a photo changes one player, the All switch changes the dealer and everybody but the own seat,
 * and both paths end by working out the All picture again. Photos stay tied to the players seated
 * when the panel opened, while the All switch goes through the current seats.
 */
#include "core/table/overlays/TableChatBlockLayer.h"

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/StencilledPhoto.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/host/HostRecords.h"
#include "core/table/GamePlay.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr int kNameLength = 10;
constexpr int kLockZ = 100;
// Stored the other way round from a mute flag: 0 means the dealer is muted, any other value that
// he is heard. A missing entry reads as 0, so muted.
constexpr const char* kDealerKey = "po_delear_chat_status";
constexpr const char* kOn = "creator/BlockChat/onBtn.png";
constexpr const char* kOff = "creator/BlockChat/btnOff.png";
constexpr const char* kRedLock = "creator/BlockChat/red lock.png";
constexpr const char* kOpenLock = "creator/BlockChat/open lock.png";

void showSwitch(eng::Button* button, bool on) {
    if (button) button->loadPictures(on ? kOn : kOff, on ? kOn : kOff);
}

bool isOwnSeat(const Player* player, const GamePlay* table) {
    return player && player == table->seats().ownPlayer();
}

}  // namespace

TableChatBlockLayer* TableChatBlockLayer::create() {
    auto* panel = make<TableChatBlockLayer>();
    if (!panel->init()) return nullptr;
    return panel;
}

bool TableChatBlockLayer::init() {
    dimAsModal(this);
    consumeBackKey(this, [this] { removePopUp(); });
    claimAllTouches(this);
    setName(kNodeName);
    // Without a running table the panel still opens, with no content, and the back key closes it.
    if (auto* newTable = GamePlay::runningTable()) createComponents(newTable);
    return true;
}

void TableChatBlockLayer::createComponents(GamePlay* newTable) {
    table = newTable;
    auto* blocker = DisableLayer::create(contentSize(), false, nullptr);
    blocker->setOpacity(0);
    addChild(blocker);
    eng::Node* canvas = adoptCanvas(this, "creator/BlockChat.ccreator");
    root = canvas ? canvas->findPath("BlockChat") : nullptr;
    if (!root) return;

    if (auto* back = root->child<eng::Button>("btnBack")) back->onTap([this](eng::Widget* s) { removePopUp(s); });
    allSwitch = root->child<eng::Button>("btnAllPlayer");
    if (allSwitch) {
        allSwitch->setTag(kAllTag);
        allSwitch->onTap([this](eng::Widget* s) { toggleChatBlockStatus(s); });
    }
    for (auto [path, tag] : {std::pair{"footerBg/btnSpectartorPlayer", kSpectatorTag},
                             std::pair{"footerBg/btnFriendsPlayer", kFriendsTag}}) {
        if (auto* button = root->find<eng::Button>(path)) {
            button->setTag(tag);
            button->onTap([this](eng::Widget* s) { cutomeToggleChatBlockStatus(s); });
        }
    }
    for (int k = 1; k <= kFrames; ++k)
        if (eng::Node* frame = root->childByName("photoFrame" + std::to_string(k))) frame->setVisible(false);

    int number = 0;
    // The number counts the own seat too, so frame numbers can skip one: with the own seat third
    // of five, frames 1, 2, 4 and 5 are filled. A number that has no frame gets no photo.
    for (const auto& player : newTable->seats().seatedPlayers()) {
        ++number;
        if (!isOwnSeat(player.get(), newTable)) addPhoto(player.get(), number);
    }
    // Has to follow the loop, because it reads which frames addPhoto has made visible.
    closeUpFrames();
    updateToggleStatus();
}

// The own seat keeps its number but has no frame: the shown frames move up into the places of the frames before
// them, so that the row has no hole where the own seat's frame would stand.
void TableChatBlockLayer::closeUpFrames() {
    std::vector<eng::Vec2> places;
    std::vector<eng::Node*> shown;
    for (int k = 1; k <= kFrames; ++k) {
        eng::Node* frame = root->childByName("photoFrame" + std::to_string(k));
        if (!frame) continue;
        places.push_back(frame->position());
        if (frame->isVisible()) shown.push_back(frame);
    }
    // Every shown frame has also put its place in the list, so the index stays in range. With the
    // own seat second of four, frames 1, 3 and 4 take the places of 1, 2 and 3.
    for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->setPosition(places[i]);
}

void TableChatBlockLayer::addPhoto(Player* player, int number) {
    eng::Node* frame = root->childByName("photoFrame" + std::to_string(number));
    auto* icon = frame ? frame->child<eng::Sprite>("icon") : nullptr;
    if (!icon) return;
    frame->setVisible(true);
    std::string address = player->getPlayerProfileImageName();
    if (address == kNotFound) address.clear();
    auto* photo = CustomButton::create(
        "block_user_thumb.png", "block_user_thumb.png", "block_user_thumb.png", address,
        [this](eng::Node* s) { updateBlockChatStatus(s); }, "block_user_border.png", false);
    photo->setAnimation(false);
    photo->setTag(number);
    photo->setPosition(icon->position());
    // Matches the photo's height to the icon's drawn height: an icon 100 high at scale 0.9 and a
    // photo 150 high give 0.6.
    photo->setScale(icon->contentSize().height * icon->scaleY() / photo->contentSize().height);
    addStencilledPhoto(frame, icon, photo);
    photos.push_back({player, frame});
    if (auto* name = frame->child<eng::Label>("lblName"))
        name->setText(Common::getTextWithLength(player->getPlayerName(), kNameLength, false));
    showLock(frame, player->getPlayerChatStatus());
}

void TableChatBlockLayer::showLock(eng::Node* frame, bool muted) {
    auto* lock = frame ? frame->child<eng::Sprite>("lockIcon") : nullptr;
    if (!lock) return;
    lock->setLocalZ(kLockZ);
    lock->setTexture(muted ? kRedLock : kOpenLock);
}

void TableChatBlockLayer::removePopUp(eng::Node*) {
    removeFromParent();
}

// Each photo is bound to the player it shows, so seats that change under the open panel mute nobody else.
void TableChatBlockLayer::updateBlockChatStatus(eng::Node* photo) {
    if (!photo) return;
    for (auto& each : photos) {
        // The tapped photo is recognised by its parent: the frame whose "cliping" node holds it is
        // the one meant. The tag plays no part.
        if (!each.frame || !each.frame->findPath("cliping") || each.frame->findPath("cliping") != photo->parent())
            continue;
        if (!each.player || !table) return;
        each.player->updateTableChatStatus(!each.player->getPlayerChatStatus());
        // The state is read back from the player, so the lock shows what was really recorded.
        showLock(each.frame.get(), each.player->getPlayerChatStatus());
        updateToggleStatus();
        return;
    }
}

// The dealer is checked first, and while he can be heard the answer is false whatever the players'
// states. With no table, or nobody else seated, the dealer alone decides.
bool TableChatBlockLayer::everyoneMuted() const {
    if (Common::getUserDefaultIntegerValue(kDealerKey, 0) != 0) return false;
    if (!table) return true;
    // Goes through the seats and not the photos, so a player who sat down after the panel opened
    // counts as well.
    for (const auto& player : table->seats().seatedPlayers())
        if (!isOwnSeat(player.get(), table.get()) && !player->getPlayerChatStatus()) return false;
    return true;
}

void TableChatBlockLayer::updateToggleStatus() {
    // The "on" picture stands for everyone being muted, not for chat being on.
    showSwitch(allSwitch.get(), everyoneMuted());
}

void TableChatBlockLayer::toggleChatBlockStatus(eng::Node* sender) {
    cutomeToggleChatBlockStatus(sender);
}

// Brings dealer and players to one state, whatever mix they were in: with the dealer heard and two
// players muted, everyoneMuted is false, so a tap on All calls this with true and mutes the dealer
// too.
void TableChatBlockLayer::setAll(bool muted) {
    Common::setUserDefaultIntegerValue(kDealerKey, muted ? 0 : 1);
    if (table) {
        for (const auto& player : table->seats().seatedPlayers())
            if (!isOwnSeat(player.get(), table.get())) player->updateTableChatStatus(muted);
    }
    for (auto& each : photos) showLock(each.frame.get(), muted);
    updateToggleStatus();
}

void TableChatBlockLayer::cutomeToggleChatBlockStatus(eng::Node* sender) {
    if (!sender) return;
    auto* button = dynamic_cast<eng::Button*>(sender);
    switch (sender->tag()) {
        case kAllTag:
            setAll(!everyoneMuted());
            break;
        case kSpectatorTag:
            // This state and the friends one below live only in the panel and begin as true each
            // time it is created.
            spectatorState = !spectatorState;
            showSwitch(button, spectatorState);
            break;
        case kFriendsTag:
            friendsState = !friendsState;
            showSwitch(button, friendsState);
            break;
        default:
            break;
    }
}
