#include "tools/drive/SampleScenes.h"

#include "core/net/ApiFunctions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace drive {

eng::ColorLayer* sampleBackdrop() {
    // As wide as the window shows, so that its light stands in the middle of the screen at every shape.
    auto& director = eng::Director::get();
    auto* backdrop = eng::ColorLayer::radial({0x34, 0x28, 0x6b, 255}, {0x0c, 0x0a, 0x1d, 255}, {0.5f, 0.5f}, 0,
                                             director.visibleSize());
    backdrop->setPosition(director.visibleOrigin());
    return backdrop;
}

eng::Scene* sceneWithBackdrop() {
    auto* scene = eng::Scene::create();
    scene->addChild(sampleBackdrop(), -1);
    return scene;
}

eng::Scene* sceneWithTable(eng::Vec2 tableCentre) {
    auto* scene = sceneWithBackdrop();
    if (auto* table = eng::Sprite::create("table.png")) {
        table->setPosition(tableCentre);
        scene->addChild(table);
    }
    return scene;
}

std::string signedInToken() {
    // Remembered, because some samples stand for a player with no token yet and write the record without one.
    static std::string known;
    if (storesSignedInToken()) known = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
    return known.empty() ? kSampleToken : known;
}

bool storesSignedInToken() {
    std::string stored = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
    return !stored.empty() && stored != kSampleToken;
}

}  // namespace drive
