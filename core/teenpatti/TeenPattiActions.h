#pragma once
// The Teen Patti turn actions: the code a button carries as its tag, the text the game server speaks
// ("turnAction", compared exactly) and the label a seat shows. Any other text is Pack.

#include <string>

namespace TeenPattiAction {

inline constexpr int kPack = 301;
inline constexpr int kChaal = 302;
inline constexpr int kSeeCards = 303;
inline constexpr int kRaise = 304;
inline constexpr int kSideShow = 310;
inline constexpr int kAccept = 311;
inline constexpr int kDecline = 312;
inline constexpr int kShow = 313;

/// The code of a "turnAction" text; kPack for any other text, "NOT_FOUND" and "CHECK" included.
int codeOf(const std::string& text);
/// "FOLD", "CALL", ... and "FOLD" for any code outside the table.
std::string textOf(int code);
/// "Pack", "Chaal", "See Cards", ...; a Chaal or a raised Chaal reads "Blind" while blind.
std::string labelOf(int code, bool blind = false);
/// Chaal, raised Chaal, Side Show and Show put chips in.
bool stakes(int code);

}  // namespace TeenPattiAction
