/*
 * Builds the lesson's screen and handles its buttons and ways out. Nearly everything hangs on the
 * background sprite, so that is made first, and scene points are shifted by half the size
 * difference between background and design before they are used on it. Chairs come after the
 * table, and the message box is fitted beside the seats at the end. The global game type is
 * switched on entering and given back on every way out. Pieces are kept in handles that are tested
 * before later use, since a picture may not have loaded.
 */
#include "core/tutorial/TutorialScene.h"

#include <algorithm>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomCardSprite.h"
#include "core/home/HomeScene.h"
#include "core/table/Chair.h"
#include "core/table/LeftCardLayer.h"
#include "core/table/Player.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

constexpr int kHoldem = 1;
constexpr float kWideAspect = 1.8f;
constexpr float kWideRightMargin = 90, kWideSideMargin = 95, kNarrowSideMargin = 5;
constexpr float kBoxScale = 1.4f, kDealerScale = 1.4f;
constexpr float kBoxTop = 0.9f;
constexpr float kSmallestBoxScale = 1.0f;
constexpr float kBoxGap = 12;  // between the message box and the seat to its left
constexpr float kTextGap = 6;  // between the lesson text and the buttons below it
constexpr eng::Color3 kWhite{255, 255, 255};
constexpr std::uint8_t kDimmedLabel = 120, kFullLabel = 255;
constexpr int kCardsButtonTag = 104, kMoreButtonTag = 105;
constexpr eng::Size kTablePictureSize{1900, 760};
constexpr float kTableScale = 0.9f;
constexpr float kSideColumn = 130;
constexpr float kSeatWidth = 160;

// The visible area in scene coordinates; a point taken from here still needs the background offset
// before a child of the background can use it.
struct ViewEdges {
    float left, bottom, right, top, width, height;
    bool wide;
};

ViewEdges viewEdges() {
    auto& director = eng::Director::get();
    eng::Vec2 o = director.visibleOrigin();
    eng::Size s = director.visibleSize();
    // A view of 1900 by 1000 has an aspect of 1.9 and counts as wide, while 1600 by 1000 gives 1.6
    // and does not. Wide views get the larger side margins.
    return {o.x, o.y, o.x + s.width, o.y + s.height, s.width, s.height, s.width / s.height > kWideAspect};
}

/// A downloaded theme picture, or an empty sprite of its size while the download has not brought it.
eng::Sprite* themeSprite(int kind, eng::Size expected) {
    if (auto* sprite = Common::getSavedImageSprite(kind)) return sprite;
    auto* empty = eng::Sprite::createEmpty();
    // The layout places children at fractions of this size, so an empty sprite without it would
    // pull them all into one corner.
    empty->setContentSize(expected);
    return empty;
}

CustomButton* boxButton(const char* title, const char* frame, CustomButton::Callback tap) {
    auto* button = CustomButton::create("tutorial_btn.png", "tutorial_btn.png", "tutorial_btn.png", "", std::move(tap),
                                        frame, false);
    if (!button) return nullptr;
    eng::Size size = button->contentSize();
    button->addLabel(title, "Roboto-Medium.ttf", 24, {size.width / 2, size.height / 2}, kWhite, 1, false, false, {},
                     {});
    // Anchored at the bottom left, so callers position that corner, and the button's top is its y
    // plus its height.
    button->setAnchor({0, 0});
    return button;
}

}  // namespace

TutorialScene* TutorialScene::createScene() {
    auto* scene = make<TutorialScene>();
    return scene->init() ? scene : nullptr;
}

TutorialScene* TutorialScene::running() {
    // Relies on the name that init gives the scene.
    return runningSceneAs<TutorialScene>(kSceneName);
}

TutorialScene::~TutorialScene() = default;

bool TutorialScene::init() {
    consumeBackKey(this, [] {});  // Back never leaves the lesson
    claimAllTouches(this);
    setName(kSceneName);
    // The lesson teaches Hold'em whatever the player has chosen; the choice is given back when it ends.
    chosenGameType = Common::gameType;
    // Has to run before the layout: it resets the step whose text the message box shows, and it
    // empties the message box handle that the layout fills.
    initializeVariables();
    setLayout();
    return true;
}

void TutorialScene::onEnter() {
    eng::Scene::onEnter();
    // Set on entering rather than in init, so a lesson that is built but never shown leaves the
    // player's choice untouched. onExit is the counterpart.
    Common::gameType = kHoldem;
}

void TutorialScene::onExit() {
    Common::gameType = chosenGameType;
    eng::Scene::onExit();
}

void TutorialScene::initializeVariables() {
    chairCount = 9;
    stepCounter = kFirstStep;
    storedRankingsPanel = nullptr;
    storedBottomButtonRow = nullptr;
    storedMessageBox = nullptr;
}

void TutorialScene::setLayout() {
    ViewEdges view = viewEdges();
    float rightMargin = view.wide ? kWideRightMargin : 0;
    float sideMargin = view.wide ? kWideSideMargin : kNarrowSideMargin;
    eng::Size design = eng::Director::get().designSize();

    auto* background = themeSprite(10, design);
    background->setPosition(design.width / 2, design.height / 2);
    background->setCoverVisibleArea(true);
    addChild(background, 0);
    storedBackground = background;
    eng::Size bg = background->contentSize();
    if (auto* shadow = eng::Sprite::create(Common::getSelectedTheme() + "/table-shadow.png")) {
        shadow->setPosition(bg.width / 2, bg.height / 2);
        background->addChild(shadow);
    }
    auto* table = themeSprite(11, kTablePictureSize);
    table->setPosition(0.5f * bg.width, 0.49f * bg.height);
    // As on the real table: small enough to keep the top seats inside the view and the side seats clear of
    // the edges.
    float reach = table->contentSize().width + kSeatWidth;
    // With a 1900 wide picture the reach is 2060. A view 1600 wide leaves 1340 between the side
    // columns, giving a scale of about 0.65; one 2400 wide would allow 1.04 and is held at 0.9.
    // The lower bound of 1 keeps the divisor above zero.
    table->setScale(std::min(kTableScale, (view.width - 2 * kSideColumn) / std::max(1.0f, reach)));
    background->addChild(table);
    storedTable = table;

    // The background is centred on the scene, so a scene point is a background point plus this offset.
    float dx = (bg.width - design.width) / 2, dy = (bg.height - design.height) / 2;
    auto* exit = CustomButton::create(
        "top-menu-btnEmpty.png", "top-menu-btnEmpty.png", "top-menu-btnEmpty.png", "",
        [this](eng::Node* sender) { exitTutorialScene(sender); }, "", false);
    eng::Size exitSize = exit->contentSize();
    exit->addLabel("Exit", "Roboto-Bold.ttf", 48, {exitSize.width / 2, exitSize.height / 2}, kWhite, 1, false, false,
                   {}, {});
    // Anchored at the top right, so the button grows into the view from that corner.
    exit->setAnchor({1, 1});
    exit->setPosition(view.right - rightMargin + dx, view.top + dy);
    background->addChild(exit);
    storedExitButton = exit;

    addMessageBox(view.right - rightMargin + dx);
    addBottomBar(sideMargin);
    addCornerButtons(rightMargin);
    addStrengthBox();
    addTableChairs();
    // Comes last because it compares the finished box with the place of Daniel's seat, which the
    // chairs settle.
    keepMessageBoxBesideSeats();
}

// Expects rightEdge in background coordinates. The box hangs from its top right corner, so a later
// change of scale moves only its left and lower edges; keepMessageBoxBesideSeats depends on this.
void TutorialScene::addMessageBox(float rightEdge) {
    eng::Sprite* background = storedBackground.get();
    auto* box = eng::Sprite::create("tutorial_bg.png");
    box->setScale(kBoxScale);
    box->setAnchor({1, 1});
    box->setPosition(rightEdge, kBoxTop * background->contentSize().height);
    background->addChild(box);
    storedMessageBox = box;
    eng::Size size = box->contentSize();

    // Stays 0 when the Back button could not be made, and the text then starts at a quarter of the
    // box height.
    float buttonsTop = 0;
    if (auto* back = boxButton("Back", "", [this](eng::Node* sender) { clickOnBackBtn(sender); })) {
        back->setPosition(0.0545f * size.width, 0.125f * size.height);
        box->addChild(back);
        storedBackButton = back;
        buttonsTop = back->position().y + back->contentSize().height;
    }
    // The lesson opens on its first step, so there is nothing to go back to yet.
    setPrevBtnEnable(false);
    if (auto* next =
            boxButton("Next", "tutorial_btn-border.png", [this](eng::Node* sender) { clickOnNextBtn(sender); })) {
        next->setPosition(0.62f * size.width, 0.125f * size.height);
        box->addChild(next);
        storedNextButton = next;
    }

    // The text stands above the buttons, whose art reaches higher than a quarter of the box; the longest
    // texts shrink to the room left.
    float textBottom = std::max(0.25f * size.height, buttonsTop + kTextGap);
    auto* label = Common::makeLabel(lessonText(stepCounter).c_str(), "Roboto-Regular.ttf", 24, {}, kWhite, 1, false,
                                    false, {}, {});
    label->setBreakInsideWords(false);
    // In a box 400 high, a Back button 60 high stands at 50 and ends at 110, so the text begins at
    // 116 and gets 340 minus 116, or 224.
    label->setDimensions({0.7796f * size.width, 0.85f * size.height - textBottom});
    label->setOverflow(eng::Overflow::Shrink);
    label->setAlignment(eng::HAlign::Left, eng::VAlign::Top);
    label->setAnchor({0, 0});
    label->setPosition(0.1102f * size.width, textBottom);
    box->addChild(label);
    storedMessageLabel = label;
    // Also starts the border animation, so the button has to be stored before this call.
    setNextBtnEnable(true);
}

// On a narrower view the box at the top right would cover Daniel's seat, whose moves the lesson tells
// of, and the hand he turns up at the end: it then shrinks to stand beside them.
void TutorialScene::keepMessageBoxBesideSeats() {
    eng::Sprite* box = storedMessageBox.get();
    if (!box) return;
    // With the box's right edge at 1500 and the seat ending at 1100, the room is 388. A box 300
    // wide needs 420 at scale 1.4, so it shrinks to about 1.29. The lower limit of 1.0 wins over
    // the fit when there is even less room.
    float room = box->position().x - danielSeatRight() - kBoxGap;
    float width = box->contentSize().width;
    if (room < kBoxScale * width) box->setScale(std::max(kSmallestBoxScale, room / width));
}

void TutorialScene::addBottomBar(float sideMargin) {
    ViewEdges view = viewEdges();
    eng::Sprite* background = storedBackground.get();
    eng::Size design = eng::Director::get().designSize();
    // A background 2000 wide over a design width of 1600 gives 200, so scene x 0 lies at x 200 on
    // the background.
    float dx = (background->contentSize().width - design.width) / 2;
    float dy = (background->contentSize().height - design.height) / 2;
    auto* bar = eng::NineSlice::create(Common::getSelectedTheme() + "/play-full-btn-bg.png");
    // The dealer is placed by the bar's height, so without a bar both are left out.
    if (!bar) return;
    float iconWidth = 0;
    // This sprite is only measured and never added: its width is the space kept free at each end
    // for the corner buttons.
    if (auto* icon = eng::Sprite::create("tempCardIc.png")) iconWidth = icon->contentSize().width;
    // A view of 1600 with icons 100 wide and side margins of 5 leaves a bar of 1390. Only the
    // width is stretched; the height stays that of the picture.
    bar->setPreferredSize({view.width - 2 * iconWidth - 2 * sideMargin, bar->contentSize().height});
    bar->setPosition(view.left + view.width / 2 + dx, view.bottom + bar->contentSize().height / 2 + dy);
    background->addChild(bar);
    bottomBar = bar;

    if (auto* dealer = eng::Sprite::create("tutorial-dealer.png")) {
        dealer->setScale(kDealerScale);
        dealer->setAnchor({1, 0});
        // Anchored at the bottom right, which puts the dealer's lower edge on the bar's top edge.
        dealer->setPosition(view.right - (view.wide ? kWideRightMargin : 0) + dx,
                            view.bottom + bar->contentSize().height + dy);
        background->addChild(dealer, 1);
        storedDealer = dealer;
    }
}

void TutorialScene::addCornerButtons(float rightMargin) {
    ViewEdges view = viewEdges();
    eng::Sprite* background = storedBackground.get();
    eng::Size design = eng::Director::get().designSize();
    float dx = (background->contentSize().width - design.width) / 2;
    float dy = (background->contentSize().height - design.height) / 2;
    std::string theme = Common::getSelectedTheme();
    struct Corner {
        std::string picture;
        int tag;
        eng::Vec2 anchor;
        float x;
    };
    // The anchors mirror each other, left corner for the left button and right corner for the
    // right one, so both grow inward from their margin.
    const Corner corners[] = {{theme + "/cards-ic.png", kCardsButtonTag, {0, 0}, view.left + rightMargin},
                              {theme + "/more-icon5.png", kMoreButtonTag, {1, 0}, view.right - rightMargin}};
    for (const Corner& corner : corners) {
        // Only the button's own press feedback: these lead nowhere in the lesson.
        auto* button = CustomButton::create(
            corner.picture, corner.picture, corner.picture, "", [](eng::Node*) {}, "", false);
        // One missing picture costs only its own button; the other is still made.
        if (!button) continue;
        button->setTag(corner.tag);
        button->setAnchor(corner.anchor);
        button->setPosition(corner.x + dx, view.bottom + dy);
        background->addChild(button, 2);
    }
}

void TutorialScene::addStrengthBox() {
    eng::Sprite* table = storedTable.get();
    auto* box = eng::Sprite::create("black-trans-textbg.png");
    if (!box) return;
    box->setVisible(false);
    // Measured in the table picture's own units. As a child of the table the box shrinks along
    // with it and keeps its place on the felt.
    box->setPosition(0.5f * table->contentSize().width, 0.42f * table->contentSize().height);
    table->addChild(box, 5);
    storedStrengthBox = box;
    auto* label = Common::makeLabel("", "Roboto-Bold.ttf", 17, {}, kWhite, 1, false, false, {}, {});
    label->setTextColor({255, 255, 255, 255});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    label->setPosition(box->contentSize().width / 2, box->contentSize().height / 2);
    box->addChild(label);
    storedStrengthLabel = label;
}

void TutorialScene::showStepText() {
    // Reads stepCounter, so the counter has to be moved before this is called.
    if (storedMessageLabel) storedMessageLabel->setText(lessonText(stepCounter));
}

void TutorialScene::showTutorialMsg() {
    if (storedMessageBox) storedMessageBox->setVisible(true);
}

void TutorialScene::hideTutorialMsg() {
    if (storedMessageBox) storedMessageBox->setVisible(false);
}

void TutorialScene::setPrevBtnEnable(bool on) {
    if (!storedBackButton) return;
    // The label is dimmed separately from the button: its opacity goes from 255 to 120 when
    // disabled and back when enabled.
    storedBackButton->setEnabled(on);
    storedBackButton->setLabelOpacity(on ? kFullLabel : kDimmedLabel);
}

void TutorialScene::setNextBtnEnable(bool on) {
    if (!storedNextButton) return;
    storedNextButton->setEnabled(on);
    storedNextButton->setLabelOpacity(on ? kFullLabel : kDimmedLabel);
    // The moving border belongs to the enabled state, so every switch of Next goes through here to
    // keep the two in step.
    if (on)
        playNextBtnAnimation();
    else
        stopNextBtnAnimation();
}

void TutorialScene::playNextBtnAnimation() {
    if (storedNextButton) storedNextButton->playBorderAnimtion();
}

void TutorialScene::stopNextBtnAnimation() {
    if (storedNextButton) storedNextButton->stopBorderAnimation();
}

void TutorialScene::exitTutorialScene(eng::Node*) {
    // Opened as the only scene, there is nothing to go back to: the home scene takes its place.
    if (eng::Director::get().sceneDepth() <= 1) return returnHome();
    // Given back before the pop and not left to onExit alone, so the choice is already in place
    // when the scene below takes over.
    Common::gameType = chosenGameType;
    eng::Director::get().popScene();
}

void TutorialScene::clickOnPlayBtn(eng::Node*) {
    returnHome();
}

void TutorialScene::returnHome() {
    // The home scene reads the chosen game while it is built.
    Common::gameType = chosenGameType;
    // If no home scene can be built, nothing is replaced and the lesson stays on screen.
    if (auto* home = HomeScene::createScene()) eng::Director::get().replaceAllScenes(home);
}

Player* TutorialScene::seat(int seatIndex) const {
    // With three seats, indexes 0 to 2 pass while -1 and 3 give null. A valid index can give null
    // as well, because the list holds handles and the seat may be gone.
    if (seatIndex < 0 || static_cast<std::size_t>(seatIndex) >= playersArray.size()) return nullptr;
    return playersArray[static_cast<std::size_t>(seatIndex)].get();
}
