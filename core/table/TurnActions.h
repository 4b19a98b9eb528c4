#pragma once
// The turn actions of the poker table: the code each button carries as its tag, the text the game
// server speaks ("turnAction", compared exactly) and the label the own seat shows after acting.

#include <string>

namespace TurnAction {

inline constexpr int kFold = 301;
inline constexpr int kCheckOrFold = 302;
inline constexpr int kCheck = 303;
inline constexpr int kCallAny = 304;
inline constexpr int kRaise = 305;
inline constexpr int kCall = 306;
inline constexpr int kAllIn = 104;
/// Any text outside the table; sent as "SATOUT".
inline constexpr int kUnknown = -1;

/// The code of a "turnAction" text; kUnknown for any other text.
int codeOf(const std::string& text);
/// The text sent for a code: "FOLD", "CHECKNFOLD", ... and "SATOUT" for any other code.
std::string textOf(int code);
/// The own seat's status line for a code: "Fold", "Check/Fold", ... and "Sat Out" for any other code.
std::string labelOf(int code);
/// RAISE, CALL and ALLIN put chips in: they send Common::turnAmount and fly a chip into the pile.
bool putsChipsIn(int code);

}  // namespace TurnAction
