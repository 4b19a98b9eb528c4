// The photo strip of the profile screen: one frame per gallery photo, each photo downloaded, fitted around
// the face stored with it, clipped to the frame's shape over a blurred copy of itself.

#include <algorithm>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/PictureDownload.h"
#include "core/common/RowTap.h"
#include "core/common/StencilledPhoto.h"
#include "core/common/widgets/SpriteBlur.h"
#include "core/profile/FaceArea.h"
#include "core/profile/GallerySliderLayer.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/action/Action.h"
#include "engine/io/Log.h"
#include "engine/render/Clip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr const char* kFrame = "DegaultUserFullImg.png";
// Drawn over the photo's edge: the clip's stencil cuts it without smoothing, and the ring's own edge is smooth.
constexpr const char* kRing = "UserProfile/photoRing.png";
constexpr float kRingWidth = 8;
constexpr float kSlot = 870;
constexpr float kDownloadSpacing = 0.05f;

eng::ScrollView* photoStrip(eng::Node* canvas) {
    return canvas ? canvas->find<eng::ScrollView>("UserProfile/scroll/scrollview1") : nullptr;
}

}  // namespace

void UserProfileLayer::addGalleryImages(const std::string& images, const std::string& faceAreaList) {
    if (!shown()) return;
    eng::ScrollView* strip = photoStrip(canvas.get());
    if (!strip) return;
    galleryList = images;
    galleryUrls = images.empty() ? std::vector<std::string>{} : Common::splitString(images, ',');
    faceAreas = faceAreaList.empty() ? std::vector<std::string>{} : Common::splitString(faceAreaList, ',');
    std::reverse(galleryUrls.begin(), galleryUrls.end());
    std::reverse(faceAreas.begin(), faceAreas.end());
    const int n = int(galleryUrls.size());
    for (int k = 0; k < n; ++k) {
        // Stored galleries pair records with photos counted from the end of both lists.
        const std::string record = k < int(faceAreas.size()) ? faceAreas[k] : std::string();
        auto* frame = eng::Sprite::create(kFrame);
        frame->setTag(k + 1);
        addSpriteTouchEvents(frame);
        run(eng::sequence(eng::delay(float(n - 1 - k) * kDownloadSpacing),
                          eng::call([this, frame = eng::Handle(frame), url = galleryUrls[k], record] {
                              if (frame) detectFaceCall(frame.get(), url, record);
                          })));
        frame->setAnchor({0, 0.5f});
        frame->setPosition({0, kSlot / 2 + kSlot * float(k)});
        strip->addChild(frame, n - k);
    }
    // The placeholder stands for an empty strip; behind frames it would show as a second oval, off their centre.
    if (eng::Node* placeholder = canvas->findPath("UserProfile/scroll/stripPlaceholder"))
        placeholder->setVisible(n == 0);
    strip->setInnerContainerSize({strip->contentSize().width, kSlot * float(n)});
    strip->jumpToPercentVertical(0);
}

void UserProfileLayer::addSpriteTouchEvents(eng::Sprite* frame) {
    addRowTap(frame, photoStrip(canvas.get()), [this](eng::Node* tapped) {
        if (galleryUrls.empty()) return;
        openGallery(int(galleryUrls.size()) - tapped->tag(), false);
    });
}

void UserProfileLayer::detectFaceCall(eng::Sprite* frame, const std::string& url, const std::string& faceArea) {
    if (!shown()) return;
    const auto id = downloadPicture(
        this, url, Queueing::Queued, {},
        [this, frame = eng::Handle(frame), url, faceArea](const Download& done, std::optional<eng::Image> image) {
            if (!shown() || !frame || !done.ok() || !image) return;
            showFacePhoto(frame.get(), eng::TextureCache::get().add(url, std::move(*image)), faceArea);
        });
    pendingDownloads.push_back(id);
}

void UserProfileLayer::showFacePhoto(eng::Sprite* frame, eng::Ref<eng::Texture> texture, const std::string& faceArea) {
    if (!texture) return;
    const FaceArea face = parseFaceArea(faceArea);
    auto* photo = eng::Sprite::create(texture);
    photo->setAnchor({0.5f, 0.5f});
    const eng::Size frameSize = frame->contentSize();
    const eng::Size photoSize = photo->contentSize();
    const eng::Vec2 centre{frameSize.width / 2, frameSize.height / 2};
    auto* shape = eng::Sprite::create(kFrame);
    shape->setPosition(centre);
    // The stencil's edge runs under the middle of the ring.
    shape->setScale(1 - kRingWidth / frameSize.width, 1 - kRingWidth / frameSize.height);
    eng::Clip* clip = addStencilledPhoto(frame, shape, photo);
    if (!clip) return;
    const FaceFit fit = fitFace(face, photoSize, frameSize);
    photo->setAnchor(fit.anchor);
    photo->setPosition(fit.position);
    photo->setScale(fit.scale);
    // Behind the photo, a blurred copy of all of it fills the frame wherever a shrunk photo leaves it bare.
    auto* blur = SpriteBlur::createWithTexture(texture, {{0, 0}, photoSize});
    if (blur) {
        blur->setPosition(centre);
        blur->setScale(std::max(frameSize.width / photoSize.width, frameSize.height / photoSize.height));
        clip->addChild(blur, photo->localZ() - 1);
        photo->setLocalZ(photo->localZ() + 1);
    }
    if (auto* ring = eng::Sprite::create(kRing)) {
        ring->setPosition(centre);
        frame->addChild(ring, 1);
    }
}

void UserProfileLayer::showLargerImage(eng::Node* sender) {
    if (galleryUrls.empty() || !sender) return;
    openGallery(sender->tag(), true);
}

void UserProfileLayer::openGallery(int index, bool fromOwnScreen) {
    GallerySliderLayer::show(index, galleryList, isSelf, fromOwnScreen);
}
