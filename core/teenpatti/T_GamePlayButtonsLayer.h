#pragma once
// The Teen Patti action bar. GamePlayButtonsLayer derives from it and hands over whenever the game type is 2.

#include <string>

#include "core/app/bridge/HostRecords.h"
#include "engine/render/ColorLayer.h"

class GamePlayButtonsLayer;

class T_GamePlayButtonsLayer : public eng::ColorLayer {
public:
    ~T_GamePlayButtonsLayer() override = default;
    /// The Teen Patti faces of the bar.
    void T_updateButtons(int mode, HostEventRecord record, std::string text);
    /// Declines the pending side-show request ("sideShowResponse" with "DECLINE").
    void T_sideShowDeclined();
    /// The Teen Patti end of a chosen action: missedTurnCount 0, then the own seat's turn completion.
    void T_callPlayerTurnCompleteMethod(int code, bool fromButton);
    // TODO: the bar's Teen Patti state (the pending side-show chair) and its other operations
};
