#include "core/teenpatti/events/T_CollectAmount.h"

void T_CollectAmount::T_collectAmount(HostEventRecord) {
    // TODO: every seat's Teen Patti bet into the pot
}

void T_CollectAmount::T_collectPlayerAmountOnTable(Player*, bool, float) {
    // TODO: one seat's Teen Patti bet into the pot
}
