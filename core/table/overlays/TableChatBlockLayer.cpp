#include "core/table/overlays/TableChatBlockLayer.h"

TableChatBlockLayer* TableChatBlockLayer::create() {
    // TODO: build the components
    auto* layer = make<TableChatBlockLayer>();
    layer->setName(kNodeName);
    return layer;
}
