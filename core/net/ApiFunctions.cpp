#include "core/net/ApiFunctions.h"

#include "core/common/Common.h"
#include "core/common/widgets/CustomPopUpLayer.h"
#include "core/common/widgets/CustomResponsePopup.h"
#include "core/host/CppToAndroid.h"
#include "core/host/HostValues.h"
#include "core/net/ApiForms.h"
#include "core/net/CustomHttpRequest.h"
#include "core/net/RawReply.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kAppVersionCode = "20";
constexpr const char* kBaseAddressKey = "po_php_api_base_url";
constexpr const char* kNotSet = "NOT_SET";
constexpr long kHttpOk = 200;

}  // namespace

// ---- completions ----

ApiEnvelope::ApiEnvelope(const eng::Json& body)
    : status(body["status"].integer()),
      statusCode(hostValue::integer(body["statusCode"]).value_or(0)),
      result(body["result"]),
      record(body["response"]),
      title(hostValue::recordText(body, "messageTitle")),
      message(hostValue::recordText(body, "message")) {}

bool ApiEnvelope::signsIn() const {
    return accepted() && result.isObject() && !hostValue::recordText(result, "user_token").empty();
}

ApiCallback::ApiCallback(eng::Node* newOwner, Fn newFn) : raw(std::move(newFn)), bound(true), owner(newOwner) {}

ApiCallback rawReply(ApiCallback::Fn fn) {
    ApiCallback callback;
    callback.raw = std::move(fn);
    return callback;
}

// An owner taken out of the tree, or held by a node that was, is closing: it stays valid until the frame ends, but
// a reply that lands in that frame must not reach it. A scene stands on its own. The owner is looked at first,
// since awaited reads it.
bool ApiCallback::mayRun() const {
    if (bound) {
        const eng::Node* node = owner.get();
        if (!node || !node->scene()) return false;
    }
    return !awaited || awaited();
}

ApiCallback::operator bool() const {
    return (raw || read) && mayRun();
}

void ApiCallback::operator()(const eng::HttpResponse& reply) const {
    if (!*this) return;
    const std::string body = ApiFunctions::getResponseDataIntoChar(reply);
    const std::optional<eng::Json> parsed = body.empty() ? std::nullopt : eng::Json::parse(body);
    (*this)(reply, parsed ? &*parsed : nullptr);
}

void ApiCallback::operator()(const eng::HttpResponse& reply, const eng::Json* body) const {
    if (!*this) return;
    if (logName) ApiFunctions::logReply(logName, ApiFunctions::getResponseDataIntoChar(reply));
    if (notOk && reply.code != kHttpOk) {
        notOk(reply.code);
        return;
    }
    switch (reads) {
        case Reads::Reply:
            raw(reply);
            return;
        case Reads::Envelope:
            readEnvelope(reply.code, body);
            return;
        case Reads::LoginRecord:
            readLoginRecord(reply, body);
            return;
    }
}

void ApiCallback::readEnvelope(long code, const eng::Json* body) const {
    if (body && onSpecialStatusCode) {
        ApiEnvelope envelope(*body);
        if (!envelope.accepted() && envelope.statusCode == specialStatusCode) {
            onSpecialStatusCode(envelope);
            return;
        }
    }
    const bool accepted =
        body &&
        (everyStatus || (quiet ? (*body)["status"].integer() == 1 : ApiFunctions::checkResponseDataValid(*body)));
    if (accepted)
        read(ApiEnvelope(*body));
    else if (refused)
        refused(code);
}

void ApiCallback::readLoginRecord(const eng::HttpResponse& reply, const eng::Json* body) const {
    // A record is an object: a "response" of any other kind holds no popup to show, and the reply is read as one
    // that has no record.
    const eng::Json response = body && body->isObject() ? (*body)["response"] : eng::Json();
    if ((reply.code != kHttpOk && !everyCode) || !response.isObject()) {
        if (refused) refused(reply.code);
        return;
    }
    if (!Common::isResponseEnableCall(response)) {
        if (popupAsked)
            popupAsked(ApiEnvelope(*body));
        else
            Common::showLayerOnScene(CustomResponsePopup::create(response));
        if (refused) refused(reply.code);
        return;
    }
    read(ApiEnvelope(*body));
}

void ApiCallback::lost() const {
    if (storedLost && mayRun()) storedLost();
}

template <class Reply>
Reply ReplyOptions<Reply>::whenLost(std::function<void()> fn) && {
    callback.storedLost = std::move(fn);
    return std::move(*this).self();
}

template <class Reply>
Reply ReplyOptions<Reply>::whenRefused(std::function<void()> fn) && {
    return std::move(*this).whenRefused([fn = std::move(fn)](long) {
        if (fn) fn();
    });
}

template <class Reply>
Reply ReplyOptions<Reply>::whenRefused(std::function<void(long code)> fn) && {
    callback.refused = std::move(fn);
    return std::move(*this).self();
}

template <class Reply>
Reply ReplyOptions<Reply>::whileAwaited(std::function<bool()> awaited) && {
    callback.awaited = std::move(awaited);
    return std::move(*this).self();
}

template <class Reply>
Reply ReplyOptions<Reply>::whenNotOk(std::function<void(long code)> fn) && {
    callback.notOk = std::move(fn);
    return std::move(*this).self();
}

template <class Reply>
Reply ReplyOptions<Reply>::logged(const char* what) && {
    callback.logName = what;
    return std::move(*this).self();
}

template class ReplyOptions<ResultReply>;
template class ReplyOptions<LoginRecordReply>;

ResultReply ResultReply::quietly() && {
    callback.quiet = true;
    return std::move(*this);
}

ResultReply ResultReply::anyStatus() && {
    callback.everyStatus = true;
    return std::move(*this);
}

ResultReply ResultReply::whenStatusCode(std::int64_t statusCode,
                                        std::function<void(const ApiEnvelope& envelope)> fn) && {
    callback.specialStatusCode = statusCode;
    callback.onSpecialStatusCode = std::move(fn);
    return std::move(*this);
}

LoginRecordReply LoginRecordReply::whenPopupAsked(std::function<void(const ApiEnvelope& envelope)> fn) && {
    callback.popupAsked = std::move(fn);
    return std::move(*this);
}

LoginRecordReply LoginRecordReply::whateverTheCode() && {
    callback.everyCode = true;
    return std::move(*this);
}

ResultReply onResult(eng::Node* owner, std::function<void(const eng::Json& result)> fn) {
    return onResult(owner, [fn = std::move(fn)](const ApiEnvelope& envelope) { fn(envelope.result); });
}

ResultReply onResult(eng::Node* owner, ApiCallback::ReadFn fn) {
    ResultReply reply(owner ? ApiCallback(owner, nullptr) : ApiCallback());
    reply.callback.reads = ApiCallback::Reads::Envelope;
    reply.callback.read = std::move(fn);
    return reply;
}

LoginRecordReply onLoginResult(eng::Node* owner, std::function<void(const eng::Json& result)> fn) {
    return onLoginResult(owner, [fn = std::move(fn)](const ApiEnvelope& envelope) { fn(envelope.result); });
}

LoginRecordReply onLoginResult(eng::Node* owner, ApiCallback::ReadFn fn) {
    LoginRecordReply reply(owner ? ApiCallback(owner, nullptr) : ApiCallback());
    reply.callback.reads = ApiCallback::Reads::LoginRecord;
    reply.callback.read = std::move(fn);
    return reply;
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
    if (!reply || !checkResponseDataValid(*reply)) return std::nullopt;
    return reply;
}

bool ApiFunctions::checkResponseDataValid(const eng::Json& reply) {
    const ApiEnvelope envelope(reply);
    if (envelope.accepted()) return true;
    showRefusal(envelope);
    return false;
}

void ApiFunctions::showRefusal(const ApiEnvelope& refusal) {
    Common::suspendUserTitle = refusal.title;
    Common::suspendUserMsg = refusal.message;
    auto* popup = CustomPopUpLayer::create(Common::suspendUserTitle.c_str(), Common::suspendUserMsg.c_str(), "OK", "",
                                           "SGreen-btn.png", "", 1, CustomPopUpLayer::removePopUp, nullptr, nullptr);
    Common::showLayerOnScene(popup);
}
