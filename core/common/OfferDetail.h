#pragma once
// The promotional offers of the "getOffers" reply, fetched once per process by the connecting scene.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {
class Json;
class Node;
class Node;
}  // namespace eng

/// The banner type of the free-chips reward, which is no offer.
inline constexpr const char* kFreeChipsBanner = "reward_free_chips";

/// One accepted offer; texts are empty when the reply lacks them.
struct OfferDetailInfo {
    int index = 0;
    std::string image;
    eng::Node* bannerSprite = nullptr;  // filled by the home screen's banner strip
    eng::Node* bannerLayer = nullptr;
    eng::Vec2 basePosition;
    int id = 0;
    std::string title;
    std::string bannerImage;
    std::string shopImage;
    double benefitAmount = 1;
    std::string benefit, benefitText;
    std::string timeDifference;
    std::string description;
    std::string bannerType;
    std::string created, updated;
    std::string status;
    /// Counted down by the offer countdown, which writes it back here.
    std::int64_t remainingSeconds = 0;
};

class OfferDetail {
public:
    /// Absent until the first offers reply that has offers.
    static inline std::optional<std::vector<OfferDetailInfo>> offerDetail;

    /// Appends the offers of an accepted "getOffers" reply's "result" to the list, making it when needed; false,
    /// with nothing changed, for a result without offers (or with only the free-chips reward).
    static bool appendOffers(const eng::Json& entries);
    /// Asks for the offers and, while owner lives, appends those of an accepted reply, then runs added. Only a
    /// reply with the code 200 is read, and a refusal shows nothing.
    static void fetchOffers(eng::Node* owner, std::function<void()> added = {});
};

/// The offers of a "getOffers" result in order: entries whose "status" is "1" and which are no free-chips
/// reward, indexed from 0 among those accepted.
std::vector<OfferDetailInfo> readOfferRecords(const eng::Json& entries);
