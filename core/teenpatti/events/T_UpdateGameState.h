#pragma once
// The Teen Patti table rebuilt from a snapshot, at once.

#include <memory>

#include "core/host/HostRecords.h"

class T_UpdateGameState : public std::enable_shared_from_this<T_UpdateGameState> {
public:
    void T_updateGameState(HostEventRecords users, HostEventRecords extras);
};
