/*
 * Gives popups their shared behaviour: blocking touches and the back key, taking content from a
 * layout and covering the visible area. The cover functions take the window's corners from the
 * Director, convert them to the coordinates of the node's parent and place the node by them, so
 * the node must have its parent first. Callbacks after a touch are put off through callNextStep.
 */
#include "core/common/Modal.h"

#include <utility>

#include "engine/action/Action.h"
#include "engine/layout/Layout.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

eng::TouchListener& claimAllTouches(eng::Node* node, std::function<void()> onEnded) {
    auto listener = eng::TouchListener::claimingEverything();
    if (onEnded) {
        // A callback that removes node would otherwise do so while node's own listener is still
        // running.
        listener.ended = [node, onEnded = std::move(onEnded)](const eng::Touch&) { callNextStep(node, onEnded); };
    }
    eng::TouchListener& added = node->addTouchListener(std::move(listener));
    // It blocks the whole window, so a full-screen dim or blocker shows over the whole of it, not the design's part.
    if (auto* layer = dynamic_cast<eng::ColorLayer*>(node)) layer->setCoverVisibleArea(true);
    return added;
}

void dimAsModal(eng::ColorLayer* layer) {
    layer->setColors(kModalDim, kModalDim);
    layer->setOpacity(255);
    layer->setCoverVisibleArea(true);
}

void consumeBackKey(eng::Node* node, std::function<void()> onBack) {
    eng::KeyListener listener;
    listener.released = [onBack = std::move(onBack)](eng::KeyEvent& event) {
        if (event.key != eng::Key::Back) return;
        // Consumed even when onBack is empty: the key is then blocked and does nothing.
        event.consume();
        if (onBack) onBack();
    };
    node->addKeyListener(std::move(listener));
}

eng::Node* adoptCanvas(eng::Node* into, const std::string& layoutFile) {
    eng::Node* root = eng::Layout::load(layoutFile);
    eng::Node* canvas = root ? root->childByName("Canvas") : nullptr;
    if (!canvas) return nullptr;
    // Taken out of the loaded root first, as a node has one parent at a time; false keeps its
    // listeners.
    canvas->removeFromParent(false);
    into->addChild(canvas);
    return canvas;
}

namespace {

/// The visible area's lower and upper corners in the coordinates of node's parent.
std::pair<eng::Vec2, eng::Vec2> visibleCornersAbove(const eng::Node* node) {
    const eng::Director& director = eng::Director::get();
    const eng::Vec2 origin = director.visibleOrigin();
    const eng::Size visible = director.visibleSize();
    const eng::Vec2 far{origin.x + visible.width, origin.y + visible.height};
    const eng::Node* parent = node->parent();
    return parent ? std::pair{parent->toLocal(origin), parent->toLocal(far)} : std::pair{origin, far};
}

/// Places node's lower left corner at low, whatever its pivot, at the scale it has.
void placeCornerAt(eng::Node* node, eng::Vec2 low, float scaleX, float scaleY) {
    const eng::Vec2 pivot = node->placedByCorner() ? eng::Vec2{} : node->anchorInPoints();
    // A position names the pivot, so the scaled pivot is added to the corner: low x 10, pivot 100
    // and scale 0.5 give x 60.
    node->setPosition({low.x + pivot.x * scaleX, low.y + pivot.y * scaleY});
}

}  // namespace

void coverVisibleArea(eng::Node* node) {
    const auto [low, high] = visibleCornersAbove(node);
    node->setScale(1);
    node->setRotation(0);
    // Set before placing, since the pivot in points follows from the size.
    node->setContentSize({high.x - low.x, high.y - low.y});
    placeCornerAt(node, low, 1, 1);
}

void coverVisibleAreaAtSceneScale(eng::Node* node) {
    const eng::Size visible = eng::Director::get().visibleSize();
    const auto [low, high] = visibleCornersAbove(node);
    node->setRotation(0);
    node->setContentSize(visible);
    // Under a parent at scale 0.5, a visible width of 1000 spans 2000 of the parent's units, so
    // the scale becomes 2 and cancels the parent's.
    const float scaleX = (high.x - low.x) / visible.width, scaleY = (high.y - low.y) / visible.height;
    node->setScale(scaleX, scaleY);
    placeCornerAt(node, low, scaleX, scaleY);
}

void coverVisibleAreaAround(eng::Node* popup, eng::Node* canvas) {
    coverVisibleArea(popup);
    if (!canvas) return;
    const eng::Size room = popup->contentSize(), own = canvas->contentSize();
    const eng::Vec2 pivot = canvas->placedByCorner() ? eng::Vec2{} : canvas->anchorInPoints();
    // Centres the canvas: a room of 1000 and a width of 800 leave 100 on the left, and a pivot of
    // 400 makes x 500. A canvas larger than the room sticks out equally on both sides.
    canvas->setPosition({(room.width - own.width) / 2 + pivot.x, (room.height - own.height) / 2 + pivot.y});
}

void callNextStep(eng::Node* owner, std::function<void()> fn) {
    owner->run(eng::call(std::move(fn)));
}
