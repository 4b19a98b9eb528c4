#include "core/table/events/GameOver.h"

void GameOver::gameOver(HostEventRecords) {
    // TODO: show the winners on the table scene and append the hand history
}

// TODO: the steps of the hand result
void GameOver::showOtherPlayerCards() {}
void GameOver::removeHighCardPreWinner(int) {}
void GameOver::resetGamePlay() {}
void GameOver::showWinnerAnimation(int, float) {}
void GameOver::playCoinAmountAnimation(Player*, float, std::int64_t, int, int) {}
void GameOver::collectMoneyToWinner(ChipAmountLayer*, Player*, float, std::int64_t, int) {}
void GameOver::CollectMoneyToChair(ChipAmountLayer*, Chair*, float, int) {}
void GameOver::playWinSound() {}
void GameOver::showGameOverPlayerAnimation(int, int) {}
void GameOver::collectPlayerCard() {}
GamePlay* GameOver::table() const {
    return nullptr;
}
std::string handHistoryEntry(const std::string&, const std::string&, const std::string&, const std::string&,
                             const std::string&) {
    return {};  // TODO
}
