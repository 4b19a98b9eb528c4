#pragma once
// Table voice chat: the recognised text before it is sent; node "VOICE_LAYER".

#include <string>

#include "engine/scene/Node.h"

class GamePlayVoiceLayer : public eng::Node {
public:
    /// "NO_INPUT" means nothing was recognised.
    void showVoiceText(const std::string& text);
};
