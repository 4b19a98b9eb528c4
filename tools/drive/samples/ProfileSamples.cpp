/*
 * Builds profile scenes over the home screen from sample records, plus the user-swipe scene, which
 * stands alone. Most samples go through profileOnHome, which stores the signed-in viewer, creates
 * home, lays a profile on it and hands back both; further layers such as statistics, menus and
 * dialogs are then stacked on that profile. The viewer has to be stored before home is created.
 * Steps that need a running scene or must follow a reply are delayed with an action or a schedule.
 * The samples return home, or null when it could not be made.
 */
#include "tools/drive/samples/ProfileSamples.h"

#include <functional>
#include <string>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "core/profile/BlockUser.h"
#include "core/profile/BlockUserList.h"
#include "core/profile/GallerySliderLayer.h"
#include "core/profile/GameStats.h"
#include "core/profile/ReportUserLayer.h"
#include "core/profile/SelfProfileLayer.h"
#include "core/profile/UpdateUserDetails.h"
#include "core/profile/UserProfileLayer.h"
#include "core/profile/UserProfileMoreOption.h"
#include "core/profile/UserSwipeScene.h"
#include "engine/action/Action.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "server/Config.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {
namespace {

// Orders the profile pages among home's children.
constexpr int kProfileZ = 100;
// Used for layers stacked over a page or a menu, and for the update popup, which goes straight
// onto home.
constexpr int kMenuZ = 1000;

// The choice names an option by its id, not by its position: "3" under "Looking for" picks "Poker
// partners", the second entry. "NA" with an empty option list stands for a feature without an
// answer.
const char* const kOptions = R"([
  {"feature":{"id":"1","meta_state":"Relationship","icon":"relationship.png","choice":"1"},
   "options":[{"id":"1","meta_state":"Single"},{"id":"2","meta_state":"In a relationship"}]},
  {"feature":{"id":"2","meta_state":"Looking for","icon":"looking_for.png","choice":"3"},
   "options":[{"id":"1","meta_state":"Friends"},{"id":"3","meta_state":"Poker partners"}]},
  {"feature":{"id":"3","meta_state":"Plays","icon":"plays.png","choice":"NA"},"options":[]}])";

// The argument fills is_blocked, which carries a player's token instead of a 0 or 1: an empty
// string for an unblocked player, the viewer's token in profileBlockedSample. It is pasted into
// the JSON as it is, so it must not contain quotes or backslashes.
std::string otherRecord(const std::string& blocked) {
    return std::string(R"({"user_token":"TAV-51877","session_id":"TAV-51877","name":"Meera Kapoor","gender":"Female",)"
                       R"("dob":"1996-03-09","hide_dob":"0","about":"Weekend grinder, friendly at the table. )"
                       R"(Always up for a heads-up match after work.","profile_image":"","gallery_images":"",)"
                       R"("gallery_face_area":"","city":"Pune","country":"India","distance":"12",)"
                       R"("hide_location":"0","hide_distance":"0","live_city":"Pune","live_country":"India",)"
                       R"("live_country_code":"IN","from_city":"Jaipur","from_country":"India",)"
                       R"("from_country_code":"IN","is_online":"0","last_active":"2026-12-20 18:30:00",)"
                       R"("is_playing":"0","is_friend":"0","friend_req":"0","is_bookmarked":"0","is_blocked":")") +
           blocked + R"(","chips_amount":"48200"})";
}

// Keeps the token of the signed-in player and replaces the rest of his record, so that home and
// the profile pages show the same person.
void storeViewer() {
    ApiFunctions::saveUserDetails(
        R"({"user_token":")" + signedInToken() +
        R"(","name":"Asha Rao","gender":"Female","dob":"1994-05-12",)"
        R"("chips_amount":"1250000","user_referral_id":"TAV-40215","profile_image":"","about":"",)"
        R"("gallery_images":"","gallery_face_area":"","session_id":"","city":"Mumbai","country":"India",)"
        R"("online":[],"bookmarks":[],"friends":[]})");
    Common::setUserDefaultStringValue("po_is_user_logged_in", "true");
}

// Gives the scene back through home and the profile as the result. When home cannot be created
// both are null, so a caller can return home after a null profile without a further check.
UserProfileLayer* profileOnHome(HomeScene*& home, const std::string& token, const std::string& record) {
    storeViewer();
    home = HomeScene::createScene();
    if (!home) return nullptr;
    auto* profile = UserProfileLayer::create(1, 0, token);
    profile->setAnchor({0, 0});
    home->addChild(profile, kProfileZ);
    // Both parse results are dereferenced unchecked, so the options and the record must be valid
    // JSON. The profile is already on home when it receives them.
    profile->showRecords(*eng::Json::parse(kOptions), *eng::Json::parse(record));
    return profile;
}

// One reply serves both statistics samples, so it holds the viewer and the other player. The other
// player's Teen Patti values are zeros and empty strings, which shows the page for a game never
// played.
const char* const kStats = R"({
  "mainuser":{"user_id":"7","chips_amount":"1250000","started_playing":"3 Mar 2025",
    "poker_game_played":"412","poker_game_won":"97","poker_biggest_win":"184000",
    "poker_best_strength":"h_14,h_13,h_12,h_11,h_10","poker_winning_hand_text":"Royal Flush",
    "poker_best_strength_val":"10","teenpatti_game_played":"58","teenpatti_game_won":"21",
    "teenpatti_biggest_win":"22500","teenpatti_best_strength":"s_7,d_7,c_7",
    "teenpatti_winning_hand_text":"Trail","teenpatti_best_strength_val":"6"},
  "otheruser":{"user_id":"12","chips_amount":"48200","started_playing":"20 Dec 2026",
    "poker_game_played":"530","poker_game_won":"88","poker_biggest_win":"96000",
    "poker_best_strength":"s_9,s_8,s_7,s_6,s_5","poker_winning_hand_text":"Straight Flush",
    "poker_best_strength_val":"9","teenpatti_game_played":"0","teenpatti_game_won":"0",
    "teenpatti_biggest_win":"0","teenpatti_best_strength":"","teenpatti_winning_hand_text":"",
    "teenpatti_best_strength_val":"0"}})";

/// The statistics over a profile, drawn from the sample reply as the server's would be.
void statsOn(UserProfileLayer* profile, bool self) {
    // Lets callers pass the result of profileOnHome straight in, even when home could not be made.
    if (!profile) return;
    // The own statistics pass the viewer's token twice; the comparison passes the other player's
    // token as the second.
    auto* stats = GameStats::create(self, signedInToken(), self ? signedInToken() : "TAV-51877");
    stats->setViewedName("Meera");
    // The layer is attached to the profile before its numbers are shown.
    profile->addStatistics(stats);
    stats->showStats(*eng::Json::parse(kStats));
}

std::string avatar(const char* file) {
    return fmt::format("http://127.0.0.1:{}/up/uploads/avatars/{}", srv::kDefaultPort, file);
}

// Addresses are joined by commas without spaces. The same string goes into the profile's record
// and into the viewer, so the two show the same photos in the same order.
std::string sampleGallery() {
    return avatar("emoji-1f469-1f3fe.png") + "," + avatar("emoji-1f934-1f3fb.png") + "," +
           avatar("emoji-1f468-1f3fd.png");
}

/// The own profile with photos, and the viewer opened from its second photo once the scene runs.
HomeScene* viewerOnProfile(std::function<void(GallerySliderLayer*)> then) {
    HomeScene* home = nullptr;
    UserProfileLayer* profile =
        profileOnHome(home, signedInToken(),
                      R"({"user_token":")" + signedInToken() +
                          R"(","name":"Asha Rao","gender":"Female","dob":"1994-05-12",)"
                          R"("hide_dob":"0","about":"Poker on the train home.","city":"Mumbai","country":"India",)"
                          R"("live_city":"Mumbai","live_country":"India","live_country_code":"IN","is_online":"1",)"
                          R"("gallery_images":")" +
                          sampleGallery() + R"(","gallery_face_area":"","bookmarks":[],"friends":[],"online":[]})");
    if (!profile) return home;
    // The callback fires after this function has returned, so it owns both the follow-up step and
    // the gallery string instead of referring to locals.
    profile->run(eng::sequence(eng::delay(0.1f), eng::call([then = std::move(then), gallery = sampleGallery()] {
                                   // The photo index counts from 0, so 1 opens the second of the
                                   // three.
                                   auto* viewer = GallerySliderLayer::show(1, gallery, true, false);
                                   // The follow-up may be empty, as in galleryViewerSample, and
                                   // calling an empty std::function would throw.
                                   if (viewer && then) then(viewer);
                               })));
    return home;
}

UserSelectionLayer* sampleCard(const char* name, const char* line, eng::Size size) {
    // Doubled braces are fmt's escape for literal ones, so "Kabir" becomes {"name":"Kabir"}. The
    // name must need no JSON escaping.
    auto* card = UserSelectionLayer::create(size, *eng::Json::parse(fmt::format(R"({{"name":"{}"}})", name)));
    card->addChild(eng::ColorLayer::linear({0x4a, 0x3d, 0x8f, 255}, {0x22, 0x1b, 0x4a, 255}, {0, -1}, size));
    constexpr float kMargin = 40;
    auto* face = eng::Sprite::create("DegaultUserFullImg.png");
    if (face) {
        // Fits the picture to the card's width less a margin on both sides: on a card 640 wide
        // that is 640 - 80 = 560, so a picture 280 wide is scaled by 2.
        face->setScale((size.width - 2 * kMargin) / face->contentSize().width);
        // The bounding box includes the scale, so this has to come after setScale. On a card 900
        // high, a picture 560 high after scaling gets y = 900 - 40 - 280 = 580, which leaves its
        // top edge 40 below the card's.
        face->setPosition(size.width / 2, size.height - kMargin - face->boundingBox().size.height / 2);
        card->addChild(face, 1);
    }
    auto* title = eng::Label::create(name, "Roboto-Bold.ttf", 64);
    // Name and line are placed by fixed heights from the card's bottom, so a card much shorter
    // than 900 would run the picture into them.
    title->setPosition(size.width / 2, 170);
    card->addChild(title, 1);
    auto* about = eng::Label::create(line, "Roboto-Regular.ttf", 36);
    about->setTextColor({0xd8, 0xd2, 0xff, 255});
    about->setPosition(size.width / 2, 80);
    card->addChild(about, 1);
    return card;
}

}  // namespace

eng::Scene* statsOwnSample() {
    HomeScene* home = nullptr;
    // The record holds only a token and a name, since the statistics cover the profile and bring
    // their own numbers.
    statsOn(profileOnHome(home, signedInToken(), R"({"user_token":")" + signedInToken() + R"(","name":"Asha Rao"})"),
            true);
    return home;
}

eng::Scene* statsCompareSample() {
    HomeScene* home = nullptr;
    statsOn(profileOnHome(home, "TAV-51877", otherRecord("")), false);
    return home;
}

eng::Scene* selfProfileSample() {
    // This page is a SelfProfileLayer, not the profile that profileOnHome builds, so the viewer
    // and home are set up here in the same order.
    storeViewer();
    HomeScene* home = HomeScene::createScene();
    if (!home) return nullptr;
    auto* page = SelfProfileLayer::create(1, 0, signedInToken());
    page->setAnchor({0, 0});
    home->addChild(page, kProfileZ);
    // The record is given to the page directly, after it has been added to home. The gallery and
    // profile image are empty, so the page shows how it looks without photos.
    page->showUserDetails(*eng::Json::parse(
        R"({"user_token":")" + signedInToken() +
        R"(","name":"Asha Rao","user_referral_id":"TAV-40215","gender":"Female",)"
        R"("orientation":"Straight","relationship_status":"Single","dob":"1994-05-12","hide_dob":"0",)"
        R"("company_name":"Architect at Studio Nine","university_name":"Mumbai University","city":"Mumbai",)"
        R"("country":"India","hide_location":"0","about":"Poker on the train home. Weekend tournaments with )"
        R"(friends, and a soft spot for suited connectors.","gallery_images":"","profile_image":""})"));
    return home;
}

// The mode goes unchanged to UpdateUserDetails and is the only difference between the location and
// gender samples.
eng::Scene* updateInfoSample(int mode) {
    storeViewer();
    HomeScene* home = HomeScene::createScene();
    if (!home) return nullptr;
    auto* popup = UpdateUserDetails::create(mode);
    popup->setAnchor({0, 0});
    home->addChild(popup, kMenuZ);
    return home;
}

eng::Scene* updateLocationSample() {
    return updateInfoSample(UpdateUserDetails::kLocationMode);
}

eng::Scene* updateGenderSample() {
    return updateInfoSample(0);
}

eng::Scene* profileOtherSample() {
    HomeScene* home = nullptr;
    profileOnHome(home, "TAV-51877", otherRecord(""));
    return home;
}

eng::Scene* profileOwnSample() {
    HomeScene* home = nullptr;
    storeViewer();
    profileOnHome(home, signedInToken(),
                  R"({"user_token":")" + signedInToken() +
                      R"(","name":"Asha Rao","gender":"Female","dob":"1994-05-12",)"
                      R"("hide_dob":"0","about":"Poker on the train home.","city":"Mumbai","country":"India",)"
                      R"("distance":"","live_city":"Mumbai","live_country":"India","live_country_code":"IN",)"
                      R"("from_city":"","from_country":"","is_online":"1","gallery_images":"","gallery_face_area":"",)"
                      R"("bookmarks":[],"friends":[],"online":[]})");
    return home;
}

eng::Scene* profileBlockedSample() {
    HomeScene* home = nullptr;
    // The viewer's own token in is_blocked marks the other player as blocked by him.
    UserProfileLayer* profile = profileOnHome(home, "TAV-51877", otherRecord(signedInToken()));
    if (!profile) return home;
    // The popup goes on the running scene, so the tap waits until the scene runs.
    profile->run(eng::sequence(
        eng::delay(0.1f), eng::call([profile = eng::Handle(profile)] {
            // The button is found by its path of node names, so renaming a node on that path makes
            // the lookup give null and the popup does not open.
            if (auto* bookmark =
                    profile ? profile->find<eng::Button>("Canvas/UserProfile/buttons/btnBookmark") : nullptr) {
                // Calls the click handler with the button as its sender, which takes the same
                // route as a real tap.
                profile->userActionClicked(bookmark);
            }
        })));
    return home;
}

namespace {

/// Another player's profile over home with its More menu open on his record; none when the profile is not made.
UserProfileMoreOption* moreMenuOnHome(HomeScene*& home) {
    UserProfileLayer* profile = profileOnHome(home, "TAV-51877", otherRecord(""));
    if (!profile) return nullptr;
    // The token matches the one in otherRecord, so the menu and the profile beneath it concern the
    // same player.
    auto* menu = UserProfileMoreOption::create(0, 1, "TAV-51877");
    menu->setAnchor({0, 0});
    profile->addChild(menu, kMenuZ);
    menu->showRecord(*eng::Json::parse(otherRecord("")));
    return menu;
}

}  // namespace

eng::Scene* profileMoreSample() {
    HomeScene* home = nullptr;
    // The result is not needed, because home has been filled in through the reference.
    moreMenuOnHome(home);
    return home;
}

eng::Scene* blockConfirmSample() {
    HomeScene* home = nullptr;
    UserProfileMoreOption* menu = moreMenuOnHome(home);
    if (!menu) return home;
    auto* confirm = BlockUser::createScene(*eng::Json::parse(otherRecord("")));
    confirm->setAnchor({0, 0});
    // The dialog hangs on the menu, which hangs on the profile, so closing either of those removes
    // it too.
    menu->addChild(confirm, kMenuZ);
    return home;
}

eng::Scene* reportSample() {
    HomeScene* home = nullptr;
    UserProfileLayer* profile = profileOnHome(home, "TAV-51877", otherRecord(""));
    // With no profile, home is null as well and the sample returns null.
    if (profile) profile->showReportPopup();
    return home;
}

eng::Scene* blockedListSample() {
    storeViewer();
    HomeScene* home = HomeScene::createScene();
    if (!home) return nullptr;
    auto* list = BlockUserList::create();
    list->setAnchor({0, 0});
    home->addChild(list, kProfileZ);
    // The rows come after the list's own reply (the sample player has blocked nobody), as a player's would.
    const eng::Json rows = *eng::Json::parse(
        R"([{"user_token":"TAV-51877","name":"Meera Kapoor","profile_image":"","blocked_from":"20 Dec 2026"},)"
        R"({"user_token":"TAV-33012","name":"Rohan Malhotra","profile_image":"","blocked_from":"2 Nov 2026"},)"
        R"({"user_token":"TAV-29004","name":"Kabir","profile_image":"","blocked_from":""}])");
    // The rows are copied into the callback, because the local value is gone when it runs half a
    // second later.
    list->scheduleOnce(
        "sampleRows", [list, rows] { list->showRecord(rows); }, 0.5f);
    return home;
}

eng::Scene* galleryViewerSample() {
    return viewerOnProfile(nullptr);
}

eng::Scene* galleryDeleteSample() {
    // Runs only once the viewer exists, since viewerOnProfile calls the step after showing it.
    return viewerOnProfile([](GallerySliderLayer* viewer) { viewer->showDeleteImageConfirmBox(nullptr); });
}

eng::Scene* olderReportSample() {
    storeViewer();
    HomeScene* home = HomeScene::createScene();
    if (!home) return nullptr;
    // A dialog that could not be made leaves plain home as the sample.
    if (auto* dialog = ReportUserLayer::createScene()) home->addChild(dialog, kProfileZ);
    return home;
}

eng::Scene* userSwipeSample() {
    auto* scene = static_cast<UserSwipeScene*>(UserSwipeScene::createScene());
    const auto& director = eng::Director::get();
    const eng::Size visible = director.visibleSize();
    const eng::Vec2 origin = director.visibleOrigin();
    scene->addChild(sampleBackdrop());
    const eng::Size card{640, 900};
    // The cards' lower left corner when centred in the visible area: with origin 0 and a size of
    // 2400 by 1080 it is ((2400 - 640) / 2, (1080 - 900) / 2) = (880, 90).
    const eng::Vec2 rest{origin.x + (visible.width - card.width) / 2, origin.y + (visible.height - card.height) / 2};
    const char* const people[][2] = {
        {"Kabir", "Teen Patti, evenings"}, {"Rohan", "Loves a heads-up match"}, {"Meera", "Weekend grinder"}};
    // The cards share one resting place and differ in tilt: -4, 0 and 4 for the three people, so
    // the edges of the stack fan out. A fourth person would get 8 and make the fan lopsided.
    float tilt = -4;
    for (const auto& person : people) {
        scene->addCard(sampleCard(person[0], person[1], card), rest, tilt);
        tilt += 4;
    }
    auto* left = eng::Sprite::create("gallery-lft-arrow.png");
    auto* right = eng::Sprite::create("gallery-rht-arrow.png");
    // The arrows mirror each other at 12% and 88% of the visible width, which is 288 and 2112 of
    // 2400.
    left->setPosition(origin.x + visible.width * 0.12f, origin.y + visible.height / 2);
    right->setPosition(origin.x + visible.width * 0.88f, origin.y + visible.height / 2);
    for (eng::Sprite* indicator : {left, right}) {
        // The arrows start fully transparent, so a card at rest shows neither of them.
        indicator->setOpacity(0);
        scene->addChild(indicator, 1000);
    }
    // The arrows are children of the scene by now, and this call tells it which one is left and
    // which is right.
    scene->setIndicators(left, right);
    return scene;
}

}  // namespace drive
