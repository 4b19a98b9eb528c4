#pragma once
// The ready-made table-chat texts, asked for once per process by whichever of the home screen, the lobby
// and the table is built first; the table chat offers them.

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Json;
}

class ShortMessageDetails {
public:
    ShortMessageDetails() = delete;

    /// In the server's order; absent until a reply brings at least one text, then never emptied.
    static inline std::optional<std::vector<std::string>> shortMessageDetails;

    /// Asks the server while the texts are absent; otherwise does nothing.
    static void getShortMessages();
    /// An accepted reply's "result" (a refusal has shown the server's popup); one without texts leaves the list as
    /// it was.
    static void onShortMessagesFetched(const eng::Json& result);
};
