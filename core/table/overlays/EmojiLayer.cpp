/*
 * Builds two overlays for the table: a wheel of emoji that can be turned by dragging, and a column
 * of icon buttons that slides out above the chat button. On the wheel, a flag set when a sprite is
 * pressed tells a drag from a closing swipe. The column has one toggle for opening and closing,
 * and removes itself from its parent once closed.
 */
#include "core/table/overlays/EmojiLayer.h"

#include <cmath>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/table/GamePlay.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kVanishSeconds = 0.1f;
constexpr float kBackScale = 0.8f;  // of a wheel item at the top of the wheel
constexpr float kDropStep = 1.1687f, kOvershoot = 10, kSettleSeconds = 0.2f, kStaggerSeconds = 0.02f;
constexpr float kRestHeight = 0.49f;  // of a drop-down button

}  // namespace

EmojiLayer* EmojiLayer::create(int) {
    auto* layer = make<EmojiLayer>();
    if (!layer->init()) return nullptr;
    return layer;
}

// The variables are set before the components are built, and a touch or the back key can reach the
// layer only through the handlers registered here.
bool EmojiLayer::init() {
    consumeBackKey(this, [this] { removeLayer(); });
    auto touches = eng::TouchListener::claimingEverything();
    touches.ended = [this](const eng::Touch& touch) { onTouchEnded(touch); };
    addTouchListener(std::move(touches));
    setCoverVisibleArea(true);  // it takes every touch in the window
    setName(kNodeName);
    intializeVariables();
    createComponents();
    return true;
}

void EmojiLayer::onTouchEnded(const eng::Touch& touch) {
    // A swipe across closes the layer; a drag that turned the wheel does not.
    const bool swipe = std::abs(touch.location.x - touch.start.x) > kSwipeToClose;
    // The flag is read before it is cleared, so this touch is still judged by it while the next
    // one starts fresh.
    const bool turned = dragging;
    dragging = false;
    if (swipe && !turned) removeLayer();
}

void EmojiLayer::touchEvent(eng::Node*, eng::TouchPhase phase) {
    if (phase == eng::TouchPhase::Began) SoundFunctions::playEffectSound("Emoji.mp3");
}

void EmojiLayer::addSpriteTouchEvents(eng::Sprite* sprite) {
    if (!sprite) return;
    eng::TouchListener listener;
    listener.began = [this, held = eng::Handle<eng::Sprite>(sprite)](const eng::Touch& touch) {
        if (!held || !held->isShown() || !held->parent()) return false;
        if (!held->boundingBox().contains(held->parent()->toLocal(touch.location))) return false;
        dragging = true;
        // The starting angle is stored once, and each move is computed from it and the total
        // distance, so small steps do not add up to an error.
        rotationAtDrag = wheel ? wheel->rotation() : 0;
        return true;
    };
    listener.moved = [this, held = eng::Handle<eng::Sprite>(sprite)](const eng::Touch& touch) {
        // A sprite with the fixed tag still claims the touch and sets the drag flag, so a swipe
        // that starts on it neither turns the wheel nor closes the layer.
        if (!held || held->tag() == kFixedTag || !wheel) return;
        const float turn = rotationAtDrag + (touch.location.x - touch.start.x) * kTurnPerPoint;
        wheel->setRotation(turn);
        // The items take the opposite angle to stay upright: with the wheel at 30 degrees, an item
        // at -30 appears level.
        for (const auto& item : wheelItems) item->setRotation(-turn);
    };
    sprite->addTouchListener(std::move(listener));
}

void EmojiLayer::setPositionOnWheel(eng::Node* node, float degrees) {
    if (node && wheel) node->setPosition(setPositionOnWheel(wheel->contentSize(), degrees));
}

void EmojiLayer::setAllMenus() {
    if (!wheel || wheelItems.empty()) return;
    const float turn = wheel->rotation();
    // The check above rules out a division by zero. Eight items stand 45 degrees apart.
    const float step = 360.0f / static_cast<float>(wheelItems.size());
    for (std::size_t i = 0; i < wheelItems.size(); ++i) {
        eng::Node* item = wheelItems[i].get();
        const float degrees = step * static_cast<float>(i);
        setPositionOnWheel(item, degrees);
        // Nearer the bottom of the wheel as it stands now, larger: the wheel reads as turning in depth.
        const float shown = (degrees - turn) * static_cast<float>(M_PI) / 180;
        // With the wheel unturned, the item at 90 degrees (top) gets 0.8, one at 0 degrees 0.9 and
        // one at 270 degrees (bottom) 1.0. After a turn of 90 the item at 180 counts as 90 and
        // gets 0.8.
        item->setScale(kBackScale + (1 - kBackScale) * (1 - std::sin(shown)) / 2);
        item->setRotation(-turn);
    }
}

void EmojiLayer::showBalance() {
    if (!balanceLabel) return;
    balanceLabel->setText("YOUR BALANCE: " +
                          Common::convertNumberIntoNumberString(Common::getPlayerCurrentBalance(), true, 1));
}

void EmojiLayer::removeLayer(eng::Node*) {
    // The layer stays in place for the 0.1 s of the animation and is taken out only by the last
    // step.
    run(eng::sequence(eng::spawn(eng::fadeOut(kVanishSeconds), eng::scaleTo(kVanishSeconds, 0)), eng::removeSelf()));
}

void EmojiLayer::clickOnEmojiIcons(eng::Node* sender) {
    removeLayer(sender);
}

void EmojiLayer::clickOnTakeGameIcon(eng::Node* sender) {
    // If the parent is no GamePlay the cast gives null and the buy-in request is skipped, but the
    // host is still asked and the layer still closes.
    if (auto* table = dynamic_cast<GamePlay*>(parent())) table->buyIn().request();
    CppToAndroid::callAndroidMethod("getTakeIntoGameDetails", {{"funcName", "getTakeIntoGameDetails"}});
    removeLayer(sender);
}

// Angles run from the right edge through the top. On a 200 by 200 wheel, 0 degrees gives (200,
// 100) and 90 degrees gives (100, 200).
eng::Vec2 EmojiLayer::setPositionOnWheel(eng::Size wheel, float degrees) {
    const float radians = degrees * static_cast<float>(M_PI) / 180;
    return {wheel.width / 2 + wheel.width / 2 * std::cos(radians),
            wheel.height / 2 + wheel.height / 2 * std::sin(radians)};
}

ChatIconsLayer* ChatIconsLayer::create() {
    auto* layer = make<ChatIconsLayer>();
    if (!layer->init()) return nullptr;
    return layer;
}

bool ChatIconsLayer::init() {
    setColor({0, 0, 0});
    setOpacity(0);
    setContentSize({Common::dimension_width, Common::dimension_height});
    consumeBackKey(this, nullptr);
    // A touch beside the buttons goes to the same toggle as a tap on one of them.
    claimAllTouches(this, [this] { closeOpenChatIconsLayer(); });
    // Clear, as the layer itself: it only shows that the whole window is blocked while the column is open.
    auto* blocker = DisableLayer::overVisibleArea(false, nullptr);
    blocker->setOpacity(0);
    addChild(blocker, -1);
    const eng::Size size = contentSize();
    const eng::Size chat = eng::Sprite::create("bottom-chat-btn.png")->contentSize();
    // The chat button's z of 100 keeps it in front of the items, which start at 0 and slide out
    // from behind it.
    addIconButton("bottom-chat-btn.png", "chat-drop-ic.png", {size.width - chat.width / 2, chat.height / 2}, kChatTag,
                  100);
    const eng::Size item = eng::Sprite::create("option-menu-bg.png")->contentSize();
    const char* icons[kItems] = {"more-icon7.png", "more-icon6.png", "more-icon5.png"};
    // The items all begin at the same point in the corner, and the toggle call below spreads them
    // out. Tags run against the index: the last item gets kFirstTag.
    for (int i = 0; i < kItems; ++i) {
        items[i] =
            addIconButton("option-menu-bg.png", icons[i], {size.width - item.width / 2, item.height * kRestHeight},
                          kFirstTag + kItems - 1 - i, 0);
    }
    closeOpenChatIconsLayer();
    return true;
}

eng::Button* ChatIconsLayer::addIconButton(const char* background, const char* icon, eng::Vec2 centre, int tag, int z) {
    auto* button = eng::Button::create(background, background);
    button->setPosition(centre);
    button->setTag(tag);
    button->onTap([this](eng::Widget* sender) { menuItemClick(sender); });
    auto* picture = eng::Sprite::create(icon);
    picture->setPosition(button->contentSize().width / 2, button->contentSize().height / 2);
    button->addChild(picture);
    addChild(button, z);
    return button;
}

// The first-added button stands on top of the column; each waits for the ones above it.
void ChatIconsLayer::closeOpenChatIconsLayer() {
    // Once closing has begun the flag stays set, since the layer is about to be removed; further
    // taps are ignored and cannot start a second run.
    if (closing) return;
    const bool opening = !open;
    for (int i = 0; i < kItems; ++i) {
        eng::Button* item = items[i].get();
        if (!item) continue;
        // With three items 100 high, item 0 rises 350.61 in 0.06 s without waiting, while item 2
        // waits 0.04 s and rises 116.87 in 0.02 s. Wait and travel add up to 0.06 s for each, so
        // all arrive together.
        const int k = kItems - i;
        const float h = item->contentSize().height;
        const float wait = static_cast<float>(kItems - k) * kStaggerSeconds;
        const float seconds = static_cast<float>(k) * kStaggerSeconds;
        const float rise = static_cast<float>(k) * h * kDropStep;
        if (opening) {
            // The overshoot is taken back in full, so the net rise is exactly what closing
            // subtracts.
            item->run(eng::sequence(eng::delay(wait), eng::moveBy(seconds, {0, rise + kOvershoot}),
                                    eng::moveBy(kSettleSeconds, {0, -kOvershoot})));
        } else {
            std::vector<eng::Action> steps{eng::delay(wait), eng::moveBy(seconds, {0, -rise})};
            // One item carries the removal, so it happens once, and the equal total times mean the
            // others have finished their travel as well.
            if (i == 0) steps.push_back(eng::call([this] { removeFromParent(); }));
            item->run(eng::sequence(std::move(steps)));
        }
    }
    open = opening;
    closing = !opening;
}

void ChatIconsLayer::menuItemClick(eng::Node*) {
    closeOpenChatIconsLayer();
}
