#include "core/account/LocationWait.h"

#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"

namespace {

constexpr const char* kTimeoutKey = "locationWaitTimeout";
constexpr int kLoaderZ = 1, kPopupZ = 1000;

}  // namespace

void LocationWait::start(const std::string& loaderText, Ask ask) {
    end();
    auto* loader = LoaderLayer::create(screen_.contentSize(), true, loaderText);
    screen_.addChild(loader, kLoaderZ);
    storedLoader = loader;
    screen_.scheduleOnce(
        kTimeoutKey, [this] { timedOut(); }, kTimeout);
    if (ask == Ask::Nothing) return;
    if (popup_) popup_->removeFromParent();
    std::function<void()> onClose;
    if (ask == Ask::PermissionWithClose) onClose = [this] { end(); };
    auto* newPopup = LocationPermissionPopup::create(std::move(onClose));
    newPopup->setAnchor({0, 0});
    screen_.addChild(newPopup, kPopupZ);
    popup_ = newPopup;
}

void LocationWait::end() {
    screen_.unschedule(kTimeoutKey);
    if (storedLoader) storedLoader->removeFromParent();
    storedLoader = nullptr;
}

void LocationWait::timedOut() {
    if (!storedLoader) return;
    end();
    if (popup_ && popup_->isOpen()) popup_->removeFromParent();
    popup_ = nullptr;
    auto* message = CustomPopUpLayer::create("", "Enable to find location", "OK", "", "SGreen-btn.png", "", 1,
                                             CustomPopUpLayer::removePopUp, nullptr, nullptr);
    Common::showLayerOnScene(message);
}
