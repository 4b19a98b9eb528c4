#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "server/Clock.h"
#include "server/Config.h"

namespace srv {

/// How often each key (an account, an address, a pair of players) may do one thing: at most the bound's number of
/// times in any stretch of its window, on the server's clock. Kept in memory: a restart forgets it.
class Allowance {
public:
    Allowance(const Clock& clock, Bound bound) : clock(clock), bound(bound) {}

    /// Counts one use and answers true; answers false, and counts nothing, when the key has none left.
    bool take(const std::string& key);
    /// Whole seconds until the key has a use again; 0 when it has one now.
    std::int64_t wait(const std::string& key) const;

private:
    void forgetOld(std::deque<Moment>& uses, Moment now) const;

    const Clock& clock;
    Bound bound;
    std::unordered_map<std::string, std::deque<Moment>> used;
    std::size_t takenSinceSweep = 0;
};

/// The web API's allowances, one per bound of server/Config.h that it keeps in memory.
struct ApiAllowances {
    explicit ApiAllowances(const Clock& clock)
        : placeMoves(clock, kPlaceMoves),
          searches(clock, kPeopleSearches),
          newAccounts(clock, kNewAccountsPerAddress) {}

    Allowance placeMoves;   ///< by account
    Allowance searches;     ///< by account
    Allowance newAccounts;  ///< by network address
};

}  // namespace srv
