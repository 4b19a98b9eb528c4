#pragma once
// The house's till: rewarded videos that the device reports as watched, and chip purchases that the device's store
// made. Each is paid at most once, whatever order or however often the requests come.

#include <cstdint>
#include <optional>
#include <string>

#include "server/Clock.h"
#include "server/Random.h"
#include "server/store/Database.h"
#include "server/store/Ledger.h"

namespace srv {

class ChipsDesk {
public:
    ChipsDesk(Database& db, Ledger& ledger, const Clock& clock, Random& random)
        : db(db), ledger(ledger), clock(clock), random(random) {}

    /// The device played a rewarded video to its end.
    void noteWatchedVideo(UserId user);
    /// Uses up the oldest video the player watched lately and credits `chips` for it (reason names what for);
    /// false when no watched video is left.
    bool payForVideo(UserId user, std::int64_t chips, const std::string& reason);

    /// The device's store sold a pack: an order that verification credits once. Nothing for an unknown item.
    std::optional<std::string> openOrder(UserId user, int item);

    enum class Verdict { Credited, AlreadyCredited, Unknown };
    struct Verification {
        Verdict verdict = Verdict::Unknown;
        std::int64_t chips = 0;
    };
    /// Credits the order's chips, multiplied by the chips offer, to its buyer; only its buyer may.
    Verification creditOrder(UserId user, const std::string& orderId);

private:
    Database& db;
    Ledger& ledger;
    const Clock& clock;
    Random& random;
};

}  // namespace srv
