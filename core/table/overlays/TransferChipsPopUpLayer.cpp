#include "core/table/overlays/TransferChipsPopUpLayer.h"

TransferChipsPopUpLayer* TransferChipsPopUpLayer::create(const std::string&, const std::string&, bool,
                                                         const std::string&, const std::string&, const std::string&,
                                                         int popupType) {
    // TODO: the layout, the slider and the confirm button
    auto* popup = make<TransferChipsPopUpLayer>(popupType);
    popup->setName(kNodeName);
    return popup;
}

void TransferChipsPopUpLayer::clickOnCloseBtn(eng::Node*) {
    // TODO: clear the buy-in flags and stand up where the type asks
    removeFromParent();
}

void TransferChipsPopUpLayer::closePopup() {
    removeFromParent();
}
