#include "core/table/overlays/GamePlayVoiceLayer.h"

void GamePlayVoiceLayer::showVoiceText(const std::string&) {
    // TODO: show the text and the send button
}
