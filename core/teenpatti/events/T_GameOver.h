#pragma once
// The Teen Patti hand result in timed steps: each entry's cards turn up at its seat, the winners are paid with a
// coin flight, the hand goes into the history, and the table resets 5 s after each shown hand. The object keeps
// itself alive until its last step.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/host/HostRecords.h"
#include "engine/base/Object.h"

class CustomCardSprite;
class GamePlay;
class Player;

class T_GameOver : public std::enable_shared_from_this<T_GameOver> {
public:
    void T_gameOver(HostEventRecords winners);
    /// Entry index of the list, at its seat.
    void T_showGameOverPlayerCards(int index);
    /// The own seen cards of a winner rise, bordered where they are among the best cards.
    void T_raiseOwnCards(Player* seat, const std::string& best);
    /// Three face-up cards of codes grow in at the seat, bordered where they are among the best cards.
    void T_showCardsAtSeat(Player* seat, const std::vector<std::string>& codes, const std::string& best);
    /// The hand's name, the win glow, the coin flight and the pot's share for a paid seat, after nextDelay.
    void T_payWinner(GamePlay* table, Player* seat, std::int64_t amount, const std::string& handText);
    /// Twenty chips fly from the pot to the seat after delay; returns the flight's length in seconds.
    float T_playCoinAmountAnimation(Player* seat, float delay, std::int64_t amount);
    /// A card among the best cards is bordered, any other darkened; nothing for no card.
    void T_showGameOverHightLightCards(const std::string& bestCards, CustomCardSprite* card);
    /// The end-of-hand reset, 5 s from now, when the card exists.
    void T_removeGameOverCards(CustomCardSprite* card);
    void T_resetGamePlay();
    void T_playWinSound();

    /// When the next paid entry's win animation starts, from the moment it is shown.
    float nextDelay = 0.7f;
    HostEventRecords winners;
    /// What is left in the pot as the winners are paid one after another; set at the first payment.
    std::optional<std::int64_t> potLeft;
};

/// The table of the running showdown.
inline eng::Handle<GamePlay> T_gamePlaySceneObj;
