/*
 * Builds a self-contained test scene entirely in its constructor. The layout is measured from the
 * director's visible area, so the director must know its view size before create() is called. The
 * marker's picture is computed in memory, and the sprite made from it stays hidden until a touch
 * begins. After that the touch listener alone changes the scene.
 */
#include "desktop/CheckScene.h"

#include <cmath>

#include "engine/render/ColorLayer.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace desktop {
namespace {

constexpr eng::Color4 kBackdropInner{0x34, 0x28, 0x6b};
constexpr eng::Color4 kBackdropOuter{0x0c, 0x0a, 0x1d};
constexpr eng::Color4 kTitle{0xff, 0xd1, 0x66};
constexpr eng::Color4 kBody{0xe4, 0xe0, 0xff};
constexpr int kMarkerPixels = 64;
constexpr float kTitleSize = 96;
constexpr float kHintSize = 40;

// A soft gold disc.
eng::Image marker() {
    eng::Image image{kMarkerPixels, kMarkerPixels, std::vector<std::uint8_t>(kMarkerPixels * kMarkerPixels * 4)};
    float radius = kMarkerPixels / 2.0f;
    for (int y = 0; y < kMarkerPixels; ++y) {
        for (int x = 0; x < kMarkerPixels; ++x) {
            // Distance from the pixel's centre to the rim, positive inside the disc. Clamping it
            // to 0..1 gives a rim one pixel soft: at x 0, y 32 the distance is about 0.496, so
            // alpha is 126; the corner pixel gives -12.5, so alpha 0.
            float edge = radius - std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            std::uint8_t* p = &image.rgba[(std::size_t(y) * kMarkerPixels + x) * 4];
            p[0] = kTitle.r;
            p[1] = kTitle.g;
            p[2] = kTitle.b;
            p[3] = std::uint8_t(std::clamp(edge, 0.0f, 1.0f) * 255);
        }
    }
    return image;
}

}  // namespace

CheckScene* CheckScene::create() {
    return make<CheckScene>();
}

CheckScene::CheckScene() {
    setName("CheckScene");
    auto& director = eng::Director::get();
    eng::Vec2 origin = director.visibleOrigin();
    eng::Size visible = director.visibleSize();
    eng::Vec2 centre = origin + visible.center();

    auto* backdrop = eng::ColorLayer::radial(kBackdropInner, kBackdropOuter);
    backdrop->setPosition(origin);
    addChild(backdrop, -1, "backdrop");

    auto* title = eng::Label::create("Tavlin", "BebasNeue-Regular.ttf", kTitleSize);
    title->setTextColor(kTitle);
    // Title and hint move off the centre in opposite directions, each by its own font size, which
    // leaves the middle free for the marker.
    title->setPosition(centre.x, centre.y + kTitleSize);
    addChild(title, 0, "title");

    auto* hint = eng::Label::create("Tap anywhere", "Roboto-Regular.ttf", kHintSize);
    hint->setTextColor(kBody);
    hint->setPosition(centre.x, centre.y - kHintSize);
    addChild(hint, 0, "hint");

    auto* dot = eng::Sprite::create(eng::Texture::fromImage(marker(), "check/marker"));
    dot->setPosition(centre);
    dot->setVisible(false);
    addChild(dot, 1, "marker");

    eng::TouchListener taps;
    // Both callbacks hold a handle and test it before use, so a touch that finds no sprite moves
    // nothing, and began then answers false.
    taps.began = [dot = eng::Handle<eng::Sprite>(dot)](const eng::Touch& touch) {
        if (!dot) return false;
        dot->setPosition(touch.location);
        dot->setVisible(true);
        return true;
    };
    taps.moved = [dot = eng::Handle<eng::Sprite>(dot)](const eng::Touch& touch) {
        if (dot) dot->setPosition(touch.location);
    };
    addTouchListener(std::move(taps));
}

}  // namespace desktop
