#pragma once
// One web-API request in flight: posts a form to the endpoint, shows the busy loader while it runs, and
// on completion removes the loader, deals with a lost connection and a reply that is not JSON, and calls
// the caller back at most once (its whenLost step when the transfer failed).

#include <memory>
#include <string>

#include "core/net/ApiFunctions.h"
#include "engine/base/Object.h"

class LoaderLayer;

namespace eng {
struct HttpResponse;
}

class CustomHttpRequest : public std::enable_shared_from_this<CustomHttpRequest> {
public:
    /// The name of the popup that a lost connection shows on the connecting screen (UpperHooks::connectingScreen).
    static constexpr const char* kLostConnectionPopup = "lostConnectionTag";

    CustomHttpRequest() = default;

    /// Called once. The request keeps itself alive until its completion has run.
    void sendRequestToGetData(const std::string& url, const ApiForm& params, ApiCallback callback, bool showLoader,
                              bool sendImmediate);
    void onRequestCompleted(const eng::HttpResponse& response);

    /// "Unable To connect" over the running scene; "Retry" starts the connecting scene over.
    static void showLostConnectionPopup();

private:
    void showLoader();
    void removeLoader();

    ApiCallback callback;
    eng::Handle<LoaderLayer> loader;
};
