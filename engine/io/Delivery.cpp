/*
 * Posts a completion to the Director and checks its owner only when it runs, since the node may
 * die while waiting.
 */
#include "engine/io/Delivery.h"

#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace eng {

// owned_ tells a node that has died from one never given, as node_ is null in both cases.
CompletionOwner::CompletionOwner(Node* node) : node_(static_cast<Object*>(node)), owned_(node != nullptr) {}

void deliverOnFrame(CompletionOwner owner, std::function<void()> fn) {
    Director::get().post([owner = std::move(owner), fn = std::move(fn)] {
        if (owner.alive()) fn();
    });
}

}  // namespace eng
