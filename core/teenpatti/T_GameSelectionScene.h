#pragma once
// The Teen Patti lobby, with the Classic or Hukum choice.

#include "engine/scene/Scene.h"

class T_GameSelectionScene : public eng::Scene {
public:
    /// A new Teen Patti selection scene; null until it is built.
    static eng::Scene* createScene();
};
