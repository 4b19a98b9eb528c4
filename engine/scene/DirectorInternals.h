#pragma once
// The director's private state: posted work, the clock's nodes, touches in progress, the text focus
// and named-event subscriptions.

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace eng {

struct Director::Internals {
    std::mutex postLock;
    std::vector<std::function<void()>> posted;

    /// Every node with actions or schedules, in the order they got them; a destroyed node leaves a
    /// null here until the end of the next clock pass.
    std::vector<Node*> clock;

    struct Claim {
        Handle<Node> node;
        TouchListener* listener = nullptr;
    };
    struct ActiveTouch {
        Touch touch;
        std::vector<Claim> claims;
    };
    std::map<int, ActiveTouch> touches;

    Handle<Node> focus;
    bool focusHeld = false;  // the host was told to start text input

    struct Subscription {
        Handle<Node> owner;
        std::string name;
        std::function<void()> fn;
    };
    std::vector<Subscription> subscriptions;

    NullPlatform nullPlatform;
};

}  // namespace eng
