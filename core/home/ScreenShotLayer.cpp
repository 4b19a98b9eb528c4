/*
 * Builds a modal popup that shows a captured picture in a frame beside two share buttons, and
 * hands the chosen action and the picture's path to the Android host. init lays out the whole card
 * once; showScreenShotFile then fills the frame and stores the path, and until it has done so a
 * tap on a share button does nothing. Both share buttons use one handler, which tells them apart
 * by tag. The close button and the back key both end in removeLayer.
 */
#include "core/home/ScreenShotLayer.h"

#include <algorithm>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/host/CppToAndroid.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr float kTitleHeight = 0.9f;  // of the card, leaving it a margin below the top edge
constexpr const char* kShareButton = "share_btn_bg.png";

}  // namespace

ScreenShotLayer::ScreenShotLayer() = default;

ScreenShotLayer* ScreenShotLayer::create() {
    auto* layer = make<ScreenShotLayer>();
    return layer->init() ? layer : nullptr;
}

bool ScreenShotLayer::init() {
    dimAsModal(this);
    // The veil spans what the window shows; the card keeps the proportions of its 1280 by 720 canvas.
    const eng::Size visible = eng::Director::get().visibleSize();
    setContentSize(visible);
    setName(kLayerName);
    setAnchor({0, 0});
    setPlacedByCorner(true);
    consumeBackKey(this, [this] { removeLayer(nullptr); });
    claimAllTouches(this);

    auto* bg = eng::Sprite::create("rate-us-bg.png");
    bg->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    // The smaller ratio wins, so the whole card fits: a 1600 by 720 window gives 1.25 and 1, and
    // the card stays at scale 1 with room at its sides.
    bg->setScale(std::min(visible.width / Common::dimension_width, visible.height / Common::dimension_height));
    addChild(bg);
    background = bg;
    const eng::Size b = bg->contentSize();

    auto* title = Common::makeLabel("Screenshot saved.Choose your action.", "Roboto-Medium.ttf", 34,
                                    {b.width * 0.5f, b.height * kTitleHeight}, {255, 255, 255}, 1, false, false,
                                    {0, 0, 0, 255}, {0, 0, 0, 255});
    title->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    bg->addChild(title);

    auto* frame = eng::Sprite::create("screenshot_bg.png");
    frame->setAnchor({0, 0});
    frame->setPosition(b.width * 0.0578f, b.height * 0.15f);
    bg->addChild(frame);
    storedFrame = frame;

    // Upper edge of the next button. With a card 600 high and buttons 80 high, the first starts at
    // 400.44 and has its centre at 360.44; the second starts 80 + 49.56 lower, at 270.88.
    float top = b.height * 0.6674f;
    struct Action {
        int tag;
        const char* caption;
    };
    for (Action action : {Action{kEmailTag, "E-mail"}, Action{kAlbumTag, "Add to album"}}) {
        auto* button = CustomButton::create(
            kShareButton, kShareButton, kShareButton, "", [this](eng::Node* sender) { clickOnActionBtns(sender); }, "",
            false);
        const eng::Size s = button->contentSize();
        button->setTag(action.tag);
        button->setPosition(b.width * 0.6486f + s.width * 0.5f, top - s.height * 0.5f);
        button->addLabel(action.caption, "Roboto-Regular.ttf", 24, {s.width * 0.5f, s.height * 0.5f}, {255, 255, 255},
                         1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        bg->addChild(button);
        top -= s.height + b.height * 0.0826f;
    }

    auto* close = CustomButton::create(
        "close.png", "close.png", "close.png", "", [this](eng::Node* sender) { removeLayer(sender); }, "", false);
    close->setPosition(b.width - close->contentSize().width * 0.25f, close->contentSize().height * 0.25f);
    bg->addChild(close);
    return true;
}

void ScreenShotLayer::onEnter() {
    coverVisibleArea(this);
    ColorLayer::onEnter();
}

void ScreenShotLayer::showScreenShotFile(const std::string& path) {
    // Stored before the checks below, so the share buttons have their path even when the picture
    // cannot be shown.
    imagePath = path;
    if (!storedFrame) return;
    auto texture = eng::TextureCache::get().load(path);
    if (!texture) return;
    auto* picture = eng::Sprite::create(texture);
    const float width = picture->contentSize().width;
    // Fits the picture to nine tenths of the frame's width, and its height follows: 1280 wide in a
    // frame of 500 gives about 0.35. The test keeps a picture without width from dividing by zero.
    if (width > 0) picture->setScale(0.9f * storedFrame->contentSize().width / width);
    picture->setPosition(storedFrame->contentSize().width * 0.5f, storedFrame->contentSize().height * 0.5f);
    storedFrame->addChild(picture);
}

// "/a/b.png/" becomes "/a/b.png" and then "b.png". A path without a slash comes back whole, and a
// lone "/" gives an empty name.
std::string ScreenShotLayer::fileNameOf(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    auto slash = trimmed.find_last_of('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

void ScreenShotLayer::clickOnActionBtns(eng::Node* sender) {
    if (!sender || imagePath.empty()) return;
    // The name picks the host's method and is repeated as "funcName" in the values. A sender with
    // any other tag sends nothing.
    const char* action = sender->tag() == kEmailTag   ? "shareByEmail"
                         : sender->tag() == kAlbumTag ? "addToAlbum"
                                                      : nullptr;
    if (!action) return;
    CppToAndroid::callAndroidScreenShotMethod(
        action, {{"funcName", action}, {"filePath", imagePath}, {"fileName", fileNameOf(imagePath)}});
}

// The sender is not used, which lets the back key pass null.
void ScreenShotLayer::removeLayer(eng::Node*) {
    removeFromParent();
}

void ScreenShotLayer::showMessagePopUp(const std::string&) {
    auto* popup = CustomPopUpLayer::create("Screenshot", "Your photo has been saved.", "OK", "", "SGreen-btn.png", "",
                                           1, [](eng::Node* sender) { CustomPopUpLayer::removePopUp(sender); }, {}, {});
    if (popup) Common::showLayerOnScene(popup);
}

eng::Node* ScreenShotLayer::frame() const {
    return storedFrame.get();
}
