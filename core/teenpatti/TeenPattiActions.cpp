#include "core/teenpatti/TeenPattiActions.h"

#include <array>

namespace TeenPattiAction {
namespace {

struct Row {
    int code;
    const char* text;
    const char* label;
};

// In the order the texts are compared.
constexpr std::array kRows{
    Row{kPack, "FOLD", "Pack"},
    Row{kChaal, "CALL", "Chaal"},
    Row{kSeeCards, "SEECARDS", "See Cards"},
    Row{kRaise, "RAISE", "Chaal"},
    Row{kSideShow, "SIDESHOW", "Side Show"},
    Row{kShow, "SHOW", "Show"},
    Row{kAccept, "ACCEPT", "Accept"},
    Row{kDecline, "DECLINE", "Decline"},
};

const Row& rowOf(int code) {
    for (const Row& row : kRows)
        if (row.code == code) return row;
    return kRows.front();
}

}  // namespace

int codeOf(const std::string& text) {
    for (const Row& row : kRows)
        if (text == row.text) return row.code;
    return kPack;
}

std::string textOf(int code) {
    return rowOf(code).text;
}

std::string labelOf(int code, bool blind) {
    if (blind && (code == kChaal || code == kRaise)) return "Blind";
    return rowOf(code).label;
}

bool stakes(int code) {
    return code == kChaal || code == kRaise || code == kSideShow || code == kShow;
}

}  // namespace TeenPattiAction
