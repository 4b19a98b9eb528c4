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
    loader_ = loader;
    screen_.scheduleOnce(
        kTimeoutKey, [this] { timedOut(); }, kTimeout);
    if (ask == Ask::Nothing) return;
    if (popup_) popup_->removeFromParent();
    std::function<void()> onClose;
    if (ask == Ask::PermissionWithClose) onClose = [this] { end(); };
    auto* popup = LocationPermissionPopup::create(std::move(onClose));
    popup->setAnchor({0, 0});
    screen_.addChild(popup, kPopupZ);
    popup_ = popup;
}

void LocationWait::end() {
    screen_.unschedule(kTimeoutKey);
    if (loader_) loader_->removeFromParent();
    loader_ = nullptr;
}

void LocationWait::timedOut() {
    if (!loader_) return;
    end();
    if (popup_ && popup_->isOpen()) popup_->removeFromParent();
    popup_ = nullptr;
    auto* message = CustomPopUpLayer::create("", "Enable to find location", "OK", "", "SGreen-btn.png", "", 1,
                                             CustomPopUpLayer::removePopUp, nullptr, nullptr);
    Common::showLayerOnScene(message);
}
