#include "tools/drive/ScreenCatalogue.h"

#include "core/app/AppUpdateScene.h"
#include "core/app/ConnectionScene.h"
#include "core/app/SplashScene.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/common/widgets/UnableToConnectPopup.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/AccountSamples.h"
#include "tools/drive/BarSamples.h"
#include "tools/drive/ChatSamples.h"
#include "tools/drive/CommonSamples.h"
#include "tools/drive/EconomySamples.h"
#include "tools/drive/EditorSamples.h"
#include "tools/drive/GamePlaySamples.h"
#include "tools/drive/HomeSamples.h"
#include "tools/drive/LobbySamples.h"
#include "tools/drive/OverlaySamples.h"
#include "tools/drive/ProfileSamples.h"
#include "tools/drive/RequestSamples.h"
#include "tools/drive/SeatSamples.h"
#include "tools/drive/SocialSamples.h"
#include "tools/drive/TableSamples.h"
#include "tools/drive/TeenPattiSamples.h"
#include "tools/drive/TutorialSamples.h"

namespace drive {
namespace {

constexpr int kAboveEverything = 1000;
// The game's backdrop, so that a popup is seen as it would be over a screen.
constexpr eng::Color4 kBackdropInner{0x34, 0x28, 0x6b, 255};
constexpr eng::Color4 kBackdropOuter{0x0c, 0x0a, 0x1d, 255};

// A popup or panel shown above a plain scene, as a screen would show it.
template <class Make>
std::function<eng::Scene*()> over(Make make) {
    return [make] {
        eng::Node* layer = make();
        if (!layer) return static_cast<eng::Scene*>(nullptr);
        auto* scene = eng::Scene::create();
        auto* backdrop = eng::ColorLayer::radial(kBackdropInner, kBackdropOuter);
        backdrop->setPosition(eng::Director::get().visibleOrigin());
        scene->addChild(backdrop);
        scene->addChild(layer, kAboveEverything);
        return scene;
    };
}

eng::Scene* updateGate() {
    Common::appInfoType = "force_update";
    Common::appInfoTitle = "Update available";
    Common::appInfoMessage = "A new version of Tavlin is ready. Update now to keep playing.";
    Common::appInfoBtnName = "Update";
    return AppUpdateScene::createScene();
}

eng::Node* unableToConnect() {
    return UnableToConnectPopup::create(nullptr);
}

eng::Node* confirmation() {
    return CustomPopUpLayer::create("Leave the table?", "Your chips on the table go back to your balance.", "Leave",
                                    "Stay", "SGreen-btn.png", "SOrange-btn.png", 2, nullptr, nullptr, nullptr);
}

}  // namespace

// One line a screen or popup. Later screens add theirs here, with sample data of their own.
const std::vector<ScreenSample>& screenCatalogue() {
    static const std::vector<ScreenSample> samples{
        {"splash", "the first scene, which gives way to the connecting scene",
         [] { return SplashScene::createScene(); }},
        {"connecting", "the connecting scene: splash art, the heart, downloads",
         [] {
             // With the downloads done, a later connecting scene leaves within a frame or two; the sample
             // stays on its animation.
             ConnectionScene* scene = ConnectionScene::createScene();
             if (scene) scene->unschedule("waitForDownloading");
             return static_cast<eng::Scene*>(scene);
         }},
        {"update", "the update gate with a forced update", updateGate},
        {"unable-to-connect", "the one-button message popup", over(unableToConnect)},
        {"confirm", "a two-button message popup", over(confirmation)},
        {"loader", "the blocking loader with a text",
         over([] { return LoaderLayer::create(eng::Director::get().visibleSize(), true, "Loading..."); })},
        {"server-popup", "a server-defined popup with three buttons", [] { return serverPopupSample(true); }},
        {"server-popup-two", "a server-defined popup with two buttons", [] { return serverPopupSample(false); }},
        {"toast", "a short message in the middle of the screen", toastSample},
        {"card-stack", "the stack of reward cards that a swipe turns", cardStackSample},
        {"cards", "table cards: faces, a bordered winner, dimmed and folded cards, backs", cardsSample},
        {"chip-piles", "bet piles of left and right seats and a won amount", chipPilesSample},
        {"turn-rings", "seats whose turn rings stand at 0, 30, 60 and 87 % of the turn", turnRingsSample},
        {"seats", "seats in every state: own, remote, folded, sat out, bubbles, gift, marks, won amount", seatsSample},
        {"table-watch", "a nine-chair table watched from outside, four players seated", watchedTableSample},
        {"table-full", "all nine chairs dealt in, a bet beside every seat", fullTableSample},
        {"table-seated", "the own seat at the bottom mid-hand: hole cards, flop and turn, pot, Two Pair",
         seatedTableSample},
        {"table-five", "a five-chair table watched from outside", fiveChairTableSample},
        {"hand-rankings", "the hand-rankings panel pointing out Two Pair", handRankingsSample},
        {"action-bar-turn", "the action bar at the own turn: Fold, Call with its amount, Raise", turnButtonsSample},
        {"action-bar-all-in", "the action bar when a call takes the whole stack: All In, a dimmed Raise",
         allInButtonsSample},
        {"action-bar-boxes", "the action bar's pre-action check boxes, Check/Fold ticked", checkBoxesSample},
        {"action-bar-wait", "the action bar's waiting line", waitingBarSample},
        {"raise-slider", "the raise panel at 35 % of its range, the pot buttons greyed", raiseSliderSample},
        {"lobby", "the lobby at $1000: stake slider, table carousel, the centred table in detail", lobbySample},
        {"lobby-teenpatti", "the Teen Patti lobby at $1000, with the Teen Patti logo", lobbyTeenPattiSample},
        {"lobby-pro", "the lobby's Pro zone: Pro art, rake notice, buy-in and stake panels", lobbyProSample},
        {"lobby-filters", "the lobby's filter popup: speed, full tables, seats", lobbyFiltersSample},
        {"lobby-private-table", "the private-table dialog: stake slider, seats, speed, create",
         lobbyPrivateTableSample},
        {"lobby-private-info", "the private-table dialog with its information popup", lobbyPrivateInfoSample},
        {"lobby-occupied", "the lobby's message that every private table is taken", lobbyOccupiedSample},
        {"widgets", "check boxes, drop-down, switches, text fields, user strip, badge, countdown, blur", widgetsSample},
        {"login", "the login screen's first page: social, guest, create, sign in", [] { return loginSample("first"); }},
        {"login-create", "account creation with its alert", [] { return loginSample("create"); }},
        {"login-signin", "e-mail sign-in", [] { return loginSample("signin"); }},
        {"login-forgot", "the forgot-password popup over sign-in", [] { return loginSample("forgot"); }},
        {"login-reset", "the reset page: code and new password", [] { return loginSample("reset"); }},
        {"terms", "the terms of service over the login screen", [] { return textPageSample(true); }},
        {"privacy", "the privacy policy over the login screen", [] { return textPageSample(false); }},
        {"signup-rules", "the house rules that start the sign-up panels", [] { return signUpSample("rules"); }},
        {"signup-name", "name, gender and birth date", [] { return signUpSample("name"); }},
        {"signup-more-genders", "the picker of further genders on the name panel",
         [] { return signUpSample("more-genders"); }},
        {"signup-gender", "gender details when the birth date is known", [] { return signUpSample("gender"); }},
        {"signup-gender-list", "the list of further genders", [] { return signUpSample("gender-list"); }},
        {"signup-photo", "the photo panel", [] { return signUpSample("photo"); }},
        {"signup-photo-access", "the photo panel explaining photo access", [] { return signUpSample("photo-access"); }},
        {"signup-location", "the location panel", [] { return signUpSample("location"); }},
        {"signup-location-permission", "the location permission popup",
         [] { return signUpSample("location-permission"); }},
        {"photo-source", "take or choose a photo", [] { return photoSourceSample(false); }},
        {"avatar-picker", "the nine default avatars", [] { return photoSourceSample(true); }},
        {"media", "remote pictures, copyable message bubbles and the video layer", mediaSample},
        {"buy-in", "the first buy-in over the table: slider, auto re-buy, PLAY", buyInSample},
        {"chip-transfer", "sending chips to another user from a profile", chipTransferSample},
        {"profile-other", "another player's profile: details, options and the action bar", profileOtherSample},
        {"profile-own", "the own profile with its statistics and Edit buttons", profileOwnSample},
        {"profile-blocked", "a blocked player's profile and the popup that offers to unblock", profileBlockedSample},
        {"profile-more", "the profile's More menu: block, report, share", profileMoreSample},
        {"stats-own", "the own statistics alone, one column", statsOwnSample},
        {"stats-compare", "the own statistics beside another player's, two columns", statsCompareSample},
        {"self-profile", "the older own-profile page with its editable header and description", selfProfileSample},
        {"update-location", "the update info popup asking for country and city", updateLocationSample},
        {"update-gender", "the update info popup asking for the gender", updateGenderSample},
        {"block-confirm", "the confirmation before blocking a player", blockConfirmSample},
        {"blocked-list", "the players one has blocked, each with Unblock", blockedListSample},
        {"report-user", "reporting a player for his picture, spam, age or something else", reportSample},
        {"gallery-viewer", "the full-screen photo viewer over the own profile, on its second photo",
         galleryViewerSample},
        {"gallery-delete", "the photo viewer's delete confirmation", galleryDeleteSample},
        {"report-older", "the earlier report dialog, drawn in code", olderReportSample},
        {"user-swipe", "the swipe scene: a stack of user cards to drag aside", userSwipeSample},
        {"table-menu", "the table menu: lobby, stand up, hand history, settings", tableMenuSample},
        {"hand-history", "the winners of four hands at this table, one of them split", handHistorySample},
        {"table-chat", "the table chat: the log, the ready-made texts and the input bar", tableChatSample},
        {"chat-block", "muting the table chat of other players, one of them muted", chatBlockSample},
        {"gift-store", "the gift store on the Hearts, opened from a seat", giftStoreSample},
        {"gift-item", "one gift large, bought for a seat or for all five", giftItemSample},
        {"gift-slider", "the gift store's second layout, which nothing in the app opens", giftSliderSample},
        {"emoji-picker", "the emoji picker with the twelve emoji of the boy set", emojiPickerSample},
        {"tp-chooser", "Teen Patti: Classic or Hukum before the lobby", teenPattiChooserSample},
        {"tp-table", "Teen Patti hand: own seen Sequence, a SEEN stack, blind and packed seats, a side show asked",
         teenPattiTableSample},
        {"tp-bar-blind", "Teen Patti action bar while blind: Pack, See Cards, Blind with minus and plus",
         teenPattiBlindBarSample},
        {"tp-bar-seen", "Teen Patti action bar once seen, two left: Pack, Show, Chaal doubled", teenPattiSeenBarSample},
        {"tp-bar-side-show", "Teen Patti action bar answering a side show: Accept, Decline",
         teenPattiSideShowBarSample},
        {"tp-hand-panel", "Teen Patti hand rankings with the own Pair picked out", teenPattiHandPanelSample},
        {"tp-showdown", "Teen Patti showdown: both hands up, the winner's glow, coins and amount",
         teenPattiShowdownSample},
        {"chat-icons", "the chat icon drop-down, which nothing in the app opens", chatIconsSample},
        {"voice-listening", "voice chat while the host listens: the countdown and its ring", voiceListeningSample},
        {"voice-text", "voice chat with a recognised text ready to send", voiceTextSample},
        {"icon-column", "messages and friends sliding down from the table's menu button", iconColumnSample},
        {"home", "the home screen of a player with chips and two waiting messages", homeSample},
        {"home-exit", "the home screen's exit popup", homeExitSample},
        {"home-no-money", "the home screen's not-enough-chips popup, whose button opens the shop", homeNoMoneySample},
        {"home-disconnected", "the home screen's lost-connection popup with Retry", homeDisconnectedSample},
        {"notification", "a table invitation's banner sliding in over home", notificationSample},
        {"rate-us", "the rate-us popup, which nothing in the app opens yet", rateUsSample},
        {"screenshot", "the table's screenshot popup: e-mail it or add it to the album", screenshotSample},
        {"settings", "the settings screen's Accounts tab of an e-mail account", settingsAccountSample},
        {"settings-general", "the settings screen's General tab: switches, money style, sound", settingsGeneralSample},
        {"settings-support", "the settings screen's Support tab", settingsSupportSample},
        {"settings-guest", "the settings screen's Accounts tab of a guest", settingsGuestSample},
        {"settings-guest-limit", "the settings page of what a guest account cannot do", settingsGuestLimitSample},
        {"profile-editor", "the own profile's editor: name, birth date, age tick, about me, job and education",
         profileEditorSample},
        {"profile-editor-error", "the editor's special-character popup", profileEditorErrorSample},
        {"profile-editor-saved", "the editor's profile-updated popup", profileEditorSavedSample},
        {"profile-editor-photos", "the editor's photo gallery with four photos", profileEditorPhotosSample},
        {"profile-editor-photo-delete", "the editor's delete-photo confirmation", profileEditorPhotoDeleteSample},
        {"profile-editor-photo-limit", "the editor's ten-photo limit popup", profileEditorPhotoLimitSample},
        {"profile-editor-location", "the editor's location section: a different location, distance hidden",
         [] { return profileEditorLocationSample(LocationSample::Section); }},
        {"profile-editor-location-wait", "the editor waiting for the device's place, asking for access first",
         [] { return profileEditorLocationSample(LocationSample::Waiting); }},
        {"profile-editor-location-refused", "the country button while my location is selected",
         [] { return profileEditorLocationSample(LocationSample::OtherPlaceRefused); }},
        {"option-picker", "the picker of a profile option: its icon, the own photo, Skip and the list",
         [] { return optionPickerSample(1); }},
        {"option-picker-gender", "the editor's gender picker", [] { return optionPickerSample(2); }},
        {"option-list-fixed", "the fixed orientation list, which nothing in the editor opens", fixedListSample},
        {"profile-editor-older", "the editor's older fixed layout, which nothing opens", olderEditorSample},
        {"chips-shop", "the chips shop: balance, free-chips card and seven packs",
         [] { return chipsShopSample(false); }},
        {"chips-shop-offer", "the chips shop while the double-chips offer runs", [] { return chipsShopSample(true); }},
        {"daily-bonus", "the daily bonus board of a new player, the first day due", dailyBonusSample},
        {"install-bonus", "the welcome popup of a first home screen", installBonusSample},
        {"extra-free-chips", "the casino's bonus for a player out of chips at the table", extraFreeChipsSample},
        {"friends", "the friends screen on its Friends tab: the friends cards", [] { return friendsSample(3); }},
        {"friends-bookmarks", "the friends screen on its Bookmarks tab", [] { return friendsSample(2); }},
        {"people-search", "the friends screen's Search tab: the filter panel",
         [] { return peopleSearchSample(SearchSample::Filters); }},
        {"people-search-results", "the people search after Apply: the players found",
         [] { return peopleSearchSample(SearchSample::Results); }},
        {"people-search-sort", "the people search's sort popup", [] { return peopleSearchSample(SearchSample::Sort); }},
        {"people-search-ask-location", "the people search asking for location access",
         [] { return peopleSearchSample(SearchSample::AskLocation); }},
        {"people-search-ask-map", "the people search asking for a place on the map",
         [] { return peopleSearchSample(SearchSample::AskMap); }},
        {"friend-requests", "the friend requests list of the chat panel: a request waiting", friendRequestsSample},
        {"invite-friends", "the table's invite popup: online and offline friends, each with Invite",
         inviteFriendsSample},
        {"friend-request-popup", "the friend request popup: the server's answer and OK", friendRequestPopupSample},
        {"table-invitations", "the friend requests list with two table invitations to join", tableInvitationsSample},
        {"requests-empty", "the chat panel's requests tab with nothing received",
         [] { return requestsTabSample(RequestsSample::Empty); }},
        {"requests-few", "the requests tab: one request waiting and two accepted",
         [] { return requestsTabSample(RequestsSample::Few); }},
        {"requests-invitations", "the requests tab led by a table invitation to join, then one accepted",
         [] { return requestsTabSample(RequestsSample::Invitations); }},
        {"requests-many", "the requests tab collapsed: six requests, three table invitations, six accepted",
         [] { return requestsTabSample(RequestsSample::Many); }},
        {"requests-expanded", "the requests tab with both sections expanded by their strips",
         [] { return requestsTabSample(RequestsSample::Expanded); }},
        {"leaderboard", "the leaderboards over home on their Leaderboard list", [] { return leaderboardSample(0); }},
        {"leaderboard-top", "the leaderboards on their Top 10 list", [] { return leaderboardSample(1); }},
        {"bookmark-cards", "three bookmark cards: bookmarked, offline, a name and place cut short",
         bookmarkCardsSample},
        {"conversation", "a one-to-one conversation with a house player, who has answered", conversationSample},
        {"conversation-days", "three days of a conversation: day separators, a liked message, typing",
         conversationDaysSample},
        {"chat-list", "the chat panel's conversations, after a word with two house players",
         [] { return chatListSample(1); }},
        {"chat-search", "the chat panel's search: the rows whose names hold the typed letters",
         [] { return chatListSample(1, true); }},
        {"chat-requests", "the chat panel's friend requests tab", [] { return chatListSample(2); }},
        {"chat-news", "the chat panel's news tab: the free chips", [] { return chatListSample(3); }},
        {"chat-new", "the new chat picker: a newcomer's friends", newChatSample},
        {"chat-news-updates", "the news tab's App Updates", [] { return newsTabSample(0); }},
        {"chat-news-gifts", "the news tab's gifts: the newcomer's gift to collect and a friend's transfer",
         [] { return newsTabSample(1); }},
        {"chat-news-sale", "the news tab's Sale placeholder", [] { return newsTabSample(2); }},
        {"chat-news-tournament", "the news tab's Tournament placeholder", [] { return newsTabSample(3); }},
        {"chat-gift-not-friend", "the gifts panel's popup for a sender who is no friend", giftNotFriendSample},
        {"chat-reply-banner", "a house player's answer on the sliding reply banner", chatReplyBannerSample},
        {"chat-dictation", "the desktop's card for dictating into a conversation", dictationSample},
        {"conversation-empty", "a conversation with a friend before the first word",
         [] { return conversationStateSample("empty"); }, 3.0},
        {"conversation-long", "a conversation of 500 messages, at its newest",
         [] { return conversationStateSample("long"); }, 3.0},
        {"conversation-blocked", "a conversation with a blocked friend: the notice and the unblock question",
         [] { return conversationStateSample("blocked"); }, 3.0},
        {"conversation-menu", "a conversation's menu: Clear chat and Block",
         [] { return conversationStateSample("menu"); }, 3.0},
        {"friends-recent", "the friends screen on its Recent tab: the recent co-players",
         [] { return friendsSample(4); }},
        {"referral", "the referral screen: the own code to share", [] { return referralSample(false); }},
        {"referral-redeem", "the referral screen: a friend's code and the sum to solve",
         [] { return referralSample(true); }},
        {"referral-rewards", "the older referral screen: the own code and the friends it brought",
         [] { return referralRewardsSample(false); }},
        {"referral-code-entry", "the older code entry of five boxes", [] { return referralRewardsSample(true); }},
        {"older-store", "the older store, its Chips tab empty", [] { return olderStoreSample(false); }},
        {"older-store-terms", "the older store's Terms tab", [] { return olderStoreSample(true); }},
        {"free-chips-page", "the news panel's free-chips page", freeChipsPageSample},
        {"free-chips", "the free-chips popup with a video ready to watch", freeChipsSample},
        {"tutorial", "the Hold'em lesson as it opens, which nothing in the app opens yet", tutorialSample},
        {"tutorial-river", "the lesson at the river: seats, bets, a flush named, rankings and turn buttons",
         tutorialRiverSample},
        {"tutorial-end", "the lesson's last step with its Play button", tutorialEndSample},
        {"teenpatti-help", "the Teen Patti how-to-play pictures of the settings screen", over(teenPattiHelpSample)},
        {"poker-rules", "the poker rules on their first tab, Revealing Hand", over([] { return pokerRulesSample(4); })},
        {"poker-rules-hands", "the poker rules' Hands tab", over([] { return pokerRulesSample(0); })},
        {"tutorial-box", "the tutorial box with its long text, which nothing in the app opens yet",
         over(tutorialBoxSample)},
    };
    return samples;
}

const ScreenSample* findScreen(std::string_view name) {
    for (const auto& sample : screenCatalogue()) {
        if (sample.name == name) return &sample;
    }
    return nullptr;
}

}  // namespace drive
