#pragma once
// The app's listing in the store, opened by the server's popups and by the update gate.

/// Its address; a short link that forwards to the store page.
inline constexpr const char* kStorePageLink = "https://tavlin.page.link/store";

/// Asks the system to open the store page.
void openStorePage();
