// What opens or refreshes over the table: the chips shop, the table menu, the news badge, the connecting
// loader, the raise slider's exit, the side-show banner, the screenshot.
#include <algorithm>

#include <fmt/format.h>

#include "core/common/Chips.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/economy/ChipsShopLayer.h"
#include "core/home/NotificationCalculator.h"
#include "core/home/ScreenShotLayer.h"
#include "core/home/UnreadChatMessageCalculator.h"
#include "core/table/GamePlay.h"
#include "core/table/overlays/MoreIconsLayer.h"
#include "core/table/overlays/RightMenuLayer.h"
#include "engine/io/Files.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr long long kShopValue = 20000000;
// Over the table's panels and the gift store, which it would otherwise open behind; what the menu opens is added
// later at the same height and so stands over it.
constexpr int kRightMenuZ = 10000;
constexpr int kBadgeMost = 99;
constexpr float kSlideSeconds = 0.2f;
constexpr float kSideShowFadeSeconds = 2;
// Points between the side-show banner and the own hand's name below it.
constexpr float kSideShowClearance = 8;
constexpr int kSideShowAccepted = 2, kSideShowDeclined = 3;
constexpr int kScreenshotNumbers = 1554546;  // the screenshot file's number is drawn from 0 to this

}  // namespace

void GamePlay::openStoreLayer() {
    if (auto* shop = ChipsShopLayer::create(kShopValue)) addChild(shop, 0, ChipsShopLayer::kLayerName);
}

void GamePlay::updateNotificationCounter() {
    NotificationCalculator().getTotalNotification();
    UnreadChatMessageCalculator().getTotalChatCount();
}

void GamePlay::updateUnreadChatCounter() {
    if (!messageBadge) return;
    if (Common::totalNotifications < 1 && Common::totalUnreadChatCounter < 1) {
        messageBadge->setVisible(false);
        return;
    }
    int count = chips::count(chips::add(Common::totalNotifications, Common::totalUnreadChatCounter));
    if (messageBadgeLabel)
        messageBadgeLabel->setText(count > kBadgeMost ? fmt::format("{}+", kBadgeMost) : fmt::format("{}", count));
    messageBadge->setVisible(true);
}

void GamePlay::showRightMenuLayer() {
    auto* menu = RightMenuLayer::create(seats().isOwnPlayerSeated(), seats().ownPlayer());
    if (!menu) return;
    auto& director = eng::Director::get();
    eng::Vec2 origin = director.visibleOrigin();
    eng::Size visible = director.visibleSize();
    menu->setPlacedByCorner(true);
    menu->setPosition(felt().backdrop() ? felt().backdrop()->contentSize().width : origin.x + visible.width, 0);
    addChild(menu, kRightMenuZ, RightMenuLayer::kNodeName);
    float height = menu->boundingBox().size.height;
    float width = menu->scaleX() * menu->contentSize().width;
    menu->run(
        eng::moveTo(kSlideSeconds, {origin.x + visible.width - width, origin.y + 0.5f * (visible.height - height)}));
}

void GamePlay::showGameConnectionLoader() {
    removeGameConnectionLoader();
    auto* loader = LoaderLayer::create(eng::Director::get().visibleSize(), true, "");
    if (!loader) return;
    loader->setPlacedByCorner(true);
    loader->setPosition(eng::Director::get().visibleOrigin());
    addChild(loader, kLoaderZ, kLoaderName);
    loader->setLoaderText("Connecting...");
}

void GamePlay::removeGameConnectionLoader() {
    if (eng::Node* loader = childByName(kLoaderName)) loader->removeFromParent();
}

void GamePlay::removeRaiseSliderLayer() {
    eng::Node* slider = childByName(kRaiseSliderName);
    if (!slider) return;
    float away = felt().backdrop() ? felt().backdrop()->contentSize().width : eng::Director::get().designSize().width;
    // Renamed at once, so that a second close or a new slider does not find the leaving one.
    slider->setName("");
    slider->pauseListeners(true);
    slider->run(eng::sequence(eng::moveTo(kSlideSeconds, {away, 0}), eng::removeSelf()));
}

void GamePlay::removeSideShowMessage() {
    if (sideShowBanner) sideShowBanner->removeFromParent();
    sideShowBanner = nullptr;
}

void GamePlay::showSideShowMessage(const std::string& text, int type) {
    if (sideShowBanner) sideShowBanner->stopActions();
    removeSideShowMessage();
    if (!felt().laid()) return;
    auto* banner = eng::Sprite::create("slideShowImg.png");
    if (!banner) return;
    eng::Size table = felt().picture()->contentSize();
    banner->setPosition(0.5f * table.width, 0.46f * table.height);
    // At its own height the banner would lie over the own hand's name, which may show at any time while it stays.
    if (const eng::Sprite* handName = board().handBanner()) {
        const float clear =
            handName->boundingBox().maxY() + kSideShowClearance + 0.5f * banner->boundingBox().size.height;
        banner->setPositionY(std::max(banner->position().y, clear));
    }
    felt().picture()->addChild(banner);
    sideShowBanner = banner;
    auto* label =
        Common::makeLabel(text.c_str(), "Roboto-Medium.ttf", 48, {}, {255, 255, 255}, 0, false, false, {}, {});
    label->setBold(true);
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    label->setPosition(0.5f * banner->contentSize().width, 0.5f * banner->contentSize().height);
    banner->addChild(label);
    // A request, and any other type, stays until the next banner.
    if (type != kSideShowAccepted && type != kSideShowDeclined) return;
    label->setTextColor(type == kSideShowAccepted ? eng::Color4{0, 255, 0, 200} : eng::Color4{255, 255, 0, 255});
    banner->setCascadeOpacity(true);
    banner->run(eng::sequence(eng::fadeOut(kSideShowFadeSeconds), eng::removeSelf()));
}

void GamePlay::captureScreen() {
    const std::string path = eng::Files::get().writablePath(
        fmt::format("screenshot_{}.png", Common::getRandomNumber(0, kScreenshotNumbers)));
    scheduleOnce(
        "captureScreen",
        [this, path] {
            const eng::Size visible = eng::Director::get().visibleSize();
            auto target = eng::RenderTarget::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
            const bool captured = target && target->renderScene() && target->save(path, false);
            afterCaptured(captured, path);
        },
        0);
}

void GamePlay::afterCaptured(bool succeeded, const std::string& path) {
    if (!succeeded) return;
    auto* popup = ScreenShotLayer::create();
    if (!popup) return;
    addChild(popup, 0, "SCREENSHOT_LAYER");
    Common::setScreenPosition(popup);
    popup->setPlacedByCorner(true);
    popup->showScreenShotFile(path);
}
