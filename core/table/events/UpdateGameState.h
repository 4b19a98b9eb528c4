#pragma once
// The Texas Hold'em table rebuilt from a snapshot.

#include <memory>

#include "core/app/bridge/HostRecords.h"

class UpdateGameState : public std::enable_shared_from_this<UpdateGameState> {
public:
    void updateGameState(HostEventRecords users, HostEventRecords extras);
};
