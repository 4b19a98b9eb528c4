/*
 * Finds the nodes a label refers to by walking the shown tree in drawing order. Both searches keep
 * overwriting their result, so the last match, drawn in front of the earlier ones, wins. With a
 * neighbour label, find gathers both sets of matches in one walk and lets inRowOf choose by tree
 * position and then distance. Nothing is cached between calls, and the returned pointers do not
 * own their nodes.
 */
#include "tools/screen/ScreenReader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace screen {
namespace {

// "ui/icons/ok.png" gives "ok.png"; a path without a slash comes back whole.
std::string_view baseName(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// A player reads " hello" as "hello": blanks around a text are not part of what it says.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // For " hello" first is 1 and the last non-blank is at 5, so the length is 5 - 1 + 1 = 5.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

eng::Rect visibleRect() {
    auto& director = eng::Director::get();
    return {director.visibleOrigin(), director.visibleSize()};
}

/// How far from the root the smallest node holding both lies.
std::size_t sharedDepth(const eng::Node* a, const eng::Node* b) {
    // The chain runs from a itself up to its root, so the distance to its end is 1 for the root, 2
    // for a child of the root, and so on. Nodes with no common ancestor give 0.
    std::vector<const eng::Node*> chain;
    for (const eng::Node* up = a; up; up = up->parent()) chain.push_back(up);
    for (const eng::Node* up = b; up; up = up->parent()) {
        const auto at = std::find(chain.begin(), chain.end(), up);
        if (at != chain.end()) return static_cast<std::size_t>(chain.end() - at);
    }
    return 0;
}

/// Of the named nodes, the one in the anchor's row: that shares the smallest enclosing node with an anchor,
/// and of several such the nearest to it; the front one when two are as near.
eng::Node* inRowOf(const std::vector<eng::Node*>& anchors, const std::vector<eng::Node*>& named) {
    eng::Node* best = nullptr;
    std::size_t bestDepth = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const eng::Node* anchor : anchors) {
        const eng::Vec2 from = anchor->worldBox().center();
        for (eng::Node* node : named) {
            // A node that both labels fit is not its own neighbour, though another anchor may
            // still lead to it.
            if (node == anchor) continue;
            const std::size_t depth = sharedDepth(anchor, node);
            const eng::Vec2 apart = node->worldBox().center() - from;
            const float distance = std::hypot(apart.x, apart.y);
            // Depth comes before distance: a button 500 away that shares a node at depth 4 beats
            // one 60 away that shares only depth 3. The <= lets a later node, drawn further in
            // front, win a tie.
            if (depth > bestDepth || (depth == bestDepth && distance <= bestDistance)) {
                best = node;
                bestDepth = depth;
                bestDistance = distance;
            }
        }
    }
    return best;
}

bool holds(const eng::Node& within, const eng::Node* node) {
    for (; node; node = node->parent())
        if (node == &within) return true;
    return false;
}

}  // namespace

void forEachShown(eng::Node& root, const std::function<void(eng::Node&)>& visit) {
    if (!root.isVisible()) return;
    auto children = root.sortedChildren();
    auto front = children.begin();
    // This relies on the children being sorted by z. With z of -1, 0 and 2, the first loop takes
    // -1, then the parent is visited, and the second loop goes on from the same place with 0 and
    // 2.
    for (; front != children.end() && (*front)->localZ() < 0; ++front) forEachShown(**front, visit);
    visit(root);
    for (; front != children.end(); ++front) forEachShown(**front, visit);
}

void forEachShown(const std::function<void(eng::Node&)>& visit) {
    if (eng::Scene* scene = eng::Director::get().runningScene()) forEachShown(*scene, visit);
}

bool names(const eng::Node& node, std::string_view label, Naming naming) {
    if (naming == Naming::Any && node.name() == label) return true;
    auto said = node.describe();
    if (naming == Naming::Any && !said.text.empty() && (said.text == label || trimmed(said.text) == label)) return true;
    return !said.picture.empty() && (said.picture == label || baseName(said.picture) == label);
}

eng::Node* find(std::string_view label, std::string_view beside, Naming naming) {
    eng::Node* found = nullptr;
    eng::Rect view = visibleRect();
    std::vector<eng::Node*> anchors;
    std::vector<eng::Node*> named;
    forEachShown([&](eng::Node& node) {
        if (!node.worldBox().intersects(view)) return;
        if (names(node, label, naming)) {
            found = &node;
            named.push_back(&node);
        }
        // The neighbour is matched by name, text or picture even when naming limits the label
        // itself to pictures.
        if (!beside.empty() && names(node, beside)) anchors.push_back(&node);
    });
    // If the neighbour label matches nothing in view, the result is null even though the label
    // itself was found.
    return beside.empty() ? found : inRowOf(anchors, named);
}

eng::Node* findIn(const eng::Node& within, std::string_view label) {
    eng::Node* found = nullptr;
    eng::Rect view = visibleRect();
    forEachShown([&](eng::Node& node) {
        // The walk covers the whole scene instead of starting at within, so a hidden parent above
        // within hides its nodes here too.
        if (node.worldBox().intersects(view) && names(node, label) && holds(within, &node)) found = &node;
    });
    return found;
}

}  // namespace screen
