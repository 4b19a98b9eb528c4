/*
 * Shows a column of tab buttons and, beside it, one panel at a time inside a transparent area
 * node. Opening goes through forDefaultClick, which leaves selected at -1, while a tap goes
 * through clickOnBtn, which records the tab, empties the area, marks the button and lets showPanel
 * build a new panel. Tabs are told apart by index, so the titles, the buttons' tags, the cases in
 * showPanel and the header's tab constants must agree.
 */
#include "core/chat/NewNewsChatLayer.h"

#include <algorithm>

#include "core/chat/News_Gift_Panel.h"
#include "core/common/Common.h"
#include "core/common/Palette.h"
#include "core/common/widgets/CustomButton.h"
#include "core/economy/FreeChipsPanel.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr std::array<const char*, NewNewsChatLayer::kTabCount> kTitles = {"App Updates", "Gifts", "Sale", "Tournament",
                                                                          "Free Chips"};
constexpr const char* kTabImage = "news/dark red button.png";
constexpr const char* kChosenImage = "news/red button.png";
constexpr const char* kRegular = "Roboto-Regular.ttf";
constexpr const char* kBold = "Roboto-Bold.ttf";
constexpr float kOverlap = 40;
/// The support address under the updates text.
constexpr const char* kSupportAddress = "support@tavlin.example";
/// The free-chips panel is laid out for this size at most.
constexpr eng::Size kFreeChipsMost{1200, 600};

FreeChipsPanel* freeChips(eng::Size area) {
    // The panel shrinks to a smaller area but does not grow past its limit, and it is centred: an
    // area of 1500 by 700 gives 1200 by 600 at (150, 50).
    const eng::Size size{std::min(kFreeChipsMost.width, area.width), std::min(kFreeChipsMost.height, area.height)};
    auto* panel = FreeChipsPanel::create(size);
    if (panel) panel->setPosition((area.width - size.width) / 2, (area.height - size.height) / 2);
    return panel;
}

}  // namespace

NewNewsChatLayer* NewNewsChatLayer::create(eng::Size size) {
    auto* layer = make<NewNewsChatLayer>();
    if (!layer->init(size)) return nullptr;
    return layer;
}

bool NewNewsChatLayer::init(eng::Size size) {
    setColor({0, 0, 0});
    setOpacity(0);
    setContentSize(size);
    setName(kNodeName);
    if (auto* back = eng::Sprite::create("news/newsBg.png")) {
        back->setAnchor({0.5f, 1});
        // The larger ratio makes the picture cover the layer in both directions; the excess spills
        // out at the sides or, as the picture hangs from the top, at the bottom.
        back->setScale(std::max(size.width / back->contentSize().width, size.height / back->contentSize().height));
        back->setPosition(size.width / 2, size.height);
        back->setOpacity(90);
        addChild(back);
    }
    float y = size.height - 5;
    float buttonWidth = 0;
    for (int i = 0; i < kTabCount; ++i) {
        auto* button = CustomButton::create(
            kTabImage, kChosenImage, "", "", [this, i](eng::Node*) { clickOnBtn(i); }, "", false);
        // One missing button makes create return null, so a finished layer has its full set of
        // tabs.
        if (!button) return false;
        const eng::Size own = button->contentSize();
        buttonWidth = own.width;
        button->setTag(i);
        // A button hangs from y, the lower edge of the one above, and its own height is then taken
        // off y, so pictures of different heights still stack without gaps.
        button->setPosition(own.width / 2, y - own.height / 2);
        button->addLabel(kTitles[i], kRegular, 48, {own.width / 2, own.height / 2}, {255, 255, 255}, 1, false, false,
                         {0, 0, 0, 255}, {0, 0, 0, 255});
        addChild(button, 1);
        buttons[i] = button;
        y -= own.height;
    }
    auto* newArea = eng::ColorLayer::create({0, 0, 0, 0});
    // The width leaves out the buttons, while the start lies 40 further left and overlaps their
    // right edge. With a layer 1600 wide and buttons 300 wide the area spans 260 to 1560.
    newArea->setContentSize({size.width - buttonWidth, size.height - 10});
    newArea->setPosition(buttonWidth - kOverlap, 5);
    addChild(newArea, 2);
    area = newArea;
    forDefaultClick(buttons[kFreeChipsTab].get());
    return true;
}

void NewNewsChatLayer::forDefaultClick(CustomButton* button) {
    if (!button || !area) return;
    // The mark follows the button's tag, but the panel built is the free-chips one whatever button
    // is passed.
    markButton(button->tag());
    if (auto* panel = freeChips(area->contentSize())) area->addChild(panel);
}

void NewNewsChatLayer::markButton(int tab) {
    for (int i = 0; i < kTabCount; ++i) {
        if (!buttons[i]) continue;
        const char* image = i == tab ? kChosenImage : kTabImage;
        buttons[i]->loadPictures(image, image);
    }
}

void NewNewsChatLayer::clickOnBtn(int tab) {
    if (tab == selected || !area) return;
    selected = tab;
    // Downloads of the gift rows' photos are cancelled while their panel can still be found by
    // name; removeAllChildren takes it away.
    if (auto* gifts = area->child<News_Gift_Panel>(News_Gift_Panel::kNodeName)) gifts->cencelHttpsRequests();
    area->removeAllChildren();
    markButton(tab);
    showPanel(tab);
}

// Relies on the caller having emptied the area, as it just adds to it. An unknown tab, or a panel
// that could not be created, leaves the area blank.
void NewNewsChatLayer::showPanel(int tab) {
    const eng::Size size = area->contentSize();
    eng::Node* panel = nullptr;
    switch (tab) {
        case 0:
            panel = News_AppUpdate_panel::create(size);
            break;
        case kGiftsTab:
            panel = News_Gift_Panel::create(size);
            break;
        case 2:
            panel = NEWS_Sale_Panel::create(size);
            break;
        case 3:
            panel = NEWS_Tournament_Panel::create(size);
            break;
        case kFreeChipsTab:
            panel = freeChips(size);
            break;
        default:
            break;
    }
    if (panel) area->addChild(panel);
}

FreeChipsPanel* NewNewsChatLayer::freeChipsPanel() const {
    // Looked up by name and not kept in a field, so the result is null while another tab's panel
    // is shown.
    return area ? area->child<FreeChipsPanel>(FreeChipsPanel::kLayerName) : nullptr;
}

namespace {

template <class Panel>
Panel* textPanel(eng::Size size, const char* name) {
    auto* panel = eng::Node::make<Panel>();
    panel->setColor({0, 0, 0});
    panel->setOpacity(0);
    panel->setContentSize(size);
    panel->setName(name);
    return panel;
}

template <class Panel>
Panel* centredLine(eng::Size size, const char* name, const char* text) {
    auto* panel = textPanel<Panel>(size, name);
    auto* label = Common::makeLabel(text, kBold, 60, {size.width / 2, size.height / 2}, {255, 255, 255}, 1, false,
                                    false, {0, 0, 0, 255}, {0, 0, 0, 255});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    label->setBreakInsideWords(false);
    panel->addChild(label);
    return panel;
}

}  // namespace

News_AppUpdate_panel* News_AppUpdate_panel::create(eng::Size size) {
    // "SALE_PANEL" too: the name other code looks for is the sale panel's, and nothing tells them apart.
    auto* panel = textPanel<News_AppUpdate_panel>(size, "SALE_PANEL");
    auto* back = eng::Sprite::create("giftPanel/appUpdateBg.png");
    // Without the picture the panel stays bare, since both texts are children of the picture.
    if (!back) return panel;
    back->setAnchor({0.5f, 1});
    back->setPosition(size.width / 2, size.height - 10);
    const eng::Size box = back->contentSize();
    // The picture is drawn for the widest screens; narrower ones scale the whole of it.
    back->setScale(std::min({1.f, (size.width - 120) / box.width, (size.height - 20) / box.height}));
    panel->addChild(back);
    auto* text = Common::makeLabel(
        "We are new. But we promise to Polish up Tavlin every week. Through this section we will keep you informed "
        "about the new Features and Updates. We value hearing from our users,and are always interested in learning "
        "about ways we can make Tavlin more awesome. So do write to us on ",
        kRegular, 44, {}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    // The width is in the picture's own units, as the text scales along with it; height 0 leaves
    // the height to the wrapped lines.
    text->setDimensions({box.width * 0.92f, 0});
    text->setBreakInsideWords(false);
    text->setAlignment(eng::HAlign::Left, eng::VAlign::Top);
    text->setAnchor({0.5f, 1});
    text->setPosition(box.width / 2, box.height * 0.95f);
    back->addChild(text);
    auto* address = Common::makeLabel(kSupportAddress, kRegular, 44, {}, look::kGold, 1, false, false, {0, 0, 0, 255},
                                      {0, 0, 0, 255});
    // Uses the wrapped height, so the text's width and wrapping must be set first. The text hangs
    // from its top edge, and the address goes 40 below its lower edge.
    address->setPosition(box.width / 2, text->position().y - text->contentSize().height - 40);
    back->addChild(address);
    return panel;
}

NEWS_Sale_Panel* NEWS_Sale_Panel::create(eng::Size size) {
    return centredLine<NEWS_Sale_Panel>(size, "SALE_PANEL", "No Offers at the moment");
}

NEWS_Tournament_Panel* NEWS_Tournament_Panel::create(eng::Size size) {
    return centredLine<NEWS_Tournament_Panel>(size, "TOURNMANET_PANEL",
                                              "SIT & GO\nSPIN & WIN\nTournament Modes\nComing soon");
}
