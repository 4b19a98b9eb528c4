#include "core/economy/PurchaseVerify.h"

void PurchaseVerify::purchaseVerify(HostEventRecord) {
    // TODO: post every pair as the purchase verification
}
