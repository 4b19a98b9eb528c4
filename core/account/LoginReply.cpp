#include "core/account/LoginReply.h"

#include "core/common/Common.h"
#include "core/common/widgets/CustomResponsePopup.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Http.h"

namespace login {
namespace {

constexpr long kOk = 200;
constexpr int kCarriedOut = 1;

}  // namespace

std::optional<eng::Json> acceptedBody(const eng::HttpResponse& reply) {
    if (reply.code != kOk) return std::nullopt;
    auto body = eng::Json::parse(ApiFunctions::getResponseDataIntoChar(reply));
    if (!body || !body->isObject()) return std::nullopt;
    eng::Json response = (*body)["response"];
    if (!response.exists()) return std::nullopt;
    if (!Common::isResponseEnableCall(response)) {
        Common::showLayerOnScene(CustomResponsePopup::create(response));
        return std::nullopt;
    }
    return body;
}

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
