/*
 * Builds the page where the user types the code and a new password, checks the entries and sends
 * them. It works as a child of LoginLayer, from which it takes the e-mail address and the security
 * key at the moment of sending. The reply handler does not depend on the page, so the answer is
 * shown even if the user has gone back. Continuing from that popup replaces the running scene.
 */
#include "core/account/OtpScene.h"

#include "core/account/LoginLayer.h"
#include "core/account/SignUpScene.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace {

constexpr std::size_t kMinPasswordBytes = 8;
constexpr float kBackInset = 100;
constexpr float kAlertTextWidth = 300;

}  // namespace

OtpScene* OtpScene::create() {
    auto* page = make<OtpScene>();
    dimAsModal(page);
    claimAllTouches(page);
    page->createComponent();
    return page;
}

void OtpScene::createComponent() {
    auto* blocker = DisableLayer::create(contentSize(), false, nullptr);
    blocker->setOpacity(0);
    addChild(blocker);
    eng::Node* canvas = adoptCanvas(blocker, "creator/LoginPanel.ccreator");
    eng::Node* panel = canvas ? canvas->childByName("LoginPanel") : nullptr;
    if (!panel) return;
    // The layout file is the one the login screen uses, so its other pages are hidden in this copy
    // before the reset page is shown.
    for (const char* hidden : {"EmailLogin", "FirstPage", "CreateAccount"})
        if (eng::Node* node = panel->childByName(hidden)) node->setVisible(false);
    page = panel->childByName("ResetPassword");
    if (!page) return;
    page->setVisible(true);
    code = page->child<eng::EditBox>("editOtp");
    // Renamed only after the lookup, which goes by the layout's name.
    if (code) code->setName("reset_otp");
    password = page->child<eng::EditBox>("editPass");
    confirm = page->child<eng::EditBox>("editConfirmPass");
    if (auto* back = page->child<eng::Button>("btnBack")) {
        back->setPositionX(eng::Director::get().visibleOrigin().x + kBackInset + back->contentSize().width);
        back->onTap([this](eng::Widget* sender) { backLayerCall(sender); });
    }
    if (auto* newConfirm = page->child<eng::Button>("btnLogin"))
        newConfirm->onTap([this](eng::Widget* sender) { confmResetPassWord(sender); });
    if (eng::Node* alert = page->childByName("imgAlert")) {
        alert->setVisible(false);
        if (auto* text = alert->child<eng::Label>("txt")) {
            text->setDimensions({kAlertTextWidth, 0});
            text->setOverflow(eng::Overflow::Resize);
        }
    }
}

void OtpScene::showAlert(const char* text) {
    // Does nothing if the layout had no reset page or no alert node.
    eng::Node* alert = page ? page->childByName("imgAlert") : nullptr;
    if (!alert) return;
    alert->setVisible(true);
    if (auto* label = alert->child<eng::Label>("txt")) label->setText(text);
}

std::string OtpScene::escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Puts a backslash before each slash and leaves other characters alone: "a/b" becomes
        // "a\/b", and text without slashes comes out unchanged.
        if (c == '/') out += '\\';
        out += c;
    }
    return out;
}

void OtpScene::confmResetPassWord(eng::Node*) {
    std::string newCode = code ? code->text() : "";
    std::string newPassword = password ? password->text() : "";
    std::string confirmation = confirm ? confirm->text() : "";
    // The checks stop at the first failure. The two for empty fields use the page's alert, the two
    // for length and confirmation a popup.
    if (newCode.empty()) return showAlert("Please enter OTP.");
    if (newPassword.empty()) return showAlert("Please enter password.");
    if (newPassword.size() < kMinPasswordBytes) {
        Common::showErrorMessage("Password length must be 8 characters", "Error");
        return;
    }
    if (confirmation != newPassword) {
        Common::showErrorMessage("Confirm password doesn't match", "Error");
        return;
    }
    // Both values are read now, while the page is still attached. Under any other parent the cast
    // gives null and empty strings are sent.
    auto* login = dynamic_cast<LoginLayer*>(parent());
    // The reply needs nothing of this page: its popup goes to whatever scene runs.
    ApiFunctions().sendResetPasswordCall(
        onResult(nullptr, [](const ApiEnvelope& reply) { onchangePasswordRequestCompleted(reply); })
            .logged("Reset Password"),
        login ? login->resetEmail() : "", newCode, newPassword, escaped(login ? login->securityKey() : ""));
}

void OtpScene::onchangePasswordRequestCompleted(const ApiEnvelope& reply) {
    // Title and message are the server's own, so the popup tells the outcome in its words. The
    // button's handler captures nothing and works after this page is gone.
    auto* popup = CustomPopUpLayer::create(
        reply.title.c_str(), reply.message.c_str(), "Continue", "", "SGreen-btn.png", "", 1,
        [](eng::Node*) { replaceRunningScene(SignUpScene::createScene()); }, nullptr, nullptr);
    popup->setBackEnableStatus(false);
    Common::showLayerOnScene(popup);
}

void OtpScene::backLayerCall(eng::Node*) {
    // Uncovers the login layer below, whose sign-in page was made visible when the forgot-password
    // popup closed.
    removeFromParent();
}
