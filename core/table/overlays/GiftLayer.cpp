#include "core/table/overlays/GiftLayer.h"

GiftLayer* GiftLayer::create(int, bool, const std::string&) {
    // TODO: build the components
    auto* layer = make<GiftLayer>();
    layer->setName(kNodeName);
    return layer;
}
