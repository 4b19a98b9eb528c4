#pragma once
// The login screen: guest, social and e-mail sign-in.

#include "engine/scene/Scene.h"

class SignUpScene : public eng::Scene {
public:
    /// A new login scene (node name "SIGNUPSCENE"); null until the login screen is built.
    static eng::Scene* createScene();
};
