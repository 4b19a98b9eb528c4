#include "engine/ui/Slider.h"

#include <cmath>

namespace eng {

Slider* Slider::create(const std::string& bar, const std::string& progress, const std::string& thumb,
                       const std::string& thumbPressed, const std::string& thumbDisabled) {
    auto* s = make<Slider>();
    s->bar_.load(s, bar, -2);
    s->progress_.load(s, progress, -1);
    s->loadThumb(thumb, thumbPressed, thumbDisabled);
    return s;
}

Slider::Slider() = default;

void Slider::loadBar(const std::string& file) {
    bar_.load(this, file, -2);
    layout();
}

void Slider::loadProgressBar(const std::string& file) {
    progress_.load(this, file, -1);
    layout();
}

void Slider::loadThumb(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    thumb_.load(this, normal, 1);
    thumbPressed_.load(this, pressed, 1);
    thumbDisabled_.load(this, disabled, 1);
    layout();
}

void Slider::setNinePatch(bool on, Insets capInsets) {
    bar_.setNinePatch(on, capInsets);
    progress_.setNinePatch(on, capInsets);
    layout();
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, max_);
    layout();
}

void Slider::setMaxPercent(int max) {
    max_ = std::max(1, max);
    setPercent(percent_);
}

void Slider::setContentSize(Size s) {
    forcedSize_ = true;
    Widget::setContentSize(s);
    layout();
}

void Slider::layout() {
    if (!forcedSize_ && bar_.loaded()) Widget::setContentSize(bar_.naturalSize());
    Size s = contentSize();
    bar_.fit(s);
    float share = float(percent_) / float(max_);
    progress_.crop(s, share, false);
    for (Picture* p : {&thumb_, &thumbPressed_, &thumbDisabled_}) {
        if (Node* n = p->node()) {
            n->setAnchor({0.5f, 0.5f});
            n->setPosition(s.width * share, s.height / 2);
        }
    }
    showThumbState();
}

void Slider::showThumbState() {
    bool off = !isEnabled() && thumbDisabled_.loaded();
    bool pressed = !off && isHighlighted() && thumbPressed_.loaded();
    thumb_.setVisible(!off && !pressed);
    thumbPressed_.setVisible(pressed);
    thumbDisabled_.setVisible(off);
}

bool Slider::hitTest(Vec2 world) const {
    // The thumb stands out of the bar at both ends and above and below it.
    Size s = contentSize();
    Size t = thumb_.naturalSize();
    float h = std::max(s.height, t.height);
    Rect box{{-t.width / 2, (s.height - h) / 2}, {s.width + t.width, h}};
    return hitLocalRect(world, box);
}

void Slider::follow(Vec2 world) {
    float w = contentSize().width;
    if (w <= 0) return;
    float x = toLocal(world).x;
    int percent = std::clamp(int(std::lround(x / w * float(max_))), 0, max_);
    if (percent == percent_) return;
    setPercent(percent);
    raise(SliderEvent::PercentChanged);
}

bool Slider::touchBegan(const Touch& touch) {
    if (!Widget::touchBegan(touch)) return false;
    raise(SliderEvent::Down);
    follow(touch.location);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    Widget::touchMoved(touch);
    follow(touch.location);
}

void Slider::touchEnded(const Touch& touch) {
    Widget::touchEnded(touch);
    raise(SliderEvent::Released);
}

void Slider::touchCancelled(const Touch& touch) {
    Widget::touchCancelled(touch);
    raise(SliderEvent::Cancelled);
}

void Slider::raise(SliderEvent e) {
    if (event_) {
        auto fn = event_;
        fn(this, e);
    }
}

Node::Description Slider::describe() const {
    return {"slider", std::to_string(percent_), bar_.file()};
}

}  // namespace eng
