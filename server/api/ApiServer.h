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

    /// A raw form-encoded body, as the transport received it.
    std::string handleBody(std::string_view body);
    std::string handle(const Form& form);

    /// The reply to a body too large to read.
    static std::string tooLargeReply();

private:
    ApiContext context;
};

}  // namespace srv
