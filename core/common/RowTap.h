#pragma once
// The tap on a row or cell of a scrolling list: the list under it still scrolls, and a touch counts as
// a tap only when it began on the row where the list shows it and moved at most 10 points.

#include <functional>

namespace eng {
class Node;
}

inline constexpr float kRowTapTolerance = 10;  // points a tap may drift before it becomes a scroll

/// A listener on row that claims, without swallowing, a touch beginning on the row inside view (the
/// list's visible window; null: anywhere); onTap runs when that touch ends within the tolerance.
void addRowTap(eng::Node* row, eng::Node* view, std::function<void(eng::Node* row)> onTap);
