#include "core/table/events/TurnChange.h"

void TurnChange::turnChange(HostEventRecord) {
    // TODO: complete the previous turn and start the next on the table scene
}
