#include "tools/drive/samples/EconomySamples.h"

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/OfferDetail.h"
#include "core/economy/ChipsShopLayer.h"
#include "core/economy/DailyBonusLayer.h"
#include "core/economy/ExtraFreeChipsLayer.h"
#include "core/economy/FreeChipsPanel.h"
#include "core/economy/FreeChipsPopUp.h"
#include "core/economy/ReferralLayers.h"
#include "core/economy/StoreLayer.h"
#include "core/home/HomeScene.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "server/Config.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {
namespace {

constexpr const char* kSampleBalance = "2450000";
constexpr int kBonusZ = 10000;

// The economy's popups refresh balances and take the device's video events over home, the lobby and the
// table; the samples stand over a lobby without tables.
// The economy's screens open over the lobby as well as over home; the backdrop stands in for the lobby.
eng::Scene* lobbyBackdrop() {
    return standInWithBackdrop<GameTableSelectionScene>();
}

// The web API of the driver's own server, for a sample opened before the app has connected.
void knowTheApi() {
    if (!Common::checkStringMatch(ApiFunctions::getApiBASEURL().substr(0, 4), "http")) {
        Common::setPHPApiBaseURL(fmt::format("http://127.0.0.1:{}/api", srv::kDefaultPort).c_str());
    }
}

void giveSampleBalance() {
    knowTheApi();
    if (ApiFunctions::getUserDetails("user_token", 4).empty()) {
        ApiFunctions::saveUserDetails(fmt::format(R"({{"user_token":"","chips_amount":"{}"}})", kSampleBalance));
    } else {
        ApiFunctions::updateUserDetails(kSampleBalance, "chips_amount", 4);
    }
}

}  // namespace

/// Runs then as a player the driver's server knows: the app's own when it has signed up, else a new guest (also in
/// place of a sample's made-up token left in a kept data folder).
void asSignedUpPlayer(std::function<void()> then) {
    knowTheApi();
    if (storesSignedInToken()) return then();
    // The sample goes on whatever the sign-up says: a refusal shows in the sample's screen.
    ApiFunctions().sendSignUpCall(
        onResult(nullptr,
                 [then](const eng::Json& result) {
                     if (result.isObject())
                         ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(result));
                     then();
                 })
            .anyStatus()
            .whenRefused(then),
        "", "", true);
}

eng::Scene* dailyBonusSample() {
    knowTheApi();
    HomeScene* home = HomeScene::createScene();
    if (!home) return nullptr;
    asSignedUpPlayer([home = eng::Handle<HomeScene>(home)] {
        if (home && home->backgroundPicture()) home->backgroundPicture()->addChild(DailyBonusLayer::create(), kBonusZ);
    });
    return home;
}

eng::Scene* installBonusSample() {
    // A new player has his first chips, so home opens no shop for an empty balance; the first home screen after
    // sign-up shows the welcome in place of its daily bonus check.
    giveSampleBalance();
    Common::isShowInstallBanner = true;
    return HomeScene::createScene();
}

eng::Scene* extraFreeChipsSample() {
    auto* scene = lobbyBackdrop();
    scene->addChild(ExtraFreeChipsLayer::create(), 100);
    return scene;
}

eng::Scene* referralSample(bool redeemTab) {
    knowTheApi();
    if (ApiFunctions::getUserDetails("referral_id", 4).empty()) {
        ApiFunctions::saveUserDetails(R"({"user_token":")" + signedInToken() +
                                      R"(","referral_id":"TAV7Q2K9","chips_amount":"2450000"})");
    }
    auto* scene = lobbyBackdrop();
    auto* screen = Layer_ReferralCode::create();
    scene->addChild(screen, 100);
    if (redeemTab) screen->showTab(false);
    return scene;
}

namespace {

// A friend of the player's, signed up on a device of his own, who enters the player's code: the player's list of
// rewards then holds his row, as a player's does once a friend has joined. then runs whatever the server said.
void friendJoinsWithCode(const std::string& code, std::function<void()> then) {
    const std::string api = ApiFunctions::getApiBASEURL();
    static constexpr const char* kDevice = "sample-referred-friend";
    auto apply = [api, code, then](const eng::HttpResponse& made) {
        const auto reply = eng::Json::parse(made.body);
        const std::string token = reply ? (*reply)["result"]["user_token"].text() : std::string();
        if (token.empty()) return then();
        eng::Http::get().send(nullptr,
                              eng::HttpRequest::post(api, {{"purpose", "applyForReferralBenefit"},
                                                           {"class_name", "Accounts\\Chips"},
                                                           {"user_token", token},
                                                           {"device_id", kDevice},
                                                           {"referral_code", code}}),
                              [then](const eng::HttpResponse&) { then(); });
    };
    eng::Http::get().send(
        nullptr,
        eng::HttpRequest::post(
            api, {{"purpose", "signUp"}, {"class_name", "Accounts\\User"}, {"device_id", kDevice}, {"user_token", ""}}),
        apply);
}

}  // namespace

eng::Scene* referralRewardsSample(bool codeEntry) {
    auto* scene = lobbyBackdrop();
    auto show = [scene = eng::Handle<eng::Scene>(scene), codeEntry] {
        if (!scene) return;
        auto* rewards = AddUserReferral::create();
        scene->addChild(rewards, 100);
        // The list's first reply rebuilds the screen, so the entry opens after it, as a tap would.
        if (codeEntry)
            rewards->scheduleOnce(
                "entry", [rewards] { rewards->clickOnAddReferalCall(nullptr); }, 0.6f);
    };
    // The rewards list with a friend's row, as a player who shared his code sees it.
    asSignedUpPlayer([show] {
        ApiFunctions().sendRequestToGetReferralList(onResult(nullptr, [show](const eng::Json& result) {
                                                        const std::string code = result["referral_code"].text();
                                                        if (!result["referral_list"].empty() || code.empty())
                                                            return show();
                                                        friendJoinsWithCode(code, show);
                                                    }).whenRefused(show));
    });
    return scene;
}

eng::Scene* olderStoreSample(bool terms) {
    auto* scene = lobbyBackdrop();
    auto* store = StoreLayer::create(1, 20000000);
    Common::setScreenPosition(store);
    store->setAnchor({0, 0});
    scene->addChild(store, 1000);
    if (terms) {
        eng::Node tab;
        tab.setTag(StoreLayer::kTermsTab);
        store->clickOnTab(&tab);
    }
    return scene;
}

eng::Scene* freeChipsPageSample() {
    auto* scene = lobbyBackdrop();
    scene->addChild(FreeChipsPanel::create({1200, 600}), 100);
    if (eng::Node* page = scene->childByName(FreeChipsPanel::kLayerName)) page->setPosition(600, 240);
    return scene;
}

eng::Scene* chipsShopSample(bool withOffer) {
    giveSampleBalance();
    OfferDetail::offerDetail.emplace();
    if (withOffer) {
        OfferDetailInfo offer;
        offer.bannerType = "offer";
        offer.benefitAmount = 2;
        offer.benefit = "2";
        OfferDetail::offerDetail->push_back(offer);
    }
    auto* scene = lobbyBackdrop();
    scene->addChild(ChipsShopLayer::create(20000000), 100);
    return scene;
}

eng::Scene* freeChipsSample() {
    giveSampleBalance();
    auto* scene = lobbyBackdrop();
    scene->addChild(FreeChipsPopUp::create(), 100);
    return scene;
}

}  // namespace drive
