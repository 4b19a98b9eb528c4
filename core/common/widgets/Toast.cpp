/*
 * Puts a text box over the running scene and takes it away after a delay. displayToast first
 * clears earlier toasts, then builds label, box and toast from the inside out, since the box is
 * sized by the text. The timer and dismissShown both end in dismiss, which removes the node.
 */
#include "core/common/widgets/Toast.h"

#include <vector>

#include "core/common/Common.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

void Toast::displayToast(const char* text, float seconds, eng::Node*) {
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene) return;
    // A new toast takes the place of one still showing, which would otherwise lie under it.
    dismissShown(scene);
    auto* toast = make<Toast>();
    toast->setName(kNodeName);
    auto* label = Common::makeLabel(text ? text : "", "Roboto-Regular.ttf", kFontSize, {0, 0}, {255, 255, 255}, 1,
                                    false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    label->setAlignment(eng::HAlign::Left, eng::VAlign::Top);
    eng::Size textSize = label->contentSize();
    // The margin counts on both sides: a text of 300 by 50 gets a box of 380 by 130.
    auto* box =
        eng::ColorLayer::create({0, 0, 0, kBoxAlpha}, {textSize.width + 2 * kMargin, textSize.height + 2 * kMargin});
    box->setPlacedByCorner(false);
    box->setAnchor({0.5f, 0.5f});
    box->setPosition(scene->contentSize().center());
    // The label is placed in the box's own space, the box in the scene's.
    label->setPosition(box->contentSize().center());
    box->addChild(label);
    toast->addChild(box);
    scene->addChild(toast, kToastZ);
    // The lambda holds a bare pointer, so the timer belongs on the toast itself and not on the
    // scene: dismissShown may remove the toast before the time is up.
    toast->scheduleOnce(
        "dismiss", [toast] { toast->dismiss(0); }, seconds);
}

void Toast::dismiss(float) {
    removeFromParent(true);
}

void Toast::dismissShown(eng::Node* scene) {
    if (!scene) return;
    // The toasts are collected first because dismiss removes them from the very list of children
    // being walked.
    std::vector<Toast*> shown;
    for (const auto& child : scene->children())
        if (auto* toast = dynamic_cast<Toast*>(child.get())) shown.push_back(toast);
    for (Toast* toast : shown) toast->dismiss(0);
}

eng::Scene* SampleScene::createScene() {
    auto* scene = eng::Node::make<eng::Scene>();
    // The layer reads the visible size at set-up and does nothing with it.
    (void)eng::Director::get().visibleSize();
    scene->addChild(eng::Node::create());
    return scene;
}

void SampleScene::menuCloseCallback(eng::Node*) {
    eng::Director::get().end();
}
