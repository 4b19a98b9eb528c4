#include "core/table/GamePlay.h"

#include <algorithm>
#include <limits>

#include "core/common/Common.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kSeatPositions = 9;
constexpr int kFiveChairRoom = 5;
constexpr float kBadgeRecountDelay = 0.05f;
constexpr const char* kBadgeRecountKey = "badgeRecount";

/// Whether node, or a node shown within it, is a blocker that takes every touch wherever it lands. The connection
/// loader is none: the menu, which opens over it, is the way out of a connection that never answers.
bool blocksTouches(const eng::Node& node) {
    if (!node.isVisible() || node.listenersPaused()) return false;
    if (dynamic_cast<const DisableLayer*>(&node)) {
        for (const auto& listener : node.touchListeners())
            if (listener->enabled && listener->everywhere) return true;
    }
    return std::ranges::any_of(node.children(), [](const auto& child) { return blocksTouches(*child); });
}

}  // namespace

GamePlay* GamePlay::createScene() {
    auto* scene = eng::Node::make<GamePlay>();
    // A scene that is never attached is destroyed at the frame's end.
    return scene->init() ? scene : nullptr;
}

bool GamePlay::init() {
    addKeyListener({.released = [this](eng::KeyEvent& event) { onKeyReleased(event); }});
    addTouchListener({.began = [this](const eng::Touch& touch) { return onTouchBegan(touch); },
                      .ended = [this](const eng::Touch& touch) { onTouchEnded(touch); },
                      .swallow = true});
    setName(kSceneName);
    CppToAndroid::setFireBaseScreen("GamePlay", "GamePlay");
    Common::setUserDefaultStringValue("po_player_gift_icon", "");
    // Set by the menu's stand-up and kept for the visit: a snapshot's reset must not make later seats jump.
    storedStoodUpFromMenu = false;
    initializeVariables();
    setLayout();
    scheduleOnce(
        kBadgeRecountKey, [this] { updateNotificationCounter(); }, kBadgeRecountDelay);
    return true;
}

void GamePlay::initializeVariables() {
    chairCount = Common::roomChairCount;
    seatPositionCount = kSeatPositions;
    storedOwnChairId = 1;
    setOwnPlayer(nullptr);
    potAmount = 0;
    raiseCount = 0;
    ownHandType = 0;
    ownHandText.clear();
    isBuyInRequested = false;
    isBuyInPending = false;
    idleBuyInHandCount = 0;
    missedTurnCount = 0;
    extraFreeChipsLeft =
        hostValue::count(ApiFunctions::getUserDetails("startup_benefit", 4), std::numeric_limits<int>::max())
            .value_or(0);
    // No side-show banner outlives the state it belonged to.
    removeSideShowMessage();
    // The chat panel stays: a snapshot runs this again and must not lose the chat log.
    Common::setUserDefaultIntegerValue("po_delear_chat_status", 1);
}

int GamePlay::seatPositionForChair(int chairId, int ownChair, int roomChairCount) {
    int position = chairId - ownChair + 1;
    if (position <= 0) position += kSeatPositions;
    if (roomChairCount != kFiveChairRoom) return position;
    switch (position) {
        case 2:
            return 3;
        case 4:
            return 5;
        case 7:
            return 6;
        case 9:
            return 8;
        default:
            return position;
    }
}

int GamePlay::seatPositionOf(int chairId) const {
    // The room the table laid its chairs for, not whichever another screen chose since.
    return seatPositionForChair(chairId, storedOwnChairId, chairCount);
}

eng::Vec2 GamePlay::seatPlace(int position) const {
    eng::Size table = tableSprite ? tableSprite->contentSize() : eng::Size{};
    int index = std::clamp(position, 1, kSeatPositions) - 1;
    return {table.width * Common::getPlayerLeftPositionFactor(index),
            table.height * Common::getPlayerTopPositionFactor(index)};
}

void GamePlay::onKeyReleased(eng::KeyEvent& event) {
    if (event.key != eng::Key::Back) return;
    event.consume();
    // A blocker over the table holds the back key as it holds touches: the menu never opens under it.
    if (std::ranges::any_of(children(), [](const auto& child) { return blocksTouches(*child); })) return;
    showRightMenuLayer();
}

bool GamePlay::onTouchBegan(const eng::Touch&) {
    return true;
}

void GamePlay::onTouchEnded(const eng::Touch&) {}

void GamePlay::setOwnPlayer(Player* player) {
    bool leavesSeat = storedOwnPlayer && !player;
    storedOwnPlayer = player;
    if (!leavesSeat) return;
    // Nothing of the seat's turn or buy-in may outlive it: a pending buy-in would block every later one,
    // and an overlay slid away for the turn would stay out of view without touches.
    isBuyInPending = false;
    moveInCurrentPopUpLayer();
    slidOutLayerName.clear();
}

Player* GamePlay::playerOnChair(int chairId) const {
    auto seat = std::find_if(storedSeatedPlayers.begin(), storedSeatedPlayers.end(),
                             [chairId](const eng::Ref<Player>& p) { return p && p->serverChair() == chairId; });
    return seat == storedSeatedPlayers.end() ? nullptr : seat->get();
}

void GamePlay::missTurn() {
    if (missedTurnCount < 1) {
        ++missedTurnCount;
        return;
    }
    missedTurnCount = 0;
    removePlayerFromGame();
}

GamePlay* GamePlay::runningTable() {
    return runningSceneAs<GamePlay>(kSceneName);
}

void GamePlay::onExit() {
    Common::isReconnectCall = false;
    T_GamePlay::onExit();
}
