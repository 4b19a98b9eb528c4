#include "server/Allowance.h"

#include <algorithm>
#include <iterator>

namespace srv {

namespace {
// Keys whose uses have all aged out are dropped after this many takes, so that the memory follows the clients of
// the last window only.
constexpr std::size_t kTakesBetweenSweeps = 1024;
}  // namespace

void Allowance::forgetOld(std::deque<Moment>& uses, Moment now) const {
    while (!uses.empty() && now - uses.front() >= bound.window) uses.pop_front();
}

bool Allowance::take(const std::string& key) {
    const Moment now = clock.now();
    if (++takenSinceSweep >= kTakesBetweenSweeps) {
        takenSinceSweep = 0;
        for (auto entry = used.begin(); entry != used.end();) {
            forgetOld(entry->second, now);
            entry = entry->second.empty() ? used.erase(entry) : std::next(entry);
        }
    }
    auto& uses = used[key];
    forgetOld(uses, now);
    if (uses.size() >= static_cast<std::size_t>(bound.most)) return false;
    uses.push_back(now);
    return true;
}

std::int64_t Allowance::wait(const std::string& key) const {
    const auto found = used.find(key);
    if (found == used.end()) return 0;
    const auto& uses = found->second;
    const Moment now = clock.now();
    const auto live = std::count_if(uses.begin(), uses.end(), [&](Moment use) { return now - use < bound.window; });
    if (live < bound.most) return 0;
    // The oldest use that still counts frees a place when it ages out.
    const Moment frees = uses[uses.size() - static_cast<std::size_t>(bound.most)] + bound.window;
    return std::max<std::int64_t>(0, std::chrono::ceil<std::chrono::seconds>(frees - now).count());
}

}  // namespace srv
