#pragma once
// The portrait swipe scene; node "USER_SWIPE_SCENE", without content.

#include "engine/scene/Scene.h"

class UserSwipeScene : public eng::Scene {
public:
    static eng::Scene* createScene();
};
