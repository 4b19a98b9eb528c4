/*
 * Builds the three help popups and the picture scroll that two of them share. Each create returns
 * null when init lacks a picture it can't do without; other missing pictures are mostly skipped.
 * An init sets up the Back key and a transparent blocker, then stacks the page on top and
 * remembers the nodes that later calls need. In the tabbed popups a click replaces what the
 * content layer holds, so that layer must exist before the first tab is opened. Closing removes
 * the blocker and then the popup, and where the home screen has to show its content again, it is
 * told before the popup is detached.
 */
#include "core/home/RulePopups.h"

#include <algorithm>
#include <cstdio>

#include "core/account/TermsText.h"
#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/home/HomeScene.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr eng::Color3 kWhite{255, 255, 255};
// Blank points kept below the last picture, so that it can be scrolled clear of the view's lower
// edge.
constexpr float kBottomRoom = 50;
constexpr int kButtonZ = 10;
constexpr float kBodyWidthShare = 0.97f;
// The share of the visible width at which the cross of the poker rules is centred.
constexpr float kCrossShare = 0.9f;
constexpr float kTopGap = 10;  // points between a button at the page's top and its edge

/// A popup ends alike everywhere: its blocker goes, the home screen below shows its content again unless another
/// layer (the settings that opened it) still covers it.
void closeOverHome(eng::Node* popup, eng::Node* blocker) {
    // The home scene gets the popup itself as argument, so this call comes before the popup is
    // detached. Without a running home scene the popup still closes.
    if (auto* home = HomeScene::running()) home->showContentForPopup(popup);
    if (blocker) blocker->removeFromParent();
    popup->removeFromParent();
}

// The blocker is created with the given size but stays at the popup's origin. Callers whose area
// starts elsewhere must move it themselves.
DisableLayer* addBlocker(eng::Node* popup, eng::Size size) {
    auto* blocker = DisableLayer::create(size, false, nullptr);
    blocker->setOpacity(0);
    popup->addChild(blocker);
    return blocker;
}

/// The visible area around a popup that is scaled to fit it and centred on it, in the popup's points: a
/// wider or taller screen leaves bands beside the popup, which its dim and its blocker must reach too.
eng::Rect visibleAround(const eng::Node* popup) {
    // The scale is read once, so the popup must have its final size and scale before this call;
    // the rectangle doesn't follow later changes.
    eng::Size page = popup->contentSize();
    eng::Size visible = eng::Director::get().visibleSize();
    // A scale of zero or less counts as 1, which keeps the divisions below defined.
    float scale = popup->scale() > 0 ? popup->scale() : 1;
    // Dividing by the scale turns screen points into popup points. A 2400 x 1080 page at scale 0.8
    // on a 2400 x 1080 screen needs 3000 x 1350, so the rectangle starts at (-300, -135). The
    // page's own size is the lower limit, so the result never gets smaller than the page.
    eng::Size reach{std::max(page.width, visible.width / scale), std::max(page.height, visible.height / scale)};
    return {{(page.width - reach.width) / 2, (page.height - reach.height) / 2}, reach};
}

}  // namespace

// Works in two passes, because placing from the top down needs the total height first. Pictures of
// 600 and 900 points at scale 1, with overshoot 20, give a height of 1550 and a top of 1570; their
// centres land at 1270 and 520, and the last one ends at 70. The parent must not be null, as the
// view is attached to it here.
eng::ScrollView* addPictureScroll(eng::Node* parent, eng::Size size, const std::vector<std::string>& pictures,
                                  float pictureScale, float overshoot) {
    auto* view = eng::ScrollView::create(size);
    view->setBounceEnabled(false);
    view->setScrollBarEnabled(true);
    view->setScrollBarColor(kWhite);
    view->setScrollBarAutoHide(false);
    view->setAnchor({0, 0});
    view->setPosition(0, 0);
    parent->addChild(view);
    std::vector<eng::Sprite*> sprites;
    float total = 0;
    // A picture that can't be created is left out of the list and of the height, so the others
    // close up without a gap.
    for (const std::string& name : pictures)
        if (auto* sprite = eng::Sprite::create(name)) {
            sprite->setScale(pictureScale);
            sprites.push_back(sprite);
            total += sprite->contentSize().height * pictureScale;
        }
    float height = total + kBottomRoom;
    // A short page hangs from the view's top edge instead of standing on its floor.
    float top = std::max(height + overshoot, size.height);
    // Here top is the upper edge of the next picture, and h includes the scale, just as the sum
    // above did. A lone 300 point picture in an 800 point view starts at 800 and is centred at
    // 650.
    for (eng::Sprite* sprite : sprites) {
        float h = sprite->contentSize().height * sprite->scaleY();
        sprite->setPosition(size.width / 2, top - h / 2);
        top -= h;
        view->addChild(sprite);
    }
    // The inner area is at least as tall as the view. The overshoot isn't part of it, so on a long
    // page that strip of the first picture lies beyond the scroll range.
    view->setInnerContainerSize({size.width, std::max(height, size.height)});
    return view;
}

// ---- Teen Patti how-to-play ----

TeenPatti_TutorialLayer* TeenPatti_TutorialLayer::create() {
    auto* layer = make<TeenPatti_TutorialLayer>();
    return layer->init() ? layer : nullptr;
}

bool TeenPatti_TutorialLayer::init() {
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    setContentSize({Common::dimension_width, Common::dimension_height});
    // This must come before visibleAround, which reads the popup's scale.
    Common::setScreenDimension(this);
    consumeBackKey(this, [this] { removeLayer(nullptr); });
    // Touches are taken by the blocker below, which reaches the bands beside the page too.
    eng::Size page = contentSize();
    eng::Rect around = visibleAround(this);
    // The dim is a child of its own because the layer itself is transparent and only as large as
    // the page, while the dim has to cover the bands too.
    auto* dim = eng::ColorLayer::create(kModalDim, around.size);
    dim->setPosition(around.origin);
    addChild(dim);
    auto* blocker = addBlocker(this, around.size);
    blocker->setPosition(around.origin);
    storedBlocker = blocker;

    if (auto* backdrop = eng::Sprite::create("Sign_Up_panels/MainBg2.png")) {
        backdrop->setPosition(page.width / 2, page.height / 2);
        backdrop->setCoverVisibleArea(true);
        addChild(backdrop);
    }
    auto* frame = eng::Sprite::create("EditProfileImg/main-bg.png");
    if (!frame) return false;
    eng::Size box = frame->contentSize();
    frame->setPosition(page.width / 2, page.height / 2 - 0.0058f * box.height);
    frame->setOpacity(0);  // it only gives the scroll view its size and place
    // Without this the frame's zero opacity would pass down to the scroll view and hide the
    // pictures.
    frame->setCascadeOpacity(false);
    addChild(frame, 0);
    // The view takes the lower 90 % of the frame. The overshoot is 1.46 % of the frame's height,
    // for example 14.6 points of 1000.
    scroll = addPictureScroll(frame, {box.width, 0.9f * box.height},
                              {"teenPatti_Tutorial/text1.png", "teenPatti_Tutorial/text2.png"}, 1,
                              (0.0346f - 0.02f) * box.height);

    auto close = [this](eng::Node* sender) { removeLayer(sender); };
    if (auto* cross = CustomButton::create("popupClose.png", "popupClose.png", "", "", close, "", false)) {
        cross->setPosition(0.95f * page.width, 0.95f * page.height - kTopGap);
        addChild(cross, kButtonZ);
    }
    if (auto* back = CustomButton::create("EditProfileImg/edit-back-icon.png", "EditProfileImg/edit-back-icon.png", "",
                                          "", close, "", false)) {
        // Without a scroll view the frame's width stands in, which is the width the view was given
        // anyway.
        float viewWidth = scroll ? scroll->contentSize().width : box.width;
        // Level with the cross, unless that would put its top past the page's.
        const float highest = page.height - kTopGap - back->contentSize().height / 2;
        // On a page 1080 high the cross's level is 1016. A button 100 high may go up to 1020 and
        // stays at 1016; one 140 high is held at 1000, so its top keeps the gap of 10.
        back->setPosition(0.05f * viewWidth, std::min(0.95f * page.height - kTopGap, highest));
        addChild(back, kButtonZ);
    }
    return true;
}

void TeenPatti_TutorialLayer::removeLayer(eng::Node*) {
    closeOverHome(this, storedBlocker.get());
}

// ---- poker rules ----

const char* const Tavlin_Rule_Layer::kTabTitles[kTabCount] = {"HANDS", "BETS", "ACTIONS", "ROUNDS", "REVEALING HAND"};

Tavlin_Rule_Layer* Tavlin_Rule_Layer::create() {
    auto* layer = make<Tavlin_Rule_Layer>();
    return layer->init() ? layer : nullptr;
}

bool Tavlin_Rule_Layer::init() {
    auto& director = eng::Director::get();
    eng::Size window = director.designSize();
    setColors({0, 255, 100, 255}, {0, 255, 100, 255});
    setContentSize(window);
    if (auto* backdrop = eng::Sprite::create("news/newsBg.png")) {
        backdrop->setPosition(window.width / 2, window.height / 2);
        backdrop->setCoverVisibleArea(true);
        addChild(backdrop);
    }
    consumeBackKey(this, [this] { removeLayer(nullptr); });
    claimAllTouches(this);
    setName(kNodeName);
    // No tab is selected yet. The call at the end of init relies on this, since clickOnBtn ignores
    // the tab that is already selected.
    storedSelectedTab = -1;
    storedBlocker = addBlocker(this, window);

    eng::Size visible = director.visibleSize();
    auto* newPanel = eng::ColorLayer::create({0, 0, 0, 100}, visible);
    // With the panel at the visible origin, its children can be placed from (0, 0) up to the
    // visible size, whatever the design size is.
    newPanel->setPosition(director.visibleOrigin());
    addChild(newPanel);
    panel = newPanel;

    auto* top = eng::Sprite::create("Tavlin_tutorial/topImage.png");
    if (!top) return false;
    eng::Size topSize = top->contentSize();
    top->setPosition(visible.width / 2, visible.height - topSize.height / 2);
    top->setSpanVisibleWidth(true);
    // The high z order keeps the bar in front of the tabs, whose column starts a little behind it.
    newPanel->addChild(top, 100);
    auto* title = Common::makeLabel("Poker Rules", "Roboto-Medium.ttf", 72, {topSize.width / 2, topSize.height / 2},
                                    kWhite, 1, false, false, {}, {});
    title->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    top->addChild(title, 1);
    if (auto* cross = CustomButton::create(
            "Tavlin_tutorial/cross butten.png", "Tavlin_tutorial/cross butten.png", "", "",
            [this](eng::Node* sender) { removeLayer(sender); }, "", false)) {
        cross->setAnimation(false);
        // 90 % of a bar as wide as the view: on a narrower view the bar's own 90 % lies off screen.
        cross->setPosition(topSize.width / 2 + (kCrossShare - 0.5f) * visible.width, topSize.height / 2);
        top->addChild(cross, kButtonZ);
    }

    // The tabs start a tenth of the bar's height above its lower edge: with 1080 visible and a bar
    // of 200 they begin at 900, while the bar ends at 880. This call also measures tabWidth, which
    // the content layer below needs, so the two steps can't be swapped.
    addTabs(visible.height - 0.9f * topSize.height);
    auto* newContent =
        eng::ColorLayer::create({0, 0, 0, 0}, {visible.width - tabWidth, visible.height - topSize.height});
    newContent->setPosition(tabWidth, 0);
    newPanel->addChild(newContent);
    content = newContent;
    // Opening the default tab comes last because it needs both the buttons and the content layer.
    // If content were still null, the tab would count as selected with nothing shown, and clicking
    // it again would be ignored. A missing button gives null, which leaves the page empty.
    clickOnBtn(tabButton(kDefaultTab));
    return true;
}

void Tavlin_Rule_Layer::addTabs(float top) {
    // This sprite is only measured and never attached. If the picture is missing, both sizes keep
    // their old values.
    if (auto* probe = eng::Sprite::create("Tavlin_tutorial/dark red button.png")) {
        tabWidth = probe->contentSize().width;
        tabHeight = probe->contentSize().height;
    }
    float y = top;
    for (int i = 0; i < kTabCount; ++i) {
        auto* button = CustomButton::create(
            "Tavlin_tutorial/dark red button.png", "Tavlin_tutorial/red button.png", "", "",
            [this](eng::Node* sender) { clickOnBtn(sender); }, "", false);
        // A button that fails takes no room, since y only moves down after a button has been
        // added.
        if (!button) continue;
        button->setPosition(tabWidth / 2, y - tabHeight / 2);
        button->setAnimation(false);
        panel->addChild(button, 1, i);
        // The tag is the tab's index. It links the button to its title, to tabButton and to the
        // picture that openRuleLayer loads.
        button->setTag(i);
        auto* label = Common::makeLabel(kTabTitles[i], "Roboto-Regular.ttf", 48, {tabWidth / 2, tabHeight / 2}, kWhite,
                                        1, false, false, {}, {});
        label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
        button->addChild(label, 1);
        y -= tabHeight;
    }
}

CustomButton* Tavlin_Rule_Layer::tabButton(int tab) const {
    if (!panel) return nullptr;
    // The panel also holds the bar and the content layer, so the type is checked as well as the
    // tag.
    for (const auto& child : panel->children())
        if (auto* button = dynamic_cast<CustomButton*>(child.get()); button && button->tag() == tab) return button;
    return nullptr;
}

void Tavlin_Rule_Layer::clickOnBtn(eng::Node* sender) {
    if (!sender) return;
    int index = sender->tag();
    // A click on the open tab does nothing, which also keeps its scroll position. The range check
    // keeps foreign tags away from the picture's file name.
    if (index == storedSelectedTab || index < 0 || index >= kTabCount) return;
    storedSelectedTab = index;
    for (int i = 0; i < kTabCount; ++i)
        if (CustomButton* button = tabButton(i)) {
            const char* look = i == index ? "Tavlin_tutorial/red button.png" : "Tavlin_tutorial/dark red button.png";
            // Both picture arguments get the same file, so the chosen tab is red and the others
            // dark red in either state.
            button->loadPictures(look, look);
        }
    openRuleLayer(index);
}

void Tavlin_Rule_Layer::openRuleLayer(int tab) {
    if (!content) return;
    // Clearing first means that content holds one scroll view at most, and rulePicture relies on
    // finding it as the first child.
    content->removeAllChildren();
    char name[64];
    // Files are numbered from 1 and tabs from 0, so tab 4 loads scrollRule_5.png. The number isn't
    // checked here; a direct caller has to pass 0 to 4. Even the longest int fits in the 64 bytes.
    std::snprintf(name, sizeof name, "Tavlin_tutorial/scrollRule_%d.png", tab + 1);
    eng::Size area = content->contentSize();
    addPictureScroll(content.get(), area, {name}, 0.8f, 0.0346f * area.height);
}

eng::Sprite* Tavlin_Rule_Layer::rulePicture() const {
    if (!content || content->children().empty()) return nullptr;
    auto* view = dynamic_cast<eng::ScrollView*>(content->children().front().get());
    if (!view) return nullptr;
    // The pictures are children of the view's inner container, not of the view, so the search goes
    // one level deeper. It finds nothing when the tab's picture could not be loaded.
    for (const auto& child : view->innerContainer()->children())
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child.get())) return sprite;
    return nullptr;
}

// Closes without calling the home scene, unlike the Teen Patti page. The blocker handle may be
// empty, hence the check.
void Tavlin_Rule_Layer::removeLayer(eng::Node*) {
    if (storedBlocker) storedBlocker->removeFromParent();
    removeFromParent();
}

// ---- tutorial box ----

T_TutorialLayer* T_TutorialLayer::create(int origin, int tab) {
    auto* layer = make<T_TutorialLayer>();
    return layer->init(origin, tab) ? layer : nullptr;
}

bool T_TutorialLayer::init(int newOrigin, int newTab) {
    setColors({0, 0, 0, 0}, {0, 0, 0, 0});
    consumeBackKey(this, [this] { removeLayer(nullptr); });
    claimAllTouches(this);
    origin = newOrigin;
    tab = newTab;
    y = 0;
    eng::Size bg{2400, 1080};
    // The probe only supplies the page size; without the picture the 2400 x 1080 above stays in
    // force.
    if (auto* probe = eng::Sprite::create("bg.png")) bg = probe->contentSize();
    setContentSize(bg);
    // The whole box stays in view on a narrower screen.
    setAnchor({0, 0});
    Common::setScreenDimension(this);
    Common::setScreenPosition(this);
    eng::Rect around = visibleAround(this);
    auto* blocker = addBlocker(this, around.size);
    blocker->setPosition(around.origin);
    storedBlocker = blocker;

    // From here y is the upper edge of the next block and only moves down. For a 1080 high page it
    // starts at about 1044. With a nonzero origin it drops to 1008, then to 978 for the tabs and
    // 972 for the box.
    y = bg.height - 0.0333f * bg.height;
    if (newOrigin != 0) {
        y -= 0.0333f * bg.height;
        // Away from the home scene the blocker gets the dim, so that it reaches the bands beside
        // the page; on the home scene a title bar is drawn instead.
        dimAsModal(blocker);
    } else if (auto* bar = eng::Sprite::create("home-title-bg.png")) {
        eng::Size barSize = bar->contentSize();
        bar->setPosition(bg.width / 2, y - barSize.height / 2);
        addChild(bar, 1);
        auto* title = Common::makeLabel("TUTORIAL", "Roboto-Bold.ttf", 32, {barSize.width / 2, 0.6f * barSize.height},
                                        kWhite, 1, false, false, {}, {});
        title->setDimensions(barSize);
        title->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
        bar->addChild(title);
        y -= barSize.height;
    }
    y -= 0.0278f * bg.height;
    x = 0.0383f * bg.width;
    // Both calls read the members x and y. addTab moves x on and leaves y alone, so the tabs share
    // one line.
    rulesButton = addTab("Rules", 0);
    themeButton = addTab("Theme", 1);

    y -= 0.0056f * contentSize().height;
    x = 0.0148f * bg.width;
    auto* box = eng::Sprite::create("invite-box-bg.png");
    if (!box) return false;
    eng::Size boxSize = box->contentSize();
    // Anchored at its top left corner, the box hangs down from y, whatever its picture's height
    // is.
    box->setAnchor({0, 1});
    box->setPosition(x, y);
    addChild(box, 0);
    auto* newContent = eng::ColorLayer::create({0, 0, 0, 0}, boxSize);
    box->addChild(newContent);
    content = newContent;
    if (auto* cross = CustomButton::create(
            "close.png", "close.png", "", "", [this](eng::Node* sender) { removeLayer(sender); }, "", false)) {
        eng::Size c = cross->contentSize();
        cross->setPosition(boxSize.width - c.width / 4, c.height / 4);
        box->addChild(cross, kButtonZ);
    }
    // The tab argument counts from 1 and the button tags from 0, so 2 selects the theme button
    // with tag 1. With another value storedSelectedTab stays -1, and the first click on either tab
    // still fills the box.
    if (newTab == 1 || newTab == 2) {
        CustomButton* chosen = newTab == 1 ? rulesButton.get() : themeButton.get();
        if (chosen) chosen->loadPictures("tab-selected-s2.png", "tab-selected-s2.png");
        storedSelectedTab = newTab - 1;
        showTutorialData();
    }
    return true;
}

CustomButton* T_TutorialLayer::addTab(const char* title, int tag) {
    auto* button = CustomButton::create(
        "tab-unselected-s2.png", "tab-selected-s2.png", "", "", [this](eng::Node* sender) { clickOnTab(sender); }, "",
        false);
    if (!button) return nullptr;
    button->setTabButton(true);
    eng::Size size = button->contentSize();
    button->addLabel(title, "Roboto-Bold.ttf", 26, {size.width / 2, size.height / 2}, kWhite, 1, false, false, {}, {});
    button->setAnchor({0, 1});
    button->setPosition(x, y);
    button->setTag(tag);
    button->setVisible(false);  // the box has one content only; the tabs never show
    addChild(button, 1);
    // The next tab starts one width further right plus 1.17 % of the page width, about 28 points
    // of 2400.
    x += size.width + 0.0117f * contentSize().width;
    return button;
}

void T_TutorialLayer::clickOnTab(eng::Node* sender) {
    if (!sender) return;
    int tag = sender->tag();
    // The selected tab is left alone, so its text isn't rebuilt and keeps its scroll position.
    if (tag == storedSelectedTab) return;
    if (tag == 0 && themeButton) themeButton->loadPictures("tab-unselected-s2.png", "tab-selected-s2.png");
    if (tag == 1 && rulesButton) rulesButton->loadPictures("tab-unselected-s2.png", "tab-selected-s2.png");
    if (tag == 0 || tag == 1) {
        // showTutorialData only adds nodes, so the old box has to go first or the two would lie on
        // top of each other. Both tabs show the same text.
        if (content) content->removeAllChildren();
        showTutorialData();
    }
    storedSelectedTab = tag;
}

// Fills the content layer with the inner box, a heading and the scrolling text. The layer should
// be empty on entry, because nothing is removed here. Without a content layer or the inner picture
// it returns and adds nothing.
void T_TutorialLayer::showTutorialData() {
    eng::Node* newContent = content.get();
    if (!newContent) return;
    auto* inner = eng::Sprite::create("invite-innerbox-bg.png");
    if (!inner) return;
    eng::Size area = newContent->contentSize();
    inner->setAnchor({0, 1});
    inner->setPosition(0.0184f * area.width, 0.9649f * area.height);
    newContent->addChild(inner);
    eng::Size box = inner->contentSize();
    auto* heading = Common::makeLabel("How to Play", "Roboto-Regular.ttf", 34, {}, kWhite, 1, false, false, {}, {});
    // The width of 96.32 % is what remains after a margin of 1.84 % on either side. Hung from
    // 96.49 %, the heading reaches down to 86.49 % of the box's height.
    heading->setDimensions({0.9632f * box.width, 0.1f * box.height});
    heading->setAlignment(eng::HAlign::Left, eng::VAlign::Center);
    heading->setAnchor({0, 1});
    heading->setPosition(0.0184f * box.width, 0.9649f * box.height);
    inner->addChild(heading);

    auto* view = eng::ScrollView::create({0.9632f * box.width, 0.8f * box.height});
    view->setBounceEnabled(false);
    view->setScrollBarEnabled(true);
    view->setScrollBarColor(kWhite);
    view->setScrollBarAutoHide(false);
    view->setPosition(0.0184f * box.width, 0.0351f * box.height);
    inner->addChild(view);
    eng::Size window = view->contentSize();
    auto* body = Common::makeLabel(kTermsOfServiceText, "Roboto-Regular.ttf", 26, {}, kWhite, 1, false, false, {}, {});
    body->setBreakInsideWords(false);
    float textWidth = kBodyWidthShare * window.width;  // clear of the scroll bar
    // The width is fixed and the height left open, so that the wrapped text can be measured before
    // its final height is set.
    body->setDimensions({textWidth, 0});
    // As tall as the text needs, never shorter than the window: a label many windows tall would not fit
    // in one texture, and the text takes far less.
    float height = std::max(window.height, body->contentSize().height);
    // In a window 600 high, a text of 450 gets a label of 600 and a text of 3000 keeps its 3000.
    // Top alignment makes a short text start at the upper edge.
    body->setDimensions({textWidth, height});
    body->setAlignment(eng::HAlign::Left, eng::VAlign::Top);
    body->setAnchor({0, 0});
    body->setPosition(0, 0);
    view->addChild(body);
    // The inner area is exactly as tall as the label, so scrolling ends with the label's edges.
    view->setInnerContainerSize({window.width, height});
}

void T_TutorialLayer::removeLayer(eng::Node*) {
    if (storedBlocker) storedBlocker->removeFromParent();
    // The parent has to be looked up before removeFromParent, after which there is none. If it
    // isn't a HomeScene the cast gives null and the popup just closes.
    if (origin == 0)
        if (auto* home = dynamic_cast<HomeScene*>(parent())) home->showContentForPopup(this);
    removeFromParent();
}
