/*
 * Hands the fixed store link to the system to open.
 */
#include "core/common/StorePage.h"

#include "engine/io/System.h"

void openStorePage() {
    eng::System::openUrl(kStorePageLink);
}
