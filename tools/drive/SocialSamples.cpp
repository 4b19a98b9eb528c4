/*
 * Builds two sample scenes, each a dark radial backdrop with a single friends layer above it. Both
 * start from the same backdrop scene, pass asSignedUpPlayer a callback that adds the layer, and
 * return the scene. If the layer can't be created, the scene keeps just its backdrop.
 */
#include "tools/drive/SocialSamples.h"

#include "core/common/Common.h"
#include "core/social/FriendsLayer.h"
#include "core/social/FriendsRequestLayer.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/EconomySamples.h"

namespace drive {

namespace {

eng::Scene* lobbyBackdrop() {
    auto* scene = eng::Scene::create();
    scene->setName("LOBBY_SCENE");
    auto* backdrop = eng::ColorLayer::radial({0x34, 0x28, 0x6b, 255}, {0x0c, 0x0a, 0x1d, 255});
    backdrop->setPosition(eng::Director::get().visibleOrigin());
    // Order -1 keeps the backdrop beneath the layers the samples add at 100.
    scene->addChild(backdrop, -1);
    return scene;
}

}  // namespace

eng::Scene* friendsSample(int tab) {
    auto* scene = lobbyBackdrop();
    // The callback holds a handle, not the raw pointer, and adds nothing if the scene is gone when
    // it runs.
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene), tab] {
        if (!scene) return;
        auto* friends = FriendsLayer::create(FriendsLayer::kFromLobby, tab);
        if (!friends) return;
        Common::setScreenPosition(friends);
        friends->setAnchor({0, 0});
        scene->addChild(friends, 100);
    });
    return scene;
}

eng::Scene* friendRequestsSample() {
    auto* scene = lobbyBackdrop();
    asSignedUpPlayer([scene = eng::Handle<eng::Scene>(scene)] {
        if (!scene) return;
        const eng::Size visible = eng::Director::get().visibleSize();
        auto* list = FriendsRequestLayer::create({visible.width * 0.8f, visible.height * 0.8f}, 1);
        if (!list) return;
        const eng::Vec2 origin = eng::Director::get().visibleOrigin();
        // A visible area of 1000x600 at (0, 0) gives an 800x480 list at (100, 60).
        list->setPosition(origin.x + visible.width * 0.1f, origin.y + visible.height * 0.1f);
        scene->addChild(list, 100);
    });
    return scene;
}

}  // namespace drive
