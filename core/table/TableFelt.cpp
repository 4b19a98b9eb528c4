#include "core/table/TableFelt.h"

#include <algorithm>

#include "core/common/Common.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/GamePlayButtonsLayer.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kWideAspect = 1.8f;
constexpr float kWideInset = 90;
constexpr int kBackdropPicture = 10;
constexpr int kTablePicture = 11;
constexpr int kDealerChairPicture = 0;
constexpr float kLogoScale = 1.5f;
constexpr float kTableScale = 0.9f;
constexpr float kSideColumn = 130;  // a side button and its margin
constexpr float kSeatWidth = 160;   // the seats at both ends stand out of the table by half of this
constexpr std::uint8_t kLogoOpacity = 60;
// The lobby's gold word, tinted to a shade a little darker than the felt: pressed into the cloth, it reads as the
// table's own mark at any opacity the hand gives it, and what shows of it between and beside the board's cards is
// a shade of the felt, not gold letters.
constexpr eng::Color3 kLogoFeltTint{17, 145, 222};
constexpr float kLogoFadeSeconds = 0.5f;
constexpr std::uint8_t kDimmedLogo = 125;
constexpr float kActionBarRaise = 25;
constexpr float kChipFlight = 0.15f;
constexpr float kChipFade = 0.19f;
// The table picture's size, used to place what sits on it while a theme picture is still missing.
constexpr eng::Size kTablePictureSize{1900, 760};

eng::Vec2 at(const eng::Node* node, float fx, float fy) {
    return {fx * node->contentSize().width, fy * node->contentSize().height};
}

/// A downloaded theme picture, or an empty sprite of the expected size while the download has not brought it.
eng::Sprite* themeSprite(int kind, eng::Size expected) {
    if (auto* sprite = Common::getSavedImageSprite(kind)) return sprite;
    auto* empty = eng::Sprite::createEmpty();
    empty->setContentSize(expected);
    return empty;
}

const char* logoPicture() {
    if (!Common::isThisGameType(2)) return "LobbyScreen/textTavlin.png";
    std::string kind = Common::getUserDefaultStringValue("GAME_TYPE", "TP_CLASSIC");
    return Common::checkStringMatch(kind, "TP_CLASSIC") ? "LobbyScreen/textTeenpatti.png" : "LobbyScreen/textHukum.png";
}

}  // namespace

float TableFelt::sideInset() {
    eng::Size visible = eng::Director::get().visibleSize();
    return visible.height > 0 && visible.width / visible.height > kWideAspect ? kWideInset : 0;
}

void TableFelt::layOut() {
    auto& director = eng::Director::get();
    const eng::Vec2 origin = director.visibleOrigin();
    const eng::Size view = director.visibleSize();
    auto* backdrop = themeSprite(kBackdropPicture, director.designSize());
    backdrop->setPosition(origin.x + 0.5f * view.width, origin.y + 0.5f * view.height);
    backdrop->setCoverVisibleArea(true);
    scene.addChild(backdrop, 0);
    backgroundSprite = backdrop;
    if (auto* shadow = eng::Sprite::create(Common::getSelectedTheme() + "/table-shadow.png")) {
        shadow->setPosition(at(backdrop, 0.5f, 0.5f));
        backdrop->addChild(shadow, 0);
    }
    auto* table = themeSprite(kTablePicture, kTablePictureSize);
    table->setPosition(at(backdrop, 0.5f, 0.49f));
    // The table and all that sits on it shrink to leave the top seats inside the view and, on narrower views,
    // the side seats clear of the button columns.
    float reach = table->contentSize().width + kSeatWidth;
    table->setScale(std::min(kTableScale, (view.width - 2 * kSideColumn) / std::max(1.0f, reach)));
    backdrop->addChild(table, 0);
    tableSprite = table;

    if (auto* logo = eng::Sprite::create(logoPicture())) {
        logo->setPosition(at(table, 0.5f, 0.6f));
        logo->setScale(kLogoScale);
        // The lobby's gold word, faint here: the cards of the board are laid over it.
        logo->setColor(kLogoFeltTint);
        logo->setOpacity(kLogoOpacity);
        table->addChild(logo, 0);
        gameLogo = logo;
    }
    auto* chair = themeSprite(kDealerChairPicture, {});
    chair->setPosition(at(table, 0.5f, 0.98f));
    table->addChild(chair, -1);
    if (auto* dealer = eng::Sprite::create(Common::getSelectedTheme() + "/Dealer.png")) {
        dealer->setPosition(at(table, 0.5f, 1.1f));
        table->addChild(dealer, 1);
    }
}

void TableFelt::layOutActionBar() {
    if (auto* bar = GamePlayButtonsLayer::create()) {
        backgroundSprite->addChild(bar, 1);
        bar->setPosition(bar->position() + eng::Vec2{0, kActionBarRaise});
        storedActionBar = bar;
    }
}

bool TableFelt::lay(eng::Node* node, int z) {
    if (!node || !tableSprite) return false;
    tableSprite->addChild(node, z);
    return true;
}

bool TableFelt::layWonPile(ChipAmountLayer* pile, int chairId, int z) {
    if (!lay(pile, z)) return false;
    eng::Handle<ChipAmountLayer>& shown = wonPiles[chairId];
    if (shown && shown.get() != pile) shown->setVisible(false);
    shown = pile;
    return true;
}

void TableFelt::hideWonPile(int chairId) {
    auto shown = wonPiles.find(chairId);
    if (shown == wonPiles.end()) return;
    if (shown->second) shown->second->setVisible(false);
    wonPiles.erase(shown);
}

void TableFelt::hideWonPiles() {
    for (auto& entry : wonPiles)
        if (entry.second) entry.second->setVisible(false);
    wonPiles.clear();
}

CustomCardSprite* TableFelt::layCardToDeal() {
    if (!tableSprite) return nullptr;
    auto* card = CustomCardSprite::create("", false);
    if (!card) return nullptr;
    const eng::Size felt = tableSprite->contentSize();
    card->setPosition(0.5f * felt.width, 0.5f * felt.height);
    tableSprite->addChild(card);
    return card;
}

void TableFelt::flyChip(const char* picture, eng::Vec2 from, eng::Vec2 to, float wait, int z) {
    if (!tableSprite) return;
    auto* chip = eng::Sprite::create(picture);
    if (!chip) return;
    chip->setOpacity(0);
    chip->setPosition(from);
    tableSprite->addChild(chip, z);
    chip->run(eng::sequence(eng::delay(wait), eng::fadeIn(0),
                            eng::spawn(eng::moveTo(kChipFlight, to), eng::fadeOut(kChipFade)), eng::removeSelf()));
}

void TableFelt::dimLogo(bool dimmed) {
    if (gameLogo) gameLogo->run(eng::fadeTo(kLogoFadeSeconds, dimmed ? kDimmedLogo : 255));
}

GamePlayButtonsLayer* TableFelt::actionBar() const {
    return storedActionBar.get();
}

void TableFelt::offerTurnButtons(int mode, const HostEventRecord& record, const std::string& text) {
    if (storedActionBar) storedActionBar->updateButtons(mode, record, text);
}

void TableFelt::T_offerTurnButtons(int mode, const HostEventRecord& record, const std::string& text) {
    if (storedActionBar) storedActionBar->T_updateButtons(mode, record, text);
}

void TableFelt::clearTurnButtons() {
    if (storedActionBar) storedActionBar->showFullButton("");
}

void TableFelt::answerOwnTurn(int code) {
    if (storedActionBar) storedActionBar->callPlayerTurnCompleteMethod(code, true);
}

void TableFelt::T_sideShowDeclined() {
    if (storedActionBar) storedActionBar->T_sideShowDeclined();
}

void TableFelt::resetActionButtons() {
    if (storedActionBar) storedActionBar->resetButtons();
}
