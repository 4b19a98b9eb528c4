/*
 * Turns a pushed record into a banner on a scene. The member call picks the running scene and
 * moves the record on to the static call, which first clears the banner already shown, then reads
 * the record for an invitation, and last moves it into the new banner. Whatever reads the record
 * must therefore come before the banner is created.
 */
#include "core/home/events/ShowNotification.h"

#include "core/common/Common.h"
#include "core/home/NotificationLayer.h"
#include "core/table/GamePlay.h"
#include "engine/scene/Director.h"

namespace {
constexpr int kAboveEverything = 40000;
}

void ShowNotification::showNotification(HostEventRecord record) {
    if (eng::Scene* scene = eng::Director::get().runningScene()) showOn(scene, std::move(record));
}

NotificationLayer* ShowNotification::showOn(eng::Scene* scene, HostEventRecord record) {
    auto& director = eng::Director::get();
    // One banner at a time: the newest wins at once, without sliding out.
    if (eng::Node* older = scene->childByName(NotificationLayer::kLayerName)) older->removeFromParent();
    bool invitation = false;
    if (auto kind = record.find("typeOfNotification"); kind != record.end())
        invitation = Common::checkStringMatch(kind->second, "INVITE_FRIEND_ON_TABLE");
    if (invitation) Common::updateInvitefriendJson(record);

    auto* banner = NotificationLayer::create(std::move(record));
    if (!banner) return nullptr;
    Common::setScreenDimension(banner);
    banner->setAnchor({0, 0});
    const float width = banner->boundingBox().size.width;
    // Centres the banner: one 600 wide in a view 1000 wide starts 200 to the right of the visible
    // origin.
    banner->setPosition(director.visibleOrigin().x + (director.visibleSize().width - width) * 0.5f,
                        director.visibleSize().height);
    scene->addChild(banner, kAboveEverything);
    banner->showNotificationLayer();
    if (auto* table = dynamic_cast<GamePlay*>(scene)) table->updateNotificationCounter();
    return banner;
}
