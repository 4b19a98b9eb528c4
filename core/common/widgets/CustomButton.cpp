/*
 * Builds a button that can carry a picture, a frame, a text label and a badge as children. A
 * picture address goes through loadImage, which shows a cached or packaged picture at once or else
 * puts up a loader and starts a download; the completion checks the reply's tag, removes the
 * loader and hands the texture to showImage. Each new load first cancels the previous one, so a
 * late reply cannot replace a newer picture. The label and frame methods do nothing until their
 * child exists.
 */
#include "core/common/widgets/CustomButton.h"

#include <array>

#include "core/common/Common.h"
#include "core/common/PictureDownload.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/LoaderLayer.h"
#include "engine/io/Files.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

// A button whose normal image is listed here keeps it as its own look; a picture from the address
// is only laid over it.
constexpr std::array kPlaceholderImages = {
    "DegaultUserImg.png",
    "g-default-image.png",
    "user-dflt-img.jpg",
    "u-details-default-image.png",
    "friend-default-image.png",
    "home-default-user.png",
    "dflt_small_pic.png",
    "dflt_add_frnd_img.png",
    "user-default-100.png",
    "chat-search-default-user.png",
    "dflt_myprofile.png",
    "dflt_img_100.png",
    "chat-default-user.png",
    "full_trans_bg.png",
    "fr-default-image.png",
    "block_user_thumb.png",
    "notification-default-icon.png",
    "dealer_thumb.png",
    "defaultProfileImg.png",
    "userSlideDefault.png",
    "NewsLayer/friendDefaultIMage.png",
    "EditProfileImg/optionDefault.png",
    "DegaultUserFullImg.png",
};

constexpr std::uint8_t kPressedOpacity = 180;
constexpr float kFadeTime = 0.1f;
constexpr float kFlashTime = 0.2f;
constexpr float kBlinkHalf = 0.5f;
constexpr float kLoaderSpinnerScale = 0.3f;
constexpr int kFrameZ = 1;
// Above the picture at 0 and the frame at 1, so the flash covers both.
constexpr int kFlashZ = 10000;
constexpr int kNameSuffixLimit = 999;
constexpr float kBadgeX = 0.7f, kBadgeY = 0.55f;
constexpr float kBadgeFontSize = 22;
constexpr eng::Color4 kBadgeTextColour{229, 129, 1, 255};

/// The picture's scale on a button of size b; the order of the rules matters.
float pictureScale(eng::Size p, eng::Size b) {
    if (p.width <= 0 || p.height <= 0) return 1;
    // A square picture is fitted to the button's shorter side and may grow: 100x100 on a 200x50
    // button gets 0.5, and 50x50 on 100x100 gets 2.
    if (p.width == p.height) return b.width > b.height ? b.height / p.height : b.width / p.width;
    // A narrower picture that is no taller than the button keeps its own size.
    if (p.width < b.width && p.height <= b.height) return 1;
    // Only the height is too large here: 80x200 on 100x100 gets 0.5 and is drawn as 40x100.
    if (p.width < b.width) return b.height / p.height;
    // A portrait picture is fitted by height: 200x400 on 100x100 gets 0.25.
    if (p.height > b.height && p.height > p.width) return b.height / p.height;
    // What remains is fitted by width: 400x200 on 100x100 gets 0.25 and is drawn as 100x50.
    return b.width / p.width;
}

}  // namespace

CustomButton* CustomButton::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                   const std::string& pictureAddress, Callback callback, const std::string& frameImage,
                                   bool urgent) {
    auto* button = make<CustomButton>();
    button->initObject(normal, selected, disabled, pictureAddress, std::move(callback), frameImage, urgent);
    return button;
}

bool CustomButton::isPlaceholderImage(const std::string& normal) {
    for (const char* name : kPlaceholderImages)
        if (Common::checkStringMatch(normal, name)) return true;
    return false;
}

bool CustomButton::initObject(const std::string& normal, const std::string& selected, const std::string& disabled,
                              const std::string& pictureAddress, Callback callback, const std::string& frameImage,
                              bool newUrgent) {
    address = pictureAddress;
    urgent = newUrgent;
    // An address that names a packaged picture shows that picture; a web address never becomes a path.
    bool addressIsPicture = !pictureAddress.empty() && !isPlaceholderImage(normal) && isPackagedName(pictureAddress) &&
                            eng::Files::get().exists(pictureAddress);
    if (addressIsPicture)
        loadPictures(pictureAddress, pictureAddress, pictureAddress);
    else
        loadPictures(normal, selected, disabled);

    onTap([callback = std::move(callback)](eng::Widget* sender) {
        if (callback) callback(sender);
    });

    if (!frameImage.empty()) {
        if (auto* newFrame = eng::Sprite::create(frameImage)) {
            newFrame->setAnchor({0, 0});
            eng::Size b = contentSize(), f = newFrame->contentSize();
            // With the anchor at the corner, half the size difference centres the frame; a frame
            // of width 120 on a button of width 100 starts at -10 and overhangs both sides
            // equally.
            newFrame->setPosition((b.width - f.width) * 0.5f, (b.height - f.height) * 0.5f);
            addChild(newFrame, kFrameZ);
            frame = newFrame;
        }
    }

    if (!pictureAddress.empty()) {
        // Gives names such as "a.png....417", so a lookup by the bare address does not match the
        // button.
        setName(pictureAddress + "...." + std::to_string(Common::getRandomNumber(0, kNameSuffixLimit)));
        Common::printCall("DEBUGG::IMAGE DOWNLOAD URL ::%s :: NORMAL IMAGE::%s", pictureAddress.c_str(),
                          normal.c_str());
        loadImage(pictureAddress);
    }

    onTouch([this](eng::Widget*, eng::TouchPhase phase) { onTouchPhase(phase); });
    return true;
}

// Tries the texture cache first, then the packaged files. Null tells loadImage that a download is
// needed; a web address ends there, because isPackagedName refuses "://".
eng::Ref<eng::Texture> CustomButton::cachedPicture(const std::string& address) {
    auto& cache = eng::TextureCache::get();
    if (auto texture = cache.find(address)) return texture;
    if (isPackagedName(address) && eng::Files::get().exists(address)) return cache.load(address);
    return nullptr;
}

void CustomButton::loadImage(const std::string& newAddress) {
    // Must come before the cache check: otherwise an older download could finish later and cover a
    // picture that was found at once.
    forgetPendingRequest();
    // Both flags false means that the outcome is still open; showImage or a failed reply settles
    // it.
    imageShown = false;
    imageFailed = false;
    if (auto texture = cachedPicture(newAddress)) {
        showImage(texture);
        return;
    }
    showLoader();
    int tag = Common::getRandomNumber(0, kMaxTag);
    if (tag == downloadTag) tag = (tag + 1) % (kMaxTag + 1);
    // Tag and requested are set before sending, because the completion tests both.
    downloadTag = tag;
    requested = true;
    request = downloadPicture(this, newAddress, urgent ? Queueing::Urgent : Queueing::Queued, std::to_string(tag),
                              [this, newAddress](const Download& download, std::optional<eng::Image> image) {
                                  onRequestImgCompleted(download, std::move(image), newAddress);
                              });
}

void CustomButton::forgetPendingRequest() {
    // An id of 0 stands for no request.
    if (request != 0) eng::Http::get().cancel(request);
    downloadTag = -1;  // a reply still on its way no longer matches
    removeLoader();
}

void CustomButton::showLoader() {
    auto* newLoader = LoaderLayer::create(contentSize(), false, "");
    newLoader->hideLoaderText();
    newLoader->setLoaderImageScale(kLoaderSpinnerScale);
    addChild(newLoader);
    newLoader->pauseTouchEvent();
    loader = newLoader;
}

void CustomButton::removeLoader() {
    if (eng::Node* newLoader = loader) newLoader->removeFromParent();
    loader = nullptr;
}

void CustomButton::onRequestImgCompleted(const Download& download, std::optional<eng::Image> image,
                                         const std::string& newAddress) {
    if (!requested) {
        Common::printCall("respose tag  nulllll----");
        return;
    }
    Common::printCall("respose tag  1111");
    // A reply with an outdated tag returns before touching the loader or the flags, which now
    // belong to a newer load. After forgetPendingRequest the tag is -1, which no request carries.
    if (download.reply.tag != std::to_string(downloadTag)) return;
    removeLoader();
    if (!download.ok()) {
        imageFailed = true;
        return;
    }
    // The flash plays for every current reply with status 200, even when the body then proves not
    // to be a picture.
    playFlash();
    if (!image) {
        imageFailed = true;
        return;
    }
    // Cached under the address that was asked for, so the next load of it finds the texture
    // without a download.
    showImage(eng::TextureCache::get().add(newAddress, std::move(*image)));
}

void CustomButton::playFlash() {
    if (Node* old = childByName(kFlashName)) old->setVisible(false);
    auto* flash = eng::Sprite::create("profileFlash.png");
    if (!flash) return;
    flash->setName(kFlashName);
    flash->setContentSize(contentSize());
    flash->setPosition(contentSize().center());
    addChild(flash, kFlashZ);
    flash->run(eng::fadeOut(kFlashTime));
}

// Replaces the current picture, so at most one is tracked at a time. A null texture just removes
// the old one and leaves both flags as they were.
void CustomButton::showImage(eng::Ref<eng::Texture> texture) {
    if (eng::Sprite* old = picture) old->removeFromParent();
    picture = nullptr;
    if (!texture) return;
    auto* sprite = eng::Sprite::create(texture);
    sprite->setAnchor({0, 0});
    eng::Size b = contentSize();
    eng::Size p = texture->size();
    float scale = pictureScale(p, b);
    sprite->setScale(scale);
    // Half the space left over on each axis: a 200x100 picture on a 100x100 button is scaled by
    // 0.5 to 100x50 and placed at (0, 25).
    sprite->setPosition((b.width - p.width * scale) * 0.5f, (b.height - p.height * scale) * 0.5f);
    addChild(sprite, 0);
    picture = sprite;
    imageShown = true;
    imageFailed = false;
}

// Hides the picture without removing it, and imageShown stays set; the next showImage adds a
// fresh, visible sprite.
void CustomButton::hideDownloadImage() {
    eng::Sprite* newPicture = picture;
    if (!newPicture) return;
    if (Node* flash = childByName(kFlashName)) flash->setVisible(false);
    newPicture->setVisible(false);
}

void CustomButton::onTouchPhase(eng::TouchPhase phase) {
    if (phase == eng::TouchPhase::Moved) return;
    // Comes before the tab branch, so tabs make the sound too.
    if (phase == eng::TouchPhase::Ended && tapSound) SoundFunctions::playEffectSound("Tick.mp3");
    // In tab mode every phase but Moved leaves the button highlighted, and the press fade is
    // skipped.
    if (tabMode) {
        setHighlighted(true);
        return;
    }
    // Any phase other than Began restores full opacity, so a cancelled touch does not leave the
    // button dimmed.
    if (pressAnimation) fadeTo(phase == eng::TouchPhase::Began ? kPressedOpacity : 255);
}

void CustomButton::fadeTo(std::uint8_t opacity) {
    // The picture follows through the cascaded opacity.
    run(eng::fadeTo(kFadeTime, opacity));
}

// Stretches the frame to the button on each axis separately: a 120x60 frame on a 60x60 button is
// scaled by 0.5 and 1. The anchor moves from the corner to the middle, so the position is now the
// button's centre.
void CustomButton::fitFrameToButton() {
    eng::Sprite* newFrame = frame;
    if (!newFrame) return;
    const eng::Size b = contentSize(), f = newFrame->contentSize();
    // Keeps the divisions below from dividing by zero.
    if (f.width <= 0 || f.height <= 0) return;
    newFrame->setAnchor({0.5f, 0.5f});
    newFrame->setScale(b.width / f.width, b.height / f.height);
    newFrame->setPosition(b.width * 0.5f, b.height * 0.5f);
}

// The picture sits at 0, so a negative z puts the frame behind it.
void CustomButton::setFrameIndex(int z) {
    if (eng::Sprite* newFrame = frame) newFrame->setLocalZ(z);
}

void CustomButton::playBorderAnimtion() {
    eng::Sprite* newFrame = frame;
    if (!newFrame) return;
    newFrame->setVisible(true);
    // One blink lasts a second, half fading in and half fading out, and repeats until
    // stopBorderAnimation.
    newFrame->run(eng::forever(eng::sequence(eng::fadeIn(kBlinkHalf), eng::fadeOut(kBlinkHalf))));
}

void CustomButton::stopBorderAnimation() {
    eng::Sprite* newFrame = frame;
    if (!newFrame) return;
    // Stopping a fade midway leaves the frame at whatever opacity it had reached, so it is hidden
    // too; playBorderAnimtion makes it visible again.
    newFrame->setVisible(false);
    newFrame->stopActions();
}

void CustomButton::addLabel(const char* text, const char* font, float fontSize, eng::Vec2 position, eng::Color3 colour,
                            int style, bool outline, bool shadow, eng::Color4 outlineColour, eng::Color4 shadowColour) {
    // The button keeps one label: a second call replaces the first, and settings made through the
    // methods below go with it.
    if (eng::Label* old = label) old->removeFromParent();
    auto* newLabel =
        Common::makeLabel(text, font, fontSize, position, colour, style, outline, shadow, outlineColour, shadowColour);
    addChild(newLabel);
    label = newLabel;
}

void CustomButton::setLabelText(const std::string& text) {
    if (eng::Label* newLabel = label) newLabel->setText(text);
}

void CustomButton::setLabelAligment(eng::HAlign horizontal, eng::VAlign vertical) {
    if (eng::Label* newLabel = label) newLabel->setAlignment(horizontal, vertical);
}

void CustomButton::setLabelDimension(float width, float height) {
    if (eng::Label* newLabel = label) newLabel->setDimensions({width, height});
}

eng::Size CustomButton::getLabelSize() const {
    eng::Label* newLabel = label;
    return newLabel ? newLabel->contentSize() : eng::Size{};
}

void CustomButton::setLabelPosition(eng::Vec2 position) {
    if (eng::Label* newLabel = label) newLabel->setPosition(position);
}

void CustomButton::setLabelColor(eng::Color4 colour) {
    if (eng::Label* newLabel = label) newLabel->setTextColor(colour);
}

void CustomButton::setLabelOpacity(std::uint8_t opacity) {
    if (eng::Label* newLabel = label) newLabel->setOpacity(opacity);
}

void CustomButton::addUpdateBottomLabelWithBg(const std::string& text) {
    // Removing the old badge takes its text along, since the label is the badge's child.
    if (eng::Sprite* old = badge) old->removeFromParent();
    badge = nullptr;
    auto* newBadge = eng::Sprite::create("bgTextSeat.png");
    if (!newBadge) return;
    // Right of the middle and slightly above it: (70, 55) on a 100x100 button.
    newBadge->setPosition(contentSize().width * kBadgeX, contentSize().height * kBadgeY);
    addChild(newBadge);
    badge = newBadge;
    auto* newLabel = Common::makeLabel(text.c_str(), "Roboto-Medium.ttf", kBadgeFontSize, {0, 0}, {255, 255, 255}, 1,
                                       false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    // Overrides the white passed to makeLabel above.
    newLabel->setTextColor(kBadgeTextColour);
    // Measured in the badge's own coordinates, because the label is added to the badge and not to
    // the button.
    newLabel->setPosition(newBadge->contentSize().center());
    newBadge->addChild(newLabel);
}
