#include "core/table/RaiseSliderLayer.h"

RaiseSliderLayer* RaiseSliderLayer::create(std::int64_t balance, std::int64_t minimum, std::int64_t maximum) {
    auto* panel = eng::Node::make<RaiseSliderLayer>();
    return panel->init(balance, minimum, maximum) ? panel : nullptr;
}

bool RaiseSliderLayer::init(std::int64_t, std::int64_t, std::int64_t) {
    // TODO: the panel
    return true;
}
void RaiseSliderLayer::intializeVariables() {}
void RaiseSliderLayer::createComponents() {}
void RaiseSliderLayer::checkAllBtnsCall() {}
std::int64_t RaiseSliderLayer::getSliderValues(int) const {
    return minimumAmount;
}  // TODO
std::int64_t RaiseSliderLayer::confirmAmount(int) const {
    return minimumAmount;
}  // TODO
bool RaiseSliderLayer::isPotAmountUsable(std::int64_t) const {
    return false;
}  // TODO
void RaiseSliderLayer::clickOnConfirmBtn(eng::Node*, eng::TouchPhase) {}
void RaiseSliderLayer::closeRaiseSlider() {}
bool RaiseSliderLayer::disableSliderTouch() {
    return true;
}
void RaiseSliderLayer::showAutoPercentage(int) {}
void RaiseSliderLayer::showSliderPercentage(float) {}
eng::Button* RaiseSliderLayer::buttonWithTag(int) const {
    return nullptr;
}
void RaiseSliderLayer::onSliderEvent(eng::Slider*, eng::SliderEvent) {}
void RaiseSliderLayer::showValueText(int) {}
void RaiseSliderLayer::stepPercent(int) {}
void RaiseSliderLayer::finishWith(std::int64_t) {}
std::int64_t RaiseSliderLayer::tablePot() const {
    return 0;
}
