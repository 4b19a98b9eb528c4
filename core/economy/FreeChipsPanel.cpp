/*
 * Builds a page with a background picture, a button and a hidden countdown, and hands these
 * widgets to a ladder that the page owns. From then on the ladder switches button and countdown,
 * using the page as the node for its timer and replies. A finished video is passed straight to the
 * ladder, while a tap on the button opens the popup and closes the messages screen.
 */
#include "core/economy/FreeChipsPanel.h"

#include "core/chat/ChatLayer.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/economy/FreeChipsPopUp.h"
#include "core/home/HomeScene.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

FreeChipsPanel* FreeChipsPanel::create(eng::Size size) {
    auto* page = make<FreeChipsPanel>();
    // Both colours have alpha 0, so the layer itself draws nothing and the background picture is
    // what shows.
    page->setColors({0, 200, 0, 0}, {0, 200, 0, 0});
    page->setContentSize(size);
    page->setName(kLayerName);
    page->createComponents(size);
    return page;
}

void FreeChipsPanel::createComponents(eng::Size size) {
    auto* background = eng::Sprite::create("news/watch video.png");
    eng::Label* countdown = nullptr;
    CustomButton* getChips = nullptr;
    // Without the picture, button and countdown stay null; the ladder is still made and copes with
    // null widgets.
    if (background) {
        background->setContentSize(size);
        background->setPosition(0.535f * size.width, 0.5f * size.height);
        addChild(background, 1);
        const eng::Size bg = background->contentSize();
        getChips = CustomButton::create(
            "news/get.png", "news/get.png", "", "", [this](eng::Node* sender) { clickOnGetChips(sender); }, "", false);
        if (getChips) {
            getChips->setAnimation(false);
            getChips->setPosition(0.7f * bg.width, 0.2f * bg.height);
            getChips->addLabel("Get Chips", "Roboto-Bold.ttf", 50,
                               {getChips->contentSize().width / 2, getChips->contentSize().height / 2}, {255, 255, 255},
                               1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
            background->addChild(getChips);
        }
        countdown = Common::makeLabel("", "Roboto-Bold.ttf", 36, {}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255},
                                      {0, 0, 0, 255});
        // Anchored at its left edge, so the text keeps its start while its width changes from
        // second to second.
        countdown->setAnchor({0, 0.5f});
        countdown->setPosition(0.45f * bg.width, 0.135f * bg.height);
        countdown->setVisible(false);
        background->addChild(countdown);
    }
    // The page shows no step markers: its ladder only pays and keeps the count.
    storedLadder = std::make_unique<FreeChipsLadder>(this, background, getChips, countdown);
}

void FreeChipsPanel::callBackForRewardCompleted() {
    if (storedLadder) storedLadder->callBackForRewardCompleted();
}

void FreeChipsPanel::clickOnGetChips(eng::Node*) {
    // The popup goes onto the scene before the messages screen is closed, because closing it takes
    // this page away as well.
    Common::showLayerOnScene(FreeChipsPopUp::create());
    eng::Scene* scene = runningHomeLobbyOrTable();
    if (!scene) return;
    // The messages screen closes as by its own Back, giving back what it hid; this page goes with it.
    if (auto* chat = dynamic_cast<ChatLayer*>(scene->childByName(ChatLayer::kNodeName))) chat->removeLayer();
}
