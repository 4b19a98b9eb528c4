#include "core/table/overlays/RightMenuLayer.h"

RightMenuLayer* RightMenuLayer::create(bool, Player*) {
    // TODO: build the components
    auto* layer = make<RightMenuLayer>();
    layer->setName(kNodeName);
    return layer;
}
