// Must not build: core/host lies beneath the rest of the core and sees none of it.
#include "core/common/Common.h"

bool signedIn() {
    return Common::getUserDefaultStringValue("po_is_user_logged_in", "false") == "true";
}
