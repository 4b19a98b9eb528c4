#include "core/common/Modal.h"

#include "engine/action/Action.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

void claimAllTouches(eng::Node* node, std::function<void()> onEnded) {
    auto listener = eng::TouchListener::claimingEverything();
    if (onEnded) {
        listener.ended = [node, onEnded = std::move(onEnded)](const eng::Touch&) { callNextStep(node, onEnded); };
    }
    node->addTouchListener(std::move(listener));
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

void callNextStep(eng::Node* owner, std::function<void()> fn) {
    owner->run(eng::call(std::move(fn)));
}
