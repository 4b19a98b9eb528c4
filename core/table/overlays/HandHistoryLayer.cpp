#include "core/table/overlays/HandHistoryLayer.h"

HandHistoryLayer* HandHistoryLayer::create() {
    // TODO: build the components
    auto* layer = make<HandHistoryLayer>();
    layer->setName(kNodeName);
    return layer;
}
