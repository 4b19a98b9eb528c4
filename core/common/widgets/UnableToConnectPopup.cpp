/*
 * Fills a one-button popup with fixed texts and leaves the retry action and the back key to the
 * caller.
 */
#include "core/common/widgets/UnableToConnectPopup.h"

CustomPopUpLayer* UnableToConnectPopup::create(CustomPopUpLayer::Callback retry, bool backCloses) {
    auto* popup = CustomPopUpLayer::create(kTitle, kMessage, "Retry", "", "SGreen-btn.png", "", 1, std::move(retry),
                                           nullptr, nullptr);
    popup->setBackEnableStatus(backCloses);
    return popup;
}
