#pragma once
// What the screen samples stand on: the game's backdrop, and the table picture on it.

#include "engine/base/Geometry.h"

namespace eng {
class Scene;
}

namespace drive {

/// A plain scene over the game's radial backdrop.
eng::Scene* sceneWithBackdrop();
/// The same with the table picture centred at tableCentre.
eng::Scene* sceneWithTable(eng::Vec2 tableCentre);

}  // namespace drive
