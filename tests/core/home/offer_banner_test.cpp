// The home screen's offers banner: a stack of banners under the banner area's frame and dots.

#include <gtest/gtest.h>

#include "core/common/OfferDetail.h"
#include "core/home/HomeScene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/core/home/HomeFixture.h"
#include "tools/screen/ScreenReader.h"

namespace apptest {
namespace {

class OfferBanner : public HomeTest {
protected:
    ~OfferBanner() override { OfferDetail::offerDetail.reset(); }

    static void listOffers(int count) {
        OfferDetail::offerDetail.emplace();
        for (int n = 0; n < count; ++n) {
            OfferDetailInfo record;
            record.index = n;
            record.bannerType = "referrals";
            OfferDetail::offerDetail->push_back(record);
        }
    }

    // The drawing places of the last banner picture and of the first dot under the banner.
    static std::pair<int, int> lastBannerAndFirstDot() {
        int place = 0, lastBanner = -1, firstDot = -1;
        screen::forEachShown([&](eng::Node& node) {
            ++place;
            const auto* sprite = dynamic_cast<const eng::Sprite*>(&node);
            if (!sprite || !sprite->texture()) return;
            const std::string& key = sprite->texture()->key();
            if (key == "Ad_reward_1.jpg") lastBanner = place;
            if (firstDot < 0 && (key == "dots_gray.png" || key == "dots_white.png")) firstDot = place;
        });
        return {lastBanner, firstDot};
    }
};

// A reply may hold thousands of offers; each banner takes a depth of its own, and none may reach the dots'.
TEST_F(OfferBanner, EveryBannerOfAnyNumberOfOffersLiesUnderTheDots) {
    for (int count : {2, 2100}) {
        listOffers(count);
        HomeScene* home = HomeScene::createScene();
        ASSERT_TRUE(home);
        eng::Director::get().replaceScene(home);
        run(0.5f);
        const auto [lastBanner, firstDot] = lastBannerAndFirstDot();
        ASSERT_GT(lastBanner, 0) << count << " offers";
        ASSERT_GT(firstDot, 0) << count << " offers";
        EXPECT_LT(lastBanner, firstDot) << count << " offers: a banner lies over the dots";
    }
}

}  // namespace
}  // namespace apptest
