/*
 * Turns the offers of a server reply into records and appends them to a shared list. fetchOffers
 * asks for them, appendOffers decides whether the reply counts, and readOfferRecords drops
 * inactive entries and free-chips banners before the rest are read field by field.
 */
#include "core/common/OfferDetail.h"

#include <cstdlib>

#include "core/common/Common.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Json.h"

namespace {

std::string textOf(const eng::Json& entry, const char* key) {
    return entry[key].text();
}

OfferDetailInfo readOffer(const eng::Json& entry, int index) {
    OfferDetailInfo offer;
    offer.index = index;
    offer.image = textOf(entry, "banner_image");
    offer.id = hostValue::count(entry["ID"], hostValue::kMaxInt).value_or(0);
    offer.title = textOf(entry, "title");
    offer.bannerImage = offer.image;
    offer.shopImage = textOf(entry, "shop_image");
    // A benefit that is no factor of an amount counts as a missing one.
    const auto benefit = hostValue::decimal(entry["offer_benefit"]);
    // 1 is the factor that leaves an amount as it is; a benefit of 0 is accepted as it stands.
    offer.benefitAmount = benefit && *benefit >= 0 ? *benefit : 1;
    offer.benefit = offer.benefitText = textOf(entry, "offer_benefit");
    offer.timeDifference = textOf(entry, "time_diff");
    offer.description = textOf(entry, "description");
    offer.bannerType = textOf(entry, "banner_type");
    offer.created = textOf(entry, "created_at");
    offer.updated = textOf(entry, "updated_at");
    offer.status = textOf(entry, "status");
    offer.remainingSeconds = hostValue::integer(entry["time_diff_sec"]).value_or(0);
    return offer;
}

}  // namespace

bool OfferDetail::appendOffers(const eng::Json& entries) {
    if (entries.empty()) return false;
    // A reply with nothing but the free-chips banner is treated like an empty one, so no list is
    // created for it.
    if (entries.size() == 1 && Common::checkStringMatch(entries.at(0)["banner_type"].text(), kFreeChipsBanner)) {
        return false;
    }
    // Created by the first reply that counts; later ones add to it. An existing list can thus
    // still be empty, when the entries were all filtered out.
    if (!offerDetail) offerDetail.emplace();
    for (OfferDetailInfo& offer : readOfferRecords(entries)) offerDetail->push_back(std::move(offer));
    return true;
}

void OfferDetail::fetchOffers(eng::Node* owner, std::function<void()> added) {
    ApiFunctions().getOffersList(onResult(owner,
                                          [added = std::move(added)](const eng::Json& result) {
                                              // added runs whatever appendOffers returned, so it
                                              // must cope with a list that is absent or unchanged.
                                              appendOffers(result);
                                              if (added) added();
                                          })
                                     .quietly()
                                     .whenNotOk([](long) {}));
}

std::vector<OfferDetailInfo> readOfferRecords(const eng::Json& entries) {
    std::vector<OfferDetailInfo> offers;
    for (const eng::Json& entry : entries.elements()) {
        // An entry without a status reads as "0" and is left out.
        if (!Common::checkStringMatch(entry["status"].text("0"), "1")) continue;
        if (Common::checkStringMatch(entry["banner_type"].text(), kFreeChipsBanner)) continue;
        // The index is the position among the offers kept, without gaps for skipped entries, and
        // starts at 0 again with each reply.
        offers.push_back(readOffer(entry, int(offers.size())));
    }
    return offers;
}
