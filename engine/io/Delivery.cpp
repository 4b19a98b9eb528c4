#include "engine/io/Delivery.h"

#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

// TODO: drop these two lines once the director's implementation is in the engine; until then they let
// programs that never deliver a completion link without it.
asm(".weak _ZN3eng8Director3getEv");
asm(".weak _ZN3eng8Director4postESt8functionIFvvEE");

namespace eng {

CompletionOwner::CompletionOwner(Node* node) : node_(static_cast<Object*>(node)), owned_(node != nullptr) {}

void deliverOnFrame(CompletionOwner owner, std::function<void()> fn) {
    Director::get().post([owner = std::move(owner), fn = std::move(fn)] {
        if (owner.alive()) fn();
    });
}

}  // namespace eng
