#pragma once
// What the login screen's replies share: the reply of a login-type request is decided by its popup
// record, and it may sign in only when the server carried it out and sent the account's token.

#include <optional>

#include "engine/io/Json.h"

namespace eng {
struct HttpResponse;
}

namespace login {

/// The parsed body of an HTTP 200 reply whose popup record asks for no popup. A record that asks for one
/// is shown; a reply without one, with another code or that is not JSON gives nothing.
std::optional<eng::Json> acceptedBody(const eng::HttpResponse& reply);
/// "status" 1 and a "result" whose "user_token" is not empty.
bool signsIn(const eng::Json& body);
/// The server's own title and message (or a plain one when it sent none), with "OK".
void showRefusal(const eng::Json& body);

}  // namespace login
