#include "core/account/LoginReply.h"

#include "core/common/Common.h"

namespace login {
namespace {

constexpr int kCarriedOut = 1;

}  // namespace

bool signsIn(const eng::Json& body) {
    eng::Json result = body["result"];
    return body["status"].isNumber() && body["status"].integer() == kCarriedOut && result.isObject() &&
           result["user_token"].isString() && !result["user_token"].text().empty();
}

void showRefusal(const eng::Json& body) {
    std::string title = body["messageTitle"].isString() ? body["messageTitle"].text() : "";
    std::string message = body["message"].isString() ? body["message"].text() : "";
    if (message.empty()) message = "The server did not sign you in. Please try again.";
    Common::showErrorMessage(message, title.empty() ? "Error" : title);
}

}  // namespace login
