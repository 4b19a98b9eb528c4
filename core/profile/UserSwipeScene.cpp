/*
 * Runs a stack of cards in which only the top one answers touches. A touch picks the current card,
 * its movement settles whether the drag is sideways or upright, and its end either springs the
 * card back or sends it off to be put under the others. The card's control doubles as the drag's
 * memory: once disabled, the touch counts as a sideways drag until the spring or the flight is
 * over. Cards are moved within the stack but never taken out, so the ids given on adding stay
 * unique.
 */
#include "core/profile/UserSwipeScene.h"

#include <algorithm>
#include <cmath>

#include "core/common/RunningScene.h"
#include "engine/action/Action.h"
#include "engine/input/Input.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kTag = "swipe";

float visibleWidth() {
    return eng::Director::get().visibleSize().width;
}

}  // namespace

// ---- the card ----

UserSelectionLayer* UserSelectionLayer::create(eng::Size size, const eng::Json& userRecord) {
    auto* card = make<UserSelectionLayer>();
    card->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    card->setContentSize(size);
    card->size = size;
    card->record = userRecord;
    card->setName(kNodeName);
    card->intializeVariables();
    card->createComponents();
    return card;
}

void UserSelectionLayer::intializeVariables() {
    control = nullptr;
    enabled = true;
}

// What a card shows of its user is the caller's: it adds its own content and card control.
void UserSelectionLayer::createComponents() {}

// The control's present state is copied, so the card still has an answer should the control go
// away later. Passing null keeps the state the card had.
void UserSelectionLayer::setCardControl(eng::Widget* newControl) {
    control = newControl;
    if (newControl) enabled = newControl->isEnabled();
}

// A living control has the last word, even if other code switched it; the card's own flag counts
// only without one.
bool UserSelectionLayer::isControlEnabled() const {
    if (eng::Widget* newControl = control) return newControl->isEnabled();
    return enabled;
}

// The flag is stored before the control is looked at, so a card without a control can still mark a
// sideways drag.
void UserSelectionLayer::setControlEnabled(bool newEnabled) {
    enabled = newEnabled;
    eng::Widget* newControl = control;
    if (!newControl) return;
    newControl->setEnabled(newEnabled);
    newControl->setTouchEnabled(newEnabled);
    // A control that swallowed touches would keep a drag starting on it from reaching the card's
    // listener.
    if (newEnabled) newControl->setSwallowTouches(false);
}

// ---- the scene ----

eng::Scene* UserSwipeScene::createScene() {
    auto* scene = eng::Node::make<UserSwipeScene>();
    scene->setName(kSceneName);
    scene->initilizeVariable();
    scene->createComponents();
    return scene;
}

UserSwipeScene* UserSwipeScene::running() {
    return runningSceneAs<UserSwipeScene>(kSceneName);
}

void UserSwipeScene::initilizeVariable() {
    leftIndicator = nullptr;
    rightIndicator = nullptr;
    verticalDrag = false;
    touchClaimed = false;
    current = nullptr;
}

// The scene starts empty: whoever has users to show adds their cards and the indicators.
void UserSwipeScene::createComponents() {}

void UserSwipeScene::clickOnButton(eng::Node* sender) {
    if (sender) eng::Log::debug(kTag, "button %d", sender->tag());
}

// The third card gets id 3 and depth 103. The id is also the card's tag, which is how touchBegan()
// matches a touched card to its stack entry. The rest place and tilt are stored because dragging
// is computed from them and the spring returns to them.
void UserSwipeScene::addCard(UserSelectionLayer* card, eng::Vec2 rest, float restRotation) {
    if (!card) return;
    auto info = std::make_shared<UserSwipeInfo>();
    const int id = int(stack.size()) + 1;
    info->setUserSelectionLayer(card);
    info->setLayerId(id);
    info->setLayerIndex(kBottomZ + id);
    info->setLayerPostion(rest);
    info->setLayerRotate(restRotation);
    card->setTag(id);
    card->setPosition(rest);
    card->setRotation(restRotation);
    addChild(card, kBottomZ + id);
    stack.push_back(std::move(info));
    addLayerTouchEvents(card);
}

// The present positions become the homes to which every touch end returns the indicators, so they
// must be in place before this call. Either may be null.
void UserSwipeScene::setIndicators(eng::Node* left, eng::Node* right) {
    leftIndicator = left;
    rightIndicator = right;
    if (left) leftHome = left->position();
    if (right) rightHome = right->position();
}

void UserSwipeScene::addLayerTouchEvents(UserSelectionLayer* card) {
    verticalDrag = false;
    touchClaimed = false;
    eng::TouchListener listener;
    listener.swallow = true;
    listener.began = [this, card](const eng::Touch& touch) { return touchBegan(card, touch); };
    listener.moved = [this](const eng::Touch& touch) { touchMoved(touch); };
    listener.ended = [this](const eng::Touch&) { touchEnded(); };
    // A cancelled touch is finished like a lifted one; otherwise the card would stay tilted where
    // the drag left it.
    listener.cancelled = [this](const eng::Touch&) { touchEnded(); };
    card->addTouchListener(std::move(listener));
}

bool UserSwipeScene::touchBegan(UserSelectionLayer* card, const eng::Touch& touch) {
    eng::Node* parent = card->parent();
    // The bounding box is in the parent's coordinates, so the touch is converted to those and not
    // to the card's own.
    if (!parent || !card->boundingBox().contains(parent->toLocal(touch.location))) return false;
    // Lower cards may lie under the finger too, but only the last entry of the stack, the top
    // card, may claim the touch.
    if (stack.empty() || card->tag() != stack.back()->getLayerId()) return false;
    // A card still springing back or flying off ends that move first: the end of the spring would hand its control
    // back in the middle of this touch, whose end then left the card wherever the touch had dragged it.
    if (card->runningActions() > 0) return false;
    const auto found =
        std::find_if(stack.begin(), stack.end(), [&](const auto& info) { return info->getLayerId() == card->tag(); });
    current = *found;
    return true;
}

// Movement is measured from the start of the touch. Sideways is tested first, so (40, 50) is a
// sideways drag while (10, 50) is an upright one. The choice then holds: an upright drag blocks
// the first branch, and a disabled control blocks the second.
void UserSwipeScene::touchMoved(const eng::Touch& touch) {
    const eng::Vec2 d = touch.location - touch.start;
    if (!current) return;
    UserSelectionLayer* card = current->getUserSelectionLayer();
    if (std::abs(d.x) > kDragThreshold && !verticalDrag) {
        card->setControlEnabled(false);
        if (stack.size() < 2) return;
        dragSideways(d.x, std::sqrt(d.x * d.x + d.y * d.y));
    } else if (std::abs(d.y) > kDragThreshold && card->isControlEnabled()) {
        // An upright drag first: the card stays put for the rest of this touch.
        verticalDrag = true;
    }
}

// The sign of dx gives the side, but the card travels the full finger distance: a movement of
// (-60, 80) shifts it 100 to the left, with its height unchanged.
void UserSwipeScene::dragSideways(float dx, float distance) {
    const float width = visibleWidth();
    UserSelectionLayer* card = current->getUserSelectionLayer();
    const eng::Vec2 rest = current->getLayerPostion();
    // With a visible width of 1080, a dx of 270 tilts the card by 15 degrees.
    card->setRotation(dx / (width * 0.5f) * kMaxTilt);
    // The factor 0.5 halves the share of the width: a dx of 540 on a width of 1080 gives 0.25 *
    // 255, cut to 63. The cap keeps the value within what eight bits hold.
    const auto fade = std::uint8_t(std::min(255.0f, std::abs(dx / width * 0.5f) * 255));
    eng::Node* left = leftIndicator;
    eng::Node* right = rightIndicator;
    for (eng::Node* indicator : {left, right})
        if (indicator) indicator->setOpacity(fade);
    if (dx <= 0) {
        // The left indicator slides in from its home and stops short of the middle, since a step
        // that would pass it is skipped.
        if (left && leftHome.x + distance <= width * 0.5f) left->setPosition(leftHome.x + distance, left->position().y);
        // Applies when the finger has crossed back over its start in one touch: the indicator that
        // had come in for the other side is pushed out beyond its home.
        if (right && right->position().x < rightHome.x) right->setPosition(rightHome.x + distance, right->position().y);
        card->setPosition(rest.x - distance, card->position().y);
    } else {
        if (left && left->position().x > leftHome.x) left->setPosition(leftHome.x - distance, left->position().y);
        if (right && rightHome.x - distance >= width * 0.5f)
            right->setPosition(rightHome.x - distance, right->position().y);
        card->setPosition(rest.x + distance, card->position().y);
    }
}

void UserSwipeScene::touchEnded() {
    if (eng::Node* right = rightIndicator) right->setPosition(rightHome);
    if (eng::Node* left = leftIndicator) left->setPosition(leftHome);
    if (!current) return;
    UserSelectionLayer* card = current->getUserSelectionLayer();
    // An upright drag never moved the card, so there is nothing to animate. The flag must be
    // cleared, or the next touch could not become a sideways drag.
    if (verticalDrag) {
        card->setControlEnabled(true);
        verticalDrag = false;
        return;
    }
    verticalDrag = false;
    if (card->isControlEnabled() || stack.size() < 2) return;
    const eng::Vec2 rest = current->getLayerPostion();
    const float width = card->contentSize().width;
    // For a card 800 wide resting at x 400 the margin is 280: at 120 or less it flies to -400,
    // above 680 it flies to 1200, and in between it springs back.
    if (card->position().x <= rest.x - kFlyOffShare * width) {
        flyOff(rest.x - width);
    } else if (card->position().x > rest.x + kFlyOffShare * width) {
        flyOff(rest.x + width);
    } else {
        // The handle lets the callback notice a card destroyed during the spring. The control
        // comes back only at the end, when the card is at rest again.
        eng::Handle<UserSelectionLayer> held(card);
        card->run(eng::sequence(
            eng::spawn(eng::moveTo(kSpringTime, rest), eng::rotateTo(kSpringTime, current->getLayerRotate())),
            eng::call([held] {
                if (held) held->setControlEnabled(true);
            })));
    }
}

void UserSwipeScene::flyOff(float toX) {
    // The flight ends at the rest height of the card at index layerId - 1 of the stack (the first one when
    // there is no such index).
    const int index = current->getLayerId() - 1;
    const auto& below = index >= 0 && index < int(stack.size()) ? stack[std::size_t(index)] : stack.front();
    UserSelectionLayer* card = current->getUserSelectionLayer();
    eng::Handle<UserSwipeScene> self(this);
    card->run(eng::sequence(eng::moveTo(kFlyOffTime, {toX, below->getLayerPostion().y}), eng::call([self] {
                                if (self) self->settle();
                            })));
}

// Runs at the end of the flight. The current entry is still the flown card, because touchBegan()
// refuses the top card while it has running actions and refuses the others for not being on top.
void UserSwipeScene::settle() {
    if (!current) return;
    std::shared_ptr<UserSwipeInfo> top = current;
    UserSelectionLayer* card = top->getUserSelectionLayer();
    card->setRotation(top->getLayerRotate());
    card->setControlEnabled(true);
    // Moves the entry from the top to the bottom: ids 1, 2, 3 become 3, 1, 2. Ids and tags stay as
    // they were, so touches now match card 2.
    const auto at = std::find(stack.begin(), stack.end(), top);
    if (at != stack.end()) stack.erase(at);
    stack.insert(stack.begin(), top);
    card->setLocalZ(kBottomZ);
    // Depths follow the new order: the flown card takes 100, and with three cards the other two
    // get 102 and 103.
    for (std::size_t i = 1; i < stack.size(); ++i) {
        const int index = int(i) + 1 + kBottomZ;
        stack[i]->setLayerIndex(index);
        stack[i]->getUserSelectionLayer()->setLocalZ(index);
    }
    card->setPosition(top->getLayerPostion());
}
