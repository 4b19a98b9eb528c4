#pragma once
// A game's turn actions as one table: the code a button carries as its tag, the text the game server
// speaks ("turnAction", compared exactly) and the label a seat shows. Each game lists its rows once;
// a code or a text outside them reads as the game's fallback row.

#include <array>
#include <cstddef>
#include <string_view>

struct ActionRow {
    int code;
    const char* text;
    const char* label;
};

template <std::size_t N>
struct ActionTable {
    std::array<ActionRow, N> rows;  // in the order the texts are compared
    ActionRow fallback;

    /// The code of a text; the fallback's code for any other text.
    [[nodiscard]] constexpr int codeOf(std::string_view text) const {
        for (const ActionRow& row : rows)
            if (text == row.text) return row.code;
        return fallback.code;
    }

    /// The row of a code; the fallback row for any other code.
    [[nodiscard]] constexpr const ActionRow& rowOf(int code) const {
        for (const ActionRow& row : rows)
            if (row.code == code) return row;
        return fallback;
    }
};
