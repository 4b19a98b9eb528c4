#pragma once
// The poker lobby: stake zones, table lists and filters.

#include "engine/scene/Scene.h"

class GameTableSelectionScene : public eng::Scene {
public:
    /// A new lobby scene (node name "LOBBY_SCENE"); null until the lobby is built.
    static eng::Scene* createScene();
};
