#pragma once
// After chips were credited: the own profile is saved from a user-details reply, and every balance on screen
// (home's chips label, an open chips shop's balance) shows the new amount.

#include <string>

namespace eng {
class Json;
}

/// Saves an accepted user-details reply's "result" as the own profile record and refreshes the balances.
void saveOwnProfileAndShowBalance(const eng::Json& result);
/// Asks for the own profile, then does the above with the reply.
void reloadOwnProfileAndShowBalance();
