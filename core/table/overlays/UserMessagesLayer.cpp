#include "core/table/overlays/UserMessagesLayer.h"

UserMessagesLayer* UserMessagesLayer::createScene() {
    // TODO: build the components
    auto* layer = make<UserMessagesLayer>();

    return layer;
}
