#include "core/table/events/CollectAmount.h"

void CollectAmount::collectAmount(HostEventRecord) {
    // TODO: every seat's bet pile into the pot
}

void CollectAmount::collectPlayerAmountOnTable(Player*, bool) {
    // TODO: one seat's bet pile into the pot
}
