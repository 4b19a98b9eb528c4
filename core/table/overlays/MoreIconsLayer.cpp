#include "core/table/overlays/MoreIconsLayer.h"

MoreIconsLayer* MoreIconsLayer::create(int, eng::Vec2) {
    // TODO: build the components
    auto* layer = make<MoreIconsLayer>();

    return layer;
}
