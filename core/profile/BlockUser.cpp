/*
 * Asks the user to confirm a block, sends it and passes the outcome on to the profile. A tap on
 * the block button runs through btnBlockClicked to callToUnblockUser, which takes the user's token
 * from the parent menu; the reply then shows the server's message, informs the profile and removes
 * the menu. The popup therefore has to be a child of UserProfileMoreOption, itself a child of
 * UserProfileLayer. Cancel and the back key close the popup without sending anything.
 */
#include "core/profile/BlockUser.h"

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserCard.h"
#include "core/profile/UserProfileLayer.h"
#include "core/profile/UserProfileMoreOption.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {}  // namespace

BlockUser* BlockUser::createScene(const eng::Json& record) {
    auto* popup = make<BlockUser>();
    popup->setContentSize(eng::Director::get().visibleSize());
    dimAsModal(popup);
    // Must be set before createComponent, which fills the card from it.
    popup->record = record;
    auto* shield = DisableLayer::create(popup->contentSize(), false, nullptr);
    shield->setOpacity(0);
    popup->addChild(shield);
    popup->blocker = shield;
    claimAllTouches(popup);
    consumeBackKey(popup, [popup] { popup->removeLayer(nullptr); });
    popup->createComponent();
    return popup;
}

void BlockUser::removeLayer(eng::Node*) {
    if (blocker) blocker->removeFromParent();
    removeFromParent();
}

void BlockUser::createComponent() {
    eng::Node* root = adoptCanvas(this, "creator/MessagePopups.ccreator");
    // The layout is drawn for the whole design; this layer starts at the visible corner.
    if (root) root->setPosition(eng::Vec2{} - eng::Director::get().visibleOrigin());
    eng::Node* panel = root ? root->find<eng::Node>("MessagePopups/BlockProfile") : nullptr;
    // Without the layout or its panel the popup has no buttons, and the back key is what still
    // closes it.
    if (!panel) return;
    panel->setVisible(true);
    if (auto* block = panel->child<eng::Button>("blockBtn")) {
        block->setTag(1);
        block->onTap([this] { btnBlockClicked(); });
    }
    if (auto* cancel = panel->child<eng::Button>("cancelBtn")) {
        cancel->setTag(2);
        cancel->onTap([this] { removeLayer(nullptr); });
    }
    showUserOnCard(panel, record);
    if (auto* info = panel->child<eng::Label>("info")) {
        info->setDimensions({1300, 240});
        info->setOverflow(eng::Overflow::Resize);
    }
}

void BlockUser::btnBlockClicked() {
    callToUnblockUser();
}

// Sends a block in spite of its name: the final false selects "blockUser". The token is read from
// the menu at the time of the tap, not from the record, and outside such a menu nothing is sent.
void BlockUser::callToUnblockUser() {
    auto* menu = dynamic_cast<UserProfileMoreOption*>(parent());
    if (!menu) return;
    ApiFunctions().sendUserBlockUnblockCall(
        onResult(this, [this](const ApiEnvelope& reply) { onUnblockRequestCompleted(reply); }), menu->userToken(),
        false);
}

void BlockUser::onUnblockRequestCompleted(const ApiEnvelope& reply) {
    // Goes on the scene rather than on this popup, so the message outlives the menu removed below.
    Common::showLayerOnScene(CustomPopUpLayer::create(reply.title.c_str(), reply.message.c_str(), "OK", "",
                                                      "SGreen-btn.png", "", 1, CustomPopUpLayer::removePopUp, nullptr,
                                                      nullptr));
    // Both ancestors are looked up before the removal, as the way to the profile leads through the
    // menu.
    eng::Node* menu = parent();
    auto* profile = menu ? dynamic_cast<UserProfileLayer*>(menu->parent()) : nullptr;
    if (profile) profile->unblockDataCall(2);
    // The menu takes this popup with it; removal waits for the end of the frame.
    if (menu) menu->removeFromParent();
}
