#pragma once
// The felt: the backdrop that fills the view, the table picture on it with the game's word and the dealer, what
// the hand lays and flies on it, and the action bar below it. The table scene owns it and hands it out as felt().

#include <map>
#include <string>

#include "core/host/HostRecords.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng
class ChipAmountLayer;
class CustomCardSprite;
class GamePlay;
class GamePlayButtonsLayer;

class TableFelt {
public:
    explicit TableFelt(GamePlay& table) : scene(table) {}

    /// The backdrop over the visible area, the table picture on it, and on that the game's word and the dealer.
    void layOut();
    /// The action bar on the backdrop.
    void layOutActionBar();

    /// 90 points on views wider than 1.8 (width over height), else 0: the inset of the side button columns.
    static float sideInset();
    /// The table was laid out: it has its felt, and the chairs, seats and cards lie on it.
    [[nodiscard]] bool laid() const { return static_cast<bool>(tableSprite); }
    /// The backdrop that fills the view; the table picture, the buttons and the action bar lie on it.
    [[nodiscard]] eng::Sprite* backdrop() const { return backgroundSprite.get(); }
    /// The table picture: seats, chairs, cards, bet piles and flying chips lie on it.
    [[nodiscard]] eng::Sprite* picture() const { return tableSprite.get(); }
    /// Lays node on the felt at z, in the felt's coordinates; false, leaving node alone, without a felt.
    bool lay(eng::Node* node, int z = 0);
    /// A face-down card at the felt's middle, where the dealer deals from; null without a felt.
    CustomCardSprite* layCardToDeal();
    /// Lays a won pile bound for chairId on the felt at z, as lay does. A pile of an earlier result still shown
    /// for that chair goes out of sight: it keeps its steps (the payout, the chips, its removal) but no two won
    /// amounts stand on one another.
    bool layWonPile(ChipAmountLayer* pile, int chairId, int z);
    /// The won pile still shown for chairId goes out of sight, keeping its steps: a seat now stands where it lies.
    void hideWonPile(int chairId);
    /// A new hand begins, or the seats turn round: every won pile still shown goes out of sight, keeping its steps,
    /// so that none stands on the new blinds.
    void hideWonPiles();
    /// One chip of picture flies over the felt: it shows at from after wait seconds, flies to to in 0.15 s while
    /// fading out in 0.19 s, and goes. Nothing without a felt.
    void flyChip(const char* picture, eng::Vec2 from, eng::Vec2 to, float wait, int z = 0);
    /// A hand is played: the game's word on the table dims in half a second. dimLogo(false) brings it back.
    void dimLogo(bool dimmed);

    /// The own user's turn buttons and pre-action boxes.
    [[nodiscard]] GamePlayButtonsLayer* actionBar() const;
    /// The action bar offers its mode (kCheckBoxMode, kTurnMode, kTextMode) for the turn in record; a text bar
    /// shows text.
    void offerTurnButtons(int mode, const HostEventRecord& record, const std::string& text = "");
    /// The Teen Patti action bar offers its mode (T_GamePlayButtonsLayer's) for the turn in record.
    void T_offerTurnButtons(int mode, const HostEventRecord& record, const std::string& text = "");
    /// The action bar offers nothing to tap.
    void clearTurnButtons();
    /// The own turn is answered with the action code, as by the bar's own button.
    void answerOwnTurn(int code);
    /// The Teen Patti bar hears that the own side-show request was declined.
    void T_sideShowDeclined();
    /// The own turn buttons go back to their resting state.
    void resetActionButtons();

private:
    GamePlay& scene;
    eng::Handle<eng::Sprite> backgroundSprite;
    eng::Handle<eng::Sprite> tableSprite;
    eng::Handle<eng::Sprite> gameLogo;
    eng::Handle<GamePlayButtonsLayer> storedActionBar;
    /// The last won pile laid for each chair, while it lives.
    std::map<int, eng::Handle<ChipAmountLayer>> wonPiles;
};
