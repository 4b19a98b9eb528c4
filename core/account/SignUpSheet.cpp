/*
 * Loads the shared sign-up layout over its owner and leaves one of the three panels visible.
 */
#include "core/account/SignUpSheet.h"

#include <cstring>

#include "core/common/Modal.h"
#include "core/common/widgets/DisableLayer.h"

eng::Node* showSignUpSheetPanel(eng::Node* owner, const char* panelName, eng::Node** canvas) {
    auto* blocker = DisableLayer::create(owner->contentSize(), false, nullptr);
    blocker->setOpacity(0);
    // Added before the canvas so that it lies beneath the sheet, whose buttons must still get
    // their touches.
    owner->addChild(blocker);
    eng::Node* adopted = adoptCanvas(owner, "creator/FirstTimePopup.ccreator");
    if (canvas) *canvas = adopted;
    eng::Node* sheet = adopted ? adopted->childByName("FirstTimePopup") : nullptr;
    if (!sheet) return nullptr;
    for (const char* other : {"namePanel", "addPhotoPanel", "locationPanel"}) {
        // Compares characters, since equal names may have different addresses.
        if (std::strcmp(other, panelName) == 0) continue;
        if (eng::Node* node = sheet->childByName(other)) node->setVisible(false);
    }
    eng::Node* panel = sheet->childByName(panelName);
    if (panel) panel->setVisible(true);
    return panel;
}
