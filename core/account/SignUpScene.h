#pragma once
// The login scene: the login screen in its first mode, and nothing else.

#include "engine/scene/Scene.h"

class SignUpScene : public eng::Scene {
public:
    static constexpr const char* kSceneName = "SIGNUPSCENE";

    static eng::Scene* createScene();
    /// The running scene when it is the login scene, else null.
    static SignUpScene* running();
};
