#include "tools/drive/samples/TutorialSamples.h"

#include "core/common/Common.h"
#include "core/home/RulePopups.h"
#include "core/net/ApiFunctions.h"
#include "core/table/Player.h"
#include "core/tutorial/TutorialScene.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "tools/drive/samples/GamePlaySamples.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {
namespace {

TutorialScene* lesson() {
    stageThemeArt();
    ApiFunctions::saveUserDetails(R"({"user_token":")" + signedInToken() +
                                  R"(","name":"Asha Rao","profile_image":""})");
    return TutorialScene::createScene();
}

/// Walks the lesson to a step through its own Next, skipping the waits of the timed steps: each step's
/// state is what that step's calls leave, not the middle of an animation.
void walkTo(TutorialScene& scene, int step) {
    while (scene.step() < step) {
        scene.clickOnNextBtn(nullptr);
        scene.stopActions();
    }
}

}  // namespace

eng::Scene* tutorialSample() {
    return lesson();
}

eng::Scene* tutorialRiverSample() {
    TutorialScene* scene = lesson();
    if (!scene) return nullptr;
    walkTo(*scene, 16);
    // The deal's flights land at once here.
    for (const auto& seat : scene->seats())
        if (seat) seat->showDistributeCards({});
    scene->showBottomButtons(-1);
    scene->setBlindAndAnteAmount({{"smallBlindChairId", "5"}, {"smallBlindAmount", "10"}});
    scene->setBlindAndAnteAmount({{"bigBlindChairId", "6"}, {"bigBlindAmount", "20"}});
    scene->showTableCards({{"tableCards", "d_11,c_9,c_2"}, {"tableCardPos", "1"}});
    scene->showTableCards({{"tableCards", "s_12"}, {"tableCardPos", "2"}});
    scene->showTableCards({{"tableCards", "c_5"}, {"tableCardPos", "3"}});
    for (const auto& card : scene->boardCards()) scene->showGameCardAnimation(card.get());
    scene->showLeftCardLayer();
    scene->showLeftCardStrength(6);
    scene->highlightTableCards("c_9,c_2,c_5");
    scene->showStrengthText(30, 6);
    scene->showBottomButtons(30);
    scene->showPlayerTimerProgress(0);
    if (eng::Label* text = scene->messageLabel()) text->setText(TutorialScene::lessonText(30));  // the flush
    return scene;
}

eng::Scene* tutorialRaiseSample() {
    auto* scene = dynamic_cast<TutorialScene*>(tutorialRiverSample());
    if (!scene) return nullptr;
    // The raise demonstration: the message box makes way and the raise panel slides in beside the Exit button.
    scene->hideTutorialMsg();
    scene->showRaiseSlider();
    return scene;
}

eng::Scene* tutorialEndSample() {
    TutorialScene* scene = lesson();
    if (!scene) return nullptr;
    walkTo(*scene, TutorialScene::kLastStep);
    return scene;
}

eng::Node* teenPattiHelpSample() {
    auto* help = TeenPatti_TutorialLayer::create();
    if (help) {
        help->setAnchor({0, 0});
        Common::setScreenPosition(help);
    }
    return help;
}

eng::Node* pokerRulesSample(int tab) {
    auto* rules = Tavlin_Rule_Layer::create();
    if (rules && tab != Tavlin_Rule_Layer::kDefaultTab) rules->clickOnBtn(rules->tabButton(tab));
    return rules;
}

eng::Node* tutorialBoxSample() {
    return T_TutorialLayer::create(1, 1);  // it centres itself on the visible area
}

}  // namespace drive
