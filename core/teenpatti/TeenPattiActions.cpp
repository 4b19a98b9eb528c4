/*
 * Maps action codes to the server's texts and the seat labels, and texts back to codes, through
 * one table whose fallback is the Pack row. kChaal and kRaise share the label "Chaal", so a label
 * can't be turned back into a code.
 */
#include "core/teenpatti/TeenPattiActions.h"

#include "core/common/ActionTable.h"

namespace TeenPattiAction {
namespace {

constexpr ActionRow kPackRow{kPack, "FOLD", "Pack"};

// Any other code or text reads as Pack.
constexpr ActionTable<8> kActions{
    .rows = {{
        kPackRow,
        {kChaal, "CALL", "Chaal"},
        {kSeeCards, "SEECARDS", "See Cards"},
        {kRaise, "RAISE", "Chaal"},
        {kSideShow, "SIDESHOW", "Side Show"},
        {kShow, "SHOW", "Show"},
        {kAccept, "ACCEPT", "Accept"},
        {kDecline, "DECLINE", "Decline"},
    }},
    .fallback = kPackRow,
};

}  // namespace

int codeOf(const std::string& text) {
    return kActions.codeOf(text);
}

std::string textOf(int code) {
    return kActions.rowOf(code).text;
}

// The blind test comes before the table: kRaise gives "Blind" when blind, while kShow still gives
// "Show".
std::string labelOf(int code, bool blind) {
    if (blind && (code == kChaal || code == kRaise)) return "Blind";
    return kActions.rowOf(code).label;
}

bool stakes(int code) {
    return code == kChaal || code == kRaise || code == kSideShow || code == kShow;
}

}  // namespace TeenPattiAction
