#include "engine/ui/Switch.h"

#include "engine/render/Renderer.h"

namespace eng {

namespace {
constexpr int kSlideTag = 0x5317;

/// Draws its children only where the mask is opaque.
class MaskedStrip : public Node {
public:
    explicit MaskedStrip(Sprite* mask) : mask_(mask) {}

    void visit(Renderer& r, const Affine& parentWorld, bool parentDirty) override {
        if (!isVisible()) return;
        Affine world = localTransform().then(parentWorld);
        Sprite* mask = mask_.get();
        r.pushClip([&] { mask->draw(r, mask->localTransform().then(world)); }, 0, false);
        Node::visit(r, parentWorld, parentDirty);
        r.popClip();
    }

private:
    Ref<Sprite> mask_;
};
}  // namespace

Switch* Switch::create(const std::string& mask, const std::string& on, const std::string& off, const std::string& thumb,
                       std::function<void(Switch*, bool)> change) {
    auto* s = make<Switch>();
    if (!s->init(mask, on, off, thumb)) return nullptr;
    s->onChange(std::move(change));
    return s;
}

Switch::Switch() = default;

bool Switch::init(const std::string& mask, const std::string& on, const std::string& off, const std::string& thumb) {
    Sprite* maskSprite = Sprite::create(mask);
    Sprite* onSprite = Sprite::create(on);
    Sprite* offSprite = Sprite::create(off);
    Sprite* thumbSprite = Sprite::create(thumb);
    if (!maskSprite || !onSprite || !offSprite || !thumbSprite) return false;
    setContentSize(maskSprite->contentSize());
    maskSprite->setPosition(contentSize().center());
    auto* strip = make<MaskedStrip>(maskSprite);
    strip->setContentSize(contentSize());
    addChild(strip, 0);
    onSprite->setAnchor({1, 0.5f});
    offSprite->setAnchor({0, 0.5f});
    strip->addChild(onSprite);
    strip->addChild(offSprite);
    addChild(thumbSprite, 1);
    strip_ = strip;
    onPicture_ = onSprite;
    offPicture_ = offSprite;
    thumb_ = thumbSprite;
    placeAt(1);
    return true;
}

void Switch::placeAt(float position) {
    position_ = std::clamp(position, 0.0f, 1.0f);
    Size s = contentSize();
    Sprite* thumb = thumb_;
    float tw = thumb ? thumb->contentSize().width : 0;
    float x = tw / 2 + position_ * (s.width - tw);
    if (thumb) thumb->setPosition(x, s.height / 2);
    if (Sprite* p = onPicture_) p->setPosition(x, s.height / 2);
    if (Sprite* p = offPicture_) p->setPosition(x, s.height / 2);
}

void Switch::slideTo(float position, bool animated) {
    stopActionsByTag(kSlideTag);
    if (!animated) {
        placeAt(position);
        return;
    }
    float from = position_;
    run(tween(kSlideTime, [from, position](Node& n, float t) {
            static_cast<Switch&>(n).placeAt(from + (position - from) * t);
        }).tagged(kSlideTag));
}

void Switch::setOn(bool on, bool animated, bool notify) {
    on_ = on;
    slideTo(on ? 1 : 0, animated);
    if (notify && change_) {
        run(call([self = Handle(this)] {
            if (Switch* s = self; s && s->change_) {
                auto fn = s->change_;
                fn(s, s->on_);
            }
        }));
    }
}

bool Switch::touchBegan(const Touch& touch) {
    if (!Widget::touchBegan(touch)) return false;
    dragged_ = false;
    dragStart_ = position_;
    return true;
}

void Switch::touchMoved(const Touch& touch) {
    Widget::touchMoved(touch);
    if (!dragged_ && touch.location.distance(touch.start) <= kDragThreshold) return;
    dragged_ = true;
    Sprite* thumb = thumb_;
    float travel = contentSize().width - (thumb ? thumb->contentSize().width : 0);
    if (travel <= 0) return;
    float dx = toLocal(touch.location).x - toLocal(touch.start).x;
    stopActionsByTag(kSlideTag);
    placeAt(dragStart_ + dx / travel);
}

void Switch::touchEnded(const Touch& touch) {
    Widget::touchEnded(touch);
    finishTouch(touch);
}

void Switch::finishTouch(const Touch& touch) {
    if (!dragged_ && !hitTest(touch.location)) return;
    bool on = dragged_ ? toLocal(touch.location).x > contentSize().width / 2 : !on_;
    setOn(on, true, true);
}

}  // namespace eng
