#include "core/table/overlays/GamePlayChatLayer.h"

GamePlayChatLayer* GamePlayChatLayer::create(eng::Size) {
    // TODO: build the components
    auto* layer = make<GamePlayChatLayer>();
    layer->setName(kNodeName);
    return layer;
}

void GamePlayChatLayer::removeLayer(eng::Node*) {
    setVisible(false);
    pauseListeners(true);
}

void GamePlayChatLayer::showChatLayer() {
    setVisible(true);
    pauseListeners(false);
}

void GamePlayChatLayer::addChatMessage(const HostEventRecord&) {
    // TODO: the log line
}
