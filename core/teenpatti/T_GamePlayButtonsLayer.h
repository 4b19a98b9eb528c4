#pragma once
// The Teen Patti action bar: Pack, Side Show or Show, See Cards and the Chaal button with its minus and plus,
// or Accept and Decline for a side-show request, or one line of text. GamePlayButtonsLayer derives from it and
// hands over whenever the game type is 2.

#include <string>

#include "core/host/HostRecords.h"
#include "engine/render/ColorLayer.h"

class GamePlayButtonsLayer;
namespace eng {
class Sprite;
}

class T_GamePlayButtonsLayer : public eng::ColorLayer {
public:
    ~T_GamePlayButtonsLayer() override = default;

    /// The bar's modes.
    static constexpr int kWaitingMode = 0;  ///< See Cards only, while the cards are still unseen
    static constexpr int kTurnMode = 1;     ///< the own turn's buttons (any mode but 0, 2 and 3)
    static constexpr int kMessageMode = 2;  ///< the text alone
    static constexpr int kSideShowAnswerMode = 3;

    /// Rebuilds the whole bar from a mode, a turn record and, in the message mode, a text.
    void T_updateButtons(int mode, HostEventRecord record, const std::string& text);
    void T_showTurnButtons(int mode, HostEventRecord record, const std::string& text);
    /// The text across the bar; an empty text leaves it blank.
    void T_showFullButton(const std::string& text);
    /// A set flag wires the sprite for taps and shows it; otherwise it hides. Nothing for a null sprite.
    void T_enableDisableButton(const std::string& flag, eng::Sprite* sprite);
    /// One tap listener per sprite button; a touch that moves more than 10 points is no tap, and a hidden
    /// button takes none.
    void addSpriteTouchEvents(eng::Sprite* sprite, int kind);
    /// Carries out a tapped button's action; the bool is not read.
    void T_callPlayerTurnCompleteMethod(int code, bool fromButton);
    /// Ends the side-show answer: the own label, the bar blank unless keepBar, the ring gone.
    void T_resetSideShowButtons(int code, bool keepBar);
    /// Declines the pending side-show request ("sideShowResponse" with "DECLINE").
    void T_sideShowDeclined();
    /// Does nothing; nothing is connected to it.
    void T_menuItemClick(eng::Node*) {}

    /// The See Cards flag the last build used; the between-turns mode falls back on it.
    std::string seeCardsBtnStatus;
    /// The "requesterChairID" of the side show the bar answers.
    std::string sideShowRequesterId;
    /// A touch that began on one of the bar's buttons still counts as a tap.
    bool isTapActive = false;
};
