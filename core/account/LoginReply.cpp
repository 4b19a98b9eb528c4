/*
 * Shows a refused sign-in as an error popup, with a plain message or title where the reply brings
 * none.
 */
#include "core/account/LoginReply.h"

#include "core/common/Common.h"
#include "core/net/ApiFunctions.h"

namespace login {

void showRefusal(const ApiEnvelope& reply) {
    const std::string& title = reply.title;
    std::string message = reply.message;
    if (message.empty()) message = "The server did not sign you in. Please try again.";
    Common::showErrorMessage(message, title.empty() ? "Error" : title);
}

}  // namespace login
