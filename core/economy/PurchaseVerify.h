#pragma once
// One purchase that the device's store reported: the web API verifies and credits it, then the own profile is
// reloaded and the balances on screen are refreshed. Lives until its last reply has been handled.

#include <memory>
#include <string>

#include "core/host/HostRecords.h"

namespace eng {
class Json;
}
struct ApiEnvelope;

class PurchaseVerify : public std::enable_shared_from_this<PurchaseVerify> {
public:
    /// Posts the store's record, whole and unread, for verification.
    void purchaseVerify(HostEventRecord record);

    void onPurchaseVerifyCompleteCallback(const ApiEnvelope& reply);
    void onGetUserDetailsComplete(const eng::Json& result);

private:
    std::string messageTitle;
    std::string message;
};
