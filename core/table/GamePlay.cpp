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
    initializeVariables();
    setLayout();
    scheduleOnce(
        kBadgeRecountKey, [this] { updateNotificationCounter(); }, kBadgeRecountDelay);
    return true;
}

void GamePlay::initializeVariables() {
    // The menu's stand-up is kept for the visit: a snapshot's reset must not make later seats jump.
    seats().reset(Common::roomChairCount);
    pot().reset();
    board().reset();
    buyIn().reset();
    // No side-show banner outlives the state it belonged to.
    removeSideShowMessage();
    // The chat panel stays: a snapshot runs this again and must not lose the chat log.
    Common::setUserDefaultIntegerValue("po_delear_chat_status", 1);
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

GamePlay* GamePlay::runningTable() {
    return runningSceneAs<GamePlay>(kSceneName);
}

void GamePlay::onExit() {
    Common::isReconnectCall = false;
    T_GamePlay::onExit();
}

void GamePlay::clearSeatsChairsAndCards() {
    // Won piles lie beside seats and chairs of the table laid before; the next may stand a seat there.
    felt().hideWonPiles();
    seats().clear();
    board().clear();
}
