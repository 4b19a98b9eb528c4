/*
 * Maps turn action codes to server texts and labels and back through one constant table, whose
 * fallback row answers for whatever no row matches.
 */
#include "core/table/TurnActions.h"

#include "core/common/ActionTable.h"

namespace TurnAction {
namespace {

constexpr ActionTable<7> kActions{
    .rows = {{
        {kFold, "FOLD", "Fold"},
        {kCheckOrFold, "CHECKNFOLD", "Check/Fold"},
        {kCheck, "CHECK", "Check"},
        {kCallAny, "CALLANY", "Call Any"},
        {kRaise, "RAISE", "Raise"},
        {kCall, "CALL", "Call"},
        {kAllIn, "ALLIN", "All In"},
    }},
    .fallback = {kUnknown, "SATOUT", "Sat Out"},
};

}  // namespace

int codeOf(const std::string& text) {
    return kActions.codeOf(text);
}

std::string textOf(int code) {
    return kActions.rowOf(code).text;
}

std::string labelOf(int code) {
    return kActions.rowOf(code).label;
}

// Call Any gives false here, as do the check and fold codes.
bool putsChipsIn(int code) {
    return code == kRaise || code == kCall || code == kAllIn;
}

}  // namespace TurnAction
