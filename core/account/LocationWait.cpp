/*
 * Runs one wait at a time on a screen, made of a loader, one timer under a fixed key and, if asked
 * for, a permission popup. The loader's handle doubles as the sign that a wait is running. An
 * answer, the popup's close button and the time-out all finish through end.
 */
#include "core/account/LocationWait.h"

#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"

namespace {

constexpr const char* kTimeoutKey = "locationWaitTimeout";
// The loader dims and blocks the whole screen, bars that stay put over its scrolling content too; the
// permission popup stands above it.
constexpr int kPopupZ = 1000, kLoaderZ = kPopupZ - 1;

}  // namespace

void LocationWait::start(const std::string& loaderText, Ask ask) {
    // Without this the old timer could cut the new wait short: a wait begun at 0 s and again at 15
    // s has to run until 35 s, not 20 s.
    end();
    auto* loader = LoaderLayer::create(screen.contentSize(), true, loaderText);
    screen.addChild(loader, kLoaderZ);
    storedLoader = loader;
    setLoaderTimeDuration();
    if (ask == Ask::Nothing) return;
    // end leaves an open popup alone, so an earlier one is removed here before the new one is
    // added.
    if (popup) popup->removeFromParent();
    std::function<void()> onClose;
    if (ask == Ask::PermissionWithClose) onClose = [this] { end(); };
    auto* newPopup = LocationPermissionPopup::create(std::move(onClose));
    newPopup->setAnchor({0, 0});
    screen.addChild(newPopup, kPopupZ);
    popup = newPopup;
}

void LocationWait::end() {
    screen.unschedule(kTimeoutKey);
    if (storedLoader) storedLoader->removeFromParent();
    storedLoader = nullptr;
}

void LocationWait::setLoaderTimeDuration() {
    screen.scheduleOnce(
        kTimeoutKey, [this] { callBackRemoveLoderAfterDuration(); }, kTimeout);
}

void LocationWait::callBackRemoveLoderAfterDuration() {
    if (!storedLoader) return;
    end();
    // An answered popup has already removed itself, so only an open one is taken away.
    if (popup && popup->isOpen()) popup->removeFromParent();
    popup = nullptr;
    auto* message = CustomPopUpLayer::create("", "Enable to find location", "OK", "", "SGreen-btn.png", "", 1,
                                             CustomPopUpLayer::removePopUp, nullptr, nullptr);
    Common::showLayerOnScene(message);
}
