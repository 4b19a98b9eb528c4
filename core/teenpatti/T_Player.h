#pragma once
// The Teen Patti side of a seated player. Player derives from it and hands over whenever the game type is 2.

#include "engine/render/ColorLayer.h"

class Player;

class T_Player : public eng::ColorLayer {
public:
    ~T_Player() override = default;
    // TODO: the side-show ring and spark, and the Teen Patti operations, each taking the seat it acts on
};
