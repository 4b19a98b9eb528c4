/*
 * Stores the player's own profile and writes the new balance wherever it is on view: on the home
 * page, and in the chips shop if that is open there, in the lobby or at the table.
 */
#include "core/economy/OwnBalance.h"

#include "core/common/Common.h"
#include "core/economy/ChipsShopLayer.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

void saveOwnProfileAndShowBalance(const eng::Json& result) {
    ApiFunctions::saveUserDetails(ApiFunctions::convertJsonObjectToString(result));
    // The profile is already saved at this point; without a running scene only the display is
    // skipped.
    if (!eng::Director::get().runningScene()) return;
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
}

void reloadOwnProfileAndShowBalance() {
    // The reply is tied to no node and its callback captures nothing, so it still works after the
    // popup that asked has closed.
    ApiFunctions().sendGetUserDetailsCall(
        onResult(nullptr, [](const eng::Json& result) { saveOwnProfileAndShowBalance(result); }),
        ApiFunctions::getUserDetails("user_token", 4), true, false, false);
}
