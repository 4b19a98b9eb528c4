#pragma once
// The Texas Hold'em hand result: bets and the last board cards, the losing hands that are shown, one winner
// presented every 4.6 s with the pot paid out to the seat, the hand history, and the new-hand reset. The object
// keeps itself alive through its scheduled steps and acts only while its table scene runs.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/host/HostRecords.h"
#include "core/table/GamePlay.h"

class Chair;
class ChipAmountLayer;
class CustomCardSprite;
class GamePlay;
class Player;

class GameOver : public std::enable_shared_from_this<GameOver> {
public:
    static constexpr float kPayoutDelay = 0.2f;
    static constexpr float kWinnerSpacing = 4.6f;
    /// The tag of the first shown-hand card at a seat, and of the second under it.
    static constexpr int kShownCardTag = 8546;
    static constexpr int kShownSecondCardTag = 2010;

    void gameOver(HostEventRecords records);
    void showOtherPlayerCards();
    void removeHighCardPreWinner(int recordIndex);
    void resetGamePlay();
    void showWinnerAnimation(int winnerCount, float baseDelay);
    void playCoinAmountAnimation(Player* seat, float delay, std::int64_t amount, int recordIndex, int winnerCount);
    void collectMoneyToWinner(ChipAmountLayer* pile, Player* seat, float delay, std::int64_t amount, int);
    void CollectMoneyToChair(ChipAmountLayer* pile, Chair* chair, float delay, int chairPosition);
    void playWinSound();
    void showGameOverPlayerAnimation(int recordIndex, int winnerCount);
    void collectPlayerCard();
    /// The looping winning-card skeleton under a winner's seat: transparent until the delay is over, shown 3 s.
    static void showWinningCardAnimation(eng::Node& seat, float delay);

    /// Records whose "winningAmount" is not 0.
    int winnerCount = 0;
    HostEventRecords gameOverList;
    /// List indices of the first and last winning records; -1 without winners.
    int firstWinnerIndex = -1;
    int lastWinnerIndex = -1;

private:
    /// The table this result belongs to while it still runs; null otherwise.
    [[nodiscard]] GamePlay* table() const;
    void highlightOwnWin(GamePlay& table);
    /// The own two cards stand apart and upright.
    void spreadOwnCards(Player& seat, float seconds);
    /// Two face-up cards at another seat (tags kShownCardTag and kShownSecondCardTag), popping up.
    void layShownCards(Player& seat, const std::vector<std::string>& cards, float seconds);
    /// A winner who left: his pile flies to his empty chair.
    void payDepartedWinner(GamePlay& table, int recordIndex, int chair, std::int64_t amount);
    /// Timers, face-down cards, bet piles and the action bar at the first winner's presentation.
    void endBettingRound(GamePlay& table);
    /// One winner's presentation at his seat: the glow, his marked cards, the payout and, for the last winner, the
    /// reset. Whether his best five cards go into the history.
    bool presentWinner(GamePlay& table, Player& seat, const HostEventRecord& record, int recordIndex, int count);
    void markSeatCard(CustomCardSprite& card, const std::string& code, const std::string& bestCards,
                      const std::string& bestFive);
    eng::Handle<GamePlay> gamePlaySceneObj;
};

/// The hand history entry of one presentation, as stored under "po_hand_history".
std::string handHistoryEntry(const std::string& gameId, const std::string& time, const std::string& bestFive,
                             const std::string& userName, const std::string& amount);
/// Adds the entry of one presentation, at the local time, to the end of "po_hand_history".
void appendHandHistory(const std::string& gameId, const std::string& bestFive, const std::string& userName,
                       const std::string& amount);
