/*
 * Starts the home scene and looks after its profile data, its popups and the content that
 * full-screen layers cover. The init method builds the scene, then spreads the follow-up work over
 * short timers: profile, balance, badges, push link and bonus. Profile replies arrive in a static
 * method that saves the record first and then refreshes whichever home scene is running. Popups
 * are kept in handles that read null once the node is gone, which is how the code tells whether
 * one is open. Layers that cover home call hideContentForPopup and showContentForPopup, and the
 * second restores the content only when no other covering layer remains.
 */
#include "core/home/HomeScene.h"

#include <algorithm>
#include <iterator>

#include "core/chat/ChatLayer.h"
#include "core/chat/News_Gift_Panel.h"
#include "core/common/Common.h"
#include "core/common/MessageBadge.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/UpperHooks.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/economy/ChipsShopLayer.h"
#include "core/economy/DailyBonusLayer.h"
#include "core/economy/InstallBonusLayer.h"
#include "core/economy/ReferralLayers.h"
#include "core/home/NotificationCalculator.h"
#include "core/home/SettingLayer.h"
#include "core/home/UnreadChatMessageCalculator.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/SelfProfileLayer.h"
#include "core/social/FriendsLayer.h"
#include "core/table/GamePlay.h"
#include "engine/action/Action.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kProfileRefreshDelay = 0.1f;
constexpr float kAlertDelay = 0.1f;
constexpr float kBadgeDelay = 0.1f;
constexpr float kPushLinkDelay = 0.5f;
constexpr float kBalanceCheckDelay = 1.0f;
constexpr int kTopBarLiftedZ = 1100;
// Higher than kTopBarLiftedZ, so the install bonus also covers the top bar after
// hideContentForPopup has lifted it.
constexpr int kInstallBonusZ = 10000;
constexpr std::uint8_t kDimmedBox = 120;
constexpr std::uint8_t kDimmedBoxInner = 80;
constexpr int kBoyEmoji = 0;
constexpr int kGirlEmoji = 1;
// Differs from both emoji values, so as a default it shows that no choice has been stored yet.
constexpr int kUndecided = -1;

std::string ownText(const char* key) {
    return ApiFunctions::getUserDetails(key, ApiFunctions::kTextMember);
}

// Reaches exactly two levels, children and grandchildren; the node itself and anything deeper keep
// their opacity. A null node is accepted, so callers need not test for a box that was never built.
void setChildrenOpacity(eng::Node* node, std::uint8_t opacity, std::uint8_t innerOpacity) {
    if (!node) return;
    for (eng::Node* child : node->children()) {
        child->setOpacity(opacity);
        for (eng::Node* inner : child->children()) inner->setOpacity(innerOpacity);
    }
}

}  // namespace

HomeScene::HomeScene() = default;

HomeScene* HomeScene::createScene() {
    auto* scene = make<HomeScene>();
    return scene->init() ? scene : nullptr;
}

HomeScene* HomeScene::running() {
    return runningSceneAs<HomeScene>(kSceneName);
}

namespace {
/// Calls use with scene as the home, the lobby or the table, the one list of the three; false when it is
/// none of them.
template <class Use>
bool asHomeLobbyOrTable(eng::Node* scene, Use use) {
    // The comma runs use first and then yields true, whatever use returns. Since use is compiled
    // for all three scene types, a generic callback may call only what each of them offers. A null
    // scene fails all three casts and gives false.
    if (auto* home = dynamic_cast<HomeScene*>(scene)) return use(home), true;
    if (auto* lobby = dynamic_cast<GameTableSelectionScene*>(scene)) return use(lobby), true;
    if (auto* table = dynamic_cast<GamePlay*>(scene)) return use(table), true;
    return false;
}

// The messages badge is redrawn from below the scenes that show it (core/common/MessageBadge.h).
[[maybe_unused]] const bool kBadgeHookSet = [] {
    upperHooks().redrawMessageBadge = [](eng::Node* scene) {
        asHomeLobbyOrTable(scene, [](auto* shown) { shown->updateUnreadChatCounter(); });
    };
    return true;
}();
}  // namespace

eng::Scene* runningHomeLobbyOrTable() {
    eng::Scene* running = nullptr;
    // The callback takes a plain eng::Scene, to which each of the three types converts; when none
    // matches it is not called and running stays null.
    asHomeLobbyOrTable(eng::Director::get().runningScene(), [&running](eng::Scene* scene) { running = scene; });
    return running;
}

bool HomeScene::init() {
    // The scene's own listeners sit behind every child, so each popup and button hears a touch or
    // the back key first.
    addKeyListener({.released = [this](eng::KeyEvent& event) { onKeyReleased(event); }});
    claimAllTouches(this);
    setName(kSceneName);
    intializeVariables();
    createComponents();

    scheduleOnce(
        "callUpdateUserDetails", [this] { callUpdateUserDetails(0); }, kProfileRefreshDelay);
    // The flag is cleared before the request is scheduled, so one stored "true" leads to one
    // connection request and the next home scene does not repeat it.
    if (Common::checkStringMatch(Common::getUserDefaultStringValue("isSendConnectReq", "false"), "true")) {
        Common::setUserDefaultStringValue("isSendConnectReq", "false");
        scheduleOnce(
            "connectWithSFX", [this] { retryConnection(nullptr); }, 0);
    }
    CppToAndroid::callUserGetBalance(true);
    // Does not wait for an answer to the balance request: one second later it reads whatever
    // amount the own record holds by then.
    scheduleOnce(
        "checkUserAmount", [this] { checkUserAmount(0); }, kBalanceCheckDelay);
    if (Common::isShowMaintanancePopup)
        scheduleOnce(
            "checkAppMaintanceAlert", [this] { checkAppMaintanceAlert(0); }, kAlertDelay);
    chooseEmojiSet();
    run(eng::sequence(eng::delay(kBadgeDelay), eng::call([] { recountBadges(); })));
    // The action type and user id are read when the delay ends, not now, so values set in that
    // half second still count.
    run(eng::sequence(eng::delay(kPushLinkDelay),
                      eng::call([this] { openActionTypePage(Common::fcmActionType, Common::fcmUserId); })));
    // One of two paths starts the daily-bonus check. Clearing the flag first means the install
    // bonus is offered once, and later home scenes go straight to the check.
    if (Common::isShowInstallBanner) {
        Common::isShowInstallBanner = false;
        showInstallBonus();
    } else {
        dailyBonusPopupCall();
    }
    return true;
}

void HomeScene::intializeVariables() {
    isLobbyRequested = false;
    disconnectPopup = nullptr;
    homeLoader = nullptr;
    exitPopupLayer = nullptr;
    noMoneyPopup = nullptr;
    chipsShopLayer = nullptr;
}

void HomeScene::recountBadges() {
    NotificationCalculator().getTotalNotification();
    UnreadChatMessageCalculator().getTotalChatCount();
}

void HomeScene::chooseEmojiSet() {
    // A stored choice is final here: a later change of the profile's gender does not alter it.
    if (Common::getUserDefaultIntegerValue("po_show_girl_emoji", kUndecided) != kUndecided) return;
    // Whatever is not matched as "male", an empty gender included, stores 1, the girl set.
    bool male = Common::checkStringMatch(ownText("gender"), "male");
    Common::setUserDefaultIntegerValue("po_show_girl_emoji", male ? kBoyEmoji : kGirlEmoji);
}

// The install bonus runs the daily-bonus check itself when it ends.
void HomeScene::showInstallBonus() {
    if (auto* bonus = InstallBonusLayer::create())
        addChild(bonus, kInstallBonusZ);
    else
        dailyBonusPopupCall();
}

// ---- the own profile refresh ----

void HomeScene::callUpdateUserDetails(float) {
    // A false flag is only raised and the request skipped; the next call finds it true and goes on
    // to ask for the profile.
    if (!Common::isUpdateProfileInfo) {
        Common::isUpdateProfileInfo = true;
        return;
    }
    updateUserInformations();
}

void HomeScene::updateUserInformations() {
    // Not bound to this scene: the record is saved even when the scene has gone meanwhile.
    ApiFunctions().sendGetUserDetailsCall(
        onResult(nullptr, [](const eng::Json& result) { onGetUserDetailsComplete(result); }), ownText("user_token"),
        false, false, false);
}

void HomeScene::onGetUserDetailsComplete(const eng::Json& result) {
    // A reply without a profile keeps the stored one, whose token the app cannot do without.
    if (!result.isObject() || result["user_token"].text().empty()) return;
    // The save has to come before the refresh, because the refresh redraws from the stored record
    // and not from this reply.
    ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(result));
    // Looks up the home scene as the reply arrives. It may be a newer one than the scene that
    // asked; when another screen is running, only the record changes.
    if (HomeScene* home = running()) home->refreshFromRecord();
}

void HomeScene::refreshFromRecord() {
    showPageViewItems("bookmark_list");
    showPageViewItems("online_list");
    showPageViewItems("friend_list");
    updateUserNameHomePage();
    updateProfileImage();
    updateUserChipsBalanceHomePage();
}

void HomeScene::checkUserAmount(float) {
    // A missing or unreadable amount counts as 0, so it opens the shop just as "0" does; an amount
    // of 1 is enough to keep it closed.
    if (hostValue::chips(ownText("chips_amount")).value_or(0) < 1) openStoreLayer();
}

// ---- popups of the scene ----

void HomeScene::checkAppMaintanceAlert(float) {
    auto* popup = CustomPopUpLayer::create(Common::alertTitle.c_str(), Common::aletrtMessage.c_str(),
                                           Common::alertBtnName.c_str(), "", "SOrange-btn.png", "", 1,
                                           [](eng::Node* sender) { CustomPopUpLayer::removePopUp(sender); }, {}, {});
    if (!popup) return;
    // With the close button hidden and the back key off, the popup's own button is the one way
    // left to dismiss it.
    popup->hideCloseBtn();
    popup->setBackEnableStatus(false);
    Common::showLayerOnScene(popup);
}

void HomeScene::noMoneyPopUpCall(const std::string& message, const std::string& title, const std::string& buttonText) {
    // Removes an older message first, so that repeated calls show the latest text instead of
    // stacking popups.
    if (noMoneyPopup) noMoneyPopup->removeFromParent();
    auto* popup = CustomPopUpLayer::create(title.c_str(), message.c_str(), buttonText.c_str(), "", "SGreen-btn.png", "",
                                           1, [this](eng::Node* sender) { clickOnGetChips(sender); }, {}, {});
    if (!popup) return;
    popup->setBackEnableStatus(false);
    noMoneyPopup = popup;
    Common::showLayerOnScene(popup);
}

void HomeScene::showUserDisconnectedPopUp() {
    // Must run before the new popup is stored in disconnectPopup, or it would remove that one. It
    // also takes away the loader of the attempt that failed.
    removeLoaderPopup();
    auto* popup = CustomPopUpLayer::create(
        "Unable To connect",
        "Unable to establish connection with game servers. Please check your internet connection and tap "
        "\"Retry\". If the problem persists, try again later.",
        "Retry", "", "SGreen-btn.png", "", 1, [this](eng::Node* sender) { retryConnection(sender); }, {}, {});
    if (!popup) return;
    popup->setTag(kDisconnectPopupTag);
    disconnectPopup = popup;
    Common::showLayerOnScene(popup);
}

void HomeScene::removeLoaderPopup() {
    // A popup that the back key already closed is gone, and its handle reads null.
    if (disconnectPopup) disconnectPopup->removeFromParent();
    disconnectPopup = nullptr;
    if (homeLoader) homeLoader->removeFromParent();
    homeLoader = nullptr;
}

void HomeScene::onKeyReleased(eng::KeyEvent& event) {
    // Other keys, and the back key while the exit popup is open, are left unconsumed for other
    // listeners.
    if (event.key != eng::Key::Back || exitPopupLayer) return;
    event.consume();
    showExitPopUp();
}

void HomeScene::showExitPopUp() {
    auto* dim = DisableLayer::create(contentSize(), false, {});
    if (!dim) return;
    dimAsModal(dim);
    // Once this handle is set, onKeyReleased ignores the back key, which prevents a second exit
    // popup over the first.
    exitPopupLayer = dim;
    addChild(dim);
    eng::Node* canvas = adoptCanvas(dim, "creator/MessagePopups.ccreator");
    auto* exitPopup = canvas ? canvas->find<eng::Node>("MessagePopups/ExitPopup") : nullptr;
    if (!exitPopup) return;
    exitPopup->setVisible(true);
    // The shared message layout leaves its texts to the screen that shows it.
    if (auto* title = exitPopup->find<eng::Label>("exitLbl")) title->setText("Leaving already?");
    if (auto* message = exitPopup->find<eng::Label>("descLbl")) message->setText("Do you want to close Tavlin?");
    if (auto* yes = exitPopup->find<eng::Button>("yesBtn"))
        yes->onTap([this](eng::Widget* sender) { closeApplication(sender); });
    if (auto* no = exitPopup->find<eng::Button>("noBtn")) {
        // Removing the dim takes the adopted layout with it, as that hangs below the dim. With the
        // handle null again, the next back key can open the popup anew.
        no->onTap([this](eng::Widget*) {
            if (exitPopupLayer) exitPopupLayer->removeFromParent();
            exitPopupLayer = nullptr;
        });
    }
}

void HomeScene::closeApplication(eng::Node*) {
    eng::Director::get().end();
}

// ---- the content around full-screen layers ----

void HomeScene::hideContentForPopup() {
    // Everything in this method is set to fixed values rather than toggled, so two layers opening
    // one after the other leave the same state as one.
    for (eng::Node* node : contentToHide()) node->setVisible(false);
    if (topButtonLayer) {
        topButtonLayer->setLocalZ(kTopBarLiftedZ);
        for (eng::Node* child : topButtonLayer->children()) child->setOpacity(255);
    }
    // The profile box stays visible but faint: its children go to 120 of 255, about 47 percent,
    // and their children to 80, about 31 percent.
    setChildrenOpacity(profileBox, kDimmedBox, kDimmedBoxInner);
}

namespace {

/// The layers that open over the whole of home and hide its content while they are open.
constexpr const char* kCoveringLayers[] = {
    SettingLayer::kLayerName,   DailyBonusLayer::kLayerName, ChatLayer::kNodeName,        FriendsLayer::kNodeName,
    ChipsShopLayer::kLayerName, News_Gift_Panel::kNodeName,  SelfProfileLayer::kNodeName, AddUserReferral::kLayerName};

// Layers are recognised by node name alone. A new full-screen layer that should keep home hidden
// needs its name in kCoveringLayers, and renaming a node at run time would take it out of the
// count.
bool covers(const eng::Node& node) {
    return std::any_of(std::begin(kCoveringLayers), std::end(kCoveringLayers),
                       [&node](const char* name) { return node.name() == name; });
}

}  // namespace

// The closing layer is passed in because it may still be in the tree during the call and would
// otherwise count as covering. With the settings open over the daily bonus, closing the settings
// finds the bonus and gives true; closing the bonus afterwards finds nothing and gives false.
bool HomeScene::coveredBesides(const eng::Node* closing) const {
    // Both holders are searched, since the daily bonus hangs on the background picture and not on
    // the scene. Only direct children are looked at, so a covering layer placed deeper is not
    // found.
    const eng::Node* holders[] = {this, homeBg.get()};
    for (const eng::Node* holder : holders) {
        if (!holder) continue;
        for (const auto& child : holder->children())
            if (child.get() != closing && covers(*child)) return true;
    }
    return false;
}

void HomeScene::showContentForPopup(const eng::Node* closing) {
    // A page of a layer (the rules over the settings) or a layer over another (the settings over the daily bonus)
    // closes onto a layer that still covers home.
    if (closing && coveredBesides(closing)) return;
    // Uses the same list as hideContentForPopup, so a node added to contentToHide is both hidden
    // and shown again.
    for (eng::Node* node : contentToHide()) node->setVisible(true);
    if (topButtonLayer)
        for (eng::Node* child : topButtonLayer->children()) child->setOpacity(255);
    setChildrenOpacity(profileBox, 255, 255);
}

// Skips handles that read null, so callers can use each entry without a test. The top bar and the
// profile box are left out on purpose of the hiding: they are lifted or dimmed instead.
std::vector<eng::Node*> HomeScene::contentToHide() const {
    std::vector<eng::Node*> nodes;
    for (eng::Node* node : {onlinePlayersBox.get(), bookmarksBox.get(), friendsBox.get(), playNowBtn.get(),
                            bannerImage.get(), bannerClip.get(), logoBtn.get()})
        if (node) nodes.push_back(node);
    return nodes;
}

// Like the getters after it, this returns a plain pointer that does not keep the node alive; test
// it for null and ask again later rather than storing it.
eng::Node* HomeScene::disconnectPopupNode() const {
    return disconnectPopup.get();
}
eng::Node* HomeScene::loaderNode() const {
    return homeLoader.get();
}
eng::Node* HomeScene::exitPopupNode() const {
    return exitPopupLayer.get();
}
ChipsShopLayer* HomeScene::chipsShop() const {
    return chipsShopLayer.get();
}
eng::Label* HomeScene::chipsLabel() const {
    return userChipsLabel.get();
}
eng::Label* HomeScene::nameLabel() const {
    return userNameLabel.get();
}
