#include "tools/drive/samples/SampleScenes.h"

#include <algorithm>
#include <string_view>

#include "core/net/ApiFunctions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace drive {
namespace {

// Whether token stands inside a JSON text as it is, as the samples write it into their records: a hostile answer
// may leave the stored one holding a quote, a backslash, a control character or broken UTF-8, and the record it
// was written into would be no JSON at all.
bool plainToken(std::string_view token) {
    return std::all_of(token.begin(), token.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code >= 0x20 && code < 0x7f && c != '"' && c != '\\';
    });
}

}  // namespace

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
    // One that no record could hold as it is leaves the one known before.
    if (storesSignedInToken()) {
        std::string stored = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
        if (plainToken(stored)) known = std::move(stored);
    }
    return known.empty() ? kSampleToken : known;
}

bool storesSignedInToken() {
    std::string stored = ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
    return !stored.empty() && stored != kSampleToken;
}

}  // namespace drive
