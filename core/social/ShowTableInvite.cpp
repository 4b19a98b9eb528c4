#include "core/social/ShowTableInvite.h"

void ShowTableInvite::showTableInvite(HostEventRecord) {
    // TODO: store and show it in the open invitation list
}
