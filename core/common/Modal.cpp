#include "core/common/Modal.h"

#include "engine/action/Action.h"
#include "engine/layout/Layout.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

eng::TouchListener& claimAllTouches(eng::Node* node, std::function<void()> onEnded) {
    auto listener = eng::TouchListener::claimingEverything();
    if (onEnded) {
        listener.ended = [node, onEnded = std::move(onEnded)](const eng::Touch&) { callNextStep(node, onEnded); };
    }
    eng::TouchListener& added = node->addTouchListener(std::move(listener));
    // It blocks the whole window, so a full-screen dim or blocker shows over the whole of it, not the design's part.
    if (auto* layer = dynamic_cast<eng::ColorLayer*>(node)) layer->setCoverVisibleArea(true);
    return added;
}

void consumeBackKey(eng::Node* node, std::function<void()> onBack) {
    eng::KeyListener listener;
    listener.released = [onBack = std::move(onBack)](eng::KeyEvent& event) {
        if (event.key != eng::Key::Back) return;
        event.consume();
        if (onBack) onBack();
    };
    node->addKeyListener(std::move(listener));
}

eng::Node* adoptCanvas(eng::Node* into, const std::string& layoutFile) {
    eng::Node* root = eng::Layout::load(layoutFile);
    eng::Node* canvas = root ? root->childByName("Canvas") : nullptr;
    if (!canvas) return nullptr;
    canvas->removeFromParent(false);
    into->addChild(canvas);
    return canvas;
}

void coverVisibleArea(eng::Node* node) {
    const eng::Director& director = eng::Director::get();
    const eng::Vec2 origin = director.visibleOrigin();
    const eng::Size visible = director.visibleSize();
    const eng::Node* parent = node->parent();
    const eng::Vec2 low = parent ? parent->toLocal(origin) : origin;
    const eng::Vec2 high = parent ? parent->toLocal({origin.x + visible.width, origin.y + visible.height})
                                  : eng::Vec2{origin.x + visible.width, origin.y + visible.height};
    node->setScale(1);
    node->setRotation(0);
    node->setContentSize({high.x - low.x, high.y - low.y});
    const eng::Vec2 pivot = node->placedByCorner() ? eng::Vec2{} : node->anchorInPoints();
    node->setPosition({low.x + pivot.x, low.y + pivot.y});
}

void coverVisibleAreaAtSceneScale(eng::Node* node) {
    const eng::Director& director = eng::Director::get();
    const eng::Vec2 origin = director.visibleOrigin();
    const eng::Size visible = director.visibleSize();
    const eng::Node* parent = node->parent();
    const eng::Vec2 low = parent ? parent->toLocal(origin) : origin;
    const eng::Vec2 high = parent ? parent->toLocal({origin.x + visible.width, origin.y + visible.height})
                                  : eng::Vec2{origin.x + visible.width, origin.y + visible.height};
    node->setRotation(0);
    node->setContentSize(visible);
    const float scaleX = (high.x - low.x) / visible.width, scaleY = (high.y - low.y) / visible.height;
    node->setScale(scaleX, scaleY);
    const eng::Vec2 pivot = node->placedByCorner() ? eng::Vec2{} : node->anchorInPoints();
    node->setPosition({low.x + pivot.x * scaleX, low.y + pivot.y * scaleY});
}

void coverVisibleAreaAround(eng::Node* popup, eng::Node* canvas) {
    coverVisibleArea(popup);
    if (!canvas) return;
    const eng::Size room = popup->contentSize(), own = canvas->contentSize();
    const eng::Vec2 pivot = canvas->placedByCorner() ? eng::Vec2{} : canvas->anchorInPoints();
    canvas->setPosition({(room.width - own.width) / 2 + pivot.x, (room.height - own.height) / 2 + pivot.y});
}

void callNextStep(eng::Node* owner, std::function<void()> fn) {
    owner->run(eng::call(std::move(fn)));
}
