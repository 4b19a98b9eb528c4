#pragma once
// What the screen samples stand on: the game's backdrop, and the table picture on it.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Scene.h"

namespace drive {

/// The game's radial backdrop over all that the window shows, for the caller to add to a scene.
eng::ColorLayer* sampleBackdrop();
/// A plain scene over the game's radial backdrop.
eng::Scene* sceneWithBackdrop();
/// The same with the table picture centred at tableCentre.
eng::Scene* sceneWithTable(eng::Vec2 tableCentre);
/// A stand-in for the screen of class T over the game's radial backdrop: unbuilt, but of that class and under its
/// routing name, so that whatever looks for that screen finds it.
template <class T>
T* standInWithBackdrop() {
    auto* scene = eng::Node::make<T>();
    scene->setName(T::kSceneName);
    scene->addChild(sampleBackdrop(), -1);
    return scene;
}

/// The token of the player the driver signed in, for a sample that writes its own record: the driver's server knows
/// it and answers the screen's requests, where a made-up token would sign the player out. kSampleToken when nobody
/// has signed in yet.
std::string signedInToken();
inline constexpr const char* kSampleToken = "sample-token";
/// Whether the stored record holds a token of a player who signed up, rather than none or kSampleToken.
bool storesSignedInToken();

}  // namespace drive
