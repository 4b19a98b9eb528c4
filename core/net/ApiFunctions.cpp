#include "core/net/ApiFunctions.h"

#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/CustomResponsePopup.h"
#include "core/host/CppToAndroid.h"
#include "core/net/ApiForms.h"
#include "core/net/CustomHttpRequest.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kAppVersionCode = "20";
constexpr const char* kBaseAddressKey = "po_php_api_base_url";
constexpr const char* kNotSet = "NOT_SET";
constexpr long kHttpOk = 200;

/// The parsed body of a reply, when it is JSON.
std::optional<eng::Json> parsedBody(const eng::HttpResponse& reply) {
    std::string body = ApiFunctions::getResponseDataIntoChar(reply);
    if (body.empty()) return std::nullopt;
    return eng::Json::parse(body);
}

}  // namespace

// ---- completions ----

ApiCallback::ApiCallback(eng::Node* newOwner, Fn newFn) : fn(std::move(newFn)), bound(true), owner(newOwner) {}

// An owner taken out of the tree is closing: it stays valid until the frame ends, but a reply that lands in that
// frame must not reach it. A scene stands on its own. The owner is looked at first, since awaited reads it.
bool ApiCallback::mayRun() const {
    if (bound) {
        const eng::Node* node = owner.get();
        if (!node || !(node->parent() || dynamic_cast<const eng::Scene*>(node))) return false;
    }
    return !awaited || awaited();
}

ApiCallback::operator bool() const {
    return fn && mayRun();
}

void ApiCallback::operator()(const eng::HttpResponse& reply) const {
    if (*this) fn(reply);
}

ApiCallback ApiCallback::whenLost(std::function<void()> newFn) && {
    storedLost = std::move(newFn);
    return std::move(*this);
}

void ApiCallback::lost() const {
    if (storedLost && mayRun()) storedLost();
}

ApiCallback ApiCallback::whenRefused(std::function<void()> newFn) && {
    if (refused) *refused = std::move(newFn);
    return std::move(*this);
}

ApiCallback ApiCallback::whileAwaited(std::function<bool()> newAwaited) && {
    awaited = std::move(newAwaited);
    return std::move(*this);
}

ApiCallback onReply(eng::Node* owner, ApiCallback::Fn fn) {
    return ApiCallback(owner, std::move(fn));
}

ApiCallback onResult(eng::Node* owner, std::function<void(const eng::Json& result)> fn) {
    return onResult(owner, [fn = std::move(fn)](const eng::Json& result, const eng::Json&) { fn(result); });
}

ApiCallback onResult(eng::Node* owner, std::function<void(const eng::Json& result, const eng::Json& envelope)> fn) {
    auto refused = std::make_shared<std::function<void()>>();
    ApiCallback::Fn read = [fn = std::move(fn), refused](const eng::HttpResponse& reply) {
        if (auto envelope = ApiFunctions::checkResponseDataValid(ApiFunctions::getResponseDataIntoChar(reply)))
            fn((*envelope)["result"], *envelope);
        else if (*refused)
            (*refused)();
    };
    ApiCallback callback = owner ? ApiCallback(owner, std::move(read)) : ApiCallback(std::move(read));
    callback.refused = std::move(refused);
    return callback;
}

ApiCallback onLoginResult(eng::Node* owner, std::function<void(const eng::Json& result)> fn) {
    return onLoginResult(owner, [fn = std::move(fn)](const eng::Json& result, const eng::Json&) { fn(result); });
}

ApiCallback onLoginResult(eng::Node* owner,
                          std::function<void(const eng::Json& result, const eng::Json& envelope)> fn) {
    return ApiCallback(owner, [fn = std::move(fn)](const eng::HttpResponse& reply) {
        if (reply.code != kHttpOk) return;
        auto parsed = parsedBody(reply);
        if (!parsed || !parsed->isObject()) return;
        eng::Json response = (*parsed)["response"];
        if (!response.exists()) return;
        if (!Common::isResponseEnableCall(response)) {
            Common::showLayerOnScene(CustomResponsePopup::create(response));
            return;
        }
        fn((*parsed)["result"], *parsed);
    });
}

// ---- forms ----

namespace apiform {

std::string number(int value) {
    return std::to_string(value);
}

ApiForm operation(const char* purpose, const char* className) {
    ApiForm form{{"purpose", purpose}};
    if (className && *className) form.emplace("class_name", className);
    return form;
}

ApiForm ownOperation(const char* purpose, const char* className) {
    ApiForm form = operation(purpose, className);
    form.emplace("user_token", ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember));
    return form;
}

void addDevice(ApiForm& form, RequestFrom requestFrom) {
    form.emplace("device_type", "Android");
    form.emplace("device_id", CppToAndroid::getDeviceUniqueId());
    form.emplace("device_token", CppToAndroid::getDeviceTokenUniqueId());
    form.emplace("app_version_code", kAppVersionCode);
    if (requestFrom == RequestFrom::Sent) form.emplace("request_from", "home_screen");
}

}  // namespace apiform

void ApiFunctions::post(const ApiForm& form, Callback callback, bool showLoader, bool sendImmediate) {
    std::make_shared<CustomHttpRequest>()->sendRequestToGetData(getApiBASEURL(), form, std::move(callback), showLoader,
                                                                sendImmediate);
}

// ---- the reply envelope ----

std::string ApiFunctions::getApiBASEURL() {
    return Common::getUserDefaultStringValue(kBaseAddressKey, kNotSet);
}

std::string ApiFunctions::getResponseDataIntoChar(const eng::HttpResponse& reply) {
    return reply.body.substr(0, reply.body.find('\0'));
}

std::optional<eng::Json> ApiFunctions::checkResponseDataValid(const std::string& body) {
    if (body.empty()) return std::nullopt;
    auto reply = eng::Json::parse(body);
    if (!reply) return std::nullopt;
    if ((*reply)["status"].integer() == 1) return reply;
    auto textOf = [](const eng::Json& value) { return value.isString() ? value.text() : std::string(); };
    Common::suspendUserTitle = textOf((*reply)["messageTitle"]);
    Common::suspendUserMsg = textOf((*reply)["message"]);
    auto* popup = CustomPopUpLayer::create(Common::suspendUserTitle.c_str(), Common::suspendUserMsg.c_str(), "OK", "",
                                           "SGreen-btn.png", "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr);
    Common::showLayerOnScene(popup);
    return std::nullopt;
}
