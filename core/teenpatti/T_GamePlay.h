#pragma once
// The Teen Patti side of the table scene: dealing three-card hands and showing their strength.
// GamePlay derives from it and hands over whenever the game type is 2.

#include "engine/scene/Scene.h"

class GamePlay;

class T_GamePlay : public eng::Scene {
public:
    ~T_GamePlay() override = default;
    // TODO: the Teen Patti operations, each taking the table it acts on
};
