/*
 * Builds the photo step of sign-up and enables Done only while there is a photo address to show. A
 * tap on the frame asks the host about photo access: a non-zero answer opens the avatar chooser at
 * once, and 0 first shows an explanation whose button leads to the same chooser. The chosen
 * picture comes back through updateUserProfileImage. Back, Skip, Done and the explanation's button
 * share onClickContinueBtn, which tells them apart by tag.
 */
#include "core/account/Self_UserProfilePanel.h"

#include "core/account/AccessRequest.h"
#include "core/account/AvatarCategorySelectionPopUp.h"
#include "core/account/SignUpSheet.h"
#include "core/account/UserSignUpPanels.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "engine/render/Clip.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"

namespace {

constexpr const char* kScreen = "SignUpUploadImageScreen";
constexpr const char* kPhotoBox = "creator/FirstTimePopup/photoBox.png";

}  // namespace

Self_UserProfilePanel* Self_UserProfilePanel::create() {
    auto* panel = make<Self_UserProfilePanel>();
    panel->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    panel->setName(kNodeName);
    panel->createComponents();
    CppToAndroid::setFireBaseScreen(kScreen, kScreen);
    return panel;
}

void Self_UserProfilePanel::createComponents() {
    eng::Node* newCanvas = nullptr;
    eng::Node* panel = showSignUpSheetPanel(this, "addPhotoPanel", &newCanvas);
    // Stored before the null test, so the handle is set even when the canvas loaded but the panel
    // was not found in it.
    canvas = newCanvas;
    if (!panel) return;

    const std::pair<const char*, int> buttons[] = {{"btnBack", kBackTag}, {"btnSkip", kSkipTag}, {"btnDone", kDoneTag}};
    for (auto [name, tag] : buttons) {
        auto* button = panel->child<eng::Button>(name);
        if (!button) continue;
        button->setTag(tag);
        button->onTap([this](eng::Widget* sender) { onClickContinueBtn(sender); });
    }
    done = panel->child<eng::Button>("btnDone");

    if (eng::Node* frame = panel->childByName("btnPhoto")) {
        eng::Size box = frame->contentSize();
        // The box picture serves twice: as the stencil that gives the clip its shape, and as the
        // button's own look before a photo is loaded.
        auto* stencil = eng::Sprite::create(kPhotoBox);
        stencil->setPosition(box.width / 2, box.height / 2);
        auto* clip = eng::Clip::create(stencil);
        clip->setName("cliping");
        clip->setAlphaThreshold(0);
        frame->addChild(clip);
        auto* newPhoto = CustomButton::create(
            kPhotoBox, kPhotoBox, kPhotoBox, "", [this](eng::Node* sender) { onClickImage(sender); },
            "defaultProfileBorder.png", false);
        newPhoto->setAnimation(false);
        newPhoto->setFrameIndex(-1);
        // The picture fills the round frame exactly: larger, the circle would crop the avatar's face.
        if (newPhoto->contentSize().width > 0) newPhoto->setScale(box.width / newPhoto->contentSize().width);
        // The same centre as the stencil, so the photo lines up with the shape that cuts it. In a
        // frame of 200 by 160 both stand at 100, 80.
        newPhoto->setPosition(box.width / 2, box.height / 2);
        clip->addChild(newPhoto);
        photo = newPhoto;
    }
    auto* newHint = eng::Sprite::create("Sign_Up_panels/photo_add.png");
    newHint->setPosition(panel->contentSize().width / 2, panel->contentSize().height / 2);
    panel->addChild(newHint);
    // Kept so that updateUserProfileImage can hide it.
    hint = newHint;
}

void Self_UserProfilePanel::onClickImage(eng::Node*) {
    // Remembered because the OKAY branch of onClickContinueBtn reads this answer later and does
    // not ask the host again.
    photoAccess = CppToAndroid::getCemaraPermission();
    if (photoAccess != 0) {
        openChooser();
    } else {
        showPermissionPopup();
    }
}

void Self_UserProfilePanel::openChooser() {
    Common::showLayerOnScene(AvatarCategorySelectionPopUp::create("Gallery"));
}

void Self_UserProfilePanel::showPermissionPopup() {
    // Removes an explanation that is still open, so repeated calls never stack two of them.
    if (popup) popup->removeFromParent();
    auto* background = eng::Sprite::create("Sign_Up_panels/popup_BG.png");
    background->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(background);
    popup = background;
    // Until OKAY the explanation takes every touch, as the location one does: Skip and Done show below it.
    auto* blocker = DisableLayer::overVisibleArea(false, nullptr);
    dimAsModal(blocker);
    // Order -1 puts the blocker behind the text and the button, which must still receive the tap.
    // As a child of the popup it also disappears together with it.
    background->addChild(blocker, -1);
    eng::Size s = background->contentSize();
    CustomButton* okay = writeAccessRequest(
        background,
        {"Photo Access", "To upload photos from your device, Tavlin needs to access your photos.", 48, 34, 28},
        [this](eng::Node* sender) { onClickContinueBtn(sender); });
    // Without this tag the tap would not reach the kOkayTag case, and the popup would stay open.
    okay->setTag(kOkayTag);
    okay->setPosition(0.5f * s.width, 0.15f * s.height);
}

void Self_UserProfilePanel::onClickContinueBtn(eng::Node* sender) {
    int tag = sender ? sender->tag() : 0;
    auto* sequence = dynamic_cast<UserSignUpPanels*>(parent());
    switch (tag) {
        case kBackTag:
        // Both only pass their tag on. Done has nothing to send, because the picture has been
        // uploaded before this point.
        case kDoneTag:
            if (sequence) sequence->onSelf_UserProfilePanelCallBack(tag);
            break;
        case kSkipTag:
            CppToAndroid::setEvent(kScreen, "Skip", "Skip");
            if (sequence) sequence->onSelf_UserProfilePanelCallBack(kSkipTag);
            break;
        case kOkayTag:
            CppToAndroid::setEvent(kScreen, "Upload", "Upload");
            if (popup) popup->removeFromParent();
            popup = nullptr;
            // showPermissionPopup is public and can be called without a tap on the frame. If the
            // last stored answer was non-zero, OKAY just closes the popup.
            if (photoAccess == 0) openChooser();
            break;
        default:
            break;
    }
}

void Self_UserProfilePanel::updateProfileImage() {
    updateUserProfileImage(ApiFunctions::getUserDetails("profile_image", ApiFunctions::kTextMember));
}

void Self_UserProfilePanel::updateUserProfileImage(const std::string& url) {
    // Without the photo button nothing changes, not even Done.
    if (!photo) return;
    if (hint) hint->setVisible(false);
    bool none = url.empty();
    if (none) {
        photo->hideDownloadImage();
    } else {
        photo->loadImage(url);
    }
    if (!done) return;
    const char* picture = none ? "Sign_Up_panels/got_It_Disable.png" : "Sign_Up_panels/countinue.png";
    done->loadPictures(picture, picture);
    // Depends on the address alone: Done is enabled as soon as loading has been requested, without
    // waiting for the picture to arrive.
    done->setEnabled(!none);
}
