/*
 * Builds the rating popup from pictures and labels, and closes it again. The static create runs
 * init, which sets up the dimming, the Back key and the touches before the layout is built on one
 * background sprite. The layout runs from the top down: each block's edge is derived from the
 * block above, in shares of the background's size. Answers and close button report to one handler
 * that tells them apart by tag, and closing detaches the layer from its parent.
 */
#include "core/home/RateUsPopUpLayer.h"

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr int kStars = 5;

// The position is left at zero because both callers place the label themselves after giving it its
// dimensions.
eng::Label* whiteLabel(const char* text, const char* font, float size) {
    return Common::makeLabel(text, font, size, {0, 0}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255},
                             {0, 0, 0, 255});
}

}  // namespace

RateUsPopUpLayer::RateUsPopUpLayer() = default;

RateUsPopUpLayer* RateUsPopUpLayer::create() {
    auto* layer = make<RateUsPopUpLayer>();
    return layer->init() ? layer : nullptr;
}

bool RateUsPopUpLayer::init() {
    dimAsModal(this);
    consumeBackKey(this, [this] { closePopup(); });
    claimAllTouches(this);
    createComponents();
    return true;
}

void RateUsPopUpLayer::createComponents() {
    const auto& director = eng::Director::get();
    const eng::Size visible = director.visibleSize();
    const eng::Vec2 origin = director.visibleOrigin();
    // The veil covers the whole design; the popup stands in the middle of what the screen shows.
    setContentSize(director.designSize());
    auto* bg = eng::Sprite::create("rate-us-bg.png");
    bg->setPosition(origin.x + visible.width * 0.5f, origin.y + visible.height * 0.5f);
    addChild(bg);
    background = bg;
    // From here on, positions are in the background's own points with y counted upwards, so the
    // whole popup moves with this one sprite.
    const eng::Size b = bg->contentSize();

    // y0 is the top edge of the title block. For a background 1000 points high it is 989.6; the
    // title takes 176.1, so its centre is 901.55 and the panel's top, y1, is 813.5.
    const float y0 = b.height - b.height * 0.0104f;
    const float titleHeight = b.height * 0.1761f;
    auto* title = whiteLabel("Rate us?", "Roboto-Medium.ttf", 34);
    title->setDimensions({b.width, titleHeight});
    title->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    title->setPosition(b.width * 0.5f, y0 - titleHeight * 0.5f);
    bg->addChild(title);

    const float y1 = y0 - titleHeight;
    auto* panel = eng::Sprite::create("rate-text-bg.png");
    const eng::Size p = panel->contentSize();
    panel->setPosition(b.width * 0.5f, y1 - p.height * 0.5f);
    bg->addChild(panel);
    // x is the left edge of the next star, while a star is placed by its centre. With a panel 1000
    // wide and stars 100 wide, the left edges are 205.1, 317.8, 430.5 and so on, a step of 112.7.
    float x = p.width * 0.2051f;
    for (int i = 0; i < kStars; ++i) {
        auto* star = eng::Sprite::create("star.png");
        const eng::Size s = star->contentSize();
        star->setPosition(x + s.width * 0.5f, p.height * 0.8615f - s.height * 0.5f);
        panel->addChild(star);
        x += s.width + p.width * 0.0127f;
    }
    auto* message = whiteLabel(
        "If you enjoy using Tavlin. Would you mind taking a moment to rate us? It won't take more than a minute.",
        "Roboto-Regular.ttf", 26);
    // The dimensions must be set before the position, which is worked out from the label's
    // resulting size: 2 % of the panel plus half of 96 % centres the text.
    message->setDimensions({p.width * 0.96f, p.height * 0.4965f});
    message->setBreakInsideWords(false);
    message->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    message->setPosition(p.width * 0.02f + message->contentSize().width * 0.5f,
                         p.height * 0.02f + p.height * 0.4965f * 0.5f);
    panel->addChild(message);

    const float y2 = y1 - p.height - b.height * 0.0652f;
    struct Answer {
        int tag;
        const char* picture;
        const char* caption;
    };
    // As with the stars, this is a running left edge, so the buttons' own widths decide the
    // spacing.
    float left = b.width * 0.0342f;
    for (Answer answer : {Answer{kNeverTag, "rateUs-OrangeBtn.png", "Don't ask me again"},
                          Answer{kLaterTag, "rateUs-OrangeBtn.png", "Remind me later"},
                          Answer{kRateTag, "rateUs-GreenBtn.png", "Rate Us!"}}) {
        auto* button = CustomButton::create(
            answer.picture, answer.picture, answer.picture, "", [this](eng::Node* sender) { clickOnRatusBtn(sender); },
            "", false);
        const eng::Size s = button->contentSize();
        button->setTag(answer.tag);
        button->setPosition(left + s.width * 0.5f, y2 - s.height * 0.5f);
        button->addLabel(answer.caption, "Roboto-Medium.ttf", 24, {s.width * 0.5f, s.height * 0.5f}, {255, 255, 255}, 1,
                         false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        bg->addChild(button);
        left += s.width + b.width * 0.0236f;
    }
    auto* close = CustomButton::create(
        "close.png", "close.png", "close.png", "", [this](eng::Node* sender) { clickOnRatusBtn(sender); }, "", false);
    // The centre lies a quarter of the button's size inside the bottom right corner, so a quarter
    // of it hangs over each of the two edges.
    close->setTag(kCloseTag);
    close->setPosition(b.width - close->contentSize().width * 0.25f, close->contentSize().height * 0.25f);
    bg->addChild(close);
}

void RateUsPopUpLayer::clickOnRatusBtn(eng::Node* sender) {
    // The three answers have no action: nothing in the app asks for a rating yet.
    if (sender && sender->tag() == kCloseTag) closePopup();
}

void RateUsPopUpLayer::closePopup() {
    removeFromParent();
}
