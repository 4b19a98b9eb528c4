#pragma once
// What the login screen's replies share: a reply that its popup record let through may sign in only when
// the server carried it out and sent the account's token (ApiEnvelope::signsIn); else it is told so.

struct ApiEnvelope;

namespace login {

/// The "status" of a sign-in reply that asks whether the guest account is to be restored.
inline constexpr int kAsksToRestore = 2;

/// The server's own title and message (or a plain one when it sent none), with "OK".
void showRefusal(const ApiEnvelope& reply);

}  // namespace login
