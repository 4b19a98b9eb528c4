/*
 * Builds a dimmed store layer from pictures and labels in one pass, then swaps the page below its
 * tabs. The static create sets up the modal behaviour first, stores the mode and only then builds,
 * because the layout depends on the mode. Pages go into one transparent container, content, which
 * clickOnTab empties and refills when the other tab is chosen. The free-chips ladder runs apart
 * from the tabs: openFreeChipsPanel builds it into a node that its caller supplies, and
 * callBackForRewardCompleted hands a finished reward on to it.
 */
#include "core/economy/StoreLayer.h"

#include <fmt/format.h>

#include "core/account/TermsText.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/OfferDetail.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr std::uint8_t kModeOpacity = 150;
constexpr const char* kPrices[] = {"1", "3.49", "10.99", "21.99", "54.99", "109.99", "279.99"};
constexpr const char* kRegular = "Roboto-Regular.ttf";
constexpr const char* kBold = "Roboto-Bold.ttf";
constexpr std::int64_t kVipPrices[] = {800, 1200, 1600};
constexpr const char* kVipPeriods[] = {"30 days", "90 days", "180 days"};

eng::Label* whiteLabel(const std::string& text, const char* font, float size) {
    return Common::makeLabel(text.c_str(), font, size, {}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255},
                             {0, 0, 0, 255});
}

}  // namespace

// Dim, back key and touch claim are set before anything is built, so a store whose pictures fail
// to load still closes on the back key. An early return in createComponents is not reported: the
// caller gets the store all the same.
StoreLayer* StoreLayer::create(int mode, std::int64_t value) {
    auto* store = make<StoreLayer>();
    dimAsModal(store);
    // The layer is as large as its background picture, smaller than a window; its dim reaches the window's edges.
    DisableLayer::spreadDimOf(store);
    consumeBackKey(store, [store] { store->removeLayer(nullptr); });
    claimAllTouches(store);
    store->mode = mode;
    store->value = value;
    store->setName(kLayerName);
    store->intializeVariables();
    store->createComponents();
    return store;
}

void StoreLayer::intializeVariables() {
    storedSelectedTab = kChipsTab;
}

void StoreLayer::createComponents() {
    priceTexts.clear();
    for (const char* price : kPrices) priceTexts.push_back(Common::addCurrency(price));
    // The layer next takes its panel's size and its opener centres it: a blocker of its size now would stand off by
    // that shift, so it spreads over what the window shows once in the tree.
    auto* blocker = DisableLayer::overVisibleArea(false, nullptr);
    // The blocker is fully transparent because the layer itself supplies the dim; a second visible
    // cover would darken the screen twice.
    blocker->setOpacity(0);
    addChild(blocker);

    auto* sizeGiver = eng::Sprite::create("storeMainBg.png");
    if (!sizeGiver) return;
    setContentSize(sizeGiver->contentSize());
    const float W = contentSize().width, H = contentSize().height;
    // From here y is a cursor that moves down from the top edge, in shares of the panel's height.
    // With H at 600 it starts near 580; a mode other than 0 takes off another 20, and the common
    // gap below brings it to about 543.
    float y = H - 0.0333f * H;
    if (mode == 0) {
        if (auto* title = eng::Sprite::create("storeTitle.png")) {
            title->setPosition(W / 2, y - title->contentSize().height / 2);
            addChild(title);
            auto* text = whiteLabel("Store", kBold, 32);
            text->setPosition(0.5f * title->contentSize().width, 0.6f * title->contentSize().height);
            title->addChild(text);
            y -= title->contentSize().height;
        }
    } else {
        setOpacity(kModeOpacity);
        y -= 0.0333f * H;
    }
    y -= 0.0278f * H;
    float x = 0.0383f * W;
    float tabHeight = 0;
    for (int tab : {kChipsTab, kTermsTab}) {
        auto* button = CustomButton::create(
            "tab-unselected-s4.png", "tab-selected-s4.png", "", "", [this](eng::Node* sender) { clickOnTab(sender); },
            "", false);
        // Without the tab picture the build stops here with content still null. clickOnTab,
        // showTermsStore and showVIPStore test content, so they then do nothing.
        if (!button) return;
        button->setTabButton(true);
        // Both buttons share one handler, and the tag, which is the tab's number, is how
        // clickOnTab tells them apart.
        button->setTag(tab);
        const eng::Size size = button->contentSize();
        tabHeight = size.height;
        button->setPosition(x + size.width / 2, y - 0.6f * size.height);
        button->addLabel(tab == kChipsTab ? "Chips" : "Terms", kBold, 26, {size.width / 2, size.height / 2},
                         {255, 255, 255}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        // The panel is added later at depth 1, so the chosen tab at 2 lies over its edge.
        // clickOnTab keeps this order by moving the chosen tab to 2 and the other to 0.
        addChild(button, tab == kChipsTab ? 2 : 1);
        (tab == kChipsTab ? chipsTab : termsTab) = button;
        x += size.width + 0.0117f * W;
    }
    if (chipsTab) chipsTab->setHighlighted(true);

    auto* panel = eng::Sprite::create("storeChildBg.png");
    if (!panel) return;
    const eng::Size panelSize = panel->contentSize();
    // The panel starts a little above the tabs' lower edge, so that they look joined. With H at
    // 600 and tabs 60 high, a tab reaches down to y - 66 while the panel's top is at y - 54.6, an
    // overlap of 11.4.
    const float top = y - (tabHeight - 0.009f * H);
    panel->setPosition(0.026f * W + panelSize.width / 2, top - panelSize.height / 2);
    addChild(panel, 1);
    // Pages hang on this transparent container rather than on the panel, so that clearing a page
    // leaves the panel's close button in place.
    auto* container = eng::ColorLayer::create({0, 0, 0, 0}, panelSize);
    container->setPosition(0, 0);
    panel->addChild(container);
    content = container;
    showChipsStore();
    // The offers are requested only while the shared list is null; a list that an earlier screen
    // loaded is kept as it is.
    if (!OfferDetail::offerDetail) loadOffer();
    if (auto* close = CustomButton::create(
            "popupClose.png", "popupClose.png", "", "", [this](eng::Node* sender) { removeLayer(sender); }, "",
            false)) {
        close->setPosition(panelSize.width - 0.1f * close->contentSize().width, 0.25f * close->contentSize().height);
        panel->addChild(close, 10);
    }
}

void StoreLayer::loadOffer() {
    // The older store shows no offer; the reply only fills the shared list for the other screens.
    OfferDetail::fetchOffers(this);
}

void StoreLayer::clickOnTab(eng::Node* sender) {
    if (!sender || !content) return;
    const int tab = sender->tag();
    // A tap on the tab already shown changes nothing, so the terms keep their scroll position
    // instead of being built again.
    if (tab != storedSelectedTab) {
        CustomButton* chosen = tab == kChipsTab ? chipsTab.get() : termsTab.get();
        CustomButton* other = tab == kChipsTab ? termsTab.get() : chipsTab.get();
        if (other) {
            other->setHighlighted(false);
            other->setLocalZ(0);
        }
        if (chosen) {
            chosen->setHighlighted(true);
            chosen->setLocalZ(2);
        }
        // The old page has to go first, since the page builders called from here only add to
        // content and would otherwise stack one page on another.
        content->removeAllChildren();
        if (tab == kChipsTab)
            showChipsStore();
        else
            showTermsStore();
    }
    storedSelectedTab = tab;
}

void StoreLayer::showTermsStore() {
    auto* sheet = eng::Sprite::create("store/newsStore.png");
    if (!sheet || !content) return;
    const float CW = content->contentSize().width, CH = content->contentSize().height;
    const float SW = sheet->contentSize().width, SH = sheet->contentSize().height;
    // Places the sheet by its left and top edges, adding half its size because the position is
    // that of its centre. With CH at 500 the top edge lies at about 472, whatever the height of
    // the picture.
    sheet->setPosition(0.023f * CW + SW / 2, 0.9449f * CH - SH / 2);
    content->addChild(sheet);
    auto* heading = whiteLabel("Terms of Service", kRegular, 34);
    heading->setDimensions({0.9632f * SW, 0.1f * SH});
    heading->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
    heading->setAnchor({0, 1});
    heading->setPosition(0.0184f * SW, 0.9649f * SH);
    sheet->addChild(heading);

    auto* view = eng::ScrollView::create({0.9632f * SW, 0.8f * SH}, eng::ScrollView::Direction::Vertical);
    view->setBounceEnabled(false);
    view->setScrollBarEnabled(true);
    view->setPosition(0.0184f * SW, 0.0351f * SH);
    sheet->addChild(view);
    auto* terms = whiteLabel(kTermsOfServiceText, kRegular, 26);
    terms->setBreakInsideWords(false);
    // Height 0 leaves the label free to grow: the text wraps at the view's width, and the
    // resulting height is what the scroll range below is taken from. The width must therefore be
    // set before the height is read.
    terms->setDimensions({view->contentSize().width, 0});
    terms->setAlignment(eng::HAlign::Left, eng::VAlign::Top);
    terms->setAnchor({0, 0});
    terms->setPosition(0, 0);
    view->addChild(terms);
    // The inner area is never lower than the view. In a view 400 high, terms of 2500 give an inner
    // height of 2500, and terms of 300 give 400.
    view->setInnerContainerSize(
        {view->contentSize().width, std::max(terms->contentSize().height, view->contentSize().height)});
    // The label is anchored at its bottom left, so a short text would sit at the foot of the view.
    // For a text of 300 in a view of 400 it is raised by 100 and begins at the top.
    if (terms->contentSize().height < view->contentSize().height) {
        terms->setPositionY(view->contentSize().height - terms->contentSize().height);
    }
    view->scrollToTop(0);
}

void StoreLayer::showVIPStore() {
    if (!content) return;
    // Unlike showTermsStore, this page empties the container itself, so it can be called directly
    // over any other page.
    content->removeAllChildren();
    const float CW = content->contentSize().width, CH = content->contentSize().height;
    auto* about = whiteLabel(
        "VIP status will allow you to become a member of the elite club Sorvale. Play in elegant "
        "rooms designed by the best artists specially for VIPs. Gifts and drinks are on the house!",
        kRegular, 24);
    about->setBreakInsideWords(false);
    about->setDimensions({0.9f * CW, 0});
    about->setAnchor({0.5f, 1});
    about->setPosition(CW / 2, 0.97f * CH);
    content->addChild(about);
    float y = 0.7f * CH;
    if (auto* box = eng::Sprite::create("VIP-BoxBg.png")) {
        box->setPosition(0.3f * CW, 0.45f * CH);
        content->addChild(box);
        auto* shots = eng::ScrollView::create(box->contentSize(), eng::ScrollView::Direction::Horizontal);
        shots->setBounceEnabled(false);
        shots->setScrollBarEnabled(false);
        float x = 0;
        for (int n : {1, 2}) {
            if (auto* shot = eng::Sprite::create(fmt::format("screenshot-{}.png", n))) {
                shot->setAnchor({0, 0});
                shot->setPosition(x, 0);
                shots->addChild(shot);
                // Adds up the widths of the pictures that did load, so a missing one leaves no gap
                // in the row. The sum becomes the scroll width, with the box's own width as the
                // least.
                x += shot->contentSize().width;
            }
        }
        shots->setInnerContainerSize({std::max(x, box->contentSize().width), box->contentSize().height});
        box->addChild(shots);
    }
    for (int i = 0; i < 3; ++i) {
        auto* button = CustomButton::create(
            "green-box.png", "green-box.png", "", "", [](eng::Node*) {}, "", false);
        if (!button) break;
        button->setPosition(0.75f * CW, y);
        button->addLabel(kVipPeriods[i], kBold, 30,
                         {button->contentSize().width / 2, 0.65f * button->contentSize().height}, {255, 255, 255}, 1,
                         false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        auto* price = whiteLabel(Common::convertNumberIntoNumberString(kVipPrices[i], true, 0), kRegular, 30);
        price->setTextColor({0, 0, 0, 200});
        price->setPosition(button->contentSize().width / 2, 0.3f * button->contentSize().height);
        button->addChild(price, 2);
        content->addChild(button);
        // The next button goes one height and a gap of 10 lower. With CH at 500 and buttons 90
        // high, the centres are at 350, 250 and 150.
        y -= button->contentSize().height + 10;
    }
    auto* status = whiteLabel("Current VIP status: Not a VIP", kRegular, 24);
    status->setPosition(CW / 2, 0.05f * CH);
    content->addChild(status);
}

void StoreLayer::openFreeChipsPanel(eng::Node* ladderPanel) {
    if (!ladderPanel) return;
    const float PW = ladderPanel->contentSize().width, PH = ladderPanel->contentSize().height;
    for (int i = 0; i < FreeChipsLadder::kSteps; ++i) {
        auto* marker = eng::Sprite::create(i == 0 ? "news/green.png" : "news/blue.png");
        if (!marker) return;
        marker->setTag(FreeChipsLadder::kMarkerTag + i);
        // Each step is 0.8 of a marker's width, so neighbours overlap by a fifth: markers 50 wide
        // stand 40 apart.
        marker->setPosition(0.1f * PW + i * 0.8f * marker->contentSize().width, 0.5f * PH);
        ladderPanel->addChild(marker);
    }
    auto* getChips = CustomButton::create(
        "news/get.png", "news/get.png", "", "", [this](eng::Node* sender) { clickOnGetChips(sender); }, "", false);
    if (getChips) {
        getChips->setPosition(0.75f * PW, 0.3f * PH);
        getChips->addLabel("Get Chips", kBold, 26,
                           {getChips->contentSize().width / 2, getChips->contentSize().height / 2}, {255, 255, 255}, 1,
                           false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
        ladderPanel->addChild(getChips);
    }
    auto* countdown = whiteLabel("", kBold, 36);
    countdown->setAnchor({0, 0.5f});
    countdown->setPosition(0.5f * PW, 0.3f * PH);
    countdown->setVisible(false);
    ladderPanel->addChild(countdown);
    // The ladder gets the button and the countdown, so both are made before it; getChips may be
    // null here if its picture failed to load. A second call replaces the ladder, and the
    // unique_ptr destroys the former one.
    ladder = std::make_unique<FreeChipsLadder>(this, ladderPanel, getChips, countdown);
    ladder->getRewardDetails();
    ladder->spinTimer();
    // The step survives a restart in the settings; with nothing stored, the ladder stands at its
    // first step.
    const int stored =
        static_cast<int>(eng::Settings::get().integer(FreeChipsLadder::kStepKey, FreeChipsLadder::kFirstStep));
    ladder->stepCode = stored;
    const int cooldown = FreeChipsLadder::kFirstStep + FreeChipsLadder::kSteps;
    for (int tag = FreeChipsLadder::kMarkerTag; tag < FreeChipsLadder::kMarkerTag + FreeChipsLadder::kSteps; ++tag) {
        auto* marker = dynamic_cast<eng::Sprite*>(ladderPanel->childByTag(tag));
        if (!marker) continue;
        // Repaints the row for the stored step. At the first step the markers keep the colours
        // they were created with, one green and the rest blue. At a step in between, tags below
        // stored - 1 turn grey, the tag equal to it turns green and later ones stay blue. At the
        // cooldown value, one past the last step, the whole row is grey.
        if (stored == cooldown || (stored > FreeChipsLadder::kFirstStep && stored < cooldown && tag < stored - 1)) {
            marker->setTexture("news/grey.png");
        } else if (stored > FreeChipsLadder::kFirstStep && stored < cooldown && tag == stored - 1) {
            marker->setTexture("news/green.png");
        }
    }
}

void StoreLayer::clickOnGetChips(eng::Node*) {
    CppToAndroid::rewardVideo();
}

void StoreLayer::callBackForRewardCompleted() {
    // The ladder exists only after openFreeChipsPanel has run to the point of making it, so a
    // reward that completes without one is ignored here.
    if (ladder) ladder->callBackForRewardCompleted();
}

void StoreLayer::removeLayer(eng::Node*) {
    removeFromParent();
}
