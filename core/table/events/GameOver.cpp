#include "core/table/events/GameOver.h"

void GameOver::gameOver(HostEventRecords) {
    // TODO: show the winners on the table scene and append the hand history
}
