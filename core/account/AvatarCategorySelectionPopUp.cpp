/*
 * Shows two choice buttons from a ready-made message layout and turns the tapped one into a single
 * camera command for the host. Both buttons share one handler, which tells them apart by tag,
 * sends the request and then removes the popup. The mode given to create picks the message shown
 * at first and, later, the purpose written into the request.
 */
#include "core/account/AvatarCategorySelectionPopUp.h"

#include "core/account/AvatarSelectionPopUp.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kTitleFontSize = 50;
constexpr eng::Size kMessageBox{1100, 300};

bool isGallery(const std::string& mode) {
    return Common::checkStringMatch(mode, "Gallery");
}

}  // namespace

AvatarCategorySelectionPopUp* AvatarCategorySelectionPopUp::create(const std::string& mode) {
    auto* popup = make<AvatarCategorySelectionPopUp>();
    dimAsModal(popup);
    consumeBackKey(popup, [popup] { popup->removePopUp(nullptr); });
    claimAllTouches(popup);
    // Set before createComponents, which reads the mode to choose the message.
    popup->mode = mode;
    popup->intializeVariables();
    popup->createComponents();
    return popup;
}

void AvatarCategorySelectionPopUp::createComponents() {
    const char* message = isGallery(mode) ? "Select Gallery Images" : "Select avatar category";
    eng::Node* canvas = adoptCanvas(this, "creator/MessagePopups.ccreator");
    eng::Node* box = canvas ? canvas->findPath("MessagePopups/ExitPopup") : nullptr;
    // Without the layout or its box no button is wired, but the back key handler from create still
    // closes the popup.
    if (!box) return;
    box->setVisible(true);
    auto choose = [this](eng::Widget* sender) { openImageSelectionByAndroid(sender); };
    if (auto* yes = box->child<eng::Button>("yesBtn")) {
        yes->onTap(choose);
        // The layout's yes and no buttons carry no meaning of their own here: the tag is what the
        // shared handler goes by.
        yes->setTag(kGalleryTag);
        yes->setTitleText("Choose a photo");
        yes->setTitleFontSize(kTitleFontSize);
    }
    if (auto* no = box->child<eng::Button>("noBtn")) {
        no->onTap(choose);
        no->setTag(kCameraTag);
        no->setTitleText("Take a photo");
        no->setTitleFontSize(kTitleFontSize);
    }
    if (auto* cross = box->child<eng::Button>("crossBtn")) {
        cross->onTap([this](eng::Widget* sender) { removePopUp(sender); });
        cross->setVisible(true);
    }
    if (auto* title = box->child<eng::Label>("exitLbl")) title->setText("");
    if (auto* description = box->child<eng::Label>("descLbl")) {
        description->setText(message);
        // A fixed box with shrinking overflow makes a long message smaller instead of letting it
        // run over the buttons.
        description->setDimensions(kMessageBox);
        description->setOverflow(eng::Overflow::Shrink);
    }
    CustomPopUpLayer::centreMessageWithoutTitle(box);
}

// The mode decides purpose and class_name, while type is passed through untouched. Mode "Gallery"
// with type "Camera" gives "addGalleryImage" and "Accounts\User"; another mode gives
// "updateProfile" and an empty class_name. The field_name is the same for both.
HostCommand AvatarCategorySelectionPopUp::cameraRequest(const std::string& mode, const std::string& type) {
    bool gallery = isGallery(mode);
    return {{"token", ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember)},
            {"type", type},
            {"purpose", gallery ? "addGalleryImage" : "updateProfile"},
            {"field_name", "gallery_image"},
            {"class_name", gallery ? "Accounts\\User" : ""}};
}

void AvatarCategorySelectionPopUp::openImageSelectionByAndroid(eng::Node* sender) {
    // A null sender counts as tag 0, which matches no choice, so the popup then closes without a
    // request.
    int tag = sender ? sender->tag() : 0;
    if (tag == kAvatarsTag) {
        Common::showLayerOnScene(AvatarSelectionPopUp::create());
    } else if (tag == kCameraTag || tag == kGalleryTag) {
        CppToAndroid::callAndroidCameraMethod("camera", cameraRequest(mode, tag == kCameraTag ? "Camera" : "Gallery"));
    }
    // Kept last: removal may release this popup, and the request above still reads its mode.
    removePopUp(sender);
}

void AvatarCategorySelectionPopUp::removePopUp(eng::Node*) {
    removeFromParent();
}
