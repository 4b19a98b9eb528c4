// The lobby scene itself: set-up, layout, the tap wiring its popups share, going home, the quick menu,
// the corner buttons and the badges, and the smaller operations.

#include "core/lobby/GameTableSelectionScene.h"

#include "core/common/Common.h"
#include "core/common/MessageBadge.h"
#include "core/common/Modal.h"
#include "core/common/RunningScene.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/economy/StoreLayer.h"
#include "core/home/HomeScene.h"
#include "core/home/NotificationCalculator.h"
#include "core/home/UnreadChatMessageCalculator.h"
#include "core/net/ShortMessageDetails.h"
#include "core/profile/UserProfileLayer.h"
#include "core/social/FriendsLayer.h"
#include "core/table/overlays/MoreIconsLayer.h"
#include "engine/action/Action.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace {

// Builds the lobby as a tree of nodes and then lets timers, touches and badge updates drive it.
// The initialiser resets the state, lays out the background and what is measured from it, and
// starts two short delays, one for the opening notices and one for the zone request. Touch
// listeners on sprites and popup layers share one pending-tap flag, which a touch sets as it
// begins, clears when it strays and checks as it ends. Count badges are made hidden and kept in
// members, so that later updates, here or in the table carousel, can fill and show them. Layout
// order matters, because later pieces take their sizes from earlier ones.
constexpr float kStartDelay = 0.05f;
constexpr float kZonesDelay = 0.1f;
// Exactly 10 still counts as a tap: a touch that drifts by (6, 8) has moved 10 and is kept, one
// that drifts by (7, 8) has moved about 10.6 and is dropped.
constexpr float kTapSlop = 10;
constexpr float kWideScreenRatio = 1.8f;
constexpr float kWideScreenInset = 70;
constexpr float kRowGap = 40;
constexpr float kCornerGap = 40;
// These are draw orders among the children of one scene, so they only mean something against each
// other: the filter button at 7000 stands over the quick menu at 200 and the store at 1000, and
// the profile at 10000 goes over them all.
constexpr int kTopButtonZ = 100;
constexpr int kFilterButtonZ = 7000;
constexpr int kBackZ = 200;
constexpr int kQuickMenuZ = 200;
constexpr int kFriendsZ = 100;
constexpr int kProfileZ = 10000;
constexpr int kStoreZ = 1000;

constexpr int kBackTag = 6;
constexpr int kMessagesTag = 7;
constexpr int kFilterTag = 8;
constexpr int kPrivateTag = 9;
constexpr int kBookmarkTag = 1;
constexpr int kFriendTag = 2;
// The kind given to addLayerTouchEvents: this value selects the filter panel, and any other value
// selects the message box.
constexpr int kFilterPopupKind = 1;

constexpr eng::Color3 kStakeColour{239, 213, 167};
constexpr eng::Color3 kRakeColour{209, 209, 224};

const char* const kOccupiedMessage = "All private tables are occupied at the moment. Try at different stakes.";

eng::Size visibleSize() {
    return eng::Director::get().visibleSize();
}
eng::Vec2 visibleOrigin() {
    return eng::Director::get().visibleOrigin();
}
/// The width of the whole design, of which the visible part is centred.
float windowWidth() {
    // With 1920 visible and an origin of 100 this gives 2120, whose half, 1060, is also the middle
    // of the visible part (100 + 960). That is why half of this width serves as the centre line
    // for the stakes title and boxes.
    return visibleSize().width + 2 * visibleOrigin().x;
}

/// A button that reacts only when a touch ends on it.
eng::Button* topButton(const std::string& picture, bool allStates, int tag, std::function<void(eng::Node*)> onEnded) {
    auto* button = eng::Button::create(picture, allStates ? picture : "", allStates ? picture : "");
    button->setTag(tag);
    // The callback moves into the handler and lives as long as the button does, so whatever it
    // captures must live that long too. The callers here capture the scene, which holds the button
    // as its child.
    button->onTouch([onEnded = std::move(onEnded)](eng::Widget* sender, eng::TouchPhase phase) {
        if (phase == eng::TouchPhase::Ended) onEnded(sender);
    });
    return button;
}

eng::Label* ttfLabel(const char* text, float size, eng::Color3 colour, bool bold = true) {
    auto* label = eng::Label::create(text, "Roboto-Regular.ttf", size);
    label->setTextColor(eng::Color4(colour));
    label->setBold(bold);
    return label;
}

}  // namespace

eng::Scene* GameTableSelectionScene::createScene() {
    auto* scene = make<GameTableSelectionScene>();
    return scene->init() ? scene : nullptr;
}

GameTableSelectionScene* GameTableSelectionScene::running() {
    return runningSceneAs<GameTableSelectionScene>(kSceneName);
}

// The order inside matters: the variables are reset before the components are made, since a reset
// afterwards would drop the badge handles just filled. The name is what running() finds the lobby
// by.
bool GameTableSelectionScene::init() {
    eng::KeyListener keys;
    keys.released = [this](eng::KeyEvent& event) {
        if (event.key == eng::Key::Back) goHome();
    };
    addKeyListener(std::move(keys));

    // Being on the scene, this listener hears a touch last: it takes what nothing above took.
    auto touches = eng::TouchListener::claimingEverything();
    addTouchListener(std::move(touches));

    setName(kSceneName);
    intializeVariables();
    createComponentsNew();
    // The notices run as an action of the scene, so the popup is not raised in the middle of init,
    // while the layout is still being put together.
    run(eng::sequence(eng::delay(kStartDelay), eng::call([this] { startLobby(); })));
    return true;
}

// Table numbers start at 1, so -1 can stand for "no table in detail". The badge handles must be
// null here, because showOnlineBookMarkBadge makes a badge only where it finds none.
void GameTableSelectionScene::intializeVariables() {
    selectedZoneName.clear();
    zoneSettled = false;
    lobbyLoader = nullptr;
    bookmarkBadge = nullptr;
    friendBadge = nullptr;
    detailedTableIndex = -1;
    detailShownAfterScroll = false;
    privateTableBlocker = nullptr;
    messagePopupBlocker = nullptr;
    filterBlocker = nullptr;
    fillStakeCatalogue();
}

void GameTableSelectionScene::startLobby() {
    // The flag is text, not a bool, and works once: it is set back to "true" before the popup is
    // built, so the next lobby opened does not repeat the message.
    if (Common::checkStringMatch(Common::isChairFound, "false")) {
        Common::isChairFound = "true";
        auto* popup = CustomPopUpLayer::create("", kOccupiedMessage, "OK", "", "SGreen-btn.png", "", 1,
                                               CustomPopUpLayer::removePopUp, nullptr, nullptr);
        Common::showLayerOnScene(popup);
        popup->hideCloseBtn();
    }
    NotificationCalculator().getTotalNotification();
    UnreadChatMessageCalculator().getTotalChatCount();
}

// Each step feeds the next: the table area and top row need the background's height, the centre
// panel needs the widths of the corner buttons, and the stake boxes need the centre panel's
// height. Moving a step up would read a handle that is not filled yet.
void GameTableSelectionScene::createComponentsNew() {
    getShortMessages();
    const eng::Size visible = visibleSize();
    const eng::Vec2 origin = visibleOrigin();

    auto* background = eng::Sprite::create("Lobby/lobbyBg.png");
    background->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    background->setCoverVisibleArea(true);
    addChild(background, 0);
    backgroundSprite = background;
    const float backgroundHeight = background->contentSize().height;

    // An invisible holder that drawLobbyTables empties and refills with the carousel. For a
    // background 1000 high it is 800 high, and its y becomes 500 - 360 = 140.
    auto* area = eng::ColorLayer::create({100, 10, 250, 0}, {visible.width, 0.8f * backgroundHeight});
    area->setPosition(origin.x, backgroundHeight / 2 - 0.45f * area->contentSize().height);
    addChild(area);
    tableArea = area;

    float margin = origin.x;
    // A 16:9 screen has a ratio of about 1.78 and gets no inset; a 2:1 screen does, and its
    // buttons move in by 70 more on both sides.
    if (visible.width / visible.height > kWideScreenRatio) margin += kWideScreenInset;
    addTopRow(margin);
    addCornerButtons(margin);

    auto* stakes = ttfLabel("Stakes", 40, kStakeColour);
    stakes->setPosition(windowWidth() / 2, 30);
    addChild(stakes);

    auto* panel = eng::NineSlice::create("LobbyScreen/centerBg.png");
    const float sideButtons = bookmarkButton->contentSize().width + friendButton->contentSize().width;
    // The panel takes what the corner buttons leave: with a window of 2000, two buttons of 200 and
    // a margin of 50 it is 2000 - (400 + 100 + 100) = 1400 wide.
    panel->setPreferredSize({windowWidth() - (sideButtons + 100 + 2 * margin), panel->contentSize().height});
    panel->setPosition(contentSize().width / 2, panel->contentSize().height / 2 + 10);
    panel->setOpacity(0);  // a holder: opacity does not pass to its children
    background->addChild(panel, 2);
    centerPanel = panel;

    addStakeBoxes();
    scheduleOnce(
        "getLobbies", [this] { callMethodToGetLobbies(0); }, kZonesDelay);
    // Must follow addCornerButtons, as the badges hang on those buttons. They stay hidden until
    // the first table's record brings a count of at least 1.
    showOnlineBookMarkBadge();
}

// The left side is laid out as a chain: the filter button is placed from the messages button and
// the private table button from the filter button, so changing one offset shifts those after it.
void GameTableSelectionScene::addTopRow(float margin) {
    const float top = backgroundSprite->contentSize().height;
    // Keeps the top edges level whatever the heights: under a background 1000 high, a button 100
    // high is centred at 910 and one 60 high at 930, and both end at 960.
    auto rowY = [top](eng::Node* node) { return top - node->contentSize().height / 2 - kRowGap; };

    auto* messages = topButton("LobbyScreen/new/left upper butten 2.png", false, kMessagesTag,
                               [this](eng::Node* sender) { openQuickMenu(sender); });
    const float messagesWidth = messages->contentSize().width;
    messages->setPosition(margin + 0.8f * messagesWidth, rowY(messages));
    addChild(messages, kTopButtonZ);

    auto* filter = topButton("LobbyScreen/new/left upper butten 1.png", true, kFilterTag, [this](eng::Node*) {
        // Disabled before the popup is asked for, so a quick second tap cannot call showFilterCall
        // again until the button is enabled once more.
        filterButton->setEnabled(false);
        showFilterCall();
    });
    filter->setPosition(messages->position().x + 1.3f * filter->contentSize().width, rowY(filter));
    addChild(filter, kFilterButtonZ);
    filterButton = filter;

    auto* privateTable =
        topButton("creator/createPrivateTable/icon.png", true, kPrivateTag, [this](eng::Node*) { showPrivateTable(); });
    privateTable->setPosition(filter->position().x + 1.25f * privateTable->contentSize().width, rowY(privateTable));
    addChild(privateTable, kTopButtonZ);

    auto* back = eng::NineSlice::create("LobbyScreen/new/backLoobby.png");
    // The back picture is a plain sprite, not a button, so its taps come through
    // addSpriteTouchEvents. That handler knows it by this tag alone; without it a tap would be
    // handled as one on a filter chip.
    back->setTag(kBackTag);
    back->setPosition(windowWidth() - margin - 0.85f * back->contentSize().width, rowY(back));
    addChild(back, kBackZ);
    addSpriteTouchEvents(back, 1);

    // makeCountBadge returns the label through a reference to a raw pointer, which a handle member
    // cannot bind to, hence the local that is stored afterwards.
    eng::Label* badgeLabel = nullptr;
    auto* badge = makeCountBadge(messages, 17, {255, 255, 255, 255}, badgeLabel);
    badge->setPosition(0.95f * messagesWidth, 0.78f * messages->contentSize().height);
    badge->setScale(1.3f);
    messageBadge = badge;
    messageBadgeLabel = badgeLabel;
}

void GameTableSelectionScene::addCornerButtons(float margin) {
    auto corner = [this](const char* picture, int tag) {
        auto* button = CustomButton::create(
            picture, picture, picture, "", [this](eng::Node* sender) { clickOnFrndBtns(sender); }, "", false);
        button->setAnimation(false);
        button->setTag(tag);
        // Counters only: they show their numbers and take no taps.
        button->setEnabled(false);
        backgroundSprite->addChild(button);
        return button;
    };
    auto* bookmarks = corner("LobbyScreen/new/online bookmark.png", kBookmarkTag);
    eng::Size size = bookmarks->contentSize();
    // With a margin of 0 and a button 200 wide the centre is at 130, which leaves 30 free at the
    // side. The friends button mirrors this from the right edge.
    bookmarks->setPosition(margin + 0.65f * size.width, size.height / 2 + kCornerGap);
    bookmarkButton = bookmarks;

    auto* friends = corner("LobbyScreen/new/online friend.png", kFriendTag);
    size = friends->contentSize();
    friends->setPosition(windowWidth() - margin - 0.65f * size.width, size.height / 2 + kCornerGap);
    friendButton = friends;
}

// Both boxes are children of the background but take their heights from the centre panel, so the
// panel must exist first. They start hidden.
void GameTableSelectionScene::addStakeBoxes() {
    const float panelHeight = centerPanel->contentSize().height;
    auto* box = eng::Sprite::create("LobbyScreen/new/buyInBox.png");
    box->setPosition(windowWidth() / 2, 0.92f * panelHeight);
    box->setVisible(false);
    backgroundSprite->addChild(box, 5);
    const eng::Size boxSize = box->contentSize();
    auto* title = ttfLabel("Buy in", 42, kStakeColour);
    title->enableShadow({0, 0, 0, 255}, {2, -2});
    title->setPosition(-70, 0.6f * boxSize.height);
    box->addChild(title);
    auto* range = ttfLabel("10k/200k", 43, kStakeColour);
    range->enableShadow({0, 0, 0, 255}, {2, -2});
    range->setPosition(boxSize.width / 2, 0.6f * boxSize.height);
    box->addChild(range);
    buyInBox = box;
    buyInLabel = range;

    auto* rake = eng::Sprite::create("LobbyScreen/rakeBox.png");
    // A negative y puts the notice below the background's bottom edge, so it starts out of the
    // picture as well as hidden.
    rake->setPosition(windowWidth() / 2, -panelHeight);
    rake->setVisible(false);
    backgroundSprite->addChild(rake, 0);
    auto* notice = ttfLabel("RAKE IS 0.5% OF THE POT", 35, kRakeColour);
    notice->setPosition(0.5f * rake->contentSize().width, 0.55f * rake->contentSize().height);
    rake->addChild(notice);
    rakeBox = rake;
    rakeLabel = notice;
}

// The badge comes back hidden, with an empty label and no position: the caller places it on the
// button. The label is a child of the badge, so showing or hiding the badge is enough for both.
eng::Sprite* GameTableSelectionScene::makeCountBadge(eng::Node* button, float fontSize, eng::Color4 textColour,
                                                     eng::Label*& label) {
    auto* badge = eng::Sprite::create("counterIcon.png");
    button->addChild(badge);
    label = Common::makeLabel("", "Roboto-Regular.ttf", fontSize, {}, {255, 255, 255}, 1, false, false, {0, 0, 0, 255},
                              {0, 0, 0, 255});
    label->setTextColor(textColour);
    label->setAnchor({0.5f, 0.5f});
    label->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    label->setPosition(badge->contentSize().width / 2, badge->contentSize().height / 2);
    badge->addChild(label);
    badge->setVisible(false);
    return badge;
}

void GameTableSelectionScene::addSpriteTouchEvents(eng::Node* sprite, int /*kind*/) {
    eng::TouchListener listener;
    listener.began = [this, sprite](const eng::Touch& touch) {
        eng::Node* parent = sprite->parent();
        // A bounding box is measured in the parent's space, so the touch is converted there first.
        // A sprite without a parent claims nothing, and returning false leaves the touch to other
        // listeners.
        if (!parent || !sprite->boundingBox().contains(parent->toLocal(touch.location))) return false;
        tapPending = true;
        return true;
    };
    listener.moved = [this](const eng::Touch& touch) {
        // Once cleared, the flag stays cleared for this touch: a finger that strays too far and
        // comes back to its start is no longer tapping.
        if (touch.location.distance(touch.start) > kTapSlop) tapPending = false;
    };
    listener.ended = [this, sprite](const eng::Touch&) {
        if (!tapPending) return;
        // Going home replaces the scene, so it waits for the end of this touch's handling.
        if (sprite->tag() == kBackTag) {
            run(eng::call([this] { goHome(); }));
            return;
        }
        // Whatever is not the back picture is taken for a filter chip, so a sprite of another sort
        // wired here needs its own branch above.
        cycleFilterChip(sprite);
    };
    sprite->addTouchListener(std::move(listener));
}

void GameTableSelectionScene::addLayerTouchEvents(eng::Node* layer, int kind) {
    eng::TouchListener listener;
    listener.began = [this, layer](const eng::Touch& touch) {
        eng::Node* parent = layer->parent();
        if (!parent || !layer->boundingBox().contains(parent->toLocal(touch.location))) return false;
        tapPending = true;
        return true;
    };
    listener.moved = [this](const eng::Touch& touch) {
        if (touch.location.distance(touch.start) > kTapSlop) tapPending = false;
    };
    listener.ended = [this, kind](const eng::Touch& touch) {
        if (!tapPending) return;
        // The box is looked up when the touch ends, not captured when the layer is wired, so a
        // popup box that has gone by then gives null and the tap is ignored. The casts give both
        // branches one common type.
        eng::Node* box = kind == kFilterPopupKind ? static_cast<eng::Node*>(filterPanel.get())
                                                  : static_cast<eng::Node*>(messagePopupBox.get());
        if (!box || !box->parent()) return;
        // Touches inside the box belong to the popup's own controls; only a tap that ends outside
        // it goes on to close it.
        if (box->boundingBox().contains(box->parent()->toLocal(touch.location))) return;
        if (kind == kFilterPopupKind)
            run(eng::call([this] { closeFilterPopup(); }));
        else
            removeMessagePopup();
    };
    layer->addTouchListener(std::move(listener));
}

// The check is made a step later because the end of one scroll can start another. If the list is
// gone, gliding or being dragged by then, the step is dropped, not retried, so the caller has to
// ask again at the next scroll end.
void GameTableSelectionScene::whenResting(eng::ListView* list, std::function<void()> step) {
    eng::Handle<eng::ListView> watched(list);
    callNextStep(this, [watched, step = std::move(step)] {
        if (watched && !watched->isAutoScrolling() && !watched->isDragging()) step();
    });
}

void GameTableSelectionScene::goHome() {
    replaceRunningScene(HomeScene::createScene());
}

void GameTableSelectionScene::openQuickMenu(eng::Node* messagesButton) {
    // The badge goes out as soon as the menu is asked for, and stays out until
    // updateUnreadChatCounter runs with something still pending.
    messageBadge->setVisible(false);
    auto* menu = MoreIconsLayer::create(MoreIconsLayer::kLobby, messagesButton->position());
    if (!menu) return;
    Common::setScreenPosition(menu);
    menu->setAnchor({0, 0});
    addChild(menu, kQuickMenuZ);
    menu->addCounterLabel();
}

void GameTableSelectionScene::clickOnFrndBtns(eng::Node* sender) {
    // 0 stands for "no tab": a sender with any other tag opens nothing.
    int tab = 0;
    if (sender->tag() == kBookmarkTag) tab = FriendsLayer::kBookmarksTab;
    if (sender->tag() == kFriendTag) tab = FriendsLayer::kFriendsTab;
    if (tab == 0) return;
    auto* friends = FriendsLayer::create(FriendsLayer::kFromLobby, tab);
    if (!friends) return;
    Common::setScreenPosition(friends);
    friends->setAnchor({0, 0});
    addChild(friends, kFriendsZ);
}

void GameTableSelectionScene::clickOnUserProfile(eng::Node* sender) {
    // The profile is looked up on and added to the running scene, not to this object, so the same
    // tap that opens it can find it by name and close it.
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene) return;
    if (auto* open = childNamed<UserProfileLayer>(scene, UserProfileLayer::kNodeName)) {
        open->removeFromParent();
        return;
    }
    // The profile is chosen by the sender's node name, so a picture must be named before it can be
    // tapped.
    auto* profile = UserProfileLayer::create(1, 0, sender->name());
    if (!profile) return;
    profile->setAnchor({0, 0});
    scene->addChild(profile, kProfileZ);
}

void GameTableSelectionScene::showOnlineBookMarkBadge() {
    constexpr eng::Color4 kBlack{0, 0, 0, 255};
    auto place = [](eng::Sprite* badge, eng::Node* button) {
        badge->setPosition(0.8f * button->contentSize().width, 0.83f * button->contentSize().height);
    };
    // The null check lets this run more than once without stacking a second badge on the button;
    // the bookmark badge below follows the same rule.
    if (!friendBadge && friendButton) {
        eng::Label* label = nullptr;
        friendBadge = makeCountBadge(friendButton.get(), 20, kBlack, label);
        place(friendBadge.get(), friendButton.get());
        friendBadgeLabel = label;
    }
    if (!bookmarkBadge && bookmarkButton) {
        eng::Label* label = nullptr;
        bookmarkBadge = makeCountBadge(bookmarkButton.get(), 20, kBlack, label);
        place(bookmarkBadge.get(), bookmarkButton.get());
        bookmarkBadgeLabel = label;
    }
}

void GameTableSelectionScene::updateUnreadChatCounter() {
    const int pending = Common::totalNotifications;
    const int unread = Common::totalUnreadChatCounter;
    if (!messageBadge) return;
    // Either count is enough: 0 notifications and 3 unread chats show the badge, and only when
    // both are below 1 is it hidden. The text is set before the badge appears, so an old number is
    // never shown.
    if (pending < 1 && unread < 1) {
        messageBadge->setVisible(false);
        return;
    }
    messageBadgeLabel->setText(badgeText(messageBadgeCount()));
    messageBadge->setVisible(true);
}

void GameTableSelectionScene::getShortMessages() {
    ShortMessageDetails::getShortMessages();
}

void GameTableSelectionScene::clickOnInformationIcon(eng::Node* /*sender*/) {
    // The stakes need no explaining beyond the buy-in box the slider already shows.
}

void GameTableSelectionScene::clickOnBuyBtn(eng::Node* /*sender*/) {
    auto* store = StoreLayer::create(1, 20000000);
    if (!store) return;
    Common::setScreenPosition(store);
    store->setAnchor({0, 0});
    addChild(store, kStoreZ);
}

void GameTableSelectionScene::removeBuyBtnCall() {
    // The lobby makes no buy button; the stake title shows again.
    if (buyInTitleLabel) buyInTitleLabel->setVisible(true);
}
