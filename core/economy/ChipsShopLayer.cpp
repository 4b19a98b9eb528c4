/*
 * Builds the chip store over the current screen: a title strip, an invitation strip and between
 * them a scrolling row of cards. create lays everything out at once from the offers already known,
 * and if none have been fetched it asks for them and redraws only the row when they come. Buttons
 * share handlers and are told apart by their tags, which also carry the item number to the host's
 * purchase call. Every way of closing runs through removeLayer, which also refreshes the home
 * screen.
 */
#include "core/economy/ChipsShopLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/OfferDetail.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/common/widgets/MaskedPhoto.h"
#include "core/economy/ChipsEffects.h"
#include "core/economy/FreeChipsPopUp.h"
#include "core/economy/ReferralLayers.h"
#include "core/home/HomeScene.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"

namespace {

// Height of the top and the bottom strip; the pack panel gets what is left between them.
constexpr float kStripHeight = 120;
constexpr float kWideScreen = 1.8f;
// The pack panel's left edge and width, in visible widths.
constexpr float kPackPanelLeft = 0.04f;
constexpr float kPackPanelWidth = 0.98f;
constexpr const char* kDisplayFont = "big_noodle_titling.ttf";
/// The share of its plate a pack's amount may take.
constexpr float kAmountShare = 0.9f;
// Entry i belongs to pack i + 1, here and in kPackChips, so both lists must keep the same order:
// the first pack costs "1" and holds 3,000,000 chips.
constexpr const char* kPrices[ChipsShopLayer::kPackCount] = {"1",     "3.49",   "10.99", "21.99",
                                                             "54.99", "109.99", "279.99"};
constexpr long long kPackChips[ChipsShopLayer::kPackCount] = {3000000,    15000000,   150000000,  500000000,
                                                              1500000000, 5000000000, 15000000000};
constexpr eng::Color3 kStruckColour{170, 152, 0};
// The counter value at which the next tap on the info button turns the log on.
constexpr int kDebugTapOn = 4;

long long ownBalance() {
    return Common::getPlayerCurrentBalance();
}

eng::Label* displayLabel(const std::string& text, float size) {
    return Common::makeLabel(text.c_str(), kDisplayFont, size, {}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255},
                             {0, 0, 0, 255});
}

}  // namespace

ChipsShopLayer* ChipsShopLayer::create(long long value) {
    auto* shop = make<ChipsShopLayer>();
    dimAsModal(shop);
    // Position and size must be set before createComponents, which derives the panels' places from
    // them.
    shop->setPosition(eng::Director::get().visibleOrigin());
    shop->setContentSize(eng::Director::get().visibleSize());
    claimAllTouches(shop);
    consumeBackKey(shop, [shop] { shop->removeLayer(nullptr); });
    shop->openingAmount = value;
    // Raised here and lowered in the destructor, so it stays true until the layer is destroyed,
    // not just removed.
    isLayerOpen = true;
    shop->setName(kLayerName);
    shop->intializeVariables();
    shop->createComponents();
    // The shop is already drawn at this point, with plain amounts. An offer list fetched earlier
    // is used as it is and not asked for again.
    if (!OfferDetail::offerDetail) shop->loadOffer();
    return shop;
}

ChipsShopLayer::~ChipsShopLayer() {
    isLayerOpen = false;
}

std::string ChipsShopLayer::balanceText() {
    return Common::convertNumberIntoNumberString(ownBalance(), true, 1);
}

// The result points into the shared offer list, so use it at once and do not keep it: a new list
// would leave it dangling. Null means that no list has been fetched or that it holds no entry of
// type "offer".
const OfferDetailInfo* ChipsShopLayer::activeOffer() {
    if (!OfferDetail::offerDetail) return nullptr;
    for (const auto& offer : *OfferDetail::offerDetail) {
        // An offer counts while it is in the list, its countdown run out or not: the server renews the day's
        // offer at midnight and credits every pack with it.
        if (Common::checkStringMatch(offer.bannerType, "offer")) return &offer;
    }
    return nullptr;
}

// Multiplies the shortened number rather than the full amount, and returns it without a currency
// sign. If the short text is "$15M" and the factor 1.5, digits is "15M", the unit "M" and the
// result "22.5M".
std::string ChipsShopLayer::offerAmountText(long long amount, double factor) {
    const std::string shortText = Common::convertNumberIntoNumberString(amount, true, 1);
    // Takes the sign to be exactly one byte, and the text must not be empty, since substr(1) would
    // throw.
    const std::string digits = shortText.substr(1);  // without the currency sign
    // Walks back over the trailing letters to find where the unit begins. The cast matters because
    // isalpha is undefined for negative char values.
    std::size_t unitStart = digits.size();
    while (unitStart > 0 && std::isalpha(static_cast<unsigned char>(digits[unitStart - 1]))) --unitStart;
    const double number = hostValue::decimal(digits.substr(0, unitStart)).value_or(0);
    return fmt::format("{:.1f}{}", number * factor, digits.substr(unitStart));
}

void ChipsShopLayer::intializeVariables() {
    // Starting at 1, three taps bring the counter to 4, the fourth turns the log on and the fifth
    // turns it off and starts again.
    tapCounter = 1;
}

void ChipsShopLayer::createComponents() {
    // The price texts must be ready before drawChipsShop, whose cards index them by card number
    // less one.
    priceTexts.clear();
    for (const char* price : kPrices) priceTexts.push_back(Common::addCurrency(price));

    // A fully transparent blocker below the shop's content; it has no callback, so a touch that
    // reaches it does nothing.
    auto* touchBlocker = DisableLayer::create(contentSize(), false, nullptr);
    touchBlocker->setOpacity(0);
    addChild(touchBlocker);
    blocker = touchBlocker;

    auto* background = eng::Sprite::create("chipShop/shopBg.png");
    // Without the background there are no panels at all, and packPanel stays empty;
    // onOffersFetched checks for that.
    if (!background) return;
    background->setPosition(contentSize().width / 2, contentSize().height / 2);
    background->setCoverVisibleArea(true);
    addChild(background);
    shopBackground = background;

    // The panels are placed in the background's space by the visible part of the screen.
    const eng::Vec2 origin = eng::Director::get().visibleOrigin();
    const eng::Size visible = eng::Director::get().visibleSize();
    // The shop's lower left corner in the background's space. The panels are the background's
    // children, so their places have to start from this point and not from zero.
    const eng::Vec2 backgroundOrigin = background->toLocal(toWorld({0, 0}));
    // Very wide windows get narrower strips: 2400 by 1080 has a ratio of 2.22 and gives 2160,
    // while 1920 by 1080 has 1.78 and keeps its full 1920.
    const float panelWidth = visible.width / visible.height > kWideScreen ? 0.9f * visible.width : visible.width;
    const float left = backgroundOrigin.x, bottom = backgroundOrigin.y;

    // Alpha 0 makes this a mere holder for layout, as are the two panels below; only their
    // children are seen.
    auto* upper = eng::ColorLayer::create({255, 100, 255, 0}, {panelWidth, kStripHeight});
    upper->setPlacedByCorner(false);
    upper->setAnchor({0.5f, 0});
    upper->setPosition(left + visible.width / 2, bottom + visible.height - kStripHeight);
    background->addChild(upper);
    upperPanel = upper;

    auto* lower = eng::ColorLayer::create({255, 100, 255, 0}, {panelWidth, kStripHeight});
    lower->setPlacedByCorner(false);
    lower->setAnchor({0.5f, 0});
    lower->setPosition(left + visible.width / 2, bottom);
    background->addChild(lower);
    bottomPanel = lower;

    // Both draw methods read the panel members, so these have to be assigned first.
    drowUpperPanal();
    drawBottomPannel();

    // Uses the smaller of the background's and the window's height: with 1080 visible and a taller
    // background, 1080 - 240 leaves 840.
    const float packHeight = std::min(background->contentSize().height, visible.height) - 2 * kStripHeight;
    auto* packs = eng::ColorLayer::create({255, 100, 120, 0}, {kPackPanelWidth * visible.width, packHeight});
    packs->setPosition(left + kPackPanelLeft * visible.width, bottom + kStripHeight);
    background->addChild(packs);
    packPanel = packs;
    drawChipsShop();
    (void)origin;
}

void ChipsShopLayer::drowUpperPanal() {
    eng::ColorLayer* panel = upperPanel.get();
    const eng::Size size = panel->contentSize();
    // Near the strip's lower edge, 12 units up for a height of 120, so tall items reach below the
    // strip.
    const float midline = 0.1f * size.height;

    auto* title = displayLabel("STORE", 90);
    title->setAnchor({0, 0.5f});
    title->setPosition(50, midline);
    panel->addChild(title);

    auto* close = eng::MenuItemImage::create("chipShop/cross_button.png", "chipShop/cross_button.png", {},
                                             [this](eng::MenuItem*) { removeLayer(nullptr); });
    auto* menu = eng::Menu::create({close});
    const float closeWidth = close->contentSize().width;
    // With the menu at the panel's origin, the close button's position can be given in the panel's
    // own coordinates.
    menu->setPosition(0, 0);
    close->setPosition(0.98f * size.width - closeWidth / 2, midline);
    panel->addChild(menu, 10);

    auto* balance = displayLabel(balanceText(), 72);
    balance->setAnchor({0, 0.5f});
    // Anchored at its left end, the balance begins 400 units left of the close button and grows
    // towards it.
    balance->setPosition(0.98f * size.width - closeWidth - 400, midline);
    panel->addChild(balance);
    storedBalanceLabel = balance;

    auto* frame = eng::Sprite::create("mainImage.png");
    // Only the photo group is lost here, as title, close button and balance are already in place.
    if (!frame) return;
    // Leaves 50 units between the frame's right edge and the balance. With a panel of 1920, a
    // close button of 100 and a frame of 120, the centre is at 1271.6, the edge at 1331.6 and the
    // balance starts at 1381.6.
    const eng::Vec2 photoCentre{0.98f * size.width - closeWidth - 450 - frame->contentSize().width / 2, midline};
    if (auto* ring = eng::Sprite::create("outLineNotiImage.png")) {
        ring->setPosition(photoCentre);
        panel->addChild(ring);
    }
    frame->setPosition(photoCentre);
    panel->addChild(frame);
    // The frame's own picture serves as the mask, enlarged 1.3 times. Being added last among
    // equals, the photo is drawn over ring and frame.
    if (auto* photo = maskedPhoto("u-details-default-image.png", ApiFunctions::getUserDetails("profile_image", 4),
                                  "mainImage.png", 1.3f)) {
        photo->setPosition(photoCentre);
        panel->addChild(photo);
    }
}

void ChipsShopLayer::drawBottomPannel() {
    eng::ColorLayer* panel = bottomPanel.get();
    const eng::Size size = panel->contentSize();
    const float midline = 0.6f * size.height;

    if (auto* banner = eng::Sprite::create("chipShop/lower_info_banner.png")) {
        banner->setPosition(size.width / 2, midline);
        panel->addChild(banner);
    }
    auto* invite = displayLabel("PLAY WITH FRIENDS   GET $50000 FREE CHIPS", 51);
    invite->setAnchor({0, 0.5f});
    invite->setPosition(0.05f * size.width, midline);
    panel->addChild(invite);

    const auto onTap = [this](eng::Node* sender) { clickOnUserInvite(sender); };
    auto* info = CustomButton::create("chipShop/info_icon.png", "chipShop/info_icon.png", "chipShop/info_icon.png", "",
                                      onTap, "", false);
    auto* friends = CustomButton::create("chipShop/invite_friend_button.png", "chipShop/invite_friend_button.png",
                                         "chipShop/invite_friend_button.png", "", onTap, "", false);
    // The friends button is placed by the info button's width, so the two appear together or not
    // at all.
    if (!info || !friends) return;
    info->setTag(kInfoButtonTag);
    info->setAnimation(false);
    info->setPosition(0.98f * size.width - info->contentSize().width / 2, midline);
    panel->addChild(info, 10);
    friends->setTag(kInviteButtonTag);
    friends->setAnimation(false);
    // Leaves a gap as wide as the info button. With a panel of 1920, info 60 wide and friends 300
    // wide, friends ends at 1761.6 and info begins at 1821.6.
    friends->setPosition(0.98f * size.width - 2 * info->contentSize().width - friends->contentSize().width / 2,
                         midline);
    panel->addChild(friends, 10);
}

// Runs at creation and again after a fetch, so it must build the row from nothing but the panel,
// the background and the current offer.
void ChipsShopLayer::drawChipsShop() {
    eng::ColorLayer* panel = packPanel.get();
    if (!panel || !shopBackground) return;
    const OfferDetailInfo* offer = activeOffer();
    // The panel reaches past the visible area's right edge. The row ends before that edge, after the last card
    // that it shows whole at its start: the cards beyond come in from under the row's edge as it scrolls, and
    // none is cut by the window's. The row stands in the middle of the window, as far from either side.
    const float gap = 0.015f * shopBackground->contentSize().width;
    const float visibleWidth = eng::Director::get().visibleSize().width;
    // The panel is 0.98 of the window wide but starts at 0.04, so the visible part, 0.96, is the
    // smaller and decides.
    const float room = std::min(panel->contentSize().width, (1 - kPackPanelLeft) * visibleWidth);
    float cardWidth = 0;
    // This sprite is only measured and not added to the tree. If the picture is missing, the width
    // stays 0 and the row takes all the room.
    if (auto* sample = eng::Sprite::create("chipShop/chips_shop_ItemBg.png")) cardWidth = sample->contentSize().width;
    const float advance = cardWidth + gap;
    // One gap is added to the room because the last card needs none after it. With room 1843.2,
    // cards of 300 and a gap of 30, 1873.2 / 330 gives 5 whole cards and a row of 5 * 330 - 30 =
    // 1620. At least one card is counted, and the row is then cut to the room.
    const float wholeCards = advance > 0 ? std::max(1.0f, std::floor((room + gap) / advance)) : 0;
    const eng::Size rowSize{advance > 0 ? std::min(room, wholeCards * advance - gap) : room,
                            panel->contentSize().height};
    auto* row = eng::ScrollView::create(rowSize, eng::ScrollView::Direction::Horizontal);
    row->setBounceEnabled(false);
    row->setScrollBarEnabled(false);
    // Centres the row in the window, then takes off the panel's own offset: for a window of 1920
    // and a row of 1620, 150 - 76.8 = 73.2. A row too wide for that starts at the panel's edge.
    row->setPosition(std::max(0.0f, (visibleWidth - rowSize.width) / 2 - kPackPanelLeft * visibleWidth), 0);
    panel->addChild(row, 100);

    float x = 0;
    // Inclusive on purpose of the numbering: card 0 comes in addition to the kPackCount packs.
    for (int card = 0; card <= kPackCount; ++card) {
        addCard(row, x, card, offer);
        if (auto* sample = eng::Sprite::create("chipShop/chips_shop_ItemBg.png")) x += sample->contentSize().width;
        x += gap;
    }
    // The inner width includes a little space after the last card, so that it can be scrolled
    // clear of the row's edge.
    row->setInnerContainerSize({x + 0.05f * shopBackground->contentSize().width, rowSize.height});
}

// Card 0 is the free-chips card; cards 1 to 7 are the packs of those item numbers.
void ChipsShopLayer::addCard(eng::Node* row, float x, int card, const OfferDetailInfo* offer) {
    auto* item = eng::Sprite::create("chipShop/chips_shop_ItemBg.png");
    auto* picture = eng::Sprite::create(fmt::format("chipShop/chips-{}.png", card));
    auto* plate = eng::Sprite::create("chipShop/totalChipsBg.png");
    auto* buy = CustomButton::create(
        "chipShop/Buy_button.png", "chipShop/Buy_button.png", "chipShop/Buy_button.png", "",
        [this](eng::Node* sender) { showChipsItemDetails(sender); }, "", false);
    // A card is added whole or not at all; the caller still moves x on, so the other cards keep
    // their places.
    if (!item || !picture || !plate || !buy) return;
    const eng::Size cardSize = item->contentSize();
    item->setPosition(x + cardSize.width / 2, 0.1f * row->contentSize().height + cardSize.height / 2);
    row->addChild(item, 10);

    picture->setPosition(0.5f * cardSize.width, 0.9f * cardSize.height);
    item->addChild(picture);
    addGoldGlow(picture, 0.3f);

    // The plate's centre lies on the picture's lower edge, covering its bottom.
    plate->setPosition(0.5f * cardSize.width, 0.9f * cardSize.height - picture->contentSize().height / 2);
    item->addChild(plate);
    const eng::Size plateSize = plate->contentSize();

    buy->setAnimation(false);
    // Hangs the button directly under the plate, its top touching the plate's lower edge.
    buy->setPosition(0.5f * cardSize.width, plate->position().y - plateSize.height / 2 - buy->contentSize().height / 2);
    item->addChild(buy, 10);

    const bool free = card == 0;
    // showChipsItemDetails gets the item number back by subtracting kPackTagBase, so the free tag
    // must differ from the base plus any pack number.
    buy->setTag(free ? kFreeChipsTag : kPackTagBase + card);
    auto* buttonText = displayLabel(free ? "GET CHIPS" : priceTexts[static_cast<std::size_t>(card - 1)], 45);
    buttonText->setPosition(buy->contentSize().width / 2, buy->contentSize().height / 2);
    buy->addChild(buttonText, 1);

    if (free) {
        auto* caption = displayLabel("FREE CHIPS", 48);
        caption->setPosition(0.5f * plateSize.width, 0.45f * plateSize.height);
        plate->addChild(caption);
        return;
    }
    const long long chips = kPackChips[card - 1];
    const std::string shortText = Common::convertNumberIntoNumberString(chips, true, 1);
    auto* amount = displayLabel(shortText, 48);
    // An offer's amount of many digits shrinks to stay on the plate rather than run to the card's border.
    amount->setDimensions({kAmountShare * plateSize.width, 0});
    amount->setMaxLines(1);
    amount->setOverflow(eng::Overflow::Shrink);
    amount->setPosition(0.5f * plateSize.width, 0.45f * plateSize.height);
    plate->addChild(amount);
    if (!offer) return;

    // The offer's amount over the plain one, struck through.
    amount->setText(offerAmountText(chips, offer->benefitAmount));
    // Raised only now, after the buy button was placed by the plate's earlier position; the button
    // does not move with it.
    plate->setPositionY(plate->position().y + 5);
    auto* plain = displayLabel(shortText, 39);
    plain->setTextColor({kStruckColour.r, kStruckColour.g, kStruckColour.b, 255});
    plain->setPosition(0.5f * plateSize.width, 0.05f * plateSize.height);
    plate->addChild(plain);
    const eng::Size plainSize = plain->contentSize();
    // As a child of the plain amount, the bar follows that label. It sticks out 10 units at either
    // end and is slightly tilted.
    auto* bar =
        eng::ColorLayer::create({kStruckColour.r, kStruckColour.g, kStruckColour.b, 255}, {plainSize.width + 20, 4});
    bar->setPlacedByCorner(false);
    bar->setAnchor({0.5f, 0.5f});
    bar->setPosition(plainSize.width / 2, plainSize.height / 2);
    bar->setRotation(-5);
    plain->addChild(bar);
}

void ChipsShopLayer::loadOffer() {
    OfferDetail::fetchOffers(this, [this] { onOffersFetched(); });
}

void ChipsShopLayer::onOffersFetched() {
    // The shop may have been built without its background, and then there is no panel to redraw.
    if (!packPanel) return;
    // The old row has to go first, or the new cards would be drawn over it. The strips are
    // children of the background and stay untouched.
    packPanel->removeAllChildren();
    drawChipsShop();
}

void ChipsShopLayer::showChipsItemDetails(eng::Node* sender) {
    if (!sender) return;
    if (sender->tag() == kFreeChipsTag) {
        Common::showLayerOnScene(FreeChipsPopUp::create());
        return;
    }
    // The host gets the item number as text: the tag kPackTagBase + 3 is sent as "3".
    CppToAndroid::purchaseStoreItem({{"itemId", fmt::format("{}", sender->tag() - kPackTagBase)}});
}

void ChipsShopLayer::clickOnUserInvite(eng::Node* sender) {
    if (!sender) return;
    if (sender->tag() == kInfoButtonTag) {
        // The info button is the hidden switch of the debug log.
        Common::printCall("the valuejhjdf");
        // The counter passes 4 only through this branch, so the following tap finds 5 and falls to
        // the last branch, which switches the log off.
        if (tapCounter == kDebugTapOn) {
            tapCounter = kDebugTapOn + 1;
            Common::isShowLogs = true;
        } else if (tapCounter < kDebugTapOn) {
            ++tapCounter;
        } else {
            tapCounter = 1;
            Common::isShowLogs = false;
        }
        return;
    }
    if (sender->tag() != kInviteButtonTag) return;
    // The referral screen opens only while the home, lobby or table scene is running.
    if (!runningHomeLobbyOrTable()) return;
    if (auto* referral = Layer_ReferralCode::create()) {
        // The shop stands at the visible origin; the referral screen is laid out from the scene's own, as when it
        // opens on the scene itself, so that it stands in the middle of the window.
        referral->setPosition(-position());
        addChild(referral, 1000);
    }
}

void ChipsShopLayer::removeLayer(eng::Node*) {
    // A player who leaves with no chips is offered the free ones straight away.
    if (ownBalance() < 1) Common::showLayerOnScene(FreeChipsPopUp::create());
    if (HomeScene* home = HomeScene::running()) {
        // The hidden content is brought back only when the shop hangs directly on a home scene;
        // the balance shown there is refreshed in either case.
        if (auto* holder = dynamic_cast<HomeScene*>(parent())) holder->showContentForPopup(this);
        home->updateUserInformations();
    }
    if (blocker) blocker->removeFromParent();
    // Kept last because removal may destroy the shop, after which no member may be touched.
    removeFromParent();
}
