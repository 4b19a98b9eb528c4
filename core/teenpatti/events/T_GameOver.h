#pragma once
// The Teen Patti hand result in timed steps; the object keeps itself alive until its last step.

#include <memory>

#include "core/app/bridge/HostRecords.h"

class T_GameOver : public std::enable_shared_from_this<T_GameOver> {
public:
    void T_gameOver(HostEventRecords winners);
};
