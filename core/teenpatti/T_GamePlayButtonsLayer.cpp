#include "core/teenpatti/T_GamePlayButtonsLayer.h"

void T_GamePlayButtonsLayer::T_updateButtons(int, HostEventRecord, std::string) {
    // TODO: the Teen Patti faces
}

void T_GamePlayButtonsLayer::T_sideShowDeclined() {
    // TODO: "sideShowResponse" with "DECLINE"
}

void T_GamePlayButtonsLayer::T_callPlayerTurnCompleteMethod(int, bool) {
    // TODO: the Teen Patti turn completion
}
