#include "core/common/widgets/CustomSprite.h"

#include "core/app/bridge/CppToAndroid.h"
#include "core/common/Common.h"
#include "engine/render/Texture.h"

namespace {
constexpr const char* kCheckKey = "copy-hold";
}

CustomSprite* CustomSprite::create(const std::string& imageFile) {
    auto* sprite = make<CustomSprite>();
    if (!sprite->initObject(imageFile)) return nullptr;
    return sprite;
}

bool CustomSprite::initObject(const std::string& imageFile) {
    auto texture = eng::TextureCache::get().load(imageFile);
    if (!texture) return false;
    setTexture(texture);
    file_ = imageFile;
    addSpriteTouchEvents(this);
    return true;
}

void CustomSprite::addSpriteTouchEvents(eng::Node* target) {
    pressStart_ = 0;
    pressing_ = true;
    eng::TouchListener listener;
    listener.swallow = false;
    listener.began = [this, target](const eng::Touch& touch) {
        eng::Node* parent = target->parent();
        eng::Vec2 at = parent ? parent->toLocal(touch.location) : touch.location;
        if (!target->boundingBox().contains(at)) return false;
        pressing_ = true;
        schedule(kCheckKey, [this](float dt) { updateTimeCounter(dt); });
        pressStart_ = Common::now();
        setOpacity(kPressedOpacity);
        return true;
    };
    listener.moved = [this](const eng::Touch& touch) {
        if (touch.start.distance(touch.location) > kMoveTolerance && pressing_) endPress();
    };
    listener.ended = [this](const eng::Touch&) { endPress(); };
    // A touch taken away (a scene change, a scroll view) ends the press without a copy.
    listener.cancelled = [this](const eng::Touch&) { endPress(); };
    target->addTouchListener(std::move(listener));
}

void CustomSprite::endPress() {
    pressing_ = false;
    unschedule(kCheckKey);
    setOpacity(255);
}

void CustomSprite::updateTimeCounter(float) {
    if (Common::now() - pressStart_ > kHoldSeconds && pressing_) {
        endPress();
        CppToAndroid::copyToClipboard(copyText_);
    }
}
