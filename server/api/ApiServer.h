#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "server/api/ApiRequest.h"

namespace srv {

/// The web API: one form in, one JSON reply out. Knows no sockets; the transport and the driver both call it.
class ApiServer {
public:
    explicit ApiServer(ApiContext context) : context(std::move(context)) {}

    /// A reply and the HTTP status it goes with: 413 for a body too large, else 200.
    struct Reply {
        int status = 200;
        std::string body;
    };

    /// A raw form-encoded body, as the transport received it from the network address `address` (empty for a
    /// caller in this process).
    Reply answerBody(std::string_view body, std::string_view address = {});
    /// The same, the reply's text only.
    std::string handleBody(std::string_view body, std::string_view address = {}) {
        return answerBody(body, address).body;
    }
    std::string handle(const Form& form, std::string_view address = {});

    /// The reply to a body too large to read, sent with HTTP 413.
    static std::string tooLargeReply();
    /// A refusal in the usual reply's shape, for a request that the transport could not read.
    static std::string refusalReply(int statusCode, std::string title, const std::string& message);

private:
    ApiContext context;
};

}  // namespace srv
