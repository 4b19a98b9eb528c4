#pragma once
// Reading the running scene as a player does: what is shown, in drawing order, and the visible node that a player
// would call by a text, a node name or a picture's file name.

#include <functional>
#include <string_view>

namespace eng {
class Node;
}  // namespace eng

namespace screen {

/// Calls visit for every node of the running scene that is shown, in drawing order, so that later nodes lie in front.
void forEachShown(const std::function<void(eng::Node&)>& visit);

/// As forEachShown, for root and the nodes below it: the children with negative z before their parent, the rest after
/// it, each by z and then by the order they were added; nothing of a hidden node, root included. The one walk of the
/// shown tree that the driver, its checks and the tests share.
void forEachShown(eng::Node& root, const std::function<void(eng::Node&)>& visit);

/// What a label may name: a node by its name, its text or its picture, or a node by its picture alone.
enum class Naming { Any, Picture };

/// Whether a player would call node label: its node name, its text (blanks around it aside), or its picture's file
/// name with or without its folders; with Naming::Picture, only the last.
[[nodiscard]] bool names(const eng::Node& node, std::string_view label, Naming naming = Naming::Any);

/// The node that label names and that lies at least partly in the visible area, the front one of several; null when
/// none does. With beside, the one of them in the row of a visible node that beside names (the Invite on Lena's
/// row): of those that share the smallest enclosing node with it, the nearest.
[[nodiscard]] eng::Node* find(std::string_view label, std::string_view beside = {}, Naming naming = Naming::Any);

/// As find, among within and the nodes below it: what a player reads on one seat or one row.
[[nodiscard]] eng::Node* findIn(const eng::Node& within, std::string_view label);

}  // namespace screen
