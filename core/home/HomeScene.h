#pragma once
// The home scene: where a connected player lands and where most screens return. Play Now, the
// lobby, messages, friends, settings, free chips, the own profile box with News, the three strips
// (players online, bookmarks, friends), the offers banner and the game switch.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Scene.h"

namespace eng {
class Json;
class Label;
class Node;
class Sprite;
class Texture;
struct HttpResponse;
struct KeyEvent;
struct Touch;
}  // namespace eng

class ChipsShopLayer;
class CustomButton;
class CustomPageView;
class CustomPopUpLayer;
class DisableLayer;
class LoaderLayer;
struct OfferDetailInfo;

/// The running scene when it is the home, the lobby or the table, the three between which a signed-in player
/// moves and over which the messages, the shop and the profiles open; null otherwise.
eng::Scene* runningHomeLobbyOrTable();

class HomeScene : public eng::Scene {
public:
    static constexpr const char* kSceneName = "HOME_SCENE";
    static constexpr int kDisconnectPopupTag = 123;

    // Tags of the home buttons, dispatched by clickOnHomeLeftButtons.
    static constexpr int kTagPlayNow = 100;
    static constexpr int kTagMessages = 101;
    static constexpr int kTagFriends = 102;
    static constexpr int kTagSettings = 103;
    static constexpr int kTagReferral = 104;
    static constexpr int kTagSearch = 105;
    static constexpr int kTagNothing = 111;
    static constexpr int kTagProfile = 121;
    static constexpr int kTagGameSwitch = 1232;
    static constexpr int kTagFreeChips = 1245;

    /// A new home scene (node name kSceneName), set up and with its timers started; null when the
    /// engine cannot set it up. The caller replaces the running scene with it.
    static HomeScene* createScene();
    HomeScene();

    /// The running scene when it is a home scene, else null.
    static HomeScene* running();

    // ---- start-up and refresh ----
    bool init();
    void intializeVariables();
    void createComponents();
    /// Asks for the own profile again (not on the first home entry of a process).
    void callUpdateUserDetails(float);
    /// Reloads the own profile; the reply saves it and, while a home scene runs, refreshes that
    /// scene's strips, name, photo and chips. Called by many screens when they close over home.
    void updateUserInformations();
    /// The profile reply; not bound to this scene (it saves the record even after the scene went).
    static void onGetUserDetailsComplete(const eng::Json& result);
    void checkUserAmount(float);
    void checkAppMaintanceAlert(float);

    // ---- popups of the scene ----
    /// A message whose one button opens the chips shop; the back key does not close it.
    void noMoneyPopUpCall(const std::string& message, const std::string& title, const std::string& buttonText);
    /// "Unable To connect" with "Retry" (tag 123), after the host failed to connect; replaces an
    /// older one.
    void showUserDisconnectedPopUp();
    /// Removes the lost-connection popup and the loader.
    void removeLoaderPopup();
    void showExitPopUp();
    void closeApplication(eng::Node* sender);

    /// Before a full-screen layer opens over home: hides the boxes, Play Now, the banner and the
    /// logo, and dims the profile box. showContentForPopup restores them once closing, the layer that closes, was
    /// the last full-screen layer open over home (none given: at once).
    void hideContentForPopup();
    void showContentForPopup(const eng::Node* closing = nullptr);

    // ---- actions ----
    void clickOnHomeLeftButtons(eng::Node* sender);
    /// Play Now: asks the host for a chair ("getDirectChair").
    void clickOnDirectPlay(eng::Node* sender);
    void clickOnLobbyBtn(eng::Node* sender);
    /// The lobby connection request: a loader, then "setPref" and "getConnectionStatus".
    void retryConnection(eng::Node* sender);
    /// 1 Texas Hold'em, 2 Teen Patti: stores the choice and swaps the game art.
    void changeGame(int gameType);
    void openActionTypePage(const std::string& actionType, const std::string& userId);
    /// The daily-bonus check, one second later; also called by the install bonus when it ends.
    void dailyBonusPopupCall();
    void showDailyPopupWanner(float);
    static void onDailyBounusRequestCompleted(const eng::Json& result);
    /// The friends screen on its Search tab; origin 0 restores the home content when it closes.
    void showFriendsLayer(int origin);
    /// The chips shop, unless one is open.
    void openStoreLayer();
    void clickOnGetChips(eng::Node* sender);
    /// The chips shop last opened from here; valid only while a shop is open.
    [[nodiscard]] ChipsShopLayer* chipsShop() const;

    // ---- badges ----
    /// Redraws the Messages and News badges from the two recount totals.
    void updateUnreadChatCounter();
    void callNewsCounter(eng::Node* sender);

    // ---- own profile box ----
    void drawPlayerProfileBox();
    void updateUserNameHomePage();
    void updateProfileImage();
    /// The chips label from the own record's "chips_amount".
    void updateUserChipsBalanceHomePage();
    void updateOnlinePlayerCount();

    // ---- strips ----
    void drawOnlinePlayersBox();
    void drawBookmarkedFriendsBox();
    void drawOnlineFriendsBox();
    /// Refills one strip ("online_list", "bookmark_list", "friend_list") from the own record.
    void showPageViewItems(const std::string& listName);
    void showUserDetails(eng::Node* sender);

    // ---- offers banner ----
    void loadBanner();
    static void onOffersFetched(const eng::Json& entries);
    void showBannerData();
    void newOfferloadImage(const std::string& url, int bannerNumber);
    void showThreeDotsCall();
    void resetBannerDot(int n);
    void showDemoSlider();
    void demoShowWithAnimaion();
    void resetImageBanner();
    void addOfferTouchEvents(eng::Node* banner);
    /// Kind 2: the banner area's own picture, whose tap opens the chips shop.
    void addSpriteTouchEvents(eng::Node* sprite, int kind);
    static constexpr int kBannerBaseTouch = 2;
    /// The lit page dot (1 to the number of offers), 0 with fewer than two offers.
    [[nodiscard]] int frontBannerDot() const;

    // ---- quick messages ----
    void getShortMessages();

    // ---- what other screens and the tests read ----
    /// Set by the Lobby button and Play Now; the "connection" answer then opens the lobby.
    bool isLobbyRequested = false;
    /// The background picture, which holds the daily-bonus popup.
    [[nodiscard]] eng::Node* backgroundPicture() const { return homeBg.get(); }
    /// What hideContentForPopup hides and showContentForPopup shows again.
    [[nodiscard]] std::vector<eng::Node*> contentToHide() const;
    /// Whether a full-screen layer other than closing is open over home.
    [[nodiscard]] bool coveredBesides(const eng::Node* closing) const;
    [[nodiscard]] eng::Node* disconnectPopupNode() const;
    [[nodiscard]] eng::Node* loaderNode() const;
    [[nodiscard]] eng::Node* exitPopupNode() const;
    [[nodiscard]] eng::Label* chipsLabel() const;
    [[nodiscard]] eng::Label* nameLabel() const;
    /// The Messages badge, hidden while nothing waits.
    [[nodiscard]] eng::Node* messagesBadge() const { return chatCounterBg.get(); }
    [[nodiscard]] eng::Node* newsBadge() const { return newsCounterBg.get(); }

private:
    struct StripForm;
    struct Banner {
        eng::Handle<eng::Node> bannerLayer;
        eng::Handle<eng::Sprite> bannerSprite;
        eng::Vec2 basePosition;
    };

    void onKeyReleased(eng::KeyEvent& event);
    static void recountBadges();
    void chooseEmojiSet();
    void showInstallBonus();
    void refreshFromRecord();
    void toggleOwnProfile(eng::Node* sender);
    void openChatList(int tab, int z);
    void openFriends(int origin, int tab, int z);
    void openDailyBonus();
    void openReferral();
    void drawRightColumn();
    void drawLogo();
    void drawBanner();
    /// How much lower than at the design's size the offers' banners are: 1 there, less in a narrower middle.
    [[nodiscard]] float bannerShrink() const;
    /// The News button at the top left, with its badge; returns its size.
    eng::Size drawNewsButton();
    /// The own photo, name, chips and edit button in the box whose left edge is at left.
    void drawProfileBox(float left);
    eng::Handle<eng::Node> addBadge(eng::Node* button, eng::Vec2 at, eng::Handle<eng::Label>& number);
    eng::Node* drawStripBox(const StripForm& form, eng::Handle<CustomPageView>& strip,
                            eng::Handle<eng::Label>* captionField);
    void showPlaceholders(eng::Node* panel, const eng::Json& users);
    void buildBanner(OfferDetailInfo& record, int n);
    void showBannerPicture(int index, eng::Ref<eng::Texture> texture);
    Banner* bannerOf(const OfferDetailInfo& record);
    void changeIndexingBanner(int index);
    bool onBannerBegan(eng::Node* banner, const eng::Touch& touch);
    void onBannerMoved(eng::Node* banner, const eng::Touch& touch);
    void onBannerEnded(eng::Node* banner);

    // layout cursors
    float screenRatio = 0, leftMargin = 0, rightEdge = 0, topOffset = 0;

    eng::Handle<eng::Node> homeBg;
    eng::Handle<eng::Node> topButtonLayer;
    eng::Handle<eng::Node> profileBox;
    eng::Handle<eng::Node> profilePicBtn;
    eng::Handle<eng::Node> newsBtn;
    eng::Handle<eng::Node> playNowBtn;
    eng::Handle<eng::Node> lobbyBtn;
    eng::Handle<eng::Node> gameSwitchBtn;
    eng::Handle<eng::Node> freeChipsBtn;
    eng::Handle<eng::Node> logoBtn;
    eng::Handle<eng::Node> logoBg;
    eng::Handle<eng::Node> rightTouchClip;
    eng::Handle<eng::Node> bannerClip;
    eng::Handle<eng::Node> bannerStack;  // the banners, one depth in the clip below its frame and dots
    eng::Handle<eng::Node> bannerImage;
    eng::Handle<eng::Node> bannerBase;
    eng::Handle<eng::Node> bannerLoader;
    eng::Handle<eng::Node> onlinePlayersBox;
    eng::Handle<eng::Node> bookmarksBox;
    eng::Handle<eng::Node> friendsBox;
    eng::Handle<CustomPageView> onlinePlayersPageView;
    eng::Handle<CustomPageView> bookmarksPageView;
    eng::Handle<CustomPageView> friendsPageView;
    eng::Handle<eng::Node> chatCounterBg;
    eng::Handle<eng::Label> chatCounterLabel;
    eng::Handle<eng::Node> newsCounterBg;
    eng::Handle<eng::Label> newsCounterLabel;
    eng::Handle<eng::Label> userNameLabel;
    eng::Handle<eng::Label> userChipsLabel;
    eng::Handle<eng::Label> onlinePlayersLabel;
    eng::Handle<CustomPopUpLayer> disconnectPopup;
    eng::Handle<LoaderLayer> homeLoader;
    eng::Handle<DisableLayer> exitPopupLayer;
    eng::Handle<CustomPopUpLayer> noMoneyPopup;
    eng::Handle<ChipsShopLayer> chipsShopLayer;

    std::vector<Banner> banners;
    std::map<int, eng::Handle<eng::Sprite>> bannerDots;
    bool isBannerTouched = false;
    bool isBannerTap = true;
    bool isBannerShowRunning = true;
    int selectedOffer = -1;  // the banner number under the current touch
    bool isSpriteTouched = false;
};
