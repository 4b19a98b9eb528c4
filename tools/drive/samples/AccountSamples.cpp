/*
 * Builds the login and sign-up screens in a named state by creating the app's own scene and then
 * calling its callbacks in sequence until the wanted page stands open. The sign-up samples first
 * save a player record through ApiFunctions, since that record decides which panel follows the
 * rules. Overlays such as popups are added last, at a high z order. A name that has no branch of
 * its own leaves the scene at the page reached so far.
 */
#include "tools/drive/samples/AccountSamples.h"

#include "core/account/AvatarCategorySelectionPopUp.h"
#include "core/account/AvatarSelectionPopUp.h"
#include "core/account/LocationPermissionPopup.h"
#include "core/account/LoginLayer.h"
#include "core/account/OtpScene.h"
#include "core/account/SignUpScene.h"
#include "core/account/TermsPages.h"
#include "core/account/UserSignUpPanels.h"
#include "core/common/Common.h"
#include "core/net/ApiFunctions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {
namespace {

constexpr int kOnTop = 1000;

LoginLayer* loginLayerOf(eng::Scene* scene) {
    return scene ? scene->child<LoginLayer>(LoginLayer::kNodeName) : nullptr;
}

// Asks the layer's direct children in turn and returns the first "Canvas" found, or null when none
// of them has one.
eng::Node* canvasOf(eng::Node* layer) {
    for (const auto& child : layer->children())
        if (eng::Node* canvas = child->childByName("Canvas")) return canvas;
    return nullptr;
}

// Both callers run this before they create the scene. With a birth date the record is that of a
// named player; without one it is a guest's, with birth date and gender left empty.
void recordProfile(bool knowsBirthDate) {
    // A player on the sign-up panels has signed up as a guest already: the record carries his token.
    ApiFunctions::saveUserDetails(R"({"user_token":")" + signedInToken() +
                                  (knowsBirthDate ? R"(","name":"Asha","dob":"1994-3-5","gender":"Female"})"
                                                  : R"(","name":"Guest 4821","dob":"","gender":""})"));
}

}  // namespace

// "first" has no branch, so it shows the scene just as createScene made it. A scene without a
// login layer is returned as it is.
eng::Scene* loginSample(const std::string& page) {
    eng::Scene* scene = SignUpScene::createScene();
    LoginLayer* layer = loginLayerOf(scene);
    if (!layer) return scene;
    if (page == "create") {
        layer->showSignUpLayer(nullptr);
        if (eng::Node* canvas = canvasOf(layer)) {
            // The alert is looked up by its path in the layout; if a node on the way is missing,
            // the page is still shown, without the alert.
            if (eng::Node* alert = canvas->findPath("LoginPanel/CreateAccount/imgAlert")) {
                alert->setVisible(true);
                if (auto* text = alert->child<eng::Label>("txt")) text->setText("Password length must be 8 characters");
            }
        }
    } else if (page == "signin") {
        layer->alreadyAccount(nullptr);
    } else if (page == "forgot") {
        // The sign-in page is opened first, here and for "reset", so that the next layer comes up
        // over it and not over the first page.
        layer->alreadyAccount(nullptr);
        layer->openForgotPasswordLayer(nullptr);
    } else if (page == "reset") {
        layer->alreadyAccount(nullptr);
        layer->addChild(OtpScene::create(), kOnTop);
    }
    return scene;
}

eng::Scene* textPageSample(bool terms) {
    eng::Scene* scene = SignUpScene::createScene();
    if (LoginLayer* layer = loginLayerOf(scene)) {
        if (terms) {
            layer->termsOfServiceCall(nullptr);
        } else {
            // privacyPolicyCall is handed a tagged node as its sender, where the terms call is
            // given null.
            auto* sender = eng::Node::create();
            sender->setTag(101);
            layer->privacyPolicyCall(sender);
        }
    }
    return scene;
}

// The callbacks have to run in panel order: the first leaves the rules for the name or gender
// panel, the second leads on to the photo, the third to the location. "name" and "gender" stop at
// the same step and differ only in the saved record. Null is returned when the created scene is
// not a UserSignUpPanels.
eng::Scene* signUpSample(const std::string& panel) {
    recordProfile(panel == "gender" || panel == "gender-list");
    auto* scene = dynamic_cast<UserSignUpPanels*>(UserSignUpPanels::createScene());
    if (!scene || panel == "rules") return scene;
    scene->onPokernInstructionCallBack();
    if (panel == "gender-list") {
        if (auto* gender = scene->genderPanel()) {
            // A bare node with the tag kMore plays the part of the pressed choice, and the handler
            // opens the list.
            auto* more = eng::Node::create();
            more->setTag(Self_GenderChoosePanel::kMore);
            gender->onClickChooseGender(more);
        }
    } else if (panel == "more-genders") {
        if (auto* name = scene->namePanel()) name->openMoreGenders();
    } else if (panel == "photo" || panel == "photo-access") {
        scene->onUserNamePanelCallBack();
        if (panel == "photo-access")
            if (auto* photo = scene->profilePanel()) photo->showPermissionPopup();
    } else if (panel == "location" || panel == "location-permission") {
        scene->onUserNamePanelCallBack();
        scene->onSelf_UserProfilePanelCallBack(UserSignUpPanels::kForward);
        if (panel == "location-permission")
            if (auto* location = scene->locationPanel()) {
                auto* popup = LocationPermissionPopup::create([] {});
                popup->setAnchor({0, 0});
                location->addChild(popup, kOnTop);
            }
    }
    return scene;
}

// Takes the same two steps as signUpSample does for "photo", with a guest's record, and then lays
// the popup over the photo panel.
eng::Scene* photoSourceSample(bool avatars) {
    recordProfile(false);
    auto* scene = dynamic_cast<UserSignUpPanels*>(UserSignUpPanels::createScene());
    if (!scene) return nullptr;
    scene->onPokernInstructionCallBack();
    scene->onUserNamePanelCallBack();
    eng::Node* popup = avatars ? static_cast<eng::Node*>(AvatarSelectionPopUp::create())
                               : AvatarCategorySelectionPopUp::create("Gallery");
    // The avatar picker is sized and placed here; the source chooser stays as its create call left
    // it.
    if (avatars) {
        popup->setAnchor({0, 0});
        Common::setScreenDimension(popup);
        Common::setScreenPosition(popup);
    }
    scene->addChild(popup, kOnTop);
    return scene;
}

}  // namespace drive
