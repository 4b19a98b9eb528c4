/*
 * Shows progress by cropping one picture to a share of the widget's size; changes of picture,
 * percent, direction or size all end in layout().
 */
#include "engine/ui/LoadingBar.h"

namespace eng {

LoadingBar* LoadingBar::create(const std::string& file, float percent, Direction d) {
    auto* b = make<LoadingBar>();
    b->direction_ = d;
    b->percent_ = std::clamp(percent, 0.0f, 100.0f);
    b->loadPicture(file);
    return b;
}

LoadingBar::LoadingBar() {
    setTouchEnabled(false);
}

void LoadingBar::loadPicture(const std::string& file) {
    bar_.load(this, file);
    layout();
}

void LoadingBar::setNinePatch(bool on, Insets capInsets) {
    bar_.setNinePatch(on, capInsets);
    layout();
}

void LoadingBar::setPercent(float percent) {
    // std::clamp would let a NaN through, so non-finite values become 0.
    percent_ = std::isfinite(percent) ? std::clamp(percent, 0.0f, 100.0f) : 0.0f;
    layout();
}

void LoadingBar::setDirection(Direction d) {
    direction_ = d;
    layout();
}

void LoadingBar::setContentSize(Size s) {
    forcedSize_ = true;
    Widget::setContentSize(s);
    layout();
}

void LoadingBar::layout() {
    // Calls the base version because the override would set forcedSize_ and end the following of
    // the picture's size.
    if (!forcedSize_ && bar_.loaded()) Widget::setContentSize(bar_.naturalSize());
    bar_.crop(contentSize(), percent_ / 100, direction_ == Direction::RightToLeft);
}

}  // namespace eng
