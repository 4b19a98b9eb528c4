#include "core/table/overlays/GiftItemDetailsLayer.h"

GiftItemDetailsLayer* GiftItemDetailsLayer::create(int, int, bool) {
    // TODO: build the components
    auto* layer = make<GiftItemDetailsLayer>();

    return layer;
}
