// The home scene's buttons: Play Now, the lobby request, the game switch, the push deep link, the
// daily-bonus check and the screens opened from home.

#include "core/chat/ChatLayer.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/economy/ChipsShopLayer.h"
#include "core/economy/DailyBonusLayer.h"
#include "core/economy/FreeChipsPopUp.h"
#include "core/economy/ReferralLayers.h"
#include "core/home/HomeScene.h"
#include "core/home/NotificationCalculator.h"
#include "core/home/SettingLayer.h"
#include "core/home/UnreadChatMessageCalculator.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/UserProfileLayer.h"
#include "core/social/FriendsLayer.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

namespace {

constexpr float kDailyBonusDelay = 1.0f;
constexpr int kPopupZ = 100;
constexpr int kProfileZ = 1000;
constexpr int kLoaderZ = 1000;
constexpr int kDailyBonusZ = 10000;
constexpr long long kShopValue = 20000000;
constexpr const char* kFirstPlayZone = "250";

// The pictures of the four home buttons whose look depends on the selected game. changeGame picks
// one of the two sets below, so a further game needs its own set and its own case there.
struct GameArt {
    const char* playNow;
    const char* lobby;
    const char* gameSwitch;
    const char* freeChips;
};
constexpr GameArt kPokerArt{"poker_playNow.png", "poker_lobby.png", "selectedGamePoker.png", "poker_FreeChips.png"};
constexpr GameArt kTeenPattiArt{"teen_playNow.png", "teen_lobby.png", "selectedGameTeenPatti.png",
                                "teen_FreeChips.png"};

// A null node, or one that is not a button, fails the cast and is skipped, so changeGame can pass
// its members without checking them. The same picture fills all three slots of the button.
void loadArt(eng::Node* node, const char* picture) {
    if (auto* button = dynamic_cast<eng::Button*>(node)) button->loadPictures(picture, picture, picture);
}

}  // namespace

// Buttons are told apart by tag alone. A tag without a case lands in the default branch and opens
// the friends screen, so a button that should do nothing needs kTagNothing.
void HomeScene::clickOnHomeLeftButtons(eng::Node* sender) {
    if (!sender) return;
    switch (sender->tag()) {
        case kTagPlayNow:
            clickOnDirectPlay(sender);
            break;
        case kTagMessages:
            recountBadges();
            openChatList(1, kPopupZ);
            break;
        case kTagFriends:
            openFriends(0, 3, kPopupZ);
            break;
        case kTagSettings:
            // The home content is hidden only once the layer exists; if create gives null, the
            // screen stays as it was.
            if (auto* settings = SettingLayer::create(0, 1)) {
                hideContentForPopup();
                settings->setAnchor({0, 0});
                addChild(settings, kPopupZ);
            }
            break;
        case kTagReferral:
            openReferral();
            break;
        case kTagProfile:
            toggleOwnProfile(sender);
            break;
        case kTagGameSwitch:
            // Swaps between the two known games, 1 to 2 and 2 to 1. With another value in gameType
            // the tap changes nothing.
            if (Common::gameType == 2)
                changeGame(1);
            else if (Common::gameType == 1)
                changeGame(2);
            break;
        case kTagFreeChips:
            if (auto* popup = FreeChipsPopUp::create()) addChild(popup);
            break;
        case kTagNothing:
            break;
        default:
            showFriendsLayer(0);
            break;
    }
}

// The first tap adds the profile and the next one removes it. An open profile is found by its node
// name among this scene's children, so no separate flag is kept.
void HomeScene::toggleOwnProfile(eng::Node* sender) {
    if (running() != this) return;
    if (auto* open = childNamed<UserProfileLayer>(this, UserProfileLayer::kNodeName)) {
        open->removeFromParent();
        return;
    }
    // The tapped node carries the user's token as its name.
    auto* profile = UserProfileLayer::create(1, 0, sender->name());
    if (!profile) return;
    profile->setAnchor({0, 0});
    addChild(profile, kProfileZ);
}

// The home button passes a z of 100, while a push passes 1000 and so lands above popups opened at
// 100.
void HomeScene::openChatList(int tab, int z) {
    // Hidden only for a list that opened: the content must not stay hidden under nothing.
    auto* chat = ChatLayer::create(1, tab);
    if (!chat) return;
    hideContentForPopup();
    chat->setAnchor({0, 0});
    chat->setPosition(eng::Director::get().visibleOrigin());
    addChild(chat, z);
}

void HomeScene::openFriends(int origin, int tab, int z) {
    // Hidden only for a screen that opened: the content must not stay hidden under nothing.
    auto* friends = FriendsLayer::create(origin, tab);
    if (!friends) return;
    hideContentForPopup();
    friends->setAnchor({0, 0});
    friends->setPosition(eng::Director::get().visibleOrigin());
    addChild(friends, z);
}

void HomeScene::clickOnDirectPlay(eng::Node*) {
    isLobbyRequested = true;
    Common::isSitDirectChair = true;
    std::string zone = Common::zoneName;
    // An unset preference counts as "false", so the first press sends zone "250" in place of
    // Common::zoneName and sets the preference to "true". Later presses send Common::zoneName,
    // which is not altered here.
    if (Common::checkStringMatch(Common::getUserDefaultStringValue("pd_is_show_game_play_popup", "false"), "false")) {
        Common::setUserDefaultStringValue("pd_is_show_game_play_popup", "true");
        zone = kFirstPlayZone;
    }
    std::string playType = "POKER";
    // Game 2 sends the stored variant, or TP_CLASSIC if none is stored; every other game value
    // sends POKER.
    if (Common::gameType == 2) playType = Common::getUserDefaultStringValue("GAME_TYPE", "TP_CLASSIC");
    CppToAndroid::callAndroidMethod("getDirectChair",
                                    {{"funcName", "getDirectChair"}, {"game_play_type", playType}, {"zoneName", zone}});
}

void HomeScene::clickOnLobbyBtn(eng::Node*) {
    isLobbyRequested = true;
    retryConnection(nullptr);
}

// Shows a fresh loader and then asks the host for the connection status. The earlier loader goes
// first, before homeLoader is overwritten and the scene loses its hold on it. If no loader can be
// created, both host calls still go out.
void HomeScene::retryConnection(eng::Node*) {
    removeLoaderPopup();
    auto* loader = LoaderLayer::create(eng::Director::get().visibleSize(), true, "");
    if (loader) {
        loader->hideLoaderText();
        homeLoader = loader;
        addChild(loader, kLoaderZ);
        coverVisibleArea(loader);
    }
    // The host receives the token under loginToken before it is asked for the status; keep the two
    // calls in this order.
    std::string token = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
    CppToAndroid::callAndroidMethod("setPref", {{"funcName", "setPref"}, {"key", "loginToken"}, {"value", token}});
    CppToAndroid::callAndroidMethod("getConnectionStatus", {{"funcName", "getConnectionStatus"}});
}

void HomeScene::changeGame(int gameType) {
    // Must run before gameType is assigned, or the comparison could never see a change. Going from
    // 1 to 2 resets the stored stack to 0; choosing the current game again keeps it and only
    // reloads the pictures.
    if (gameType != Common::gameType) Common::setUserDefaultIntegerValue("SelfUserStack", 0);
    Common::gameType = gameType;
    Common::setUserDefaultIntegerValue("po_game_selected", gameType);
    // A value other than 1 or 2 has already been stored by now, but the buttons keep their present
    // pictures.
    const GameArt* art = gameType == 1 ? &kPokerArt : gameType == 2 ? &kTeenPattiArt : nullptr;
    if (!art) return;
    loadArt(playNowBtn, art->playNow);
    loadArt(lobbyBtn, art->lobby);
    loadArt(gameSwitchBtn, art->gameSwitch);
    loadArt(freeChipsBtn, art->freeChips);
}

void HomeScene::openActionTypePage(const std::string& actionType, const std::string& userId) {
    (void)userId;
    if (Common::checkStringMatch(actionType, "send_friend_request")) {
        openChatList(2, kLoaderZ);
    } else if (Common::checkStringMatch(actionType, "accept_friend_request") ||
               Common::checkStringMatch(actionType, "chat_message_received")) {
        openChatList(1, kLoaderZ);
    }
    // Cleared for unknown actions too, so that a push is not left pending. Both parameters are
    // references and may refer to these very strings, so the clearing has to stay after the
    // comparisons.
    Common::fcmActionType.clear();
    Common::fcmUserId.clear();
}

void HomeScene::dailyBonusPopupCall() {
    // Runs once, a second later; the 0 passed on fills a parameter that goes unused.
    scheduleOnce(
        "showDailyPopupWanner", [this] { showDailyPopupWanner(0); }, kDailyBonusDelay);
}

void HomeScene::showDailyPopupWanner(float) {
    // Read while a home scene runs, which may be another than the one that asked.
    ApiFunctions().sendDailyBonusCheckCall(onResult(nullptr, [](const eng::Json& result) {
                                               onDailyBounusRequestCompleted(result);
                                           }).whileAwaited([] { return running() != nullptr; }));
}

// Has no scene of its own, so members are reached only through the running one. The first option
// marked CLAIM opens the layer and ends the search: with two such options it still opens once,
// with none nothing is shown.
void HomeScene::onDailyBounusRequestCompleted(const eng::Json& result) {
    HomeScene* home = running();
    if (!home) return;
    for (const eng::Json& option : result["daily_bonus_options"].elements()) {
        if (!Common::checkStringMatch(option["status"].text(), "CLAIM")) continue;
        home->openDailyBonus();
        return;
    }
}

void HomeScene::openDailyBonus() {
    // The layer hangs on homeBg rather than on the scene, so the search for an open one looks
    // there too. It finds one by kLayerName, which is not set here, so the layer itself has to
    // carry that name.
    if (!homeBg || childNamed(homeBg, DailyBonusLayer::kLayerName)) return;
    auto* bonus = DailyBonusLayer::create();
    if (!bonus) return;
    bonus->setPosition(0, 0);
    homeBg->addChild(bonus, kDailyBonusZ);
}

void HomeScene::showFriendsLayer(int origin) {
    // Opens on tab 1 at depth 0, unlike the friends button, which asks for tab 3 at depth 100.
    openFriends(origin, 1, 0);
}

// Shared by the get-chips button and the taps on the banner. The flag belongs to the shop class
// and not to this scene, so a shop open anywhere blocks a second one.
void HomeScene::openStoreLayer() {
    if (ChipsShopLayer::isLayerOpen) return;
    auto* shop = ChipsShopLayer::create(kShopValue);
    if (!shop) return;  // the shop is not built: the content stays as it is
    hideContentForPopup();
    chipsShopLayer = shop;
    addChild(shop, kPopupZ);
}

void HomeScene::clickOnGetChips(eng::Node*) {
    openStoreLayer();
    // Runs even when no shop was opened. The pointer is reset so that a later press does not touch
    // the removed popup.
    if (noMoneyPopup) noMoneyPopup->removeFromParent();
    noMoneyPopup = nullptr;
}
