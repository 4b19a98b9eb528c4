#include "core/teenpatti/events/T_GameOver.h"

void T_GameOver::T_gameOver(HostEventRecords) {
    // TODO: show the Teen Patti winners and append the hand history
}
