#pragma once
// The Teen Patti side of a seated player. Player derives from it and hands over whenever the game type is 2;
// each operation takes the seat it acts on, which is always the object itself.

#include "core/app/bridge/HostRecords.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/ProgressTimer.h"

class Player;

class T_Player : public eng::ColorLayer {
public:
    ~T_Player() override = default;

    /// Ends the own Teen Patti turn: sends the choice in "turnAction".
    void T_myTurnComplete(HostEventRecord record, Player* player);
    /// The Teen Patti out-of-hand look.
    void T_showDisablePlayer(bool animate, Player* player);
    /// The three Teen Patti cards at the seat.
    void T_showDistributeCards(HostEventRecord record, Player* player);
    /// The Teen Patti new-hand reset of the seat.
    void T_resetPlayerToStartNewGame(HostEventRecord record, Player* player);

    /// The side-show countdown ring round the avatar.
    eng::Handle<eng::ProgressTimer> sideShowProgressTimer;
    /// The spark that runs along the side-show ring.
    eng::Handle<eng::Node> sideShowSpark;
};
