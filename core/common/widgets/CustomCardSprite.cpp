/*
 * Builds a card picture from its code and layers the winning border and dark overlay over a face.
 * Creation goes through init, which picks a back or a checked face file, and faces alone go on to
 * addFaceLayers. The border and overlay start hidden and are only switched afterwards, so later
 * calls first test whether the layer exists. The flip puts a skeleton over the card and clears the
 * card's own picture, which stays clear until updateImage sets another.
 */
#include "core/common/widgets/CustomCardSprite.h"

#include "core/common/Common.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/base/Geometry.h"

namespace {

constexpr int kCardSet = 3;
constexpr int kTeenPattiGame = 2;
constexpr std::uint8_t kDimmedBackOpacity = 120;
constexpr eng::Color3 kBorderYellow{255, 255, 0};
constexpr const char* kPokerBack = "card-back.png";
constexpr const char* kTeenPattiBack = "card-back-three.png";
constexpr const char* kHandStrengthBack = "HendStrength/cardBackSide.png";

// A code is used unchanged as the file name: "s_14" gives "Cards/Card_3/s_14.png".
std::string cardSetFile(const std::string& name) {
    return "Cards/Card_" + std::to_string(kCardSet) + "/" + name + ".png";
}

}  // namespace

// The length test comes first, so code[0], code[1] and a rank of one or two characters are sure to
// exist. "h_10" passes with 1 * 10 + 0 = 10, "h_1" fails the range, and "h_02" fails on its
// leading zero.
bool CustomCardSprite::isCardCode(std::string_view code) {
    constexpr std::string_view kSuits = "cdhs";
    if (code.size() < 3 || code.size() > 4 || kSuits.find(code[0]) == std::string_view::npos || code[1] != '_')
        return false;
    std::string_view rank = code.substr(2);
    if (rank.front() == '0') return false;
    int value = 0;
    for (char c : rank) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value >= 2 && value <= 14;
}

CustomCardSprite* CustomCardSprite::create(const std::string& code, bool handStrengthBack) {
    auto* card = eng::Node::make<CustomCardSprite>();
    return card->init(code, handStrengthBack) ? card : nullptr;
}

bool CustomCardSprite::init(const std::string& code, bool handStrengthBack) {
    storedCardCode = code;
    // The order matters: this flag wins over any code, and an empty code must be caught before
    // isCardCode, which would refuse it.
    if (handStrengthBack) return setTexture(kHandStrengthBack);
    if (code.empty()) return setTexture(Common::isThisGameType(kTeenPattiGame) ? kTeenPattiBack : kPokerBack);
    if (!isCardCode(code) || !setTexture(cardSetFile(code))) return false;
    addFaceLayers();
    return true;
}

void CustomCardSprite::addFaceLayers() {
    auto* border = eng::Sprite::create(cardSetFile("card-border"));
    auto* overlay = eng::Sprite::create(cardSetFile("card-black_trans"));
    if (border) {
        border->setAnchor({0, 0});
        border->setPosition(0, 0);
        border->setColor(kBorderYellow);
        border->setVisible(false);
        addChild(border);
        storedCardBorder = border;
    }
    if (overlay) {
        overlay->setAnchor({0, 0});
        overlay->setPosition(0, 0);
        overlay->setContentSize(contentSize());
        overlay->setVisible(false);
        addChild(overlay);
        storedBlackLayer = overlay;
    }
}

// Having an overlay is what marks a face here, so a face whose overlay picture did not load is
// dimmed like a back.
void CustomCardSprite::showHideBlackLayer(bool on) {
    if (storedBlackLayer)
        storedBlackLayer->setVisible(on);
    else
        setOpacity(kDimmedBackOpacity);
}

void CustomCardSprite::setBorder(bool on) {
    if (!storedCardBorder) return;
    // Hiding comes before the setting is read, so a border can be taken down whatever the setting
    // says now.
    if (!on) {
        storedCardBorder->setVisible(false);
        return;
    }
    if (Common::getUserDefaultIntegerValue("po_showhint", 0) != 1) return;
    storedCardBorder->setColor(kBorderYellow);
    storedCardBorder->setVisible(true);
}

// Changes the picture only: cardCode() still answers the code given at creation.
void CustomCardSprite::updateImage(const std::string& path) {
    setTexture(path);
}

void CustomCardSprite::showCardSpine(const std::string&) {
    auto* skeleton = eng::SkeletonNode::create("card.json", "card.atlas", 1);
    // Without a skeleton the card keeps its present picture instead of going clear with nothing
    // over it.
    if (!skeleton) return;
    skeleton->setContentSize(contentSize());
    skeleton->setPosition(contentSize().width / 2, 0);
    skeleton->play("animation", false);
    if (flipSkeleton) flipSkeleton->removeFromParent();
    addChild(skeleton);
    flipSkeleton = skeleton;
    // Only the skeleton shows while the card turns; the clear picture keeps the card's size.
    const eng::Size size = contentSize();
    setTexture("trans.png");
    setContentSize(size);
}

// The skeleton stays a child, merely transparent; the next showCardSpine removes it.
void CustomCardSprite::hideSpine() {
    if (flipSkeleton) flipSkeleton->setOpacity(0);
}
