#include "core/teenpatti/events/T_TurnChange.h"

void T_TurnChange::T_turnChange(HostEventRecord) {
    // TODO: the Teen Patti turn on the table scene
}
