#pragma once
// A purchase reported by the host, verified with the web API; lives until its replies are handled.

#include <memory>

#include "core/app/bridge/HostRecords.h"

class PurchaseVerify : public std::enable_shared_from_this<PurchaseVerify> {
public:
    void purchaseVerify(HostEventRecord record);
};
