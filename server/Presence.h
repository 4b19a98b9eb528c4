#pragma once

#include "server/store/Ledger.h"
#include "wire/Wire.h"

namespace srv {

/// Who is connected to the real-time hub right now, and a way to reach them there.
class Presence {
public:
    virtual ~Presence() = default;
    virtual bool isConnected(UserId user) const = 0;
    virtual int connectedCount() const = 0;
    /// Hands the event to every connection signed in as the user; nothing when none is.
    virtual void deliver(UserId user, const Event& event) const = 0;
};

}  // namespace srv
