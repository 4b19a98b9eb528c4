#pragma once

#include "server/store/Ledger.h"

namespace srv {

/// Who is connected to the real-time hub right now.
class Presence {
public:
    virtual ~Presence() = default;
    virtual bool isConnected(UserId user) const = 0;
    virtual int connectedCount() const = 0;
};

}  // namespace srv
