// The login screen's pages: building them, switching between them, the forgot-password popup, guest
// entry and leaving the screen in mode 2.
#include "core/account/LoginLayer.h"
#include "core/account/TermsPages.h"
#include "core/account/UserSignUpPanels.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

namespace {

constexpr const char* kLayout = "creator/LoginPanel.ccreator";
constexpr float kBackInset = 100;
constexpr float kAlertTextWidth = 300;
constexpr int kTermsZ = 100;
// privacyPolicyCall picks the page to open by the tag of the tapped node.
constexpr int kPrivacyTag = 101, kTermsTag = 102;

// A missing page or button gives null, which onTap below ignores. A layout without some button
// therefore still builds, just without that handler.
eng::Button* button(eng::Node* page, const char* name) {
    return page ? page->child<eng::Button>(name) : nullptr;
}

void onTap(eng::Button* target, std::function<void(eng::Node*)> fn) {
    if (target) target->onTap([fn = std::move(fn)](eng::Widget* sender) { fn(sender); });
}

/// A back button's place: as far from the visible area's left edge as the design asks, whatever the window.
void placeBackButton(eng::Node* back) {
    if (!back) return;
    // With the visible area starting at 40 and a button 80 wide, x becomes 40 + 100 + 80 = 220.
    back->setPositionX(eng::Director::get().visibleOrigin().x + kBackInset + back->contentSize().width);
}

/// The alert's label wraps at a fixed width and grows as tall as its text needs.
void setUpAlert(eng::Node* page) {
    eng::Node* alert = page ? page->childByName("imgAlert") : nullptr;
    if (!alert) return;
    // Hidden until showAlert turns it on after a failed form check.
    alert->setVisible(false);
    if (auto* text = alert->child<eng::Label>("txt")) {
        text->setDimensions({kAlertTextWidth, 0});
        text->setOverflow(eng::Overflow::Resize);
    }
}

/// A transparent blocker that takes every touch reaching it, holding a fresh copy of the layout.
eng::Node* blockerWithCanvas(eng::Node* into, eng::Size size) {
    auto* blocker = DisableLayer::create(size, false, nullptr);
    blocker->setOpacity(0);
    into->addChild(blocker);
    // Null when no canvas could be adopted, so callers test the result before looking for nodes in
    // it.
    return adoptCanvas(blocker, kLayout);
}

}  // namespace

LoginLayer* LoginLayer::create(int mode) {
    auto* layer = make<LoginLayer>();
    dimAsModal(layer);
    layer->setName(kNodeName);
    // Must be set before createComponents, which reads the mode to show the back button and to
    // enable the guest button.
    layer->storedMode = mode;
    // Over another screen the back key is this screen's; as the login scene's only child it goes on.
    eng::KeyListener keys;
    keys.released = [layer](eng::KeyEvent& event) {
        if (event.key != eng::Key::Back || layer->storedMode != kOverScreenMode) return;
        event.consume();
        layer->onBackKey();
    };
    layer->addKeyListener(std::move(keys));
    claimAllTouches(layer);
    SocialLogin::current().init();
    // The plugin object is shared and holds one listener, so the newest login layer takes over its
    // callbacks.
    SocialLogin::current().setListener(layer);
    layer->intializeVariables();
    layer->createComponents();
    return layer;
}

LoginLayer::~LoginLayer() {
    // Clears the listener only if it is still this layer. When a second login layer has registered
    // in the meantime, dropping its registration here would leave it without callbacks.
    if (SocialLogin::current().listener() == this) SocialLogin::current().setListener(nullptr);
}

void LoginLayer::intializeVariables() {
    resetPopupOpen = false;
    guestSignUpPending = false;
    storedResetEmail.clear();
    storedSecurityKey.clear();
}

void LoginLayer::createComponents() {
    eng::Node* canvas = blockerWithCanvas(this, contentSize());
    eng::Node* panel = canvas ? canvas->childByName("LoginPanel") : nullptr;
    // Without the panel the page handles stay null, and the methods that use them test for that.
    if (!panel) return;
    firstPage = panel->childByName("FirstPage");
    createPage = panel->childByName("CreateAccount");
    signInPage = panel->childByName("EmailLogin");
    showPage(firstPage.get());
    for (eng::Node* page : {firstPage.get(), createPage.get(), signInPage.get()})
        if (page) placeBackButton(page->childByName("btnBack"));
    if (eng::Button* back = button(firstPage.get(), "btnBack")) {
        // Going back makes sense only when there is a screen underneath, so in the other modes the
        // first page's button is hidden.
        back->setVisible(storedMode == kOverScreenMode);
        onTap(back, [this](eng::Node* sender) { backBtnCall(sender); });
    }
    designLeftSide();
    crateSignUpLayer();
    crateLogInLayer();
}

void LoginLayer::designLeftSide() {
    eng::Node* page = firstPage.get();
    if (!page) return;
    // The layout contains these two nodes, but this page neither shows them nor gives them a
    // handler.
    for (const char* hidden : {"btnApple", "iconApple"})
        if (eng::Node* node = page->childByName(hidden)) node->setVisible(false);
    onTap(button(page, "btnFb"), [this](eng::Node* sender) { SigninWithFacebookCall(sender); });
    if (eng::Button* guest = button(page, "btnGuest")) {
        onTap(guest, [this](eng::Node* sender) {
            Common::setUserDefaultIntegerValue("po_show_girl_emoji", -1);
            SigninWithGuestCall(sender);
        });
        // Guest entry replaces the whole running scene, and it is switched off while the layer
        // lies over another screen.
        guest->setEnabled(storedMode != kOverScreenMode);
    }
    onTap(button(page, "btnNewAccount"), [this](eng::Node* sender) { showSignUpLayer(sender); });
    onTap(button(page, "btnAlready"), [this](eng::Node* sender) { alreadyAccount(sender); });
    onTap(button(page, "btnTerms"), [this](eng::Node* sender) { termsOfServiceCall(sender); });
    if (eng::Button* privacy = button(page, "btnPrivacy")) {
        privacy->setTag(kPrivacyTag);
        onTap(privacy, [this](eng::Node* sender) { privacyPolicyCall(sender); });
    }
}

void LoginLayer::crateSignUpLayer() {
    eng::Node* page = createPage.get();
    if (!page) return;
    // Despite its name, showSignInLayer goes back to the first page; the e-mail sign-in page is
    // opened by alreadyAccount.
    onTap(button(page, "btnBack"), [this](eng::Node* sender) { showSignInLayer(sender); });
    onTap(button(page, "btnLogin"), [this](eng::Node* sender) { doCreateAccount(sender); });
    setUpAlert(page);
    createEmail = page->child<eng::EditBox>("editEmail");
    createPassword = page->child<eng::EditBox>("editPass");
    createConfirm = page->child<eng::EditBox>("editConfirmPass");
}

void LoginLayer::crateLogInLayer() {
    eng::Node* page = signInPage.get();
    if (!page) return;
    if (eng::Node* welcome = page->childByName("lblWelcome")) welcome->setVisible(true);
    onTap(button(page, "btnBack"), [this](eng::Node*) { showPage(firstPage.get()); });
    onTap(button(page, "btnLogin"), [this](eng::Node* sender) { doSignIn(sender); });
    onTap(button(page, "btnForgotPass"), [this](eng::Node* sender) { openForgotPasswordLayer(sender); });
    signInEmail = page->child<eng::EditBox>("editEmail");
    signInPassword = page->child<eng::EditBox>("editPass");
    setUpAlert(page);
}

void LoginLayer::showPage(eng::Node* page) {
    // Exactly the given page stays visible, so callers need not hide the one they leave. A null
    // page hides all three.
    for (eng::Node* each : {firstPage.get(), createPage.get(), signInPage.get()})
        if (each) each->setVisible(each == page);
}

void LoginLayer::showSignUpLayer(eng::Node*) {
    showPage(createPage.get());
}

void LoginLayer::showSignInLayer(eng::Node*) {
    showPage(firstPage.get());
}

void LoginLayer::alreadyAccount(eng::Node*) {
    showPage(signInPage.get());
}

void LoginLayer::showAlert(eng::Node* page, const std::string* message) {
    eng::Node* alert = page ? page->childByName("imgAlert") : nullptr;
    if (!alert) return;
    alert->setVisible(true);
    // A null message shows the alert with whatever text its label already has. doSignIn relies on
    // this, while doCreateAccount passes its own wording.
    if (!message) return;
    if (auto* text = alert->child<eng::Label>("txt")) text->setText(*message);
}

void LoginLayer::openForgotPasswordLayer(eng::Node*) {
    // A popup still open is removed first, so opening twice does not stack two of them.
    if (resetPopup) resetPopup->removeFromParent();
    resetPopupOpen = true;
    auto* popup = eng::ColorLayer::create(kModalDim, contentSize());
    popup->setCoverVisibleArea(true);
    addChild(popup);
    resetPopup = popup;
    eng::Node* canvas = blockerWithCanvas(popup, popup->contentSize());
    if (!canvas) return;
    // This is the popup's own copy of the layout, so hiding its LoginPanel leaves the pages of the
    // screen beneath untouched.
    if (eng::Node* panel = canvas->childByName("LoginPanel")) panel->setVisible(false);
    eng::Node* box = canvas->findPath("ResetPasswordPopup");
    if (!box) return;
    box->setVisible(true);
    // The controls sit in an inner "box" node; if there is none, they are looked up directly in
    // the popup node.
    eng::Node* content = box->childByName("box") ? box->childByName("box") : box;
    if (auto* email = content->child<eng::EditBox>("editOtp")) {
        // Renaming comes after the lookup by "editOtp". Only this copy is affected, so OtpScene
        // still finds "editOtp" in its own.
        email->setName("forgot_email_id");
        email->setInputMode(eng::EditBox::InputMode::EmailAddress);
        resetEmailBox = email;
    }
    onTap(button(content, "btnLogin"), [this](eng::Node* sender) { doResetPassword(sender); });
    onTap(button(content, "btnBack"), [this](eng::Node* sender) { closeForgotPasswordLayer(sender); });
}

void LoginLayer::closeForgotPasswordLayer(eng::Node*) {
    // onBackKey reads this flag, so it must fall together with the popup, or the next back key
    // would try to close the popup again.
    resetPopupOpen = false;
    if (createPage) createPage->setVisible(false);
    // Also called when the server's reply arrives, by which time the user may already have closed
    // the popup, hence the test.
    if (resetPopup) resetPopup->removeFromParent();
    resetPopup = nullptr;
    // The user returns to the e-mail sign-in page, where the popup was opened, and not to the
    // first page.
    showPage(signInPage.get());
}

void LoginLayer::termsOfServiceCall(eng::Node*) {
    if (auto* page = Term_of_service::create()) addChild(page, kTermsZ);
}

void LoginLayer::privacyPolicyCall(eng::Node* sender) {
    // Without a sender the tag is 0, which matches neither page, so nothing opens.
    int tag = sender ? sender->tag() : 0;
    if (tag == kPrivacyTag) {
        if (auto* page = Privacy_Policy_Layer::create()) addChild(page);
    } else if (tag == kTermsTag) {
        if (auto* page = Term_of_service::create()) addChild(page);
    }
}

void LoginLayer::backBtnCall(eng::Node*) {
    // The home scene is refreshed first, if one is running. Removing the layer may destroy it, so
    // that stays the last step and no member is touched afterwards.
    if (auto* home = HomeScene::running()) home->updateUserInformations();
    removeFromParent();
}

void LoginLayer::onBackKey() {
    // The popup takes the back key before the screen does: the first press closes it and the next
    // one reaches the host call. The key listener calls this only when the layer lies over another
    // screen.
    if (resetPopupOpen) {
        closeForgotPasswordLayer(nullptr);
    } else {
        CppToAndroid::callUserKick();
    }
}

void LoginLayer::SigninWithGuestCall(eng::Node*) {
    Common::setUserDefaultStringValue("pd_is_show_signup_layer", "true");
    std::string dob = ApiFunctions::getUserDetails("dob", ApiFunctions::kTextMember);
    std::string gender = ApiFunctions::getUserDetails("gender", ApiFunctions::kTextMember);
    // Either value missing from the saved details sends the guest to the sign-up panels; only with
    // both does the home scene open directly.
    if (dob.empty() || gender.empty()) {
        replaceRunningScene(UserSignUpPanels::createScene());
    } else {
        replaceRunningScene(HomeScene::createScene());
    }
}
