#pragma once
// What the screen samples stand on: the game's backdrop, and the table picture on it.

#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class ColorLayer;
class Scene;
}  // namespace eng

namespace drive {

/// The game's radial backdrop over all that the window shows, for the caller to add to a scene.
eng::ColorLayer* sampleBackdrop();
/// A plain scene over the game's radial backdrop.
eng::Scene* sceneWithBackdrop();
/// The same with the table picture centred at tableCentre.
eng::Scene* sceneWithTable(eng::Vec2 tableCentre);

/// The token of the player the driver signed in, for a sample that writes its own record: the driver's server knows
/// it and answers the screen's requests, where a made-up token would sign the player out. kSampleToken when nobody
/// has signed in yet.
std::string signedInToken();
inline constexpr const char* kSampleToken = "sample-token";
/// Whether the stored record holds a token of a player who signed up, rather than none or kSampleToken.
bool storesSignedInToken();

}  // namespace drive
