#pragma once
// The action bar along the bottom of the Hold'em table: pre-action check boxes while others act, the turn
// buttons (Fold, Check / Call / All In, Raise) at the own turn, or one line of text when the user cannot act.
// The turn action codes are those of core/table/TurnActions.h. A choice goes to the own seat, which sends it; Raise
// opens the raise slider, which hands its amount back here.

#include <cstdint>
#include <string>
#include <vector>

#include "core/host/HostRecords.h"
#include "core/teenpatti/T_GamePlayButtonsLayer.h"
#include "engine/render/Sprite.h"

class CustomCheckBox;
class GamePlay;

class GamePlayButtonsLayer : public T_GamePlayButtonsLayer {
public:
    static constexpr const char* kWaitText = "Please wait for the next hand";
    /// Bar modes of updateButtons.
    static constexpr int kCheckBoxMode = 0;
    static constexpr int kTurnMode = 1;
    static constexpr int kTextMode = 2;

    /// A bar the window's width wide, showing the waiting text; null when it cannot be made.
    static GamePlayButtonsLayer* create();

    void intializeVariables();
    void createComponents();
    /// Back at the waiting text with nothing ticked; the end of a hand.
    void resetButtons();
    /// Sets the bar's face: mode 0 the check boxes, 2 the text, any other the own turn (a ticked box that
    /// applies fires after 0.5 s, else the turn buttons of record). Game type 2 goes to the Teen Patti bar.
    void updateButtons(int mode, HostEventRecord record, const std::string& text);
    void showTurnButtons(const HostEventRecord& record);
    void showCheckBoxButtons();
    /// Cancels a waiting pre-selected action; an empty text leaves the bar empty.
    void showFullButton(const char* text);
    /// mode 1 a turn button, mode 2 the hit area beneath a check box.
    void addSpriteTouchEvents(eng::Sprite* sprite, int mode);
    /// After a box flipped: at most one box stays ticked, and selectedActionCode names it.
    void checkBoxAction(int code);
    void checkBoxItemClick(eng::Node* sender);
    void callCheckBoxAcion(int code);
    /// Hands an action to the own seat, at most once per own turn; nothing off the table or without a seat.
    void callPlayerTurnCompleteMethod(int code, bool fromButton);
    /// Opens the raise slider with the range carried in the Raise button's name.
    void openRaiseSlider(eng::Node* raiseButton);
    void sideShowDeclined();

    // Kept without a caller: a tap by tag, a box flip by tag, unticking by tag; the sat-out face does nothing.
    void menuItemClick(eng::Node* sender);
    void checkBoxmenuItemClick(eng::Node* sender);
    void updateCheckBox(int code);
    void showSatOutButton() {}
    void resumeSatOut(eng::Node*) {}
    void updateText(float) {}
    void TP_showTurnButtons(const HostEventRecord&) {}

    /// The right-hand anchor of all three faces, in the bar's coordinates.
    [[nodiscard]] static float rightAnchor();
    /// The bar's child with the given tag (a button, hit image or box), or null.
    [[nodiscard]] eng::Node* itemWithTag(int tag) const;
    /// Whether this own turn has already handed an action to the seat.
    [[nodiscard]] bool hasActedThisTurn() const { return isTurnHandled; }

    std::vector<eng::Ref<CustomCheckBox>> preActionBoxes;
    int selectedActionCode = 0;
    /// 1 while a touch that began on a bar image has not moved more than 10 points.
    float isTapArmed = 0.0f;

private:
    bool init();
    void removeFaces();
    void firePreSelectedAfterDelay(int code);
    void showCallAmountTag(eng::Sprite* callButton, std::int64_t amount);

    // Set by the first action handed to the seat in a turn; the next own turn's buttons clear it.
    bool isTurnHandled = false;
};
