// Private tables: the dialog with its stake slider, seats and speed, creating the table, and the small
// popup that explains private tables.

#include <algorithm>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/common/Modal.h"
#include "core/common/SoundFunctions.h"
#include "core/common/widgets/CustomButton.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/DisableLayer.h"
#include "core/host/HostValues.h"
#include "core/lobby/GameTableSelectionScene.h"
#include "core/net/ApiFunctions.h"
#include "engine/action/Action.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace {

// Runs the private table dialog: its layout comes from a canvas file, its touch handlers are
// attached by node name, and its stake slider is built in code from the zone list. Scrolling
// updates the highlighted stake and the buy-in text, and Create takes whichever stake stands in
// the centre, checks the player's chips and enters the table. The blocker handle marks the dialog
// as open, so it is set first and cleared on closing. The explaining popup has a blocker of its
// own on the scene, above the dialog, and must be removed separately.
constexpr int kDialogZ = 7000;
constexpr int kDialogDimZ = 2000;
constexpr int kInfoZ = 9000;
constexpr int kInfoBoxZ = 22;
constexpr int kInfoBoxTag = 12;
// Tells addLayerTouchEvents which popup the layer belongs to; the filter popup passes 1.
constexpr int kInfoPopupKind = 2;
constexpr float kInfoGrow = 0.2f;
constexpr float kDemoDelay = 1.5f;
constexpr float kDemoShown = 3;
constexpr float kSliderWidthShare = 0.808f;
constexpr float kSliderHeightShare = 1.5f;
constexpr float kStakeButtonShare = 0.35f;
constexpr float kStakeMargin = 101;
constexpr float kToggleLift = 5;
constexpr const char* kSliderSound = "Lobby slider.mp3";
constexpr eng::Color3 kStakeColour{239, 213, 167};

const char* const kInfoText =
    "You can create a private table to play with your friends and limit access to invited guests.\n\n Only "
    "invited players and friends can join the Private Table, the created table will not appear in the "
    "lobby/table list ";

/// Calls fn when a touch that the widget claimed ends on it.
void onTouchEnded(eng::Widget* widget, std::function<void()> fn) {
    // Lookups by name give null when the canvas lacks the node, and that control then simply stays
    // unwired.
    if (!widget) return;
    widget->onTouch([fn = std::move(fn)](eng::Widget*, eng::TouchPhase phase) {
        if (phase == eng::TouchPhase::Ended) fn();
    });
}

/// The stake slider is as wide as the lobby's, but stays inside the dialog, whose frame stands this far within
/// its picture: the lobby's slider follows the window's width and outgrows the dialog at 21:9.
constexpr float kDialogFrameInset = 20;

// Takes the smaller of the lobby's width and the dialog's width less both insets: a lobby slider
// of 2400 in a dialog 1800 wide becomes 1760. Without a dialog the lobby's width stands.
float privateSliderWidth(const eng::Node* dialog, float lobbySliderWidth) {
    if (!dialog) return lobbySliderWidth;
    return std::min(lobbySliderWidth, dialog->contentSize().width - 2 * kDialogFrameInset);
}

eng::Label* stakeLabel(const char* text, float size) {
    auto* label = eng::Label::create(text, "Roboto-Regular.ttf", size);
    label->setBold(true);
    label->setTextColor(eng::Color4(kStakeColour));
    return label;
}

// Accepts null, so captions missing from the canvas need no test at the call.
void lift(eng::Node* node) {
    if (node) node->setPositionY(node->position().y + kToggleLift);
}

}  // namespace

void GameTableSelectionScene::showPrivateTable() {
    // A second tap while the dialog is open must not stack another one on top.
    if (privateTableBlocker) return;
    // Each opening starts again from Normal speed and five seats, whatever was chosen last time.
    privateTableSpeed = "Normal";
    privateTableSeats = "5";

    auto* blocker = DisableLayer::create(contentSize(), false, nullptr);
    blocker->setOpacity(0);
    addChild(blocker, kDialogZ);
    // Stored before the canvas is loaded, so that closePrivateTable can take the layers down again
    // if loading fails.
    privateTableBlocker = blocker;
    consumeBackKey(blocker, [this] { closePrivateTable(); });
    auto* dim = eng::ColorLayer::create(kModalDim, contentSize());
    dim->setPosition(0, 0);
    dim->setCoverVisibleArea(true);
    blocker->addChild(dim, kDialogDimZ);
    privateTableDimLayer = dim;

    eng::Node* canvas = adoptCanvas(dim, "creator/CreatePrivateTable.ccreator");
    eng::Node* dialog = canvas ? canvas->childByName("CreatePrivateTable") : nullptr;
    if (!dialog) {
        closePrivateTable();
        return;
    }
    privateTableCanvas = canvas;
    wirePrivateDialog(dialog);
    buildPrivateStakeSlider(dialog);

    if (Common::isShowtableDemo) {
        // Cleared before the demo starts, so reopening the dialog does not repeat it. The
        // explanation appears after 1.5 seconds and starts to close 3 seconds later, at 4.5.
        Common::isShowtableDemo = false;
        // Runs on the dialog's blocker, not on the scene, so that removeMessagePopup can cancel
        // what is left of the demo by stopping the blocker's actions.
        blocker->run(eng::sequence(eng::delay(kDemoDelay), eng::call([this] { showMessagePopup(); }),
                                   eng::delay(kDemoShown), eng::call([this] { removeMessagePopup(); })));
    }
}

// Connects the nodes of the loaded canvas to the scene and keeps handles to those needed later.
void GameTableSelectionScene::wirePrivateDialog(eng::Node* dialog) {
    auto widget = [dialog](const char* name) { return dialog->child<eng::Widget>(name); };
    // Kept because showMessagePopup grows its box out of this button's position.
    privateInfoButton = dialog->childByName("btnInfo");
    onTouchEnded(widget("btnInfo"), [this] { showMessagePopup(); });

    if (auto* balance = dialog->child<eng::Label>("lblBalance")) {
        // A balance that is absent or cannot be read as chips is shown as 0.
        const std::int64_t chips =
            hostValue::chips(ApiFunctions::getUserDetails("chips_amount", ApiFunctions::kTextMember)).value_or(0);
        balance->setText(fmt::format("YOUR BALANCE: {}", Common::convertNumberIntoNumberString(chips, true, 1)));
    }
    // The close goes through an action on the scene, because it removes the dialog and with it the
    // button whose touch handler is still running.
    onTouchEnded(widget("btnCross"), [this] { run(eng::call([this] { closePrivateTable(); })); });

    privateSeats5Button = widget("btnSeats5");
    privateSeats9Button = widget("btnSeats9");
    privateSpeedFastButton = widget("btnSpeedFast");
    privateSpeedNormalButton = widget("btnSpeedNormal");
    // Wires one button of a pair: a touch shows it, fades out its partner and records the value.
    // The handler captures references, so the arguments must be members of the scene that outlive
    // this call, not locals.
    auto toggle = [](eng::Handle<eng::Widget>& on, eng::Handle<eng::Widget>& off, std::string& choice,
                     const char* value) {
        onTouchEnded(on.get(), [&on, &off, &choice, value] {
            if (on) on->setOpacity(255);
            if (off) off->setOpacity(0);
            choice = value;
        });
    };
    // Each pair is wired in both directions, so either button can take the choice back from the
    // other.
    toggle(privateSeats5Button, privateSeats9Button, privateTableSeats, "5");
    toggle(privateSeats9Button, privateSeats5Button, privateTableSeats, "9");
    toggle(privateSpeedFastButton, privateSpeedNormalButton, privateTableSpeed, "Fast");
    toggle(privateSpeedNormalButton, privateSpeedFastButton, privateTableSpeed, "Normal");
    // Only buttons with a title of their own are lifted here; captions that are separate nodes
    // follow in the next loop.
    for (auto* button : {privateSeats5Button.get(), privateSeats9Button.get(), privateSpeedFastButton.get(),
                         privateSpeedNormalButton.get()}) {
        auto* titled = dynamic_cast<eng::Button*>(button);
        if (titled && !titled->titleText().empty()) lift(titled->titleLabel());
    }
    for (const char* name : {"lbl5", "lbl9", "lblFast", "lblNormal"}) lift(dialog->childByName(name));

    if (auto* title = dialog->child<eng::Label>("lblTitle")) title->setBold(true);
    privateCreateButton = widget("btnCreate");
    // Also run as a scene action, since creating the table can replace the scene while the button
    // is still handling its touch.
    onTouchEnded(privateCreateButton.get(), [this] { run(eng::call([this] { createPrivateTable(); })); });
}

// Adds the slider with its heading and the buy-in box, then one button for each zone that is not
// Pro. centerPanel must exist, as its width is the starting point for the slider's.
void GameTableSelectionScene::buildPrivateStakeSlider(eng::Node* dialog) {
    const eng::Size size = dialog->contentSize();
    auto* stakes = stakeLabel("Stakes", 40);
    stakes->setPosition(0.5f * size.width, 0.25f * size.height);
    dialog->addChild(stakes);

    auto* box = eng::Sprite::create("LobbyScreen/new/buyInBox.png");
    box->setPosition(0.5f * size.width, 0.45f * size.height);
    // Stays hidden until the slider moves, and settlePrivateStake hides it again.
    box->setVisible(false);
    dialog->addChild(box, 5);
    const eng::Size boxSize = box->contentSize();
    auto* title = stakeLabel("Buy in", 42);
    title->enableShadow({0, 0, 0, 255}, {2, -2});
    title->setPosition(-70, 0.6f * boxSize.height);
    box->addChild(title);
    // The text only fills the label until the first scroll movement replaces it with the centred
    // stake.
    auto* range = stakeLabel("10k/200k", 43);
    range->enableShadow({0, 0, 0, 255}, {2, -2});
    range->setPosition(0.5f * boxSize.width, 0.6f * boxSize.height);
    box->addChild(range);
    privateBuyInBox = box;
    privateBuyInLabel = range;

    const float preferred = privateSliderWidth(dialog, centerPanel->contentSize().width);
    auto* background = eng::NineSlice::create("LobbyScreen/new/stakesSliderBg.png");
    background->setPreferredSize({preferred, background->contentSize().height});
    background->setPosition(0.5f * size.width, 0.35f * size.height);
    dialog->addChild(background);
    privateSliderBackground = background;
    const eng::Size slider = background->contentSize();

    // The list is narrower than its background, leaving room at both ends: a slider 1760 wide gets
    // a list of about 1422.
    auto* list = eng::ListView::create({kSliderWidthShare * preferred, kSliderHeightShare * slider.height},
                                       eng::ScrollView::Direction::Horizontal);
    list->setBounceEnabled(true);
    list->setItemsMargin(kStakeMargin);
    list->setAnchor({0.5f, 0.5f});
    list->setPlacedByCorner(false);
    list->setPosition(slider.width / 2, slider.height / 2);
    list->setScrollBarEnabled(false);
    list->setSnapToCenter(true);
    list->setGravity(eng::ListView::Gravity::CenterVertical);
    background->addChild(list);
    privateStakeListView = list;

    // Drops the buttons of an earlier dialog before addZoneButton fills the collection again.
    privateStakeButtons.clear();
    privateStakeCount = static_cast<int>(zoneList.size());
    auto onStake = [this](eng::Node* sender) { clickOnPrivateLobbyBtn(sender); };
    for (int i = 0; i < privateStakeCount; ++i) {
        const HostEventRecord& zone = zoneList[i];
        auto display = zone.find("zoneDisplayName");
        // Skipping a zone does not renumber the rest: with Pro second of three, the buttons get
        // the indexes 0 and 2. A zone without a display name is kept.
        if (display != zone.end() && Common::checkStringMatch(display->second, "Pro")) continue;
        addZoneButton(list, zone, i, kStakeButtonShare * slider.width, slider.height, privateStakeButtons, onStake);
    }
    addSliderArrows(background, preferred, onStake);
    list->onScroll([this](eng::ScrollView*, eng::ScrollEvent event) { onPrivateSliderEvent(event); });
    // The first stake is lit by hand, as no scroll event has highlighted anything yet.
    if (!privateStakeButtons.empty()) privateStakeButtons.front()->setOpacity(255);
    // Reset before scrolling, otherwise a flag left over from the last dialog would make
    // settlePrivateStake return at once.
    privateStakeSettled = false;
    list->scrollToItem(0);
}

// Follows a drag from start to rest: the box appears, the text tracks the centred stake, and
// settling waits until the list has stopped.
void GameTableSelectionScene::onPrivateSliderEvent(eng::ScrollEvent event) {
    eng::ListView* list = privateStakeListView.get();
    // Events that come in after the dialog has closed are dropped.
    if (!privateTableBlocker || !list) return;
    switch (event) {
        case eng::ScrollEvent::DragBegan:
            SoundFunctions::playEffectSound(kSliderSound);
            privateStakeSettled = false;
            privateBuyInBox->setVisible(true);
            break;
        case eng::ScrollEvent::ContainerMoved:
            highlightCentre(list, privateStakeButtons);
            privateBuyInBox->setVisible(true);
            privateBuyInLabel->setText(stakeText(centreZoneTitle(list)));
            break;
        case eng::ScrollEvent::DragEnded:
            privateBuyInBox->setVisible(true);
            Common::printCall("private table minimum %s", stakeMinimum(centreZoneTitle(list)).c_str());
            break;
        case eng::ScrollEvent::AutoscrollEnded:
            // The end of the autoscroll alone is not enough; whenResting decides when the list is
            // still and then calls settlePrivateStake.
            whenResting(list, [this] { settlePrivateStake(); });
            break;
        default:
            break;
    }
}

// Puts the slider back into its resting look. The flag lets this happen once per movement, and the
// handles are tested because the dialog may have closed while the call was waiting.
void GameTableSelectionScene::settlePrivateStake() {
    if (privateStakeSettled || !privateTableBlocker || !privateStakeListView) return;
    privateBuyInBox->setVisible(false);
    privateStakeSettled = true;
    highlightCentre(privateStakeListView.get(), privateStakeButtons);
    privateLeftArrow->setOpacity(0);
    privateRightArrow->setOpacity(0);
    privateSliderBackground->setTexture("LobbyScreen/new/stakesSliderBg.png");
    // Uses the same width rule as the build, with the background's parent standing for the dialog,
    // so the slider keeps its size on settling.
    privateSliderBackground->setPreferredSize(
        {privateSliderWidth(privateSliderBackground->parent(), centerPanel->contentSize().width),
         privateSliderBackground->contentSize().height});
}

// Stake buttons and arrows share this handler, but only a sender named LEFT or RIGHT moves the
// slider, by one step.
void GameTableSelectionScene::clickOnPrivateLobbyBtn(eng::Node* sender) {
    if (!privateStakeListView) return;
    if (Common::checkStringMatch(sender->name(), "LEFT"))
        stepSlider(privateStakeListView.get(), -1, privateStakeSettled);
    else if (Common::checkStringMatch(sender->name(), "RIGHT"))
        stepSlider(privateStakeListView.get(), +1, privateStakeSettled);
}

void GameTableSelectionScene::createPrivateTable() {
    // The stake is the one the slider shows in the middle, however it got there.
    eng::Node* centre = privateStakeListView ? privateStakeListView->centerItem() : nullptr;
    // With no stake in the centre, as in an empty list, nothing happens and the dialog stays open.
    if (!centre) return;
    const std::string minimum = stakeMinimum(centreZoneTitle(privateStakeListView.get()));
    // Stored ahead of the chip check, which takes no argument; an unknown minimum counts as "0".
    // The value remains set even if the check then fails.
    Common::roomMinAmt = minimum.empty() ? "0" : minimum;
    if (!Common::isUserQualifyForRoom()) {
        showShortChipsError();
        return;
    }
    // Speed and chair count are written only once the player has enough chips.
    Common::roomSpeedType = privateTableSpeed;
    Common::roomChairCount = hostValue::count(privateTableSeats, hostValue::kMaxChairs).value_or(0);
    Common::printCall("private table zone %s", centre->name().c_str());
    // The centred button's node name is the zone name the table is entered under.
    enterPrivateTable(centre->name(), privateTableSeats);
}

void GameTableSelectionScene::showShortChipsError() {
    auto* popup = CustomPopUpLayer::create("Error", "You don't have enough chips to create private table.", "OK", "",
                                           "SGreen-btn.png", "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr);
    Common::showLayerOnScene(popup);
}

// Also serves to clean up a dialog that was only partly built, so every handle may be null.
// Clearing privateTableBlocker is what allows showPrivateTable to open the dialog again.
void GameTableSelectionScene::closePrivateTable() {
    privateStakeButtons.clear();
    // This popup is a child of the scene, so removing the dialog would leave it standing.
    if (messagePopupBlocker) messagePopupBlocker->removeFromParent();
    messagePopupBlocker = nullptr;
    if (privateTableBlocker) privateTableBlocker->removeFromParent();
    privateTableBlocker = nullptr;
}

// Enters a private table straight from a lobby button, without the dialog: the button's name holds
// the minimum and the zone is the one selected in the lobby.
void GameTableSelectionScene::clickOnPrivateTableBtn(eng::Node* sender) {
    if (sender->tag() != -2 && sender->tag() != -3) return;
    Common::roomMinAmt = sender->name();
    if (!Common::isUserQualifyForRoom()) {
        showShortChipsError();
        return;
    }
    // Reads the lobby's seat filter. "5" gives a five-chair table, while both "9" and "ANY" give
    // nine chairs.
    const bool five = Common::checkStringMatch(Common::getUserDefaultStringValue("po_table_seat_type", "ANY"), "5");
    Common::roomChairCount = five ? 5 : 9;
    enterPrivateTable(selectedZoneName, five ? "5" : "9");
}

void GameTableSelectionScene::showMessagePopup() {
    // One popup at a time, and none without the info button, whose position is the starting point.
    if (messagePopupBlocker || !privateInfoButton) return;
    auto* blocker = DisableLayer::create(contentSize(), false, nullptr);
    blocker->setOpacity(0);
    addChild(blocker, kInfoZ);
    messagePopupBlocker = blocker;
    consumeBackKey(blocker, [this] { removeMessagePopup(); });
    auto* dim = eng::ColorLayer::create(kModalDim, contentSize());
    dim->setPosition(0, 0);
    dim->setCoverVisibleArea(true);
    blocker->addChild(dim, kDialogDimZ);
    messagePopupDimLayer = dim;

    // Remembered so that removeMessagePopup can shrink the box back to the point it grew from.
    messagePopupOrigin = privateInfoButton->position();
    auto* box = eng::NineSlice::create("Lobby/messageBoxBg.png");
    box->setAnchor({0, 1});
    // Starts at nothing and grows to full size while it moves away from the button.
    box->setScale(0);
    box->setPosition(messagePopupOrigin);
    dim->addChild(box, kInfoBoxZ, kInfoBoxTag);
    messagePopupBox = box;
    addLayerTouchEvents(dim, kInfoPopupKind);

    const eng::Size size = box->contentSize();
    // The box ends up left of and below its origin: one of 1000 by 600 moves 740 left and 60 down.
    box->run(
        eng::spawn(eng::scaleTo(kInfoGrow, 1), eng::moveTo(kInfoGrow, {messagePopupOrigin.x - 0.74f * size.width,
                                                                       messagePopupOrigin.y - 0.1f * size.height})));
    // Centred in the box, so that the last line keeps clear of its edge.
    auto* text = Common::makeLabel(kInfoText, "Roboto-Regular.ttf", 60, {0.5f * size.width, 0.5f * size.height},
                                   {0, 0, 0}, 1, false, false, {0, 0, 0, 255}, {0, 0, 0, 255});
    text->setTextColor({0, 0, 0, 255});
    text->setAnchor({0.5f, 0.5f});
    text->setBreakInsideWords(false);
    text->setAlignment(eng::HAlign::Center, eng::VAlign::Center);
    text->setDimensions({0.9f * size.width, 0.8f * size.height});
    // The text has a fixed area of 90 by 80 percent of the box and shrinks to fit, so a longer
    // text gets smaller.
    text->setOverflow(eng::Overflow::Shrink);
    box->addChild(text, kInfoBoxZ);
}

// Plays the opening backwards and removes the layers at the end. messagePopupBlocker stays set
// until then, so showMessagePopup refuses to open a second popup during the 0.2 seconds.
void GameTableSelectionScene::removeMessagePopup() {
    if (!messagePopupBlocker) return;
    // Cancels a demo still waiting to close the popup. Otherwise, if the player closed it early
    // and opened it again, the old timer would shut the new one.
    if (privateTableBlocker) privateTableBlocker->stopActions();
    // A separate handle for the callback, which clears the member only if it still refers to this
    // blocker and not to a later popup's.
    eng::Handle<eng::Node> blocker(messagePopupBlocker.get());
    if (!messagePopupBox) return;
    // A box that is still growing has to stop first, or both animations would pull at its scale
    // and position.
    messagePopupBox->stopActions();
    messagePopupBox->run(eng::sequence(
        eng::spawn(eng::scaleTo(kInfoGrow, 0), eng::moveTo(kInfoGrow, messagePopupOrigin)), eng::call([this, blocker] {
            if (messagePopupBox) messagePopupBox->removeFromParent();
            if (blocker) blocker->removeFromParent();
            if (messagePopupBlocker.get() == blocker.get()) messagePopupBlocker = nullptr;
        })));
}
