#pragma once
// The hostile peer's hand: seeded changes to web answers and host events of the kinds that a broken or
// malicious server sends: keys missing, values of the wrong type, huge and negative numbers, paths that
// climb out of a folder, format directives and broken UTF-8. The same seed makes the same changes.

#include <cstdint>
#include <random>
#include <string>

#include "wire/Wire.h"

namespace drive {

class Mutator {
public:
    /// Every path that the hostile values name has this in a file or folder name, so that a file made
    /// from one can be found afterwards.
    static constexpr const char* kEscapeMarker = "tavlin-escape";

    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    /// One to three changes to a JSON text; a text that is not JSON comes back as it was.
    std::string mutateJson(const std::string& json);
    /// One to three changes to an event's records: a key removed, a value replaced, a key added, or a
    /// record removed or repeated.
    void mutate(srv::Event& event);
    void mutate(srv::Record& record);
    /// One of the hostile values as a text.
    std::string hostileText();

    /// A number in [0, bound).
    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : random_() % bound; }

private:
    std::mt19937_64 random_;
};

}  // namespace drive
