#include "core/table/overlays/GamePlayVoiceLayer.h"

GamePlayVoiceLayer* GamePlayVoiceLayer::create() {
    // TODO: build the components
    auto* layer = make<GamePlayVoiceLayer>();
    layer->setName(kNodeName);
    return layer;
}

void GamePlayVoiceLayer::showVoiceText(const std::string&) {
    // TODO: show the text and the send button
}
