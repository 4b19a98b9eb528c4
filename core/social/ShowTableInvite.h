#pragma once
// A table invitation pushed by another player: listed at once when the requests list shows on the home or the
// table scene. Elsewhere the notification banner has stored it already.

#include "core/host/HostRecords.h"

class ShowTableInvite {
public:
    void showTableInvite(HostEventRecord record);
};
