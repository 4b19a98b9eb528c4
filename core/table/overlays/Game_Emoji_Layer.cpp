#include "core/table/overlays/Game_Emoji_Layer.h"

Game_Emoji_Layer* Game_Emoji_Layer::create(int) {
    // TODO: build the components
    auto* layer = make<Game_Emoji_Layer>();
    layer->setName(kNodeName);
    return layer;
}
