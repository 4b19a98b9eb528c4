// What the hand's events do on the table: nodes laid and chips flown on the felt, and the action bar's offers.
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float kPotChipX = 0.2f;  // of the pot frame's width, from its left edge
constexpr float kChipFlight = 0.15f;
constexpr float kChipFade = 0.19f;

}  // namespace

bool GamePlay::layOnFelt(eng::Node* node, int z) {
    if (!node || !tableSprite) return false;
    tableSprite->addChild(node, z);
    return true;
}

std::optional<eng::Vec2> GamePlay::potChipPoint() const {
    if (!tableSprite || !potDisplay) return std::nullopt;
    const float width = potDisplay->contentSize().width;
    return eng::Vec2{potDisplay->position().x - 0.5f * width + kPotChipX * width, potDisplay->position().y};
}

void GamePlay::flyChip(const char* picture, eng::Vec2 from, eng::Vec2 to, float wait, int z) {
    if (!tableSprite) return;
    auto* chip = eng::Sprite::create(picture);
    if (!chip) return;
    chip->setOpacity(0);
    chip->setPosition(from);
    tableSprite->addChild(chip, z);
    chip->run(eng::sequence(eng::delay(wait), eng::fadeIn(0),
                            eng::spawn(eng::moveTo(kChipFlight, to), eng::fadeOut(kChipFade)), eng::removeSelf()));
}

void GamePlay::offerTurnButtons(int mode, const HostEventRecord& record, const std::string& text) {
    if (actionBar) actionBar->updateButtons(mode, record, text);
}

void GamePlay::T_offerTurnButtons(int mode, const HostEventRecord& record, const std::string& text) {
    if (actionBar) actionBar->T_updateButtons(mode, record, text);
}

void GamePlay::clearTurnButtons() {
    if (actionBar) actionBar->showFullButton("");
}

void GamePlay::answerOwnTurn(int code) {
    if (actionBar) actionBar->callPlayerTurnCompleteMethod(code, true);
}

void GamePlay::T_sideShowDeclined() {
    if (actionBar) actionBar->T_sideShowDeclined();
}
