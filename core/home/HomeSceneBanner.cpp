// The offers banner: a stack of banners, one per offer, the last offer in front; an automatic
// presentation that fans them out and slides through them; a drag sends the front one to the back,
// a tap acts by its kind. The tap on the banner area's own picture opens the chips shop.

#include <algorithm>
#include <cmath>

#include "core/common/Common.h"
#include "core/common/OfferDetail.h"
#include "core/common/PictureDownload.h"
#include "core/common/widgets/CountDownLayer.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/economy/ReferralLayers.h"
#include "core/home/HomeScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/action/Action.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/render/Clip.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

// Depths in the banner clip; the banners are stacked by their own depths in one holder at kBannerZ, so that any
// number of offers stays under the clip's frame and dots.
constexpr int kBannerZ = 100;
constexpr eng::Color4 kBannerBack{0x1b, 0x17, 0x38, 255};
constexpr int kFrameZ = 1000;
constexpr int kCountdownZ = 20;
constexpr const char* kCountdownName = "offerCountdown";
constexpr float kCountdownHeight = 0.65f;  // of the picture's height, from its bottom
constexpr float kCountdownRoom = 24;       // points between the countdown and the banner's right side
constexpr int kDotsZ = 2000;
constexpr int kPresentationTag = 12001;
constexpr float kTapSlop = 10;
constexpr float kStep = 0.2f;
constexpr float kSlideEvery = 3.0f;
constexpr const char* kOffersFolder = "up/uploads/special_offers/";

/// The picture fills the banner, centred in it: banners are as high as the offers' pictures and as wide as the
/// middle of the screen, which changes with its shape, so that a narrower middle shows the middle of the picture.
void fitInto(eng::Sprite* picture, eng::Size banner) {
    eng::Size own = picture->contentSize();
    if (own.width <= 0 || own.height <= 0) return;
    picture->setScale(std::max(banner.width / own.width, banner.height / own.height));
}

/// An offer's countdown stands on its picture: at the same height on it, and shrunk with it when the banner's shape
/// leaves bands above and below the picture, or when the banner itself is lower than at the design's size (shrink).
void placeCountdown(eng::Node* banner, const eng::Sprite* picture, float shrink) {
    auto* countdown =
        banner && picture ? dynamic_cast<eng::ColorLayer*>(banner->child<eng::Node>(kCountdownName)) : nullptr;
    if (!countdown) return;
    const eng::Size size = banner->contentSize();
    const float shown = picture->contentSize().height * picture->scaleY();
    if (size.height <= 0 || shown <= 0) return;
    // Its lower left corner at the middle of the banner and at that height on the picture, as on a banner the
    // picture fills; scaled about its centre.
    const float k = std::min(1.0f, shown / size.height) * std::min(1.0f, shrink);
    const eng::Size own = countdown->contentSize();
    countdown->setPlacedByCorner(false);
    countdown->setAnchor({0.5f, 0.5f});
    countdown->setScale(k);
    // On a banner narrower than the picture it keeps clear of the banner's right side, which crops the picture.
    const float x =
        std::min(size.width * 0.5f + 0.5f * own.width * k, size.width - kCountdownRoom - 0.5f * own.width * k);
    countdown->setPosition(x, size.height * 0.5f + (kCountdownHeight - 0.5f) * shown + 0.5f * own.height * k);
}

float distance(eng::Vec2 a, eng::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

std::vector<OfferDetailInfo>& offers() {
    if (!OfferDetail::offerDetail) OfferDetail::offerDetail.emplace();
    return *OfferDetail::offerDetail;
}

}  // namespace

void HomeScene::loadBanner() {
    // Read while a home scene runs, which may be another than the one that asked; the list is read quietly.
    ApiFunctions().getOffersList(onResult(nullptr, [](const eng::Json& result) { onOffersFetched(result); })
                                     .quietly()
                                     .whenNotOk([](long) {})
                                     .whileAwaited([] { return running() != nullptr; }));
}

void HomeScene::onOffersFetched(const eng::Json& entries) {
    HomeScene* home = running();
    if (!home) return;
    if (!entries.isArray() || entries.empty()) return;
    if (entries.size() == 1 && Common::checkStringMatch(entries.at(0)["banner_type"].text(), kFreeChipsBanner)) return;
    std::vector<OfferDetailInfo> accepted = readOfferRecords(entries);
    auto& list = offers();
    list.insert(list.end(), accepted.begin(), accepted.end());
    home->showBannerData();
}

void HomeScene::showBannerData() {
    banners.clear();
    bannerDots.clear();
    if (OfferDetail::offerDetail && bannerClip) {
        const eng::Size clip = bannerClip->contentSize();
        auto* frame = eng::NineSlice::create("frame_banner.png");
        frame->setPreferredSize({clip.width + 7, clip.height + 39});
        frame->setPosition(clip.width * 0.5f, frame->contentSize().height * 0.5f - 4);
        bannerClip->addChild(frame, kFrameZ);
        if (bannerStack) bannerStack->removeFromParent();
        auto* stack = eng::Node::create();
        stack->setContentSize(clip);
        bannerClip->addChild(stack, kBannerZ);
        bannerStack = stack;
        auto& list = *OfferDetail::offerDetail;
        for (int n = 0; n < int(list.size()); ++n) buildBanner(list[n], n);
    }
    showThreeDotsCall();
    resetBannerDot(int(banners.size()) - 1);
    if (!Common::isShowedDemo) showDemoSlider();
}

void HomeScene::buildBanner(OfferDetailInfo& record, int n) {
    const eng::Size clip = bannerClip->contentSize();
    const eng::Size size{clip.width, clip.height + 32};
    // Opaque, so that the banners behind never show through; dark as the panels, around pictures
    // that do not fill it.
    auto* banner = eng::ColorLayer::create(kBannerBack, size);
    banner->setPlacedByCorner(false);
    banner->setAnchor({0.5f, 0.5f});
    banner->setPosition(clip.width * 0.5f, size.height * 0.5f - 2);
    banner->setTag(n);
    auto* stencil = eng::NineSlice::create("clipAdImage.png");
    stencil->setPreferredSize(size);
    stencil->setAnchor({0, 0});
    auto* inner = eng::Clip::create(stencil);
    inner->setAlphaThreshold(0.05f);
    inner->setContentSize(size);
    banner->addChild(inner);
    auto* picture = eng::Sprite::create("ad_changed.jpg");
    picture->setPosition(size.width * 0.5f, size.height * 0.5f);
    picture->setTag(n);
    fitInto(picture, size);
    inner->addChild(picture);
    auto* frame = eng::NineSlice::create("frame_banner.png");
    frame->setPreferredSize(size);
    frame->setPosition(size.width * 0.5f, size.height * 0.5f);
    banner->addChild(frame, kFrameZ);
    bannerStack->addChild(banner, n);

    record.index = n;
    record.basePosition = banner->position();
    // The record outlives this scene, so the scene keeps the nodes itself.
    record.bannerSprite = nullptr;
    record.bannerLayer = nullptr;
    banners.push_back({banner, picture, banner->position()});

    if (Common::checkStringMatch(record.bannerType, "offer")) {
        std::string base = Common::getUserDefaultStringValue("po_php_api_game_url", "NOT_SET");
        newOfferloadImage(base + kOffersFolder + record.bannerImage, n);
        if (!record.timeDifference.empty())
            if (auto* countdown = CountDownLayer::create(record.timeDifference, record.bannerType)) {
                countdown->setName(kCountdownName);
                banner->addChild(countdown, kCountdownZ);
                placeCountdown(banner, picture, bannerShrink());
            }
    } else if (Common::checkStringMatch(record.bannerType, "referrals")) {
        picture->setTexture(eng::TextureCache::get().load("Ad_reward_1.jpg"));
        fitInto(picture, size);
    }
    addOfferTouchEvents(banner);
}

float HomeScene::bannerShrink() const {
    // The banner area's own picture is scaled as the banners are to the design's size.
    return bannerBase ? bannerBase->scaleY() : 1;
}

void HomeScene::newOfferloadImage(const std::string& url, int n) {
    if (auto cached = eng::TextureCache::get().find(url)) {
        showBannerPicture(n, cached);
        return;
    }
    if (auto* loader = LoaderLayer::create(bannerClip->contentSize(), false, "")) {
        loader->hideLoaderText();
        loader->setLoaderImageScale(0.3f);
        loader->pauseTouchEvent();
        bannerClip->addChild(loader);
        bannerLoader = loader;
    }
    // Bound to this scene: a later home screen starts its own download.
    downloadPicture(this, url, Queueing::Urgent, std::to_string(n),
                    [this, url, n](const Download& download, std::optional<eng::Image> image) {
                        if (download.reply.code != Download::kOk) return;
                        if (bannerLoader) bannerLoader->removeFromParent();
                        bannerLoader = nullptr;
                        if (!image) return;
                        showBannerPicture(n, eng::TextureCache::get().add(url, std::move(*image)));
                    });
}

void HomeScene::showBannerPicture(int index, eng::Ref<eng::Texture> texture) {
    // Matched by the banner's own number: the stack may have turned since the request went out.
    for (const Banner& banner : banners)
        if (banner.bannerSprite && banner.bannerSprite->tag() == index) {
            banner.bannerSprite->setTexture(texture);
            if (banner.bannerLayer) fitInto(banner.bannerSprite, banner.bannerLayer->contentSize());
            placeCountdown(banner.bannerLayer.get(), banner.bannerSprite.get(), bannerShrink());
        }
}

void HomeScene::showThreeDotsCall() {
    const int count = int(banners.size());
    if (count < 2 || !bannerClip) return;
    const eng::Size clip = bannerClip->contentSize();
    for (int k = 1; k <= count; ++k) {
        auto* dot = eng::Sprite::create("dots_gray.png");
        float w = dot->contentSize().width;
        dot->setPosition(clip.width * 0.5f + (k - (count + 1) * 0.5f) * w,
                         clip.height * 0.02f + dot->contentSize().height * 0.5f);
        bannerClip->addChild(dot, kDotsZ);
        bannerDots[k] = dot;
    }
}

void HomeScene::resetBannerDot(int n) {
    auto lit = bannerDots.find(n + 1);
    if (lit == bannerDots.end() || !lit->second) return;
    for (auto& [number, dot] : bannerDots)
        if (dot) dot->setTexture(eng::TextureCache::get().load(number == n + 1 ? "dots_white.png" : "dots_gray.png"));
}

int HomeScene::frontBannerDot() const {
    for (const auto& [number, dot] : bannerDots)
        if (dot && dot->texture() && dot->texture()->key() == "dots_white.png") return number;
    return 0;
}

HomeScene::Banner* HomeScene::bannerOf(const OfferDetailInfo& record) {
    for (Banner& banner : banners)
        if (banner.bannerLayer && banner.bannerLayer->tag() == record.index) return &banner;
    return nullptr;
}

void HomeScene::showDemoSlider() {
    const int count = int(banners.size());
    if (count < 2) return;
    auto fanOut = [this, count] {
        for (int p = count - 1; p >= 0; --p) {
            Banner* b = bannerOf(offers()[p]);
            if (!b || !b->bannerLayer) continue;
            b->bannerLayer->run(eng::sequence(eng::delay(kStep + 0.15f * (count - 1 - p)),
                                              eng::moveTo(kStep, {b->basePosition.x - 10.0f * p, b->basePosition.y})));
        }
    };
    auto gather = [this, count] {
        for (int i = 0; i < count; ++i) {
            Banner* b = bannerOf(offers()[i]);
            if (!b || !b->bannerLayer) continue;
            b->bannerLayer->run(eng::sequence(eng::delay(0.1f + 0.15f * i), eng::moveTo(kStep, b->basePosition)));
        }
    };
    auto slides = [this, count] {
        for (int k = 0; k < count; ++k)
            run(eng::sequence(eng::delay(kStep + kSlideEvery * k), eng::call([this] { demoShowWithAnimaion(); })));
    };
    eng::Action presentation = eng::sequence(eng::delay(kStep), eng::call(fanOut), eng::delay(count * kStep),
                                             eng::call(gather), eng::delay(count * 0.15f), eng::call(slides));
    run(presentation.tagged(kPresentationTag));
}

void HomeScene::demoShowWithAnimaion() {
    if (offers().empty()) return;
    OfferDetailInfo record = offers().back();
    Banner* b = bannerOf(record);
    if (!b || !b->bannerLayer) return;
    const float width = b->bannerLayer->contentSize().width;
    b->bannerLayer->run(eng::sequence(
        eng::delay(kStep),
        eng::eased(eng::moveTo(0.7f, {b->basePosition.x - width, b->basePosition.y}), eng::Ease::Out, 0.3f),
        eng::call([this, index = record.index] { changeIndexingBanner(index); })));
}

void HomeScene::changeIndexingBanner(int index) {
    auto& list = offers();
    if (list.empty()) return;
    std::rotate(list.rbegin(), list.rbegin() + 1, list.rend());
    for (int p = 0; p < int(list.size()); ++p) {
        Banner* b = bannerOf(list[p]);
        if (!b || !b->bannerLayer) continue;
        b->bannerLayer->setLocalZ(list[p].index == index ? 0 : 1 + p);
        if (list[p].index == index) {
            b->bannerLayer->stopActions();
            b->bannerLayer->setPosition(b->basePosition);
        }
    }
    resetBannerDot(int(list.size()) - 1 - index);
}

void HomeScene::resetImageBanner() {
    for (Banner& b : banners)
        if (b.bannerLayer) {
            b.bannerLayer->stopActions();
            b.bannerLayer->setPosition(b.basePosition);
        }
    stopActionsByTag(kPresentationTag);
}

void HomeScene::addOfferTouchEvents(eng::Node* banner) {
    isSpriteTouched = false;
    isBannerTap = false;
    eng::Handle<eng::Node> self(banner);
    banner->addTouchListener({
        .began = [this, self](const eng::Touch& touch) { return onBannerBegan(self, touch); },
        .moved = [this, self](const eng::Touch& touch) { onBannerMoved(self, touch); },
        .ended = [this, self](const eng::Touch&) { onBannerEnded(self); },
        .swallow = true,
    });
}

bool HomeScene::onBannerBegan(eng::Node* banner, const eng::Touch& touch) {
    if (!banner || !bannerClip || !banner->isShown()) return false;
    if (!banner->boundingBox().contains(bannerClip->toLocal(touch.location))) return false;
    isBannerTouched = true;
    isBannerTap = true;
    auto& list = offers();
    if (list.empty() || banner->tag() != list.back().index) return false;
    selectedOffer = banner->tag();
    return true;
}

void HomeScene::onBannerMoved(eng::Node* banner, const eng::Touch& touch) {
    float d = distance(touch.start, touch.location);
    if (d <= kTapSlop || !isBannerTouched || selectedOffer < 0 || !banner) return;
    if (offers().size() < 2) {
        isBannerTap = false;
        return;
    }
    if (isBannerShowRunning) {
        isBannerShowRunning = false;
        resetImageBanner();
    }
    isBannerTap = false;
    Banner* b = nullptr;
    for (Banner& each : banners)
        if (each.bannerLayer == banner) b = &each;
    if (!b) return;
    banner->setPositionX(touch.location.x <= touch.start.x ? b->basePosition.x - d : b->basePosition.x + d);
}

void HomeScene::onBannerEnded(eng::Node* banner) {
    if (!isBannerTouched || selectedOffer < 0 || !banner) return;
    int selected = selectedOffer;
    selectedOffer = -1;
    const OfferDetailInfo* record = nullptr;
    for (const OfferDetailInfo& each : offers())
        if (each.index == selected) record = &each;
    if (!record) return;
    if (isBannerTap) {
        if (Common::checkStringMatch(record->bannerType, "offer"))
            openStoreLayer();
        else if (Common::checkStringMatch(record->bannerType, "referrals"))
            openReferral();
        return;
    }
    if (offers().size() < 2) return;
    Banner* b = nullptr;
    for (Banner& each : banners)
        if (each.bannerLayer == banner) b = &each;
    if (!b) return;
    const float x = banner->position().x, base = b->basePosition.x, w = banner->contentSize().width;
    if (x <= base - w / 2 || x > base + w / 2) {
        float to = x <= base - w / 2 ? base - w : base + w;
        banner->run(eng::sequence(eng::moveTo(kStep, {to, b->basePosition.y}),
                                  eng::call([this, selected] { changeIndexingBanner(selected); })));
    } else {
        banner->run(eng::moveTo(0.12f, b->basePosition));
    }
}

void HomeScene::addSpriteTouchEvents(eng::Node* sprite, int kind) {
    eng::Handle<eng::Node> self(sprite);
    sprite->addTouchListener({
        .began =
            [this, self, kind](const eng::Touch& touch) {
                if (kind != kBannerBaseTouch || !self || !bannerClip || !self->isShown()) return false;
                eng::Node* clipParent = bannerClip->parent();
                if (!clipParent || !bannerClip->boundingBox().contains(clipParent->toLocal(touch.location)))
                    return false;
                eng::Node* parent = self->parent();
                if (!parent || !self->boundingBox().contains(parent->toLocal(touch.location))) return false;
                isSpriteTouched = true;
                return true;
            },
        .moved =
            [this](const eng::Touch& touch) {
                if (distance(touch.start, touch.location) > kTapSlop) isSpriteTouched = false;
            },
        .ended =
            [this](const eng::Touch&) {
                if (isSpriteTouched) openStoreLayer();
            },
    });
}

void HomeScene::openReferral() {
    if (auto* referral = Layer_ReferralCode::create()) addChild(referral);
}
