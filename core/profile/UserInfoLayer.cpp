#include "core/profile/UserInfoLayer.h"

#include "core/common/Common.h"
#include "core/table/overlays/GiftLayer.h"

void UserInfoLayer::openGiftLayer(eng::Node* button) {
    if (!button) return;
    if (auto* store = GiftLayer::create(0, false, button->name())) Common::showLayerOnScene(store);
}
