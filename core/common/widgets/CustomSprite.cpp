/*
 * Copies copyText once a press has lasted long enough. A touch inside the target starts a
 * repeating check, updateTimeCounter(), and endPress() stops it on lifting, drifting, cancelling
 * or copying.
 */
#include "core/common/widgets/CustomSprite.h"

#include "core/common/Common.h"
#include "core/host/CppToAndroid.h"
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
    pressStart = 0;
    pressing = true;
    eng::TouchListener listener;
    listener.swallow = false;
    listener.began = [this, target](const eng::Touch& touch) {
        eng::Node* parent = target->parent();
        // Without a parent the touch location is compared with the bounding box as it is.
        eng::Vec2 at = parent ? parent->toLocal(touch.location) : touch.location;
        if (!target->boundingBox().contains(at)) return false;
        pressing = true;
        schedule(kCheckKey, [this](float dt) { updateTimeCounter(dt); });
        pressStart = Common::now();
        setOpacity(kPressedOpacity);
        return true;
    };
    listener.moved = [this](const eng::Touch& touch) {
        // Once drift has ended a press, moving back does not resume it; a new touch is needed.
        if (touch.start.distance(touch.location) > kMoveTolerance && pressing) endPress();
    };
    listener.ended = [this](const eng::Touch&) { endPress(); };
    // A touch taken away (a scene change, a scroll view) ends the press without a copy.
    listener.cancelled = [this](const eng::Touch&) { endPress(); };
    target->addTouchListener(std::move(listener));
}

void CustomSprite::endPress() {
    pressing = false;
    unschedule(kCheckKey);
    setOpacity(255);
}

void CustomSprite::updateTimeCounter(float) {
    // Times are whole seconds, so the difference must reach 2. A press begun at 10.9 counts from
    // 10 and copies at 12, after 1.1 seconds; one begun at 10.0 waits the full 2.
    if (Common::now() - pressStart > kHoldSeconds && pressing) {
        // Ending the press first stops the check, so one hold copies once.
        endPress();
        CppToAndroid::copyToClipboard(copyText);
    }
}
