#pragma once
// The Texas Hold'em hand result: pot, winners and the hand history, in timed steps; the object keeps itself alive until
// its last step.

#include <memory>

#include "core/app/bridge/HostRecords.h"

class GameOver : public std::enable_shared_from_this<GameOver> {
public:
    void gameOver(HostEventRecords winners);
};
