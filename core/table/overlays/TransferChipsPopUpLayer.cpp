#include "core/table/overlays/TransferChipsPopUpLayer.h"

void TransferChipsPopUpLayer::clickOnCloseBtn(eng::Node*) {
    // TODO: clear the buy-in flags and stand up where the type asks
    removeFromParent();
}
