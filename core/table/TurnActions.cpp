#include "core/table/TurnActions.h"

#include <array>

namespace TurnAction {
namespace {

struct Row {
    int code;
    const char* text;
    const char* label;
};

constexpr std::array kRows{
    Row{kFold, "FOLD", "Fold"},     Row{kCheckOrFold, "CHECKNFOLD", "Check/Fold"},
    Row{kCheck, "CHECK", "Check"},  Row{kCallAny, "CALLANY", "Call Any"},
    Row{kRaise, "RAISE", "Raise"},  Row{kCall, "CALL", "Call"},
    Row{kAllIn, "ALLIN", "All In"},
};

const Row* rowOf(int code) {
    for (const Row& row : kRows)
        if (row.code == code) return &row;
    return nullptr;
}

}  // namespace

int codeOf(const std::string& text) {
    for (const Row& row : kRows)
        if (text == row.text) return row.code;
    return kUnknown;
}

std::string textOf(int code) {
    const Row* row = rowOf(code);
    return row ? row->text : "SATOUT";
}

std::string labelOf(int code) {
    const Row* row = rowOf(code);
    return row ? row->label : "Sat Out";
}

bool putsChipsIn(int code) {
    return code == kRaise || code == kCall || code == kAllIn;
}

}  // namespace TurnAction
