#pragma once
// The table scene shared by both games.

#include "engine/scene/Scene.h"

class GamePlay : public eng::Scene {
public:
    /// Resynchronises the table through the host after a return from the background; seconds unused.
    void callGetGameCurrentState(float seconds);
};
