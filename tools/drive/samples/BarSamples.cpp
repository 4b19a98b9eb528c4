/*
 * Shows the action bar and the raise panel over a table, in fixed states. The turn samples pass a
 * literal host event record through turnSample to the bar's showTurnButtons, while the others call
 * the bar or the panel directly. If a bar or panel cannot be created, the scene is still returned,
 * without it.
 */
#include "tools/drive/samples/BarSamples.h"

#include "core/common/widgets/CustomCheckBox.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "core/table/RaiseSliderLayer.h"
#include "core/table/TurnActions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {
namespace {

constexpr eng::Vec2 kCentre{1200, 600};

GamePlayButtonsLayer* addBar(eng::Scene* scene) {
    auto* bar = GamePlayButtonsLayer::create();
    if (!bar) return nullptr;
    bar->setPosition(0, eng::Director::get().visibleOrigin().y);
    scene->addChild(bar, 1);
    return bar;
}

// The bar joins the scene before it gets the record, and the record alone decides which buttons
// show.
eng::Scene* turnSample(const HostEventRecord& record) {
    auto* scene = sceneWithTable(kCentre);
    if (auto* bar = addBar(scene)) bar->showTurnButtons(record);
    return scene;
}

}  // namespace

eng::Scene* turnButtonsSample() {
    // Values in a host event record are text: flags are "true" or "false", amounts plain digits.
    return turnSample({{"isShowCallBtn", "true"},
                       {"isShowRaiseBtn", "true"},
                       {"callAmount", "2500"},
                       {"raiseSliderMinAmount", "5000"},
                       {"raiseSliderMaxAmount", "48000"}});
}

eng::Scene* allInButtonsSample() {
    return turnSample({{"isShowAllInBtn", "true"}, {"isShowRaiseBtn", "false"}, {"callAmount", "1800"}});
}

eng::Scene* checkBoxesSample() {
    auto* scene = sceneWithTable(kCentre);
    if (auto* bar = addBar(scene)) {
        bar->showCheckBoxButtons();
        for (const auto& box : bar->preActionBoxes)
            if (box->tag() == TurnAction::kCheckOrFold) box->setSelected(true);
        // The tick above marks the box; this call hands the bar the same choice, so that both
        // agree.
        bar->checkBoxAction(TurnAction::kCheckOrFold);
    }
    return scene;
}

eng::Scene* waitingBarSample() {
    auto* scene = sceneWithTable(kCentre);
    // No show call follows: the waiting line is the face that a new bar has.
    addBar(scene);
    return scene;
}

eng::Scene* raiseSliderSample() {
    auto* scene = sceneWithTable(kCentre);
    addBar(scene);
    auto* panel = RaiseSliderLayer::create(60000, 2000, 48000);
    if (!panel) return scene;
    auto& director = eng::Director::get();
    eng::Vec2 origin = director.visibleOrigin();
    eng::Size visible = director.visibleSize();
    panel->setAnchor({0, 0});
    // The anchor is the lower left corner, so x is the visible right edge less the panel's width.
    // The 4 pushes the panel slightly past that edge: with 2400 visible from 0 and a panel 600
    // wide, x is 1804 and its right side lies at 2404.
    panel->setPosition(origin.x + visible.width - panel->contentSize().width + 4, origin.y);
    scene->addChild(panel, 10000);
    panel->checkAllBtnsCall();
    panel->setSliderPercent(35);
    return scene;
}

}  // namespace drive
