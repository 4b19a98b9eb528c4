#include "tools/drive/samples/HomeSamples.h"

#include <string>

#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "core/home/NotificationCalculator.h"
#include "core/home/RateUsPopUpLayer.h"
#include "core/home/SettingLayer.h"
#include "core/home/events/ShowNotification.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "tools/drive/DriverState.h"
#include "tools/drive/samples/GamePlaySamples.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {
namespace {

constexpr int kSettingsZ = 100;
constexpr float kSettle = 0.5f;        // seconds for home's first answers
constexpr float kCaptureDelay = 1.4f;  // seconds: the last table card has been turned by then

void storeSamplePlayer(bool guest) {
    // A player the driver's server knows keeps his token, so that home's requests are answered.
    std::string token = signedInToken();
    std::string record = R"({"user_token":")" + token +
                         R"(","name":"Asha Rao","gender":"female","dob":"1994-05-12",)"
                         R"("chips_amount":"1250000","user_referral_id":"TAV-40215","profile_image":"",)"
                         R"("gallery_images":"","gallery_face_area":"","session_id":"",)";
    record +=
        guest ? R"("email_id":"","fb_id":"","ap_id":"",)" : R"("email_id":"asha@tavlin.test","fb_id":"","ap_id":"",)";
    record += R"("online":[],"bookmarks":[],"friends":[]})";
    ApiFunctions::saveUserDetails(record);
    Common::setUserDefaultStringValue("po_is_user_logged_in", guest ? "false" : "true");
    Common::setUserDefaultIntegerValue("po_show_girl_emoji", 1);
    NotificationCalculator::totalPandingCount = 2;
}

HomeScene* sampleHome(bool guest = false) {
    storeSamplePlayer(guest);
    HomeScene* home = HomeScene::createScene();
    if (home) home->updateUnreadChatCounter();
    return home;
}

eng::Scene* withSettings(bool guest, int tab) {
    HomeScene* home = sampleHome(guest);
    if (!home) return nullptr;
    home->hideContentForPopup();
    auto* settings = SettingLayer::create(0, 1);
    if (!settings) return nullptr;
    settings->setAnchor({0, 0});
    home->addChild(settings, kSettingsZ);
    settings->setCurrentTab(tab);
    return home;
}

}  // namespace

eng::Scene* homeSample() {
    return sampleHome();
}

eng::Scene* homeExitSample() {
    HomeScene* home = sampleHome();
    if (home) home->showExitPopUp();
    return home;
}

// The popup comes once home has settled, as it would after a refused chair or a lost link.
eng::Scene* homeNoMoneySample() {
    HomeScene* home = sampleHome();
    if (home) {
        home->scheduleOnce(
            "sample",
            [home] {
                home->noMoneyPopUpCall("You need at least $2K to sit at this table.", "Not enough chips", "Get Chips");
            },
            kSettle);
    }
    return home;
}

eng::Scene* homeDisconnectedSample() {
    HomeScene* home = sampleHome();
    if (home)
        home->scheduleOnce(
            "sample", [home] { home->showUserDisconnectedPopUp(); }, kSettle);
    return home;
}

eng::Scene* notificationSample() {
    HomeScene* home = sampleHome();
    if (!home) return nullptr;
    // A table invitation whole, as the server pushes it: the invitation it leaves in the requests list has a name
    // and a table to join.
    ShowNotification::showOn(home, {{"title", "Meera INVITES"},
                                    {"text", "invites you to her table at $1K/$2K"},
                                    {"image", ""},
                                    {"typeOfNotification", "INVITE_FRIEND_ON_TABLE"},
                                    {"friendName", "Meera"},
                                    {"inviteFriendId", "TAV-51879"},
                                    {"inviteFriendSessionId", "TAV-51879"}});
    return home;
}

eng::Scene* rateUsSample() {
    HomeScene* home = sampleHome();
    if (!home) return nullptr;
    if (auto* popup = RateUsPopUpLayer::create()) home->addChild(popup, kSettingsZ);
    return home;
}

eng::Scene* screenshotSample() {
    auto* table = dynamic_cast<GamePlay*>(seatedTableSample());
    if (!table) return nullptr;
    // Captured as the table's camera button does, once the hand has been drawn; the driver's drawing stands in
    // for the window's renderer, which it attaches only while it takes a picture.
    table->scheduleOnce(
        "sampleCapture",
        [table] {
            const std::string path = eng::Files::get().writablePath("screenshot_1.png");
            const eng::Image frame = drawFrame();
            table->afterCaptured(!frame.empty() && frame.save(path), path);
        },
        kCaptureDelay);
    return table;
}

eng::Scene* settingsAccountSample() {
    return withSettings(false, 1);
}

eng::Scene* settingsGeneralSample() {
    return withSettings(false, 2);
}

eng::Scene* settingsSupportSample() {
    return withSettings(false, 3);
}

eng::Scene* settingsGuestSample() {
    return withSettings(true, 1);
}

eng::Scene* settingsGuestLimitSample() {
    eng::Scene* scene = withSettings(true, 1);
    if (!scene) return nullptr;
    if (auto* settings = scene->child<SettingLayer>(SettingLayer::kLayerName)) settings->openGuestLimit();
    return scene;
}

}  // namespace drive
