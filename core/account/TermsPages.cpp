/*
 * Builds two scrolling text pages on a common frame. Each create passes its Look to build, which
 * lays out the panel, the scroll view, the title and the arrow, and calls the page's own fill in
 * between. fill adds the content and sets the inner container size, which determines how far the
 * view scrolls. The arrow, the invisible zone around it and the back key all end in removeLayer.
 */
#include "core/account/TermsPages.h"

#include "core/account/TermsText.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kPanelDrop = 0.0058f;
constexpr float kViewHeightShare = 0.85f;
// Points by which the text stands above the panel's foot: clear of the frame and the bend of its corners, the text
// scrolls away under the view's edge inside the frame rather than across it.
constexpr float kFrameRoom = 28;
constexpr float kTitleSize = 60;
constexpr float kTitleHeightShare = 0.95f;
constexpr float kTitleDrop = 15, kArrowDrop = 10;
constexpr float kBackInset = 100;
constexpr float kTermsFont = 34;
constexpr float kTermsWidthShare = 0.9f;
constexpr float kTermsLeftShare = 0.05f;
constexpr float kPrivacyBottomRoom = 50;
constexpr float kPrivacyTopShare = 0.0346f - 0.01f;
constexpr const char* kPanel = "term_of_service/privacy policy.png";
constexpr const char* kTextPictures[] = {"term_of_service/text1.png", "term_of_service/text2.png",
                                         "term_of_service/text3.png", "term_of_service/text4.png"};

}  // namespace

// Called from the create functions and not from a constructor: it calls the pure virtual fill,
// which cannot reach the derived page while the base part is still being constructed.
void TextPageLayer::build(const Look& look) {
    dimAsModal(this);
    consumeBackKey(this, [this] { removeLayer(nullptr); });
    claimAllTouches(this);
    eng::Size page = contentSize();

    auto* newBlocker = DisableLayer::create(page, false, nullptr);
    newBlocker->setOpacity(0);
    addChild(newBlocker);
    blocker = newBlocker;

    auto* panel = eng::Sprite::create(kPanel);
    eng::Size box = panel->contentSize();
    // Slightly below the middle: on a page 1200 high, a panel 1000 high is centred at 600 - 5.8 =
    // 594.2.
    panel->setPosition(page.width / 2, page.height / 2 - kPanelDrop * box.height);
    addChild(panel);

    auto* view = eng::ScrollView::create({look.viewWidthShare * box.width, kViewHeightShare * box.height});
    view->setBounceEnabled(false);
    view->setScrollBarEnabled(true);
    view->setScrollBarColor({255, 255, 255});
    view->setScrollBarAutoHide(false);
    view->setClippingEnabled(true);
    view->setPosition(look.viewXShare * box.width, kFrameRoom);
    panel->addChild(view);
    // Comes after the view has its size, because both versions of fill measure the view to place
    // their content.
    fill(*view, box);

    // Both titles stand over the middle of the page: the privacy text's view is narrower than the page, and a
    // title centred on the view alone would sit to the left of the frame's middle.
    float titleX = page.width / 2;
    eng::Label* title = Common::makeLabel(look.title, "Roboto-Regular.ttf", kTitleSize,
                                          {titleX, kTitleHeightShare * page.height - kTitleDrop}, {255, 255, 255}, 1,
                                          false, false, {}, {});
    title->setAnchor({0.5f, 0.5f});
    title->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    addChild(title);

    auto close = [this](eng::Node* sender) { removeLayer(sender); };
    auto* arrow =
        CustomButton::create("term_of_service/arrow.png", "term_of_service/arrow.png", "", "", close, "", false);
    // Measured from the visible origin, so that the arrow stays on screen where the visible area
    // does not start at 0. With origin 0 and an arrow 60 wide, x is 160.
    eng::Vec2 at{eng::Director::get().visibleOrigin().x + kBackInset + arrow->contentSize().width,
                 kTitleHeightShare * page.height - kArrowDrop};
    arrow->setPosition(at);
    arrow->setAnimation(look.arrowAnimation);
    addChild(arrow, 10);
    // A wider invisible zone around the arrow that closes the page too.
    auto* area = CustomButton::create("buttonClickBg.png", "buttonClickBg.png", "", "", close, "", false);
    area->setPosition(at);
    area->setOpacity(0);
    area->setAnimation(false);
    addChild(area, 10);
}

// The sender is not used, so the back key can pass null. Removing the page comes last, since the
// page may be destroyed by it and no member may be touched afterwards.
void TextPageLayer::removeLayer(eng::Node*) {
    if (blocker) blocker->removeFromParent();
    removeFromParent();
}

Term_of_service* Term_of_service::create() {
    auto* page = make<Term_of_service>();
    // The shares 0.8 and 0.1 leave equal margins: on a panel 1000 wide the view runs from 100 to
    // 900.
    page->build({"Terms Of Service", 0.8f, 0.1f, true});
    return page;
}

void Term_of_service::fill(eng::ScrollView& view, eng::Size) {
    eng::Size window = view.contentSize();
    float width = kTermsWidthShare * window.width;
    // Height 0 lets the label grow with its wrapped text, and that height is measured below.
    auto* text = eng::Label::create(kTermsOfServiceText, "Roboto-Regular.ttf", kTermsFont, {width, 0},
                                    eng::HAlign::Left, eng::VAlign::Top);
    text->setTextColor({0xe4, 0xe0, 0xff, 255});
    // As tall as the text, and never shorter than the window.
    float height = std::max(window.height, text->contentSize().height);
    // If the text is 300 high in a window of 900, the label becomes 900 high and its top alignment
    // keeps the text at the top of the view.
    text->setDimensions({width, height});
    // The label is placed by its centre: a window 800 wide gives a width of 720 and x = 40 + 360 =
    // 400.
    text->setPosition(kTermsLeftShare * window.width + width / 2, height / 2);
    view.addChild(text);
    view.setInnerContainerSize({window.width, height});
}

Privacy_Policy_Layer* Privacy_Policy_Layer::create() {
    auto* page = make<Privacy_Policy_Layer>();
    page->build({"Privacy Policy", 1.0f, 0.0f, false});
    return page;
}

void Privacy_Policy_Layer::fill(eng::ScrollView& view, eng::Size panel) {
    std::vector<eng::Sprite*> pictures;
    float total = 0;
    // The heights are added up first, because the first picture is placed from the total and the
    // others follow downwards.
    for (const char* name : kTextPictures) {
        pictures.push_back(eng::Sprite::create(name));
        total += pictures.back()->contentSize().height;
    }
    float width = view.contentSize().width;
    float height = total + kPrivacyBottomRoom;
    // With four pictures of 500 and a panel 1000 high, height is 2050 and top is 2074.6. The first
    // picture is then centred at 1824.6 and the second at 1324.6, and the last one ends at 74.6.
    float top = height + kPrivacyTopShare * panel.height;
    for (eng::Sprite* picture : pictures) {
        float h = picture->contentSize().height;
        picture->setPosition(width / 2, top - h / 2);
        top -= h;
        view.addChild(picture);
    }
    // The container is as wide as the view, so the page scrolls only up and down.
    view.setInnerContainerSize({width, height});
}
