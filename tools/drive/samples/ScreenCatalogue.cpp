/*
 * Lists the screens that can be opened by name and finds one of them. `screenCatalogue` builds its
 * records once; each joins a name and a description to a string tied to the screen, such as a
 * scene name, a layer name, a text or a picture file, and to a callable that makes the scene.
 * Building the list opens no screen, since the callables run only when someone invokes them.
 * Layers that need a scene around them go through `over`, while other callables return a finished
 * scene. A record may end with a number of seconds, for a screen that takes time to reach the
 * state it is listed for. `findScreen` hands out pointers into this one list.
 */
#include "tools/drive/samples/ScreenCatalogue.h"

#include "core/app/AppUpdateScene.h"
#include "core/app/ConnectionScene.h"
#include "core/app/SplashScene.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/common/widgets/UnableToConnectPopup.h"
#include "core/home/HomeScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/profile/UserSwipeScene.h"
#include "core/table/GamePlay.h"
#include "core/tutorial/TutorialScene.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/samples/AccountSamples.h"
#include "tools/drive/samples/BarSamples.h"
#include "tools/drive/samples/ChatSamples.h"
#include "tools/drive/samples/CommonSamples.h"
#include "tools/drive/samples/EconomySamples.h"
#include "tools/drive/samples/EditorSamples.h"
#include "tools/drive/samples/GamePlaySamples.h"
#include "tools/drive/samples/HomeSamples.h"
#include "tools/drive/samples/LobbySamples.h"
#include "tools/drive/samples/OverlaySamples.h"
#include "tools/drive/samples/ProfileSamples.h"
#include "tools/drive/samples/RequestSamples.h"
#include "tools/drive/samples/SampleScenes.h"
#include "tools/drive/samples/SeatSamples.h"
#include "tools/drive/samples/SocialSamples.h"
#include "tools/drive/samples/TableSamples.h"
#include "tools/drive/samples/TeenPattiSamples.h"
#include "tools/drive/samples/TutorialSamples.h"

namespace drive {
namespace {

// The child order `over` gives its popup. The backdrop in the same scene is added without an
// order, so this value is what keeps the popup in front of it, whichever of the two is added
// first.
constexpr int kAboveEverything = 1000;
// Seconds until the house players' answers have been bannered and their banners have slid away again: the
// samples that show a conversation or the chat list are named for it, not for the banner.
constexpr double kRepliesBannered = 6.0;
// Seconds until the welcome's title picture has faded and its claim panel shows, 1.7 s after it opened and half
// a second for its title to fade in.
constexpr double kClaimShown = 2.5;

// A popup or panel shown above a plain scene, as a screen would show it.
template <class Make>
std::function<eng::Scene*()> over(Make make) {
    // The closure keeps its own copy of `make` and calls it anew on every run, so a record can be
    // opened repeatedly and gets a new layer and a new scene each time. Calling `over` itself
    // makes neither, which is why the catalogue can do so while it fills its list. `make` may be a
    // plain function, as with `confirmation`, or a lambda, as with the loader; it takes no
    // arguments, and its result must convert to `eng::Node*`.
    return [make] {
        // The layer comes before the scene, so when `make` yields nothing there is no half-filled
        // scene to get rid of. Holding it as the base type lets one template serve makers that
        // return different layer classes.
        eng::Node* layer = make();
        // The cast is needed to compile: the lambda states no return type, so all its returns must
        // deduce the same one. A bare `nullptr` would deduce `std::nullptr_t` here and clash with
        // the scene pointer returned below. The caller gets null and has to test for it.
        if (!layer) return static_cast<eng::Scene*>(nullptr);
        auto* scene = eng::Scene::create();
        // The game's backdrop, so that a popup is seen as it would be over a screen.
        scene->addChild(sampleBackdrop());
        // The layer is added where it stands, since nothing here moves or resizes it. A maker
        // whose layer has to match the visible part of the window must place it before returning
        // it, as the loader's record does.
        scene->addChild(layer, kAboveEverything);
        return scene;
    };
}

// Fills the shared `Common` fields with a forced update and then makes the scene. The fields
// belong to the whole program and not to this scene, so they keep the sample's values after the
// scene is gone, until something else writes them. Code that reads them later in the same run sees
// this made-up update.
eng::Scene* updateGate() {
    // The type goes in together with the three texts, so that no text left from an earlier update
    // is mixed with the sample's. A further `appInfo` field that the scene comes to depend on
    // needs its sample value here as well.
    Common::appInfoType = "force_update";
    Common::appInfoTitle = "Update available";
    Common::appInfoMessage = "A new version of Tavlin is ready. Update now to keep playing.";
    Common::appInfoBtnName = "Update";
    // `createScene` takes no arguments, so the fields set above are all that this function gives
    // it. The call has to stay last: a field set after it would come too late for whatever the
    // scene reads while it is being made.
    return AppUpdateScene::createScene();
}

// Passed to `over` by name, so it runs once for each opening and not while the catalogue is built.
// No wording is given here; the "Unable To connect" in its record therefore has to follow the
// popup's own text, unlike the record of `confirmation`, whose wording is set below.
eng::Node* unableToConnect() {
    return UnableToConnectPopup::create(nullptr);
}

// The question passed here stands a second time in the "confirm" record, as that record's third
// string. Whoever rewords it must change both places, or the record will name a text that the
// popup no longer shows. Like `unableToConnect`, it returns the base type and leaves the scene and
// the backdrop to `over`.
eng::Node* confirmation() {
    return CustomPopUpLayer::create("Leave the table?", "Your chips on the table go back to your balance.", "Leave",
                                    "Stay", "SGreen-btn.png", "SOrange-btn.png", 2, nullptr, nullptr, nullptr);
}

}  // namespace

// One line a screen or popup. Later screens add theirs here, with sample data of their own.
const std::vector<ScreenSample>& screenCatalogue() {
    // Filled on the first call and kept from then on; the language makes sure this happens once,
    // even if several threads arrive together. A sample that takes a parameter is wrapped in a
    // lambda that fixes it, so "requests-few" and "requests-many" share one function. The closing
    // seconds must fall while the wanted state is visible: the private-table information opens at
    // 1.5 s and stays for 3 s, that is until 4.5 s, so 3.5 lands inside. `kClaimShown` follows the
    // same idea: 1.7 s plus 0.5 s make 2.2 s, and 2.5 leaves 0.3 s to spare.
    static const std::vector<ScreenSample> samples{
        {"splash", "the first scene, which gives way to the connecting scene", SplashScene::kSceneName,
         [] { return SplashScene::createScene(); }},
        {"connecting", "the connecting scene: splash art, the heart, downloads", ConnectionScene::kSceneName,
         [] {
             // With the downloads done, a later connecting scene leaves within a frame or two; the sample
             // stays on its animation.
             ConnectionScene* scene = ConnectionScene::createScene();
             // Done between creation and return, before the scene has been handed to anyone who
             // could run it, so the check gets no frame in which to leave. The string must equal
             // the key under which the scene schedules that check; if the key is renamed there and
             // not here, this line cancels nothing and the sample moves on to the next screen.
             // When no scene was made, the step is skipped and null is passed on.
             if (scene) scene->unschedule("waitForDownloading");
             // Gives the lambda the base type that the other records' callables return. A null
             // pointer stays null through the cast, so a failed creation reaches the caller as
             // null.
             return static_cast<eng::Scene*>(scene);
         }},
        {"update", "the update gate with a forced update", AppUpdateScene::kSceneName, updateGate},
        {"unable-to-connect", "the one-button message popup", "Unable To connect", over(unableToConnect)},
        {"confirm", "a two-button message popup", "Leave the table?", over(confirmation)},
        {"loader", "the blocking loader with a text", "LOADER_LAYER", over([] {
             // Where a web request's loader stands: over what the window shows.
             auto* loader = LoaderLayer::create(eng::Director::get().visibleSize(), true, "Loading...");
             // Size and position belong together: the loader is as large as the visible area, so
             // it covers that area only if it also starts at the area's origin. With a visible
             // origin of (0, 60), for example, a loader left at (0, 0) would sit 60 units off and
             // leave a strip uncovered. It has to happen here, because `over` adds the layer
             // without placing it.
             loader->setPosition(eng::Director::get().visibleOrigin());
             return loader;
         })},
        {"server-popup", "a server-defined popup with three buttons", "btn3", [] { return serverPopupSample(true); }},
        {"server-popup-two", "a server-defined popup with two buttons", "Welcome back",
         [] { return serverPopupSample(false); }},
        {"toast", "a short message in the middle of the screen", "Profile Saved!", toastSample},
        {"card-stack", "the stack of reward cards that a swipe turns", "Ad_reward_1.png", cardStackSample},
        {"cards", "table cards: faces, a bordered winner, dimmed and folded cards, backs", "card-border.png",
         cardsSample},
        {"chip-piles", "bet piles of left and right seats and a won amount", "2.5K", chipPilesSample},
        {"turn-rings", "seats whose turn rings stand at 0, 30, 60 and 87 % of the turn", "Asha", turnRingsSample},
        {"seats", "seats in every state: own, remote, folded, sat out, bubbles, gift, marks, won amount",
         GamePlay::kSceneName, seatsSample},
        {"table-watch", "a nine-chair table watched from outside, four players seated", GamePlay::kSceneName,
         watchedTableSample},
        {"table-full", "all nine chairs dealt in, a bet beside every seat", GamePlay::kSceneName, fullTableSample},
        {"table-seated", "the own seat at the bottom mid-hand: hole cards, flop and turn, pot, Two Pair",
         GamePlay::kSceneName, seatedTableSample},
        {"table-showdown", "that hand at the river's showdown: a three of a kind named and paid, two hands laid open",
         "Three of a Kind", showdownSample, 3.2},
        {"table-five", "a five-chair table watched from outside", GamePlay::kSceneName, fiveChairTableSample},
        {"hand-rankings", "the hand-rankings panel pointing out Two Pair", "LEFT_CARD_LAYER", handRankingsSample},
        {"action-bar-turn", "the action bar at the own turn: Fold, Call with its amount, Raise", "call.png",
         turnButtonsSample},
        {"action-bar-all-in", "the action bar when a call takes the whole stack: All In, a dimmed Raise", "all.png",
         allInButtonsSample},
        {"action-bar-boxes", "the action bar's pre-action check boxes, Check/Fold ticked", "chkFoldEnable.png",
         checkBoxesSample},
        {"action-bar-wait", "the action bar's waiting line", "Please wait for the next hand", waitingBarSample},
        {"raise-slider", "the raise panel at 35 % of its range, the pot buttons greyed", "RAISE_SLIDER_LAYER",
         raiseSliderSample},
        {"lobby", "the lobby at $1000: stake slider, table carousel, the centred table in detail",
         GameTableSelectionScene::kSceneName, lobbySample},
        {"lobby-teenpatti", "the Teen Patti lobby at $1000, with the Teen Patti logo",
         GameTableSelectionScene::kSceneName, lobbyTeenPattiSample},
        {"lobby-pro", "the lobby's Pro zone: Pro art, rake notice, buy-in and stake panels",
         GameTableSelectionScene::kSceneName, lobbyProSample},
        {"lobby-filters", "the lobby's filter popup: speed, full tables, seats", "Speed", lobbyFiltersSample},
        {"lobby-private-table", "the private-table dialog: stake slider, seats, speed, create", "Create Private Table",
         lobbyPrivateTableSample},
        // The information opens by itself 1.5 s after the dialog, for 3 s.
        {"lobby-private-info", "the private-table dialog with its information popup", "messageBoxBg.png",
         lobbyPrivateInfoSample, 3.5},
        {"lobby-occupied", "the lobby's message that every private table is taken", "ExitPopup", lobbyOccupiedSample},
        {"widgets", "check boxes, drop-down, switches, text fields, user strip, badge, countdown, blur", "Check / Fold",
         widgetsSample},
        {"login", "the login screen's first page: social, guest, create, sign in", "LOGIN_LAYER",
         [] { return loginSample("first"); }},
        {"login-create", "account creation with its alert", "LOGIN_LAYER", [] { return loginSample("create"); }},
        {"login-signin", "e-mail sign-in", "LOGIN_LAYER", [] { return loginSample("signin"); }},
        {"login-forgot", "the forgot-password popup over sign-in", "Forgot your password?",
         [] { return loginSample("forgot"); }},
        {"login-reset", "the reset page: code and new password", "LOGIN_LAYER", [] { return loginSample("reset"); }},
        {"terms", "the terms of service over the login screen", "privacy policy.png",
         [] { return textPageSample(true); }},
        {"privacy", "the privacy policy over the login screen", "privacy policy.png",
         [] { return textPageSample(false); }},
        {"signup-rules", "the house rules that start the sign-up panels", "POKER_INSTRUCTION_PANEL",
         [] { return signUpSample("rules"); }},
        {"signup-name", "name, gender and birth date", "POKER_SELF_NAME", [] { return signUpSample("name"); }},
        {"signup-more-genders", "the picker of further genders on the name panel", "OptionPopup2",
         [] { return signUpSample("more-genders"); }},
        {"signup-gender", "gender details when the birth date is known", "POKER_SELF_NAME",
         [] { return signUpSample("gender"); }},
        {"signup-gender-list", "the list of further genders", "Pangender", [] { return signUpSample("gender-list"); }},
        {"signup-photo", "the photo panel", "POKER_SELF_NAME", [] { return signUpSample("photo"); }},
        {"signup-photo-access", "the photo panel explaining photo access", "POKER_SELF_NAME",
         [] { return signUpSample("photo-access"); }},
        {"signup-location", "the location panel", "POKER_SELF_NAME", [] { return signUpSample("location"); }},
        {"signup-location-permission", "the location permission popup", "POKER_LOCATION_PERMISSION",
         [] { return signUpSample("location-permission"); }},
        {"photo-source", "take or choose a photo", "Select Gallery Images", [] { return photoSourceSample(false); }},
        {"avatar-picker", "the nine default avatars", "Default avatars", [] { return photoSourceSample(true); }},
        {"media", "remote pictures, copyable message bubbles and the video layer", "Good game! Same table tomorrow?",
         mediaSample},
        {"buy-in", "the first buy-in over the table: slider, auto re-buy, PLAY", "TRANSFER_CHIPS_LAYER", buyInSample},
        {"chip-transfer", "sending chips to another user from a profile", "TRANSFER_CHIPS_LAYER", chipTransferSample},
        {"profile-other", "another player's profile: details, options and the action bar", "USER_DETAILS_LAYER",
         profileOtherSample},
        {"profile-own", "the own profile with its statistics and Edit buttons", "USER_DETAILS_LAYER", profileOwnSample},
        {"profile-blocked", "a blocked player's profile and the popup that offers to unblock",
         "You need to Unblock this user to bookmark.", profileBlockedSample},
        {"profile-more", "the profile's More menu: block, report, share", "UserMoreOption", profileMoreSample},
        {"stats-own", "the own statistics alone, one column", "USER_STATS_LAYER", statsOwnSample},
        {"stats-compare", "the own statistics beside another player's, two columns", "USER_STATS_LAYER",
         statsCompareSample},
        {"self-profile", "the older own-profile page with its editable header and description", "SELF_DETAILS_LAYER",
         selfProfileSample},
        {"update-location", "the update info popup asking for country and city", "USER_UPDATE_LAYER",
         updateLocationSample},
        {"update-gender", "the update info popup asking for the gender", "USER_UPDATE_LAYER", updateGenderSample},
        {"block-confirm", "the confirmation before blocking a player", "BlockProfile", blockConfirmSample},
        {"blocked-list", "the players one has blocked, each with Unblock", "USER_BLOCK_LIST_LAYER", blockedListSample},
        {"report-user", "reporting a player for his picture, spam, age or something else", "Report this player",
         reportSample},
        {"gallery-viewer", "the full-screen photo viewer over the own profile, on its second photo",
         "GALLERY_SLIDER_LAYER", galleryViewerSample},
        {"gallery-delete", "the photo viewer's delete confirmation", "Delete Image ?", galleryDeleteSample},
        {"report-older", "the earlier report dialog, drawn in code", "report_BG.png", olderReportSample},
        {"user-swipe", "the swipe scene: a stack of user cards to drag aside", UserSwipeScene::kSceneName,
         userSwipeSample},
        {"table-menu", "the table menu: lobby, stand up, hand history, settings", "RIGHT_MENU_LAYER", tableMenuSample},
        {"hand-history", "the winners of four hands at this table, one of them split", "HAND_HISTORY_LAYER",
         handHistorySample},
        {"table-chat", "the table chat: the log, the ready-made texts and the input bar", "GAMEPLAY_CHAT_LAYER",
         tableChatSample},
        {"chat-block", "muting the table chat of other players, one of them muted", "BLOCK_CHAT_LAYER",
         chatBlockSample},
        {"gift-store", "the gift store on the Hearts, opened from a seat", "GIFT_LAYER", giftStoreSample},
        {"gift-item", "one gift large, bought for a seat or for all five", "GIFT_LAYER", giftItemSample},
        {"gift-slider", "the gift store's second layout, which nothing in the app opens", "GIFT_LAYER",
         giftSliderSample},
        {"emoji-picker", "the emoji picker with the twelve emoji of the boy set", "GAME_EMOJI_LAYER",
         emojiPickerSample},
        {"tp-chooser", "Teen Patti: Classic or Hukum before the lobby", "classic.png", teenPattiChooserSample},
        {"tp-table", "Teen Patti hand: own seen Sequence, a SEEN stack, blind and packed seats, a side show asked",
         GamePlay::kSceneName, teenPattiTableSample},
        {"tp-bar-blind", "Teen Patti action bar while blind: Pack, See Cards, Blind with minus and plus",
         GamePlay::kSceneName, teenPattiBlindBarSample},
        {"tp-bar-seen", "Teen Patti action bar once seen, two left: Pack, Show, Chaal doubled", GamePlay::kSceneName,
         teenPattiSeenBarSample},
        {"tp-bar-side-show", "Teen Patti action bar answering a side show: Accept, Decline", GamePlay::kSceneName,
         teenPattiSideShowBarSample},
        {"tp-hand-panel", "Teen Patti hand rankings with the own Pair picked out", GamePlay::kSceneName,
         teenPattiHandPanelSample},
        {"tp-showdown", "Teen Patti showdown: both hands up, the winner's glow, coins and amount", GamePlay::kSceneName,
         teenPattiShowdownSample},
        {"chat-icons", "the chat icon drop-down, which nothing in the app opens", "more-icon7.png", chatIconsSample},
        {"voice-listening", "voice chat while the host listens: the countdown and its ring", "VOICE_LAYER",
         voiceListeningSample},
        {"voice-text", "voice chat with a recognised text ready to send", "VOICE_LAYER", voiceTextSample},
        {"icon-column", "messages and friends sliding down from the table's menu button", "options-subIcon-bg.png",
         iconColumnSample},
        {"home", "the home screen of a player with chips and two waiting messages", HomeScene::kSceneName, homeSample},
        {"home-exit", "the home screen's exit popup", "Leaving already?", homeExitSample},
        {"home-no-money", "the home screen's not-enough-chips popup, whose button opens the shop", "Not enough chips",
         homeNoMoneySample},
        {"home-disconnected", "the home screen's lost-connection popup with Retry", "Unable To connect",
         homeDisconnectedSample},
        {"notification", "a table invitation's banner sliding in over home", HomeScene::kSceneName, notificationSample},
        {"rate-us", "the rate-us popup, which nothing in the app opens yet", "Rate us?", rateUsSample},
        {"screenshot", "the table's screenshot popup: e-mail it or add it to the album", "SCREENSHOT_LAYER",
         screenshotSample},
        {"settings", "the settings screen's Accounts tab of an e-mail account", "SETTING_LAYER", settingsAccountSample},
        {"settings-general", "the settings screen's General tab: switches, money style, sound", "SETTING_LAYER",
         settingsGeneralSample},
        {"settings-support", "the settings screen's Support tab", "SETTING_LAYER", settingsSupportSample},
        {"settings-guest", "the settings screen's Accounts tab of a guest", "SETTING_LAYER", settingsGuestSample},
        {"settings-guest-limit", "the settings page of what a guest account cannot do", "SETTING_LAYER",
         settingsGuestLimitSample},
        {"profile-editor", "the own profile's editor: name, birth date, age tick, about me, job and education",
         "EDIT_SELF_DETAILS_LAYER", profileEditorSample},
        {"profile-editor-error", "the editor's special-character popup", "Error", profileEditorErrorSample},
        {"profile-editor-saved", "the editor's profile-updated popup", "EDIT_SELF_DETAILS_LAYER",
         profileEditorSavedSample},
        {"profile-editor-photos", "the editor's photo gallery with four photos", "EDIT_SELF_DETAILS_LAYER",
         profileEditorPhotosSample},
        {"profile-editor-photo-delete", "the editor's delete-photo confirmation", "Delete Image ?",
         profileEditorPhotoDeleteSample},
        {"profile-editor-photo-limit", "the editor's ten-photo limit popup", "Error", profileEditorPhotoLimitSample},
        {"profile-editor-location", "the editor's location section: a different location, distance hidden",
         "EDIT_SELF_DETAILS_LAYER", [] { return profileEditorLocationSample(LocationSample::Section); }},
        {"profile-editor-location-wait", "the editor waiting for the device's place, asking for access first",
         "POKER_LOCATION_PERMISSION", [] { return profileEditorLocationSample(LocationSample::Waiting); }},
        {"profile-editor-location-refused", "the country button while my location is selected",
         "EDIT_SELF_DETAILS_LAYER", [] { return profileEditorLocationSample(LocationSample::OtherPlaceRefused); }},
        {"option-picker", "the picker of a profile option: its icon, the own photo, Skip and the list",
         "EDIT_SELF_DETAILS_LAYER", [] { return optionPickerSample(1); }},
        {"option-picker-gender", "the editor's gender picker", "EDIT_SELF_DETAILS_LAYER",
         [] { return optionPickerSample(2); }},
        {"option-list-fixed", "the fixed orientation list, which nothing in the editor opens",
         "EDIT_SELF_DETAILS_LAYER", fixedListSample},
        {"profile-editor-older", "the editor's older fixed layout, which nothing opens", "EDIT_SELF_DETAILS_LAYER",
         olderEditorSample},
        {"chips-shop", "the chips shop: balance, free-chips card and seven packs", "CHIPS_SHOP_LAYER",
         [] { return chipsShopSample(false); }},
        {"chips-shop-offer", "the chips shop while the double-chips offer runs", "CHIPS_SHOP_LAYER",
         [] { return chipsShopSample(true); }},
        {"daily-bonus", "the daily bonus board of a new player, the first day due", "DAILY_BONUS_LAYER",
         dailyBonusSample},
        {"install-bonus", "the welcome popup of a first home screen, its claim button shown", "INSTALL_BONUS_LAYER",
         installBonusSample, kClaimShown},
        {"extra-free-chips", "the casino's bonus for a player out of chips at the table", "BONUS FROM THE CASINO",
         extraFreeChipsSample},
        {"friends", "the friends screen on its Friends tab: the friends cards", "USER_FRIENDS_LAYER",
         [] { return friendsSample(3); }},
        {"friends-bookmarks", "the friends screen on its Bookmarks tab", "USER_FRIENDS_LAYER",
         [] { return friendsSample(2); }},
        {"people-search", "the friends screen's Search tab: the filter panel", "USER_FRIENDS_LAYER",
         [] { return peopleSearchSample(SearchSample::Filters); }},
        {"people-search-results", "the people search after Apply: the players found", "USER_FRIENDS_LAYER",
         [] { return peopleSearchSample(SearchSample::Results); }},
        {"people-search-sort", "the people search's sort popup", "nearByPanel",
         [] { return peopleSearchSample(SearchSample::Sort); }},
        {"people-search-ask-location", "the people search asking for location access",
         "Please allow location permission to use this feature.",
         [] { return peopleSearchSample(SearchSample::AskLocation); }},
        {"people-search-ask-map", "the people search asking for a place on the map",
         "Please choose a location from map", [] { return peopleSearchSample(SearchSample::AskMap); }},
        {"friend-requests", "the friend requests list of the chat panel: a request waiting", "NEWS_LAYER",
         friendRequestsSample},
        {"invite-friends", "the table's invite popup: online and offline friends, each with Invite",
         "INVITE_FRIEND_LAYER", inviteFriendsSample},
        {"friend-request-popup", "the friend request popup: the server's answer and OK", "You are now friends.",
         friendRequestPopupSample},
        {"table-invitations", "the friend requests list with two table invitations to join", "NEWS_LAYER",
         tableInvitationsSample},
        {"requests-empty", "the chat panel's requests tab with nothing received", "USER_CHAT_LAYER",
         [] { return requestsTabSample(RequestsSample::Empty); }},
        {"requests-few", "the requests tab: one request waiting and two accepted", "USER_CHAT_LAYER",
         [] { return requestsTabSample(RequestsSample::Few); }},
        {"requests-invitations", "the requests tab led by a table invitation to join, then one accepted",
         "USER_CHAT_LAYER", [] { return requestsTabSample(RequestsSample::Invitations); }},
        {"requests-many", "the requests tab collapsed: six requests, three table invitations, six accepted",
         "USER_CHAT_LAYER", [] { return requestsTabSample(RequestsSample::Many); }},
        {"requests-expanded", "the requests tab with both sections expanded by their strips", "USER_CHAT_LAYER",
         [] { return requestsTabSample(RequestsSample::Expanded); }},
        {"leaderboard", "the leaderboards over home on their Leaderboard list", "tab-selected-s2.png",
         [] { return leaderboardSample(0); }},
        {"leaderboard-top", "the leaderboards on their Top 10 list", "tab-selected-s2.png",
         [] { return leaderboardSample(1); }},
        {"bookmark-cards", "three bookmark cards: bookmarked, offline, a name and place cut short", "Aarav",
         bookmarkCardsSample},
        {"conversation", "a one-to-one conversation with a house player, who has answered", "PERSONAL_CHAT_LAYER",
         conversationSample, kRepliesBannered},
        {"conversation-days", "three days of a conversation: day separators, a liked message, typing",
         "PERSONAL_CHAT_LAYER", conversationDaysSample},
        {"chat-list", "the chat panel's conversations, after a word with two house players", "USER_CHAT_LAYER",
         [] { return chatListSample(1); }, kRepliesBannered},
        {"chat-search", "the chat panel's search: the rows whose names hold the typed letters", "USER_CHAT_LAYER",
         [] { return chatListSample(1, true); }, kRepliesBannered},
        {"chat-requests", "the chat panel's friend requests tab", "USER_CHAT_LAYER", [] { return chatListSample(2); }},
        {"chat-news", "the chat panel's news tab: the free chips", "USER_CHAT_LAYER", [] { return chatListSample(3); }},
        {"chat-new", "the new chat picker: a newcomer's friends", "USER_CHAT_LAYER", newChatSample},
        {"chat-news-updates", "the news tab's App Updates", "USER_CHAT_LAYER", [] { return newsTabSample(0); }},
        {"chat-news-gifts", "the news tab's gifts: the newcomer's gift to collect and a friend's transfer",
         "USER_CHAT_LAYER", [] { return newsTabSample(1); }},
        {"chat-news-sale", "the news tab's Sale placeholder", "USER_CHAT_LAYER", [] { return newsTabSample(2); }},
        {"chat-news-tournament", "the news tab's Tournament placeholder", "USER_CHAT_LAYER",
         [] { return newsTabSample(3); }},
        {"chat-gift-not-friend", "the gifts panel's popup for a sender who is no friend", "Messages",
         giftNotFriendSample},
        {"chat-reply-banner", "a house player's answer on the sliding reply banner",
         "Ha, nice one! See you at the tables?", chatReplyBannerSample},
        {"chat-dictation", "the desktop's card for dictating into a conversation", "DEVICE_CARD", dictationSample},
        {"conversation-empty", "a conversation with a friend before the first word", "PERSONAL_CHAT_LAYER",
         [] { return conversationStateSample("empty"); }, 3.0},
        {"conversation-long", "a conversation of 500 messages, at its newest", "PERSONAL_CHAT_LAYER",
         [] { return conversationStateSample("long"); }, 3.0},
        {"conversation-blocked", "a conversation with a blocked friend: the notice and the unblock question",
         "Messages", [] { return conversationStateSample("blocked"); }, 3.0},
        {"conversation-menu", "a conversation's menu: Clear chat and Block", "PERSONAL_CHAT_LAYER",
         [] { return conversationStateSample("menu"); }, 3.0},
        {"friends-recent", "the friends screen on its Recent tab: the recent co-players", "USER_FRIENDS_LAYER",
         [] { return friendsSample(4); }},
        {"referral", "the referral screen: the own code to share", "ADD_REFERRAL_LAYER",
         [] { return referralSample(false); }},
        {"referral-redeem", "the referral screen: a friend's code and the sum to solve", "ADD_REFERRAL_LAYER",
         [] { return referralSample(true); }},
        {"referral-rewards", "the older referral screen: the own code and the friends it brought", "ADD_REFERRAL_LAYER",
         [] { return referralRewardsSample(false); }, 3.0},
        {"referral-code-entry", "the older code entry of five boxes", "ADD_REFERRAL_LAYER",
         [] { return referralRewardsSample(true); }, 3.0},
        {"older-store", "the older store, its Chips tab empty", "STORE_LAYER", [] { return olderStoreSample(false); }},
        {"older-store-terms", "the older store's Terms tab", "STORE_LAYER", [] { return olderStoreSample(true); }},
        {"free-chips-page", "the news panel's free-chips page", "Get Chips", freeChipsPageSample},
        {"free-chips", "the free-chips popup with a video ready to watch", "FREE_CHIPS_POPUP", freeChipsSample},
        {"tutorial", "the Hold'em lesson as it opens, which nothing in the app opens yet", TutorialScene::kSceneName,
         tutorialSample},
        {"tutorial-river", "the lesson at the river: seats, bets, a flush named, rankings and turn buttons",
         TutorialScene::kSceneName, tutorialRiverSample},
        {"tutorial-raise", "the lesson's raise demonstration: the raise panel between the bottom bar and Exit",
         "RAISE_SLIDER_LAYER", tutorialRaiseSample},
        {"tutorial-end", "the lesson's last step with its Play button", TutorialScene::kSceneName, tutorialEndSample},
        {"teenpatti-help", "the Teen Patti how-to-play pictures of the settings screen", "text1.png",
         over(teenPattiHelpSample)},
        {"poker-rules", "the poker rules on their first tab, Revealing Hand", "TAVLIN_RULE_LAYER",
         over([] { return pokerRulesSample(4); })},
        {"poker-rules-hands", "the poker rules' Hands tab", "TAVLIN_RULE_LAYER",
         over([] { return pokerRulesSample(0); })},
        {"tutorial-box", "the tutorial box with its long text, which nothing in the app opens yet", "How to Play",
         over(tutorialBoxSample)},
    };
    // Returned by reference, so all callers share the one list and its records keep their
    // addresses. `findScreen` depends on this: if a copy were returned, the pointer it gives back
    // would point into a list that is destroyed as the function ends. The vector is const, so
    // nothing can be added later that would move the records.
    return samples;
}

// Looks for the whole name, with upper and lower case distinguished: "lobby" gives that record and
// not "lobby-pro", and "chat" gives nothing although several names begin with it. The result
// points into the catalogue, so the caller must not delete it and may keep it for as long as the
// program runs. Finding a record does not make its scene; that takes a call of the record's own
// callable.
const ScreenSample* findScreen(std::string_view name) {
    // The first search also builds the catalogue. The loop variable has to be a reference: with a
    // copy for each step, the address returned below would be that of a local that is gone once
    // the function returns. The walk is linear, which costs little for a list of this size.
    for (const auto& sample : screenCatalogue()) {
        // The first match ends the search, so names have to be unique: a second record under a
        // name already used would stay in the list but could not be reached from here. A new
        // record therefore needs a name that no other line has, even when it shows the same screen
        // in another state, as "gift-store" and "gift-item" do.
        if (sample.name == name) return &sample;
    }
    // Null is the only sign of an unknown name, with no nearest match and no default screen in its
    // place. An empty name ends here too, since no record has one. Callers must test the result
    // before they read it.
    return nullptr;
}

}  // namespace drive
