/*
 * Checks which stored offer the chips shop applies. setOffers() rebuilds the global
 * OfferDetail::offerDetail from short rows, and ChipsShopLayer::activeOffer() then picks from that
 * list without a shop layer being created. The first row whose type reads "offer", in small or
 * capital letters, decides, even when its countdown has run out. The list outlives a test, so it
 * is reset at the end, which also covers having no list at all.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/common/OfferDetail.h"
#include "core/economy/ChipsShopLayer.h"

namespace {

struct OfferRow {
    const char* type;
    const char* timeLeft;  // the reply's "time_diff"; empty for an offer without a countdown
    std::int64_t seconds;
    double factor;
};

void setOffers(const std::vector<OfferRow>& rows) {
    // Replaces an earlier list with an empty one, so the rows of one case never reach the next.
    OfferDetail::offerDetail.emplace();
    for (const auto& row : rows) {
        OfferDetailInfo info;
        info.bannerType = row.type;
        info.timeDifference = row.timeLeft;
        info.remainingSeconds = row.seconds;
        info.benefitAmount = row.factor;
        OfferDetail::offerDetail->push_back(info);
    }
}

}  // namespace

TEST(ShopOffer, TheFirstOfferInTheListMultipliesThePacksWhateverItsCountdown) {
    struct Case {
        const char* what;
        std::vector<OfferRow> offers;
        double factor;  // 0: no offer applies
    } cases[] = {
        {"an offer without a countdown", {{"offer", "", 0, 2}}, 2},
        {"a countdown still running", {{"OFFER", "00:00:05", 5, 3}}, 3},
        {"a countdown that has run out", {{"offer", "00:00:00", 0, 2}}, 2},
        {"run out, then another", {{"offer", "00:00:01", -1, 2}, {"offer", "", 0, 4}}, 2},
        {"the first one decides", {{"offer", "", 0, 2}, {"offer", "", 0, 4}}, 2},
        {"no banner of that type", {{"referrals", "", 0, 5}}, 0},
    };
    for (const auto& c : cases) {
        setOffers(c.offers);
        const OfferDetailInfo* offer = ChipsShopLayer::activeOffer();
        if (c.factor == 0) {
            EXPECT_EQ(offer, nullptr) << c.what;
        } else {
            ASSERT_NE(offer, nullptr) << c.what;
            EXPECT_EQ(offer->benefitAmount, c.factor) << c.what;
        }
    }
    OfferDetail::offerDetail.reset();
    EXPECT_EQ(ChipsShopLayer::activeOffer(), nullptr);
}
