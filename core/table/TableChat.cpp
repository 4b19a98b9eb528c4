/*
 * Connects the table to its chat panel and voice layer, and lets only a seated user open either.
 * The panel is built once and then shown again through its handle, which keeps its log, while the
 * voice layer is created and removed at each toggle. An incoming message goes to the sender's seat
 * first and then to the panel's log.
 */
#include "core/table/TableChat.h"

#include <string>

#include "core/common/Common.h"
#include "core/host/HostValues.h"
#include "core/net/ShortMessageDetails.h"
#include "core/table/GamePlay.h"
#include "core/table/overlays/GamePlayChatLayer.h"
#include "core/table/overlays/GamePlayVoiceLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kChatPanelZ = 100;
constexpr float kVoiceRightGap = 90;
constexpr float kVoiceHeightFactor = 0.1f;
constexpr const char* kChatRefusal = "You have to sit at this table to send chat message.";

}  // namespace

void TableChat::openChatLayer() {
    if (chatLayer) return;
    auto* panel = GamePlayChatLayer::create({Common::dimension_width, Common::dimension_height});
    if (!panel) return;
    chatLayer = panel;
    Common::setScreenDimension(panel);
    panel->setPlacedByCorner(true);
    Common::setScreenPosition(panel);
    scene.addChild(panel, kChatPanelZ, GamePlayChatLayer::kNodeName);
    // Leaves the new panel closed; showChatLayer later makes it visible and resumes its listeners.
    panel->removeLayer(nullptr);
}

GamePlayChatLayer* TableChat::panel() const {
    return chatLayer.get();
}

void TableChat::showChatLayer() {
    if (!scene.seats().ownPlayer()) {
        GamePlay::showNotAPlayerPopup(kChatRefusal);
        return;
    }
    // Covers a tap that comes before the panel was built; the handle is read again below because
    // building can fail.
    if (!chatLayer) openChatLayer();
    GamePlayChatLayer* shown = chatLayer.get();
    if (!shown) return;
    shown->setVisible(true);
    shown->pauseListeners(false);
    shown->showChatLayer();
    Common::setScreenPosition(shown);
}

void TableChat::showAudioLayer() {
    if (!scene.seats().ownPlayer()) {
        GamePlay::showNotAPlayerPopup(kChatRefusal);
        return;
    }
    // The layer's presence under this name is the toggle's only state: if found, it is removed and
    // nothing new is made.
    if (eng::Node* voice = scene.childByName(GamePlay::kVoiceLayerName)) {
        voice->removeFromParent();
        return;
    }
    auto* voice = GamePlayVoiceLayer::create();
    if (!voice) return;
    auto& director = eng::Director::get();
    // Low over the table's right corner, by the table picture's height: over the action bar while it records.
    eng::Sprite* felt = scene.felt().picture();
    float tableHeight = felt ? felt->contentSize().height : director.visibleSize().height;
    voice->setPlacedByCorner(true);
    // The layer's own width is taken off too, so the gap lies at its right edge: in a view 1920
    // wide from 0, a layer 200 wide stands at 1920 - 90 - 200 = 1630.
    voice->setPosition(
        director.visibleOrigin().x + director.visibleSize().width - kVoiceRightGap - voice->contentSize().width,
        kVoiceHeightFactor * tableHeight);
    scene.addChild(voice, Common::kAboveEverything, GamePlay::kVoiceLayerName);
}

void TableChat::callBackShowChatMessage(HostEventRecord record) {
    int chair = hostValue::chair(record, "chatUserChairId").value_or(0);
    std::string message = hostValue::text(record, "chatMsg");
    if (Player* seat = scene.seats().playerOnChair(chair)) {
        // Returning here keeps a blocked sender out of the log as well as off the seat. A sender
        // with no seat skips this check and is still logged.
        if (seat->getPlayerChatStatus()) return;  // his chat is blocked
        seat->showChatMessage(message);
    }
    if (chatLayer) chatLayer->addChatMessage(record);
}

void TableChat::getShortMessages() {
    ShortMessageDetails::getShortMessages();
}
