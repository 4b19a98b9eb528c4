/*
 * Draws one packaged picture as a menu item, asks for a web picture as soon as it is set up, and
 * swaps that in when it arrives. initObject starts the download through loadImage, and
 * onRequestImgCompleted puts the result in the texture cache and points the item's pictures at it.
 * Taps run separately through onMenuItemClicked, whether or not the picture has arrived.
 */
#include "core/common/widgets/ImageDownload.h"

#include "core/common/Modal.h"
#include "core/common/PictureDownload.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace {
constexpr std::uint8_t kPressedOpacity = 180;
constexpr float kFadeTime = 0.1f;
}  // namespace

ImageDownload* ImageDownload::create(const std::string& imageFile, const std::string& pictureAddress,
                                     Callback callback) {
    auto* item = make<ImageDownload>();
    item->initObject(imageFile, pictureAddress, std::move(callback));
    return item;
}

bool ImageDownload::initObject(const std::string& imageFile, const std::string& pictureAddress, Callback newCallback) {
    setNormalImage(imageFile);
    setSelectedImage(imageFile);
    setDisabledImage(imageFile);
    setCallback([this](eng::MenuItem* sender) { onMenuItemClicked(sender); });
    callback = std::move(newCallback);
    // The address must be stored before loadImage runs, because the finished picture is filed in
    // the cache under this field.
    address = pictureAddress;
    arrived = false;
    loadImage(pictureAddress);
    return true;
}

void ImageDownload::loadImage(const std::string& newAddress) {
    downloadPicture(this, newAddress, Queueing::Queued, {},
                    [this](const Download& download, std::optional<eng::Image> image) {
                        onRequestImgCompleted(download, std::move(image));
                    });
}

void ImageDownload::onRequestImgCompleted(const Download&, std::optional<eng::Image> image) {
    // Kept under its address so that the item's pictures can name it; the cache forgets it when emptied.
    if (!image) return;
    eng::TextureCache::get().add(address, std::move(*image));
    setNormalImage(address);
    setSelectedImage(address);
    arrived = true;
    eng::Size visible = eng::Director::get().visibleSize();
    // The item takes a tenth of the visible size on both axes, whatever the picture's own
    // proportions: 192 by 108 on a 1920 by 1080 view.
    setContentSize({visible.width * kShareOfScreen, visible.height * kShareOfScreen});
}

void ImageDownload::setSelected(bool selected) {
    MenuItemImage::setSelected(selected);
    // Dips to opacity 180 and returns to 255, 0.2 seconds in all.
    if (selected) run(eng::sequence(eng::fadeTo(kFadeTime, kPressedOpacity), eng::fadeTo(kFadeTime, 255)));
}

void ImageDownload::onMenuItemClicked(eng::Node*) {
    callNextStep(this, [this] {
        if (callback) callback(this);
    });
}
