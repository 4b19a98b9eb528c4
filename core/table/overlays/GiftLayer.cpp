/*
 * Builds the gift store from a canvas, fills it from GiftCatalogue and passes a purchase on to the
 * Android side. The whole store is built once, inside create: the category strip is laid out cell
 * by cell, and the cell that matches the stored category is selected on the way, which fills the
 * gift strip. From then on node tags carry the state: a cell's or button's tag is the catalogue id
 * that the tap handlers read back. A tapped gift opens a details popup as a child of the store,
 * and sendGift ends the visit by removing both. showGiftCatItem is a separate layout that hides
 * the normal gift strip and puts its own slider in that place.
 */
#include "core/table/overlays/GiftLayer.h"

#include <algorithm>
#include <limits>

#include "core/common/Common.h"
#include "core/common/GiftCatalogue.h"
#include "core/common/Modal.h"
#include "core/common/RowTap.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/table/GamePlay.h"
#include "core/table/overlays/GiftItemDetailsLayer.h"
#include "core/table/overlays/OverlayCanvas.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kPopupZ = 1000, kItemCellZ = 10;
constexpr float kIconScale = 0.4f, kChosenIconScale = 0.45f;
constexpr float kCellDrop = 12, kCaptionDrop = 20;
// With cells 200 wide and a panel 1000 wide, one cell starts 194 + 12.1 = 206.1 points after the
// one before.
constexpr float kCellAdvance = 0.97f, kCellGap = 0.0121f;  // of the cell, of "GiftPanel"
constexpr eng::Size kItemCell{290, 550};
constexpr float kItemGap = 0.0416f, kItemTrail = 0.0129f;  // of "bottomPanel"
constexpr float kGiftHeight = 200;                         // points a gift's picture stands in its cell
constexpr const char* kPlainCell = "creator/giftpanel/chipsListBg.png";
constexpr const char* kChosenCell = "creator/giftpanel/FOOD BG.png";

eng::Label* whiteLabel(const std::string& text, const char* font, float size) {
    return Common::makeLabel(text.c_str(), font, size, {}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255},
                             {0, 0, 0, 255});
}

// Text that hostValue::count does not accept becomes 0, so a bad id or category still yields a
// usable tag instead of failing.
int number(const std::string& text) {
    return hostValue::count(text, std::numeric_limits<int>::max()).value_or(0);
}

}  // namespace

GiftLayer* GiftLayer::create(int receiverChair, bool atTable, const std::string& firstCategoryId) {
    auto* store = make<GiftLayer>();
    if (!store->init(receiverChair, atTable, firstCategoryId)) return nullptr;
    return store;
}

bool GiftLayer::init(int receiverChair, bool atTable, const std::string& firstCategoryId) {
    dimAsModal(this);
    // Scaled to fit and placed by its lower-left corner, so that its box is where the opener puts it.
    setAnchor({0, 0});
    consumeBackKey(this, [this] { removeLayer(); });
    claimAllTouches(this);
    setName(kNodeName);
    storedAtTable = atTable;
    storedReceiverChair = receiverChair;
    // The rest of the class works with a real category id, so the "0" of the opener is turned into
    // "1" before any cell is built and compared with it.
    storedCurrentCategory = Common::checkStringMatch(firstCategoryId, "0") ? "1" : firstCategoryId;
    createComponents();
    // Only a canvas without "GiftPanel" makes create return null. When a strip or the cell
    // template is absent, the store still opens, but without categories.
    return panel != nullptr;
}

void GiftLayer::createComponents() {
    // Added before the canvas, so that it lies under the panel's own buttons.
    auto* blocker = DisableLayer::create(contentSize(), false, nullptr);
    blocker->setOpacity(0);
    addChild(blocker);
    eng::Node* canvas = adoptCanvas(this, "creator/GiftPanel.ccreator");
    panel = canvas ? canvas->findPath("GiftPanel") : nullptr;
    if (!panel) return;
    showGiftsStore();
}

void GiftLayer::showGiftsStore() {
    if (auto* cross = panel->find<eng::Button>("topPanel/btnCross"))
        cross->onTap([this](eng::Widget* sender) { removeLayer(sender); });
    categories = panel->find<eng::ScrollView>("topPanel/scrollview");
    items = panel->find<eng::ScrollView>("bottomPanel/scrollview");
    if (!categories || !items) return;
    categories->setDirection(eng::ScrollView::Direction::Horizontal);
    categories->setBounceEnabled(false);
    categories->setScrollBarEnabled(false);
    if (eng::Node* second = categories->childByName("itemBg2")) second->setVisible(false);
    // The template stays in the strip, hidden, as the model for positions, text box and arrow
    // picture. Code that walks the strip's children therefore has to skip it.
    cellTemplate = categories->child<eng::Sprite>("itemBg");
    if (!cellTemplate) return;
    cellTemplate->setVisible(false);

    // addCategoryCell moves offset on, so after the loop it is the full length of the strip and
    // becomes the scrollable width.
    float offset = 0;
    for (const GiftCategory& category : GiftCatalogue::categories()) addCategoryCell(category, offset);
    categories->setInnerContainerSize({offset, categories->contentSize().height});
}

// Builds one cell at offset and moves offset past it. Arrow, icon and caption are copied from the
// template one by one, so a template without one of them gives cells without it. The child names
// set here, "arrow" and "icon", are the ones selectGiftItem looks up.
void GiftLayer::addCategoryCell(const GiftCategory& category, float& offset) {
    eng::Sprite* model = cellTemplate.get();
    auto* cell = eng::Sprite::create(kPlainCell);
    const eng::Size size = cell->contentSize();
    // A sprite is placed by its centre, hence the half width: a first cell 200 wide stands at x =
    // 100 and begins at 0.
    cell->setPosition(offset + size.width / 2, model->position().y - kCellDrop);
    cell->setTag(number(category.cat_id));
    categories->addChild(cell);
    addRowTap(cell, categories.get(), [this](eng::Node* tapped) { selectGiftItem(tapped); });

    if (auto* arrowModel = model->child<eng::Sprite>("arrow")) {
        auto* arrow = eng::Sprite::create(arrowModel->texture());
        // The cell stands kCellDrop lower than the template, so the arrow is raised by the same 12
        // points to make up for it. The icon is not raised and goes down with the cell.
        arrow->setPosition(arrowModel->position().x, arrowModel->position().y + kCellDrop);
        arrow->setName("arrow");
        arrow->setVisible(false);
        cell->addChild(arrow);
    }
    if (auto* iconModel = model->childByName("icon")) {
        auto* icon = eng::Sprite::create("Gifts/" + category.cat_icon);
        icon->setScale(kIconScale);
        icon->setPosition(iconModel->position());
        icon->setName("icon");
        cell->addChild(icon);
    }
    if (auto* textModel = model->child<eng::Label>("txt")) {
        auto* caption = whiteLabel(category.cat_name, "Roboto-Medium.ttf", 48);
        caption->setDimensions(textModel->dimensions());
        caption->setAlignment(textModel->horizontalAlignment(), eng::VAlign::Center);
        caption->setOverflow(eng::Overflow::Shrink);
        caption->setAnchor({0.5f, 0.5f});
        caption->setPosition(textModel->position().x, textModel->position().y - kCaptionDrop);
        caption->setName("itemName");
        cell->addChild(caption);
    }
    offset += kCellAdvance * size.width + kCellGap * panel->contentSize().width;
    // Compared as numbers, because selectGiftItem stores the id back from the cell's tag. The
    // selection runs while the strip is still being built; cells added later start plain with a
    // hidden arrow, so the chosen one stays the only one marked. If no id matches, no gifts are
    // laid out.
    if (number(category.cat_id) == number(storedCurrentCategory)) selectGiftItem(cell);
}

// Resets every cell to the plain look, marks the chosen one, then rebuilds the gift strip from
// nothing. The marking comes before the catalogue lookup, so a tag the catalogue does not know
// leaves a marked cell over an empty strip.
void GiftLayer::selectGiftItem(eng::Node* chosen) {
    if (!chosen || !items) return;
    for (const auto& child : categories->innerContainer()->children()) {
        auto* cell = dynamic_cast<eng::Sprite*>(child.get());
        // The template must keep its own picture, so it is passed over, as are hidden cells and
        // children that are not sprites.
        if (!cell || cell == cellTemplate.get() || !cell->isVisible()) continue;
        cell->setTexture(kPlainCell);
        if (eng::Node* arrow = cell->childByName("arrow")) arrow->setVisible(false);
        if (eng::Node* icon = cell->childByName("icon")) icon->setScale(kIconScale);
    }
    // showItemDetails reads the category from here, so it has to be current before a gift of the
    // new strip can be tapped.
    storedCurrentCategory = std::to_string(chosen->tag());
    if (auto* cell = dynamic_cast<eng::Sprite*>(chosen)) cell->setTexture(kChosenCell);
    if (eng::Node* icon = chosen->childByName("icon")) icon->setScale(kChosenIconScale);
    if (eng::Node* arrow = chosen->childByName("arrow")) arrow->setVisible(true);

    items->removeAllChildren();
    items->setDirection(eng::ScrollView::Direction::Horizontal);
    items->setBounceEnabled(false);
    items->setScrollBarEnabled(false);
    // Without this a strip scrolled far to the right would show the new category from its middle.
    items->jumpToLeft();
    const GiftCategory* category = GiftCatalogue::category(chosen->tag());
    if (!category) return;
    float x = 0;
    for (std::size_t i = 0; i < category->items.size(); ++i) addItemCell(*category, i, x);
    const float width = panel->findPath("bottomPanel")->contentSize().width;
    // x includes a full gap after the last gift, and part of it is taken off again. With a bottom
    // panel 1000 wide and three gifts, x is 3 * 331.6 = 994.8 and the width 981.9, which leaves
    // 28.7 points behind the last gift's end at 953.2.
    items->setInnerContainerSize({x - kItemTrail * width, items->contentSize().height});
}

// Lays out one gift at x and moves x past it. Two siblings share the place: a clear cell with
// picture, name and price, and under it a button that makes the area around the price tappable
// too. Both buttons carry the gift's id as tag and open the same popup.
void GiftLayer::addItemCell(const GiftCategory& category, std::size_t index, float& x) {
    const GiftItem& item = category.items[index];
    const int id = number(item.id);
    auto* cell = eng::ColorLayer::create({0, 0, 0, 0}, kItemCell);
    cell->setTag(id);
    cell->setPosition(x, 0);
    items->addChild(cell, kItemCellZ);

    auto* hit = eng::Button::create("gift-trans-bg.png", "gift-trans-bg.png");
    hit->setTag(id);
    // Half the button's own size puts its lower-left corner at (x, 0), the same corner as the
    // cell's.
    hit->setPosition(x + hit->contentSize().width / 2, hit->contentSize().height / 2);
    hit->onTap([this](eng::Widget* sender) { showItemDetails(sender); });
    items->addChild(hit);

    auto* picture = eng::Sprite::create(GiftCatalogue::picture(category, item));
    picture->setPosition(kItemCell.width / 2, 373);
    // A picture 400 points tall is scaled by 0.5. One without height keeps its scale, since the
    // division would have no finite result.
    if (picture->contentSize().height > 0) picture->setScale(kGiftHeight / picture->contentSize().height);
    cell->addChild(picture);

    auto* name = whiteLabel(item.item_name, "Roboto-Regular.ttf", 40);
    name->setDimensions({0.95f * kItemCell.width, 0.21f * kItemCell.height});
    name->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    name->setOverflow(eng::Overflow::Shrink);
    name->setAnchor({0.5f, 0.5f});
    // The name box is 115.5 points tall and so reaches from 140.25 to 255.75, below the picture,
    // which spans 273 to 473.
    name->setPosition(kItemCell.width / 2, 198);
    cell->addChild(name);

    auto* price = CustomButton::create(
        "GREEN BAR.png", "GREEN BAR.png", "GREEN BAR.png", "", [this](eng::Node* sender) { showItemDetails(sender); },
        "", false);
    price->setTag(id);
    price->setAnimation(false);
    price->setPosition(kItemCell.width / 2, 80);
    price->addLabel(Common::addCurrency(item.item_price).c_str(), "Roboto-BoldCondensed.ttf", 48,
                    {price->contentSize().width / 2, price->contentSize().height / 2}, {255, 255, 255}, 1, false, false,
                    {0, 0, 0, 255}, {0, 0, 0, 255});
    price->setLabelAligment(eng::HAlign::Center, eng::VAlign::Center);
    cell->addChild(price);

    x += kItemCell.width + kItemGap * panel->findPath("bottomPanel")->contentSize().width;
}

// The sender's tag must be a gift id, and the category is the one selected last. The popup is a
// child of the store, so closing the store takes it along, and kPopupZ keeps it above the panel.
void GiftLayer::showItemDetails(eng::Node* node) {
    if (!node) return;
    auto* popup = GiftItemDetailsLayer::create(node->tag(), number(storedCurrentCategory), storedAtTable);
    if (!popup) return;
    popup->setAnchor({0, 0});
    addChild(popup, kPopupZ);
}

// The message goes out only if the store was opened at the table and the player has a seat there.
// On the table scene the store closes in either case, so its closing does not prove that a gift
// was sent.
void GiftLayer::sendGift(bool forAll, const std::string& giftIconName, int itemId, int categoryId, int flipped) {
    auto* table = GamePlay::runningTable();
    if (!table) return;
    if (storedAtTable && table->seats().ownPlayer()) {
        CppToAndroid::callAndroidMethod("sendGift",
                                        {{"funcName", "sendGift"},
                                         {"senderChairId", std::to_string(table->seats().ownPlayer()->serverChair())},
                                         {"receiveChairId", forAll ? "-1" : std::to_string(storedReceiverChair)},
                                         {"giftIconName", giftIconName},
                                         {"giftCategoryId", std::to_string(categoryId)},
                                         {"giftItemId", std::to_string(itemId)},
                                         {"giftIsFlipped", std::to_string(flipped)}});
    }
    // Has to stay last: the popup goes with the store, and the reference arguments may live in it.
    removeLayer();
}

void GiftLayer::removeLayer(eng::Node*) {
    removeFromParent();
}

// The second layout: the chosen category's cell lit and marked from below, its gifts in a slider panel of
// their own, each with a buy button.
void GiftLayer::showGiftCatItem(int categoryId) {
    const GiftCategory* category = GiftCatalogue::category(categoryId);
    // Checked before anything changes, so an unknown category leaves the store as it was.
    if (!category || !categories || !panel) return;
    storedCurrentCategory = category->cat_id;
    for (const auto& child : categories->innerContainer()->children()) {
        if (child.get() == cellTemplate.get()) continue;
        const bool chosen = child->tag() == categoryId;
        child->setColor(chosen ? eng::Color3{255, 255, 255} : eng::Color3{150, 150, 170});
        // The old marker is taken off every cell, the chosen one included, so repeated calls do
        // not pile up markers.
        if (eng::Node* marker = child->childByName("red-arrow")) marker->removeFromParent();
        if (!chosen) continue;
        auto* marker = eng::Sprite::create("red-arrow.png");
        marker->setName("red-arrow");
        // It hangs under the chosen cell, within the strip: the strip would cut what hung below its foot.
        const float room = child->position().y - child->contentSize().height * child->anchor().y;
        const float height = marker->contentSize().height;
        // room is the space between the strip's floor and the cell's lower edge. With 20 points of
        // room and a marker 40 tall, the scale is 0.5 and the marker's centre lies at -10, so it
        // fills exactly those 20 points. Without any room it keeps its full size.
        if (room > 0 && room < height) marker->setScale(room / height);
        marker->setPosition(child->contentSize().width / 2, -(room > 0 ? std::min(room, height) : height) / 2);
        child->addChild(marker);
    }
    // A slider from an earlier call is removed first, so that only one with this name exists.
    if (eng::Node* old = panel->childByName("gift-slider")) old->removeFromParent();
    if (eng::Node* bottom = panel->findPath("bottomPanel")) bottom->setVisible(false);

    auto* slider = eng::Sprite::create("gift-slider-bg.png");
    slider->setName("gift-slider");
    const eng::Size area = slider->contentSize();
    if (eng::Node* bottom = panel->findPath("bottomPanel"))
        slider->setPosition(bottom->position().x + area.width / 2, bottom->position().y + area.height / 2);
    panel->addChild(slider);
    auto* strip = eng::ScrollView::create({area.width, area.height}, eng::ScrollView::Direction::Horizontal);
    strip->setBounceEnabled(false);
    strip->setScrollBarEnabled(false);
    slider->addChild(strip);

    float x = 0;
    for (const GiftItem& item : category->items) {
        auto* cell = eng::Node::create();
        cell->setContentSize(kItemCell);
        cell->setPosition(x, 0);
        strip->addChild(cell);
        auto* picture = eng::Sprite::create(GiftCatalogue::picture(*category, item));
        picture->setPosition(kItemCell.width / 2, 373);
        if (picture->contentSize().height > 0) picture->setScale(kGiftHeight / picture->contentSize().height);
        cell->addChild(picture);
        auto* buy = CustomButton::create(
            "gift-btn.png", "gift-btn.png", "gift-btn.png", "", [this](eng::Node* sender) { showItemDetails(sender); },
            "", false);
        // Here only the buy button opens the popup, so it alone needs the gift's id. The category
        // was stored above, where showItemDetails picks it up.
        buy->setTag(number(item.id));
        buy->setAnimation(false);
        buy->setPosition(kItemCell.width / 2, 130);
        buy->addLabel(("BUY\n " + Common::addCurrency(item.item_price)).c_str(), "Roboto-BoldCondensed.ttf", 40,
                      {buy->contentSize().width / 2, buy->contentSize().height / 2}, {255, 255, 255}, 1, false, false,
                      {0, 0, 0, 255}, {0, 0, 0, 255});
        buy->setLabelAligment(eng::HAlign::Center, eng::VAlign::Center);
        cell->addChild(buy);
        x += kItemCell.width;
    }
    // The content is at least as wide as the slider: three gifts make 870 points, which a slider
    // 1000 wide rounds up to 1000.
    strip->setInnerContainerSize({std::max(x, area.width), area.height});
}
