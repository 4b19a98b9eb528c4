#pragma once
// What the login screen's replies share: a reply that its popup record let through may sign in only when
// the server carried it out and sent the account's token.

#include "engine/io/Json.h"

namespace login {

/// "status" 1 and a "result" whose "user_token" is not empty.
bool signsIn(const eng::Json& body);
/// The server's own title and message (or a plain one when it sent none), with "OK".
void showRefusal(const eng::Json& body);

}  // namespace login
