#include "core/economy/OwnBalance.h"

#include "core/common/Common.h"
#include "core/economy/ChipsShopLayer.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

bool saveOwnProfileAndShowBalance(const eng::HttpResponse& reply) {
    const std::string body = ApiFunctions::getResponseDataIntoChar(reply);
    if (!ApiFunctions::checkResponseDataValid(body)) return false;
    if (auto parsed = eng::Json::parse(body)) {
        ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString((*parsed)["result"]));
    }
    if (!eng::Director::get().runningScene()) return true;
    const std::string balance = ChipsShopLayer::balanceText();
    if (auto* home = HomeScene::running()) {
        if (ChipsShopLayer::isLayerOpen && home->chipsShop() && home->chipsShop()->balanceLabel()) {
            home->chipsShop()->balanceLabel()->setText(balance);
        }
        home->updateUserChipsBalanceHomePage();
    } else if (eng::Scene* scene = runningHomeLobbyOrTable()) {  // the lobby or the table
        auto* shop = dynamic_cast<ChipsShopLayer*>(scene->childByName(ChipsShopLayer::kLayerName));
        if (ChipsShopLayer::isLayerOpen && shop && shop->balanceLabel()) shop->balanceLabel()->setText(balance);
    }
    return true;
}

void reloadOwnProfileAndShowBalance() {
    ApiFunctions().sendGetUserDetailsCall([](const eng::HttpResponse& reply) { saveOwnProfileAndShowBalance(reply); },
                                          ApiFunctions::getUserDetails("user_token", 4), true, false, false);
}
