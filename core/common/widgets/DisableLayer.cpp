/*
 * Makes layers that claim touches over an area and can report a touch's end to a callback.
 * create() uses a fixed size, while overVisibleArea() leaves sizing to onEnter(), when the layer
 * has its place in the tree.
 */
#include "core/common/widgets/DisableLayer.h"

#include "core/common/Modal.h"

DisableLayer* DisableLayer::create(eng::Size size, bool callOnTouch, Callback callback) {
    auto* blocker = make<DisableLayer>();
    blocker->setColors(kModalDim, kModalDim);
    blocker->setContentSize(size);
    std::function<void()> onEnded;
    // The callback is kept just when callOnTouch is set; otherwise touches are claimed without a
    // report.
    if (callOnTouch && callback) onEnded = [blocker, callback = std::move(callback)] { callback(blocker); };
    claimAllTouches(blocker, std::move(onEnded));
    return blocker;
}

DisableLayer* DisableLayer::overVisibleArea(bool callOnTouch, Callback callback) {
    auto* blocker = create({}, callOnTouch, std::move(callback));
    blocker->coversVisibleArea = true;
    return blocker;
}

DisableLayer* DisableLayer::spreadDimOf(eng::ColorLayer* layer) {
    constexpr int kBehindContent = -1;
    auto* dim = overVisibleArea(false, nullptr);
    // The colours must be copied before the layer's own are cleared, or the dim would be
    // transparent too.
    dim->setColors(layer->fromColor(), layer->toColor());
    layer->setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    layer->addChild(dim, kBehindContent);
    return dim;
}

void DisableLayer::onEnter() {
    // A parent still shrunk to nothing (a popup about to zoom in) has no area to map the window into.
    if (coversVisibleArea && (!parent() || parent()->worldTransform().invertible())) coverVisibleArea(this);
    ColorLayer::onEnter();
}
