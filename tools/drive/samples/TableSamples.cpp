/*
 * Builds scenes of the table's own widgets without a running game. Each function starts from
 * sceneWithTable(kCentre), places pieces at fixed coordinates around that centre and hands back
 * the finished scene. The texts and amounts are literals, so the same call asks for the same
 * picture again. The hint preference and the turn time are shared settings that the samples write
 * and do not put back.
 */
#include "tools/drive/samples/TableSamples.h"

#include <string>

#include "core/common/Common.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/LeftCardLayer.h"
#include "core/table/Player.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {
namespace {

constexpr eng::Vec2 kCentre{1200, 540};

void addCard(eng::Node* scene, const std::string& code, eng::Vec2 at, bool dark = false, bool border = false) {
    auto* card = CustomCardSprite::create(code, false);
    // A card that cannot be created is left out, and the rest of the scene is still built.
    if (!card) return;
    card->setPosition(at);
    scene->addChild(card);
    if (dark) card->showHideBlackLayer(true);
    if (border) card->setBorder(true);
}

}  // namespace

eng::Scene* cardsSample() {
    Common::setUserDefaultIntegerValue("po_showhint", 1);
    auto* scene = sceneWithTable(kCentre);
    const char* board[] = {"s_14", "h_13", "d_12", "c_11", "s_10"};
    // The row runs from x 880 to 1520 in steps of 160, so the third card (880 + 320 = 1200) lies
    // on the centre's x. Only the first two cards get the border.
    for (int i = 0; i < 5; ++i) addCard(scene, board[i], {880 + 160.0f * i, 600}, false, i < 2);
    addCard(scene, "h_2", {1000, 380}, true);
    addCard(scene, "c_7", {1060, 370}, true);
    addCard(scene, "", {1340, 380});
    addCard(scene, "", {1400, 370}, true);
    if (auto* back = CustomCardSprite::create("", true)) {
        back->setPosition(1700, 380);
        scene->addChild(back);
    }
    return scene;
}

eng::Scene* chipPilesSample() {
    auto* scene = sceneWithTable(kCentre);
    struct Pile {
        int seatIndex;
        eng::Vec2 at;
        std::int64_t amount;
    };
    // Seats 1 and 3 stand left of the centre's x of 1200, seats 6 and 8 right of it. The amounts
    // run from 40 to 3400000, to show short and long figures.
    for (Pile p : {Pile{1, {560, 330}, 2500}, Pile{3, {700, 760}, 125000}, Pile{6, {1650, 760}, 40},
                   Pile{8, {1700, 330}, 3400000}}) {
        auto* pile = ChipAmountLayer::create({216, 60}, "chips-blue.png", p.seatIndex);
        pile->setPosition(p.at);
        pile->updateChipAmount(p.amount, false);
        scene->addChild(pile);
    }
    auto* won = ChipAmountLayer::create({216, 60}, "chips-blue.png", 0);
    won->setPosition(1100, 520);
    // The won amount is set as text, not through updateChipAmount, because a plus sign goes before
    // the figure.
    won->updateText("+" + Common::convertNumberIntoNumberString(48000, true));
    scene->addChild(won);
    return scene;
}

eng::Scene* turnRingsSample() {
    // Set before the rings start: against a turn of 30, the timer values 0, 9, 18 and 26 are 0,
    // 30, 60 and about 87 percent.
    Common::TURN_TIME = 30;
    auto* scene = sceneWithTable(kCentre);
    const char* used[] = {"0", "9", "18", "26"};
    const char* names[] = {"Asha", "Meera", "Karim", "Lena"};
    for (int i = 0; i < 4; ++i) {
        // Seats are numbered from 1 while the arrays count from 0. The four stand at x 600, 1000,
        // 1400 and 1800, evenly about the centre.
        auto* seat = Player::create(i + 1, {{"userMoney", "25000"}, {"userDisplayName", names[i]}});
        seat->setPosition(600 + 400.0f * i, 540);
        seat->dimLayer()->setVisible(false);
        scene->addChild(seat);
        seat->startTurnAnimation({{"isRemoteUser", "true"}, {"timerVal", used[i]}});
    }
    return scene;
}

eng::Scene* handRankingsSample() {
    Common::setUserDefaultIntegerValue("po_showhint", 1);
    auto* scene = sceneWithTable(kCentre);
    if (auto* panel = LeftCardLayer::create(3)) {
        panel->setIsRemoveOnClickFlag(false);
        // The table slides it in to the left edge of what the screen shows, reaching to the right edge.
        panel->setPosition(eng::Director::get().visibleOrigin());
        // Only the width is replaced; the height is the one the panel gave itself.
        panel->setContentSize({eng::Director::get().visibleSize().width, panel->contentSize().height});
        scene->addChild(panel, 10);
    }
    return scene;
}

}  // namespace drive
