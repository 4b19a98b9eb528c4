#include "core/net/CustomHttpRequest.h"

#include "core/common/Common.h"
#include "core/common/UpperHooks.h"
#include "core/common/widgets/LoaderLayer.h"
#include "core/common/widgets/UnableToConnectPopup.h"
#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace {

constexpr const char* kFormContentType = "Content-Type: application/x-www-form-urlencoded";
constexpr long kOk = 200;
constexpr long kCreated = 201;

// The screen that hears failed transfers and other statuses itself, when it runs (the app sets the hook).
eng::Node* connectingScreen() {
    const auto& screen = upperHooks().connectingScreen;
    return screen ? screen() : nullptr;
}

eng::HttpRequest formPost(const std::string& url, const ApiForm& params) {
    eng::HttpRequest request;
    request.method = eng::HttpRequest::Method::Post;
    request.url = url;
    request.headers = {kFormContentType};
    std::string body = Common::getPostData(params);
    if (!body.empty()) request.body = std::move(body);
    return request;
}

void restartConnection(eng::Node*) {
    if (eng::Node* scene = connectingScreen()) {
        if (eng::Node* popup = scene->childByName(CustomHttpRequest::kLostConnectionPopup)) popup->removeFromParent();
    }
    if (const auto& startOver = upperHooks().startOver) startOver();
}

}  // namespace

void CustomHttpRequest::sendRequestToGetData(const std::string& url, const ApiForm& params, ApiCallback newCallback,
                                             bool withLoader, bool sendImmediate) {
    callback = std::move(newCallback);
    eng::HttpRequest request = formPost(url, params);
    if (withLoader) showLoader();
    // A request made on the stack travels as a copy, so that it lives as long as its transfer.
    std::shared_ptr<CustomHttpRequest> self = weak_from_this().lock();
    if (!self) self = std::make_shared<CustomHttpRequest>(*this);
    auto done = [self](const eng::HttpResponse& response) { self->onRequestCompleted(response); };
    // No owner: the loader must go even when the screen that asked has closed; the callback is bound instead.
    if (sendImmediate)
        eng::Http::get().sendImmediate(nullptr, std::move(request), std::move(done));
    else
        eng::Http::get().send(nullptr, std::move(request), std::move(done));
}

void CustomHttpRequest::onRequestCompleted(const eng::HttpResponse& response) {
    std::string body = ApiFunctions::getResponseDataIntoChar(response);
    Common::printCall("web API reply, code %ld", response.code);
    removeLoader();
    // Parsed once here: the completion reads this value and never the body again.
    const std::optional<eng::Json> parsed = body.empty() ? std::nullopt : eng::Json::parse(body);
    const eng::Json* json = parsed ? &*parsed : nullptr;
    eng::Node* connecting = connectingScreen();
    if (body.empty() && response.code == eng::HttpResponse::kNoStatus && connecting &&
        !connecting->childByName(kLostConnectionPopup))
        showLostConnectionPopup();
    if (response.code != kOk && response.code != kCreated && connecting) {
        // The connecting scene decides by the status itself, so this reply goes no further.
        callback(response, json);
        return;
    }
    if (!response.success) {
        callback.lost();
        return;
    }
    if (!json) {
        eng::Director::get().end();
        return;
    }
    callback(response, json);
}

void CustomHttpRequest::showLostConnectionPopup() {
    auto* popup = UnableToConnectPopup::create(restartConnection);
    popup->setName(kLostConnectionPopup);
    Common::showLayerOnScene(popup);
}

void CustomHttpRequest::showLoader() {
    auto* newLoader = LoaderLayer::create(eng::Director::get().visibleSize(), true, "");
    newLoader->setAnchor({0, 0});
    Common::setScreenDimension(newLoader);
    Common::setScreenPosition(newLoader);
    if (Common::showLayerOnScene(newLoader)) loader = newLoader;
}

void CustomHttpRequest::removeLoader() {
    if (LoaderLayer* newLoader = loader.get()) newLoader->removeFromParent();
    loader.reset();
}
