/*
 * Builds the settings screen from a canvas file and connects its controls to the stored settings,
 * the account data and the Android host. init adopts the canvas through createComponents, which
 * fits it to the screen, opens the first tab and fills the panels; a missing control is passed
 * over, but without the main panel create returns null. The switches and the sound slider carry
 * tags that keyOfTag turns into store keys, so one handler can serve several controls. The guest
 * page takes the main panel's place by visibility alone, and removeLayer closes the screen and
 * refreshes home.
 */
#include "core/home/SettingLayer.h"

#include <algorithm>
#include <array>

#include "core/account/LoginLayer.h"
#include "core/account/TermsPages.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/SoundFunctions.h"
#include "core/common/StorePage.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/home/HomeScene.h"
#include "core/home/RulePopups.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/BlockUserList.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "engine/io/Http.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace {

constexpr const char* kOnPicture = "creator/Setting/onButton.png";
constexpr const char* kOffPicture = "creator/Setting/offButton.png";
constexpr const char* kOnRadio = "creator/Setting/Onradio.png";
constexpr const char* kOffRadio = "creator/Setting/Offradio.png";
constexpr eng::Color3 kQuietCaption{155, 113, 128};
constexpr eng::Color3 kChosenCaption{255, 255, 255};
// These two numbers are what the store holds under "curency_in"; changing them would change the
// meaning of choices already saved.
constexpr int kInternationalUnits = 1;
constexpr int kIndianUnits = 2;
// The tags are positions in keyOfTag's table: 2 is "po_soundlevel", 6 "po_displaygifts", 12
// "po_showhint". Reordering the table means changing these and the numbers in kSwitches too.
constexpr int kSoundTag = 2;
constexpr int kGiftTag = 6;
constexpr int kHintTag = 12;
constexpr int kPageZ = 100;
constexpr int kListZ = 1000;
constexpr float kGuestTextWidth = 1250;

/// The settings store key of each control's tag.
const char* keyOfTag(int tag) {
    // Values are saved under these exact spellings, so a corrected one would lose the player's
    // choice. Position 0 is only a filler, since the check below refuses tag 0.
    static constexpr std::array<const char*, 13> kKeys{"",
                                                       "po_voicelevel",
                                                       "po_soundlevel",
                                                       "po_multiplescreen",
                                                       "po_blockchat",
                                                       "po_friendstatus",
                                                       "po_displaygifts",
                                                       "po_vipinterface",
                                                       "po_vibration",
                                                       "po_voicerecogition",
                                                       "po_donotallowfriendrequest",
                                                       "po_show_girl_emoji",
                                                       "po_showhint"};
    // Tags 1 to 12 give a key; 0, negative tags and 13 upwards give null, which
    // toggleBtnGeneralChanged takes as nothing to do.
    return tag > 0 && tag < int(kKeys.size()) ? kKeys[std::size_t(tag)] : nullptr;
}

// Ties a switch's node name in the canvas to its tag, and so to its store key: tag 8, for one,
// leads to "po_vibration".
struct SettingSwitch {
    const char* name;
    int tag;
};
constexpr SettingSwitch kSwitches[] = {{"switchShowBlockChat", 4},
                                       {"switchShowGift", kGiftTag},
                                       {"switchShowVibration", 8},
                                       {"switchShowFemaleEmoji", 11},
                                       {"switchShowhind", kHintTag}};

void setOnOffButton(eng::Button* button, bool on) {
    if (!button) return;
    // The name is the switch's state, not just a label: toggleBtnGeneralChanged reads it back to
    // decide what the next tap does. Renaming such a button elsewhere would break the toggle.
    button->setName(on ? "on" : "off");
    const char* picture = on ? kOnPicture : kOffPicture;
    button->loadPictures(picture, picture, picture);
}

/// Acts when a tap on the button ends.
template <class Fn>
void onTap(eng::Node* node, Fn fn) {
    // A null node or one that is not a button fails the cast and is skipped, so callers can pass
    // the result of a lookup unchecked.
    if (auto* button = dynamic_cast<eng::Button*>(node)) button->onTap([fn](eng::Widget* sender) { fn(sender); });
}

void showNode(eng::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

std::string ownText(const char* key) {
    return ApiFunctions::getUserDetails(key, ApiFunctions::kTextMember);
}

/// The general panel's buttons that open a page over the settings: the block list, and the footer's privacy
/// policy, terms of service and the two games' rules.
void openPagesOnTap(eng::Node* settings, eng::Node* list) {
    onTap(list->child<eng::Node>("btnBlockList"), [settings](eng::Node*) {
        // A further tap while the list is open must not stack a second one.
        if (settings->childByName(BlockUserList::kNodeName)) return;
        auto* blocked = BlockUserList::create();
        blocked->setAnchor({0, 0});
        settings->addChild(blocked, kListZ);
    });
    eng::Node* footer = list->child<eng::Node>("footerBg");
    // The block list's button is already connected here, so it works even without a footer.
    if (!footer) return;
    onTap(footer->child<eng::Node>("btnPrivacy"), [settings](eng::Node*) {
        if (auto* page = Privacy_Policy_Layer::create()) settings->addChild(page);
    });
    onTap(footer->child<eng::Node>("btnTermsOfService"), [settings](eng::Node*) {
        if (auto* page = Term_of_service::create()) settings->addChild(page);
    });
    onTap(footer->child<eng::Node>("btnPokerRule"), [settings](eng::Node*) {
        if (settings->childByName(Tavlin_Rule_Layer::kNodeName)) return;
        if (auto* rules = Tavlin_Rule_Layer::create()) settings->addChild(rules, kPageZ);
    });
    onTap(footer->child<eng::Node>("btnTeenPattiRules"), [settings](eng::Node*) {
        CppToAndroid::setFireBaseScreen("Tutorial_TeenPatti", "Tutorial_TeenPatti");
        auto* help = TeenPatti_TutorialLayer::create();
        if (!help) return;
        help->setAnchor({0, 0});
        Common::setScreenPosition(help);
        settings->addChild(help, kPageZ);
    });
}

/// The sound slider shows the stored volume and stores and applies each change.
void bindVoiceSlider(eng::Slider* slider) {
    if (!slider) return;
    // The stored value is shown before the handler is attached, so showing it does not store it
    // again. With nothing stored the slider stands at 0.
    slider->setPercent(Common::getUserDefaultIntegerValue(keyOfTag(kSoundTag), 0));
    slider->setTag(kSoundTag);
    slider->onEvent([](eng::Slider* sender, eng::SliderEvent event) {
        if (!sender || event != eng::SliderEvent::PercentChanged) return;
        Common::setUserDefaultIntegerValue(keyOfTag(sender->tag()), sender->percent());
        // The slider counts in percent and the volume is a fraction: 45 becomes 0.45.
        SoundFunctions::setEffectVolume(float(sender->percent()) / 100);
    });
}

}  // namespace

SettingLayer::SettingLayer() = default;

SettingLayer* SettingLayer::create(int origin, int second) {
    auto* layer = make<SettingLayer>();
    return layer->init(origin, second) ? layer : nullptr;
}

bool SettingLayer::init(int openedFrom, int) {
    setColor({0, 0, 0});
    // The layer itself paints nothing; the darkening is done by the separate blocker made in
    // createComponents.
    setOpacity(0);
    // The whole design, so that the blocker covers whatever part of it the screen shows.
    setContentSize(eng::Director::get().designSize());
    consumeBackKey(this, [this] { removeLayer(nullptr); });
    claimAllTouches(this);
    setName(kLayerName);
    origin = openedFrom;
    // Counts from 0, while setCurrentTab counts from 1; 0 matches the Accounts tab that
    // createComponents opens.
    currentTabTag = 0;
    createComponents();
    return mainPanel != nullptr;
}

void SettingLayer::createComponents() {
    auto* dim = DisableLayer::create(contentSize(), false, {});
    dimAsModal(dim);
    addChild(dim);
    blocker = dim;

    eng::Node* newCanvas = adoptCanvas(this, "creator/Setting.ccreator");
    if (!newCanvas) return;
    canvas = newCanvas;
    mainPanel = newCanvas->child<eng::Node>("Setting");
    guestLimitPanel = newCanvas->child<eng::Node>("GuestLimit");
    // init reports failure when this panel is absent. The guest page is optional, and its users
    // check for it.
    if (!mainPanel) return;
    showNode(guestLimitPanel, false);
    fitLayout();

    struct Tab {
        const char* button;
        int tag;
    };
    for (Tab tab : {Tab{"btnAccounts", 0}, Tab{"btnGeneral", 1}, Tab{"btnSupport", 2}}) {
        eng::Node* button = mainPanel->child<eng::Node>(tab.button);
        if (!button) continue;
        button->setTag(tab.tag);
        // Tapping the open tab does nothing. A tap on General stores 1 and calls setCurrentTab(2),
        // because tags start at 0 and tab numbers at 1.
        onTap(button, [this](eng::Node* sender) {
            if (sender->tag() == currentTabTag) return;
            currentTabTag = sender->tag();
            setCurrentTab(currentTabTag + 1);
        });
    }
    setCurrentTab(1);
    onTap(mainPanel->child<eng::Node>("btnBack"), [this](eng::Node* sender) { removeLayer(sender); });

    showGeneralSettings();
    showAccountDetails();
    showGuestLimit();
    if (auto* scroll = mainPanel->find<eng::ScrollView>("generalPanel/scroll"))
        if (auto* slider = scroll->child<eng::Slider>("sliderVoice"))
            slider->loadProgressBar("creator/Setting/line.png");
}

// The list and the panel are changed relative to their present size and place, so this may run
// only once for a canvas; a second run would stretch them again.
void SettingLayer::fitLayout() {
    const eng::Size visible = eng::Director::get().visibleSize();
    const float width = contentSize().width > 0 ? contentSize().width : visible.width;
    // Never enlarges. With a design 1280 wide, a visible width of 960 gives 0.75 + 0.08 = 0.83,
    // and one of 1280 gives 1.08, cut to 1.
    const float s = std::min(1.0f, visible.width / width + 0.08f);
    // The layout is drawn for the design's whole height; on a screen that shows less of it, the
    // canvas shrinks and the General list takes the height it frees under the canvas. The panel reaches
    // down into that band with it, so that the list stays inside the panel's border, and the list's top
    // stays under the tabs.
    eng::Node* newCanvas = canvas;
    newCanvas->setScale(s);
    // Moves the canvas by half of what the shrinking took, so the gap is shared between both
    // sides: at 0.83 with a width of 1280 and a height of 720, 108.8 across and 61.2 up.
    newCanvas->setPosition(newCanvas->position().x + (1 - s) * width * 0.5f,
                           newCanvas->position().y + (1 - s) * visible.height * 0.5f);
    // Dividing by the scale turns screen points into the canvas's own: 61.2 on the screen are
    // about 73.7 inside a canvas scaled by 0.83. At scale 1 nothing is freed and the rest is
    // skipped.
    const float freed = s > 0 ? (1 - s) * visible.height * 0.5f / s : 0;  // in the canvas's points
    if (freed <= 0) return;
    if (auto* scroll = mainPanel->find<eng::Node>("generalPanel/scroll")) {
        scroll->setContentSize({scroll->contentSize().width, scroll->contentSize().height + freed});
        // The list drops by all that it grew, which holds its top in place if it is placed by its
        // lower edge. The panel below drops by half, as something placed by its centre must, since
        // it grows both ways.
        scroll->setPositionY(scroll->position().y - freed);
    }
    if (auto* panel = mainPanel->child<eng::NineSlice>("bg")) {
        const eng::Size size = panel->contentSize();
        panel->setPreferredSize({size.width, size.height + freed});
        panel->setPositionY(panel->position().y - freed * 0.5f);
    }
}

void SettingLayer::setCurrentTab(int tab) {
    const char* captions[] = {"lblAccounts", "lblGeneral", "lblSupport"};
    const char* panels[] = {"AccountDetailsPanel", "generalPanel", "supportPanel"};
    // Everything is reset first, so no earlier tab has to be remembered. A number outside 1 to 3
    // then leaves all three panels hidden.
    for (const char* name : captions)
        if (auto* caption = mainPanel->child<eng::Label>(name)) caption->setTextColor(kQuietCaption);
    for (const char* name : panels) showNode(mainPanel->child<eng::Node>(name), false);
    if (tab < 1 || tab > 3) return;
    auto* caption = mainPanel->child<eng::Label>(captions[tab - 1]);
    if (caption) caption->setTextColor(kChosenCaption);
    showNode(mainPanel->child<eng::Node>(panels[tab - 1]), true);
    // The marker line takes its place from the chosen caption, so it stays put when that caption
    // is missing.
    if (eng::Node* line = mainPanel->child<eng::Node>("line"); line && caption)
        line->setPositionX(caption->position().x);
}

// ---- the General tab ----

void SettingLayer::showGeneralSettings() {
    auto* scroll = mainPanel->find<eng::ScrollView>("generalPanel/scroll");
    eng::Node* list = scroll ? scroll->innerContainer() : nullptr;
    if (!list) return;
    if (auto* currency = list->child<eng::Button>("btnShowCurency")) currency->setTitleText("Currency");
    openPagesOnTap(this, list);
    hints = list->child<eng::Node>("hints");
    for (const SettingSwitch& toggle : kSwitches) {
        auto* button = list->child<eng::Button>(toggle.name);
        if (!button) continue;
        button->setTag(toggle.tag);
        onTap(button, [this](eng::Node* sender) { toggleBtnGeneralChanged(sender); });
        // A switch with nothing stored counts as 0 and shows as off.
        setOnOffButton(button, Common::getUserDefaultIntegerValue(keyOfTag(toggle.tag), 0) != 0);
        switches.push_back(button);
    }
    onTap(list->child<eng::Node>("switchCurencyMillion"), [this](eng::Node*) {
        // Each radio button only stores its value; both pictures are then redrawn from the store,
        // so they cannot disagree.
        Common::setUserDefaultIntegerValue("curency_in", kInternationalUnits);
        updateCurencyButton();
    });
    onTap(list->child<eng::Node>("switchCurencyLac"), [this](eng::Node*) {
        Common::setUserDefaultIntegerValue("curency_in", kIndianUnits);
        updateCurencyButton();
    });
    // Has to be set before the call below, which returns at once without it.
    currencyList = list;
    updateCurencyButton();
    bindVoiceSlider(list->child<eng::Slider>("sliderVoice"));
    // Brings the hints node in line with the stored switch at opening; later taps do the same in
    // toggleBtnGeneralChanged.
    if (auto* widget = dynamic_cast<eng::Widget*>(hints.get()))
        widget->setEnabled(Common::getUserDefaultIntegerValue("po_showhint", 0) != 0);
}

void SettingLayer::toggleBtnGeneralChanged(eng::Node* sender) {
    auto* button = dynamic_cast<eng::Button*>(sender);
    const char* key = button ? keyOfTag(button->tag()) : nullptr;
    if (!key) return;
    // The new state is the opposite of the button's name: "off" turns into "on", and 1 is stored.
    bool on = !Common::checkStringMatch(button->name(), "on");
    setOnOffButton(button, on);
    Common::setUserDefaultIntegerValue(key, on ? 1 : 0);
    if (button->tag() == kHintTag) {
        if (auto* widget = dynamic_cast<eng::Widget*>(hints.get())) widget->setEnabled(on);
    } else if (button->tag() == kGiftTag) {
        // The setting is stored by now, so a player who reads it while updating the gift icon
        // finds the new value. Without a running table there is nobody to tell, and empty entries
        // are skipped.
        if (auto* table = GamePlay::runningTable())
            for (const auto& player : table->seats().seatedPlayers())
                if (player) player->isShowGiftIcon();
    }
}

void SettingLayer::updateCurencyButton() {
    if (!currencyList) return;
    // Nothing stored counts as international; any stored number other than 1 shows the Indian
    // style as chosen.
    bool international = Common::getUserDefaultIntegerValue("curency_in", kInternationalUnits) == kInternationalUnits;
    auto show = [this](const char* name, const char* picture) {
        if (auto* radio = currencyList->child<eng::Button>(name)) radio->loadPictures(picture, picture);
    };
    show("switchCurencyMillion", international ? kOnRadio : kOffRadio);
    show("switchCurencyLac", international ? kOffRadio : kOnRadio);
}

// The sender is not used, so the back key can pass null. The order matters: the parent is looked
// up while this layer still has one, and detaching comes last because it may end the layer's life.
void SettingLayer::removeLayer(eng::Node*) {
    if (blocker) blocker->removeFromParent();
    if (origin == 0)
        if (auto* home = dynamic_cast<HomeScene*>(parent())) home->showContentForPopup(this);
    // Done wherever the screen was opened from, as long as a home scene is running.
    if (HomeScene* home = HomeScene::running()) home->updateUserInformations();
    removeFromParent();
}

// ---- the Accounts tab ----

void SettingLayer::showAccountDetails() {
    eng::Node* panel = mainPanel->child<eng::Node>("AccountDetailsPanel");
    eng::Node* status = panel ? panel->child<eng::Node>("statusBar") : nullptr;
    // Without the status bar nothing on this tab is filled in or connected, not even the id.
    if (!status) return;
    const std::string id = ownText("user_referral_id");
    if (auto* label = panel->child<eng::Label>("lblId")) label->setText(id);
    // Only one way of signing in is shown, tried in this order: an account with both an e-mail and
    // a Facebook id shows the e-mail. With all three empty the player is treated as a guest.
    const std::string email = ownText("email_id"), facebook = ownText("fb_id"), apple = ownText("ap_id");

    onTap(status->child<eng::Node>("btnLogout"), [this](eng::Node*) {
        // Asked at the moment of the tap, so the same button signs out or opens the login page
        // according to the state at that time.
        if (ApiFunctions::isUserLoggedIn())
            // Not bound to this screen: a sign-out the server accepted must end the local sign-in even
            // when the screen was closed meanwhile.
            ApiFunctions().sendSignOutCall(
                ApiFunctions::signOutReply([screen = eng::Handle<SettingLayer>(this)] { onSignedOut(screen.get()); }));
        else
            openLogin();
    });
    // The id is copied into the handler, as the local string is gone by the time of a tap.
    onTap(panel->child<eng::Node>("btnShare"), [id](eng::Node*) {
        CppToAndroid::callAndroidScreenShotMethod("shareByPoker", {{"funcName", "shareByPoker"},
                                                                   {"Desc", "My Tavlin ID " + id},
                                                                   {"filePath", kStorePageLink},
                                                                   {"fileName", "Tavlin"}});
    });
    onTap(panel->child<eng::Node>("btnCopy"), [id](eng::Node*) { CppToAndroid::copyToClipboard(id); });
    eng::Node* limit = panel->child<eng::Node>("btnLimitClick");
    onTap(limit, [this](eng::Node*) { openGuestLimit(); });

    // All variants are hidden and the limit button disabled first, so the branches below need only
    // switch on what applies.
    for (const char* name : {"lblLoginName", "imgApple", "imgFb", "lblGuestLimit", "lblGuestLimitLink"})
        showNode(status->child<eng::Node>(name), false);
    auto* limitButton = dynamic_cast<eng::Widget*>(limit);
    if (limitButton) limitButton->setEnabled(false);

    if (!email.empty()) {
        if (auto* name = status->child<eng::Label>("lblLoginName")) {
            name->setText(email);
            name->setVisible(true);
        }
    } else if (!facebook.empty()) {
        showNode(status->child<eng::Node>("imgFb"), true);
    } else if (!apple.empty()) {
        showNode(status->child<eng::Node>("imgApple"), true);
    } else {
        showNode(status->child<eng::Node>("lblGuestLimit"), true);
        // Only a guest can open the limit page, so the button comes alive in this branch alone.
        if (limitButton) limitButton->setEnabled(true);
        if (auto* with = status->child<eng::Label>("lblLoginWith")) with->setText("Signed as Guest");
        showNode(status->child<eng::Node>("btnLogout"), true);
        if (auto* login = status->child<eng::Label>("lblLogin")) login->setText("Login");
        showNode(status->child<eng::Node>("lblGuestLimitLink"), true);
    }
}

void SettingLayer::onSignedOut(SettingLayer* screen) {
    // The body can hold the token: it stays out of the log.
    Common::printCall("DEBUGG::SIGN OUT REPLY");
    // Runs even when the screen is gone; only the login page needs a living screen to be added to.
    CppToAndroid::callForFbLogout();
    if (screen) screen->openLogin();
}

void SettingLayer::openLogin() {
    auto* login = LoginLayer::create(LoginLayer::kOverScreenMode);
    if (!login) return;
    login->setAnchor({0, 0});
    Common::setScreenPosition(login);
    addChild(login);
}

// Both panels stay in the tree and only their visibility changes, so the chosen tab is still there
// when the back button set up in showGuestLimit reverses this.
void SettingLayer::openGuestLimit() {
    showNode(mainPanel, false);
    showNode(guestLimitPanel, true);
}

// Connects the page's back button and sets its text width, but does not make the page visible;
// openGuestLimit does that.
void SettingLayer::showGuestLimit() {
    if (!guestLimitPanel) return;
    eng::Node* box = guestLimitPanel->child<eng::Node>("bg");
    if (!box) return;
    onTap(box->child<eng::Node>("btnBack"), [this](eng::Node*) {
        showNode(guestLimitPanel, false);
        showNode(mainPanel, true);
    });
    if (auto* desc = box->child<eng::Label>("desc")) desc->setDimensions({kGuestTextWidth, 0});
}
