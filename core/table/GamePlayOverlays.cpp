// The top and bottom buttons, table chat, voice chat, the gift shop and the hand-rankings panel, and the overlay
// that slides out of the way of the own turn and back after it.
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/host/HostValues.h"
#include "core/table/GamePlay.h"
#include "core/table/LeftCardLayer.h"
#include "core/table/overlays/Game_Emoji_Layer.h"
#include "core/table/overlays/GiftLayer.h"
#include "core/table/overlays/MoreIconsLayer.h"
#include "core/table/overlays/TableChatBlockLayer.h"
#include "core/table/overlays/TransferChipsPopUpLayer.h"
#include "core/teenpatti/T_LeftCardLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kOverlaySlideSeconds = 0.4f;
constexpr float kPanelSlideSeconds = 0.2f;
// The comparison is strictly greater: 2400 by 1080 gives 2.22 and takes the wide gap, while 1920
// by 1080 gives 1.78 and takes the narrow one, as would exactly 1.8.
constexpr float kWideAspect = 1.8f;
constexpr float kWidePanelGap = -5;
constexpr float kNarrowPanelGap = -100;
constexpr int kPanelZ = 0;
constexpr float kOutOfViewHeights = 1.9f;  // of the visible height: straight up out of view
constexpr int kGiftZ = 10000;
constexpr const char* kChatRefusal = "You have to sit at this table to send chat message.";
constexpr const char* kGiftRefusal = "You have to sit at this table to send gifts.";
constexpr const char* kGalleryName = "GALLERY_SLIDER_LAYER";
constexpr const char* kProfileName = "USER_DETAILS_LAYER";

// Looked for in this order at the own turn; the first one found is the only one moved.
// The chips shop is not among them: it stays where it is.
constexpr std::array<std::string_view, 11> kSlidingOverlays{
    "USER_CHAT_LAYER",    "STORE_LAYER",        "GIFT_LAYER",      "INVITE_FRIEND_LAYER",
    "USER_FRIENDS_LAYER", kProfileName,         "SETTING_LAYER",   "TRANSFER_CHIPS_LAYER",
    "LEFT_CARD_LAYER",    "HAND_HISTORY_LAYER", "BLOCK_CHAT_LAYER"};

// Tells whether an overlay that slid away comes back as the same node. The hand-rankings name is
// ruled out before the list is searched, so an entry in the list cannot turn the answer to true
// for it.
bool slidesUp(std::string_view name) {
    if (name == GamePlay::kHandRankingsName) return false;
    if (name == GamePlay::kChatLayerName) return true;
    for (std::string_view overlay : kSlidingOverlays)
        if (overlay == name) return true;
    return false;
}

void addAtCorner(eng::Node* table, eng::Node* layer, int z) {
    layer->setPlacedByCorner(true);
    table->addChild(layer, z);
}

}  // namespace

// Dispatches on the sender's tag alone, so a button needs its tag set to do anything here. An
// unknown tag or a null sender does nothing.
void GamePlay::menuItemClick(eng::Node* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case kNewsTag:
            openQuickMenu(sender);
            break;
        case kStoreTag:
            openStoreLayer();
            break;
        case kScreenshotTag:
            captureScreen();
            break;
        case kMenuTag:
            showRightMenuLayer();
            break;
        case kHandRankingsTag:
            showLeftCardLayer();
            break;
        case kChatTag:
            chat().showChatLayer();
            break;
        case kBlockChatTag:
            if (auto* panel = TableChatBlockLayer::create()) addAtCorner(this, panel, 0);
            break;
        case kMicTag:
            chat().showAudioLayer();
            break;
        case kEmojiTag:
            openEmojiPicker();
            break;
        default:
            break;
    }
}

// The column is opened at the sender's anchor point in world coordinates, so the sender must still
// be in place when this runs. The badge is hidden first and stays hidden even when no column could
// be created.
void GamePlay::openQuickMenu(eng::Node* sender) {
    if (messageBadge) messageBadge->setVisible(false);
    auto* column = MoreIconsLayer::create(1, sender->toWorld(sender->anchorInPoints()));
    if (!column) return;
    Common::setScreenPosition(column);
    addAtCorner(this, column, 0);
    column->addCounterLabel();
}

// The picker is made for the server's chair number of the own seat, so a user without a seat gets
// the refusal instead. That refusal shares its wording with chat.
void GamePlay::openEmojiPicker() {
    Player* own = seats().ownPlayer();
    if (!own) {
        showNotAPlayerPopup(kChatRefusal);
        return;
    }
    if (auto* picker = Game_Emoji_Layer::create(own->serverChair())) addAtCorner(this, picker, 0);
}

// The tag is set before the popup goes onto the scene, and it is put there through Common rather
// than added to the table as a child.
void GamePlay::showNotAPlayerPopup(const std::string& message) {
    auto* popup = CustomPopUpLayer::create("Not a player", message.c_str(), "OK", "", "", "", 1,
                                           CustomPopUpLayer::removePopUp, nullptr, nullptr);
    if (!popup) return;
    popup->setTag(kNotAPlayerPopupTag);
    Common::showLayerOnScene(popup);
}

// Only the user's own seat is checked. The receiver's chair is handed to the shop as it came, so a
// caller must pass a chair that makes sense.
void GamePlay::showGiftLayer(int receiverChairId, const std::string& firstCategoryId) {
    if (!seats().ownPlayer()) {
        showNotAPlayerPopup(kGiftRefusal);
        return;
    }
    auto* shop = GiftLayer::create(receiverChairId, true, firstCategoryId);
    if (!shop) return;
    // At 10000 the shop lies above the panels this class adds at 0, such as the quick menu and the
    // emoji picker.
    addChild(shop, kGiftZ, GiftLayer::kNodeName);
    shop->setPlacedByCorner(true);
    Common::setScreenDimension(shop);
    Common::setScreenPosition(shop);
}

// Moves at most one overlay per call and records its name for moveInCurrentPopUpLayer. With both
// the chat and the gift shop open, the chat comes first in the list, so the shop stays put.
void GamePlay::moveOutCurrentPopUpLayer() {
    // Forgotten before the search, so that a turn with nothing open leaves no name from an earlier
    // turn to bring back.
    slidOutLayerName.clear();
    // The buy-in's note only tells what happens next; it must not stand over the own turn's buttons.
    if (eng::Node* info = childNamed(this, TransferChipsPopUpLayer::kInfoName)) info->removeFromParent();
    eng::Node* overlay = nullptr;
    std::string_view name;
    for (std::string_view candidate : kSlidingOverlays) {
        overlay = childNamed(this, candidate);
        if (overlay) {
            name = candidate;
            break;
        }
    }
    if (!overlay) return;
    slidOutLayerName = std::string(name);
    if (name == kHandRankingsName) {
        // The hand-rankings panel leaves to the left by the backdrop's width, the same distance
        // showLeftCardLayer starts it from. Its own width stands in when there is no backdrop.
        float away = felt().backdrop() ? felt().backdrop()->contentSize().width : overlay->contentSize().width;
        overlay->setName("");  // leaving: a panel opened meanwhile is not this one
        overlay->run(eng::sequence(eng::moveTo(kOverlaySlideSeconds, {-away, 0}), eng::removeSelf()));
        return;
    }
    // With a visible height of 1080 the target is 2052.
    float up = kOutOfViewHeights * eng::Director::get().visibleSize().height;
    // An earlier slide may still be running. Left alive, it would go on moving the overlay along
    // with the new one.
    overlay->stopActions();
    overlay->run(eng::moveTo(kOverlaySlideSeconds, {Common::getScreenXaxisPosition(overlay), up}));
    // The overlay stays a child of the table while out of view, so its listeners are paused to
    // keep it from taking touches during the own turn. moveInCurrentPopUpLayer must resume them.
    overlay->pauseListeners(true);
    // The gallery hangs on the running table and not on the profile, so it would stay behind when
    // the profile slides up. It is removed for good: sliding the profile back does not reopen it.
    if (name == kProfileName)
        if (eng::Node* gallery = childNamed(runningTable(), kGalleryName)) gallery->removeFromParent();
}

// Counterpart of moveOutCurrentPopUpLayer. An overlay that slid up is still attached and returns
// with its state, whereas the hand-rankings panel removed itself and is built anew with the
// current hand rank.
void GamePlay::moveInCurrentPopUpLayer() {
    if (slidOutLayerName.empty()) return;
    // Brought back once: a later turn of another seat finds nothing slid away.
    const std::string name = std::exchange(slidOutLayerName, {});
    if (name == kHandRankingsName) {
        showLeftCardLayer();
        return;
    }
    if (!slidesUp(name)) return;
    eng::Node* overlay = childNamed(this, name);
    // The overlay may have been removed while it was out of view; then there is nothing to bring
    // back.
    if (!overlay) return;
    overlay->pauseListeners(false);
    // If the turn ends within the 0.4 seconds of the outward slide, that slide has to be dropped
    // before the way back begins.
    overlay->stopActions();
    overlay->run(eng::moveTo(kOverlaySlideSeconds, Common::screenCentredPosition(*overlay)));
}

void GamePlay::showLeftCardLayer() {
    // The two create calls return different pointer types, so one branch is cast to the common
    // base for the conditional to compile.
    eng::Node* panel = Common::isThisGameType(2)
                           ? static_cast<eng::Node*>(T_LeftCardLayer::create(board().ownHandRank()))
                           : LeftCardLayer::create(board().ownHandRank());
    if (!panel) return;
    auto& director = eng::Director::get();
    eng::Vec2 origin = director.visibleOrigin();
    eng::Size visible = director.visibleSize();
    float backdropWidth = felt().backdrop() ? felt().backdrop()->contentSize().width : visible.width;
    // The gap is negative, so the panel stops with its left edge beyond the visible one. For 1920
    // by 1080 it is -100: the panel is made 2020 wide and its right edge lands at 1920.
    float gap = visible.width / visible.height > kWideAspect ? kWidePanelGap : kNarrowPanelGap;
    panel->setPlacedByCorner(true);
    panel->setPosition(-backdropWidth, 0);
    addChild(panel, kPanelZ, LeftCardLayer::kLayerName);
    // The panel takes every touch, to close on it: from where it stops it reaches the visible right edge.
    panel->setContentSize({visible.width - gap, panel->contentSize().height});
    float height = panel->boundingBox().size.height;
    // Centred vertically by the height as shown: 900 in a visible height of 1080 leaves 90 below.
    panel->run(eng::moveTo(kPanelSlideSeconds, {origin.x + gap, origin.y + 0.5f * (visible.height - height)}));
}
