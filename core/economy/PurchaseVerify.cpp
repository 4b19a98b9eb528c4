/*
 * Takes a store purchase through two web calls in a row: verification, then a fresh user-details
 * reply. The verification reply's title and message wait in members until that second reply, which
 * saves the profile, refreshes the balances and then shows them in a popup. The profile is asked
 * for whatever status the verification had.
 */
#include "core/economy/PurchaseVerify.h"

#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/economy/OwnBalance.h"
#include "core/economy/StoreLayer.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr int kCredited = 200;

void closeOlderStore() {
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene) return;
    if (auto* home = HomeScene::running()) {
        eng::Node* background = home->backgroundPicture();
        if (auto* store = background ? dynamic_cast<StoreLayer*>(background->childByName("STORE_LAYER")) : nullptr) {
            store->removeLayer(nullptr);
        }
        // With home running the search ends at its background picture; the scene's own children
        // are looked through only when there is no home.
        return;
    }
    if (eng::Node* store = scene->childByName("STORE_LAYER")) store->removeFromParent();
}

}  // namespace

// The object must already be owned by a shared_ptr, or shared_from_this() throws
// std::bad_weak_ptr; the captured self keeps it alive while the callback is held.
void PurchaseVerify::purchaseVerify(HostEventRecord record) {
    ApiFunctions().sendPurchaseVerifyAndConsumeCall(
        onResult(nullptr, [self = shared_from_this()](
                              const ApiEnvelope& reply) { self->onPurchaseVerifyCompleteCallback(reply); }),
        std::move(record));
}

void PurchaseVerify::onPurchaseVerifyCompleteCallback(const ApiEnvelope& reply) {
    messageTitle = reply.title;
    message = reply.message;
    if (reply.statusCode == kCredited) {
        CppToAndroid::callUserGetBalance(true);
        closeOlderStore();
    }
    ApiFunctions().sendGetUserDetailsCall(
        onResult(nullptr,
                 [self = shared_from_this()](const eng::Json& result) { self->onGetUserDetailsComplete(result); }),
        ApiFunctions::getUserDetails("user_token", 4), true, false, false);
}

// A refused reply shows the server's popup in place of the purchase's message.
void PurchaseVerify::onGetUserDetailsComplete(const eng::Json& result) {
    saveOwnProfileAndShowBalance(result);
    Common::showLayerOnScene(CustomPopUpLayer::create(messageTitle.c_str(), message.c_str(), "OK", "", "SGreen-btn.png",
                                                      "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr));
}
