#pragma once
// After chips were credited: the own profile is saved from a user-details reply, and every balance on screen
// (home's chips label, an open chips shop's balance) shows the new amount.

#include <string>

namespace eng {
struct HttpResponse;
}

/// Saves the reply's "result" as the own profile record and refreshes the balances; false, with nothing
/// changed, for a refused reply (whose popup the envelope check has shown).
bool saveOwnProfileAndShowBalance(const eng::HttpResponse& reply);
/// Asks for the own profile, then does the above with the reply.
void reloadOwnProfileAndShowBalance();
