#pragma once
// A small scene that shows the engine at work (a backdrop, a title, a marker that follows taps and
// the last text typed), for when the core has nothing to show.

#include "engine/scene/Scene.h"

namespace desktop {

class CheckScene final : public eng::Scene {
public:
    static CheckScene* create();
    CheckScene();
};

}  // namespace desktop
