/*
 * Shows one gift with its picture, name and price, and passes a purchase on to the gift store that
 * holds the popup. The item and category ids are looked up in the catalogue once, while the popup
 * is built. Each buy button carries its choice in its tag and the icon's path in its name, and
 * clickOnActions reads both back and hands them to GiftLayer with the ids and the flip value. The
 * popup therefore has to be a child of a GiftLayer for its buy buttons to do anything.
 */
#include "core/table/overlays/GiftItemDetailsLayer.h"

#include <limits>

#include "core/common/Common.h"
#include "core/common/GiftCatalogue.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/host/HostValues.h"
#include "core/table/GamePlay.h"
#include "core/table/overlays/GiftLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr float kButtonLift = 0.0945f, kButtonInset = 80;
constexpr float kFrameTop = 120, kNameY = 810, kNameShare = 0.0841f;
constexpr eng::Vec2 kClosePosition{1220, 800};
constexpr float kPictureShare = 0.9f;  // of the frame

}  // namespace

GiftItemDetailsLayer* GiftItemDetailsLayer::create(int itemId, int categoryId, bool atTable) {
    auto* popup = make<GiftItemDetailsLayer>();
    if (!popup->init(itemId, categoryId, atTable)) return nullptr;
    return popup;
}

bool GiftItemDetailsLayer::init(int newItemId, int newCategoryId, bool newAtTable) {
    dimAsModal(this);
    consumeBackKey(this, [this] { removeLayer(); });
    claimAllTouches(this);
    // The ids and atTable must be set before createComponents, which reads them to fill the popup.
    itemId = newItemId;
    categoryId = newCategoryId;
    atTable = newAtTable;
    createComponents();
    return true;
}

int GiftItemDetailsLayer::seatCount() {
    auto* table = GamePlay::runningTable();
    // Without a running table the count is 1, so a total made from it equals the single price.
    return table ? static_cast<int>(table->seats().seatedPlayers().size()) : 1;
}

void GiftItemDetailsLayer::createComponents() {
    // Either lookup may find nothing. The popup is still built then, with an empty name and price
    // and no picture.
    const GiftCategory* category = GiftCatalogue::category(categoryId);
    const GiftItem* item = GiftCatalogue::item(categoryId, itemId);
    const std::string price = item ? item->item_price : "";
    // A missing item, or a flip value that can't be read as a count, gives 0.
    flipped = item ? hostValue::count(item->isAnimFlip, std::numeric_limits<int>::max()).value_or(0) : 0;
    // A category named "Drinks" and item 4 give "Drinks/4.png". The same text loads the picture
    // here and later reaches sendGift as the button's name.
    iconName = category ? category->cat_name + "/" + std::to_string(itemId) + ".png" : "";

    auto* background = eng::Sprite::create("gift-detail-popbg.png");
    const eng::Size bg = background->contentSize();
    background->setPosition(contentSize().width / 2, contentSize().height / 2);
    addChild(background);

    auto* frame = eng::Sprite::create("gift-icn-bg.png");
    frame->setPosition(bg.width / 2, bg.height - kFrameTop - frame->contentSize().height / 2);
    background->addChild(frame);
    if (item) {
        auto* picture = eng::Sprite::create(iconName);
        picture->setPosition(frame->contentSize().width / 2, frame->contentSize().height / 2);
        // Guards the division below, which fits the picture to the frame by height: in a frame 300
        // tall, a picture 150 tall is scaled by 1.8 and stands 270 tall.
        if (picture->contentSize().height > 0)
            picture->setScale(kPictureShare * frame->contentSize().height / picture->contentSize().height);
        frame->addChild(picture);
    }

    auto* name = Common::makeLabel(item ? item->item_name.c_str() : "", "Roboto-BoldCondensed.ttf", 60, {},
                                   {198, 183, 168}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    name->setDimensions({bg.width, kNameShare * bg.height});
    name->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    name->setAnchor({0.5f, 0.5f});
    name->setPosition(bg.width / 2, kNameY);
    background->addChild(name);

    // This sprite is made only to be measured. Both buttons are placed by this one width, so their
    // centres lie equally far from the two edges.
    const float forAllWidth = eng::Sprite::create("buyForAll.png")->contentSize().width;
    if (atTable) {
        // The price of one gift times the seated players: 500 chips at a table of 5 shows 2500. A
        // price that can't be read counts as 0.
        const std::int64_t total = hostValue::chips(price).value_or(0) * seatCount();
        addBuyButton(background, "buyForAll.png", kForAllTag, "For all:" + Common::addCurrency(std::to_string(total)),
                     kButtonInset + forAllWidth / 2);
        addBuyButton(background, "buyForSelf.png", kForSeatTag, " " + Common::addCurrency(price),
                     bg.width - kButtonInset - forAllWidth / 2);
    } else {
        // Away from the table there is one button, in the middle, with the same tag as the single
        // purchase at the table.
        addBuyButton(background, "buyForSelf.png", kForSeatTag, " " + Common::addCurrency(price), bg.width / 2);
    }

    auto* close = CustomButton::create(
        "giftCross.png", "giftCross.png", "", "", [this](eng::Node* sender) { removeLayer(sender); }, "", false);
    close->setAnimation(false);
    close->setPosition(kClosePosition);
    // Drawn above the buy buttons, which are added without an order of their own.
    background->addChild(close, 100);
}

void GiftItemDetailsLayer::addBuyButton(eng::Node* background, const char* picture, int tag, const std::string& text,
                                        float x) {
    auto* button = CustomButton::create(
        picture, picture, picture, "", [this](eng::Node* sender) { clickOnActions(sender); }, "", false);
    // The tag and the name are what clickOnActions works from, so a button without them would send
    // the wrong purchase.
    button->setTag(tag);
    button->setName(iconName);
    button->setAnimation(false);
    const eng::Size size = button->contentSize();
    // kButtonLift sets the button's lower edge, and half its height is added to reach the centre:
    // on a background 1000 tall the edge is at 94.5.
    button->setPosition(x, kButtonLift * background->contentSize().height + size.height / 2);
    button->addLabel(text.c_str(), "Roboto-Medium.ttf", 48, {size.width / 2, size.height / 2}, {186, 176, 172}, 1,
                     false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    button->setLabelAligment(eng::HAlign::Center, eng::VAlign::Center);
    background->addChild(button);
}

void GiftItemDetailsLayer::clickOnActions(eng::Node* sender) {
    // The store is found through the parent at each tap. Under any other parent, a wrapper node
    // included, the tap does nothing.
    auto* store = dynamic_cast<GiftLayer*>(parent());
    if (!sender || !store) return;
    // Only kForAllTag buys for the whole table; any other tag counts as a single gift.
    store->sendGift(sender->tag() == kForAllTag, sender->name(), itemId, categoryId, flipped);
}

void GiftItemDetailsLayer::removeLayer(eng::Node*) {
    removeFromParent();
}
