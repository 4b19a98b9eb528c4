#include "core/table/overlays/EmojiLayer.h"

EmojiLayer* EmojiLayer::create(int) {
    // TODO: build the components
    auto* layer = make<EmojiLayer>();

    return layer;
}
