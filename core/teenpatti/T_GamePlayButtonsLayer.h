#pragma once
// The Teen Patti action bar. GamePlayButtonsLayer derives from it and hands over whenever the game type is 2.

#include "engine/render/ColorLayer.h"

class GamePlayButtonsLayer;

class T_GamePlayButtonsLayer : public eng::ColorLayer {
public:
    ~T_GamePlayButtonsLayer() override = default;
    // TODO: the bar's Teen Patti state and operations, each taking the bar it acts on
};
