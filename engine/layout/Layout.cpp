/*
 * Turns layout JSON into a tree of nodes. load() reads the file and fromText() checks it, then
 * buildChildren() and buildNode() call each other down the tree: buildKind() makes the node,
 * applyCommon() sets the shared fields, and the children follow. A file that fails the checks
 * gives null and is reported once per name, while a bad node inside a good file is only logged,
 * and is left out or made plain while its siblings are still built.
 */
#include "engine/layout/Layout.h"

#include <set>
#include <utility>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/layout/LayoutReader.h"

namespace eng {

namespace {

constexpr std::string_view kFormat = "tavlin-layout";
// Designers nest a few levels; a file deeper than this is broken, and is cut off rather than followed.
constexpr int kMaxDepth = 64;

std::function<void(const std::string&, const std::string&)>& missingHandler() {
    static std::function<void(const std::string&, const std::string&)> handler;
    return handler;
}

// The name alone decides, so a second failure of the same file is silent even when the reason
// differs.
void reportUnusable(const std::string& file, const std::string& why) {
    static std::set<std::string> reported;
    if (!reported.insert(file).second) return;
    Log::error("layout", "%s: %s", file.c_str(), why.c_str());
    if (missingHandler()) missingHandler()(file, why);
}

std::string childPath(std::string_view parent, std::string_view name) {
    std::string path(parent);
    if (!path.empty()) path += '/';
    path += name.empty() ? std::string_view("(unnamed)") : name;
    return path;
}

/// The fields that every kind has: placement, look and identity.
void applyCommon(layout::Reader& reader, Node* node, const Json& f, std::string_view path) {
    // Name and position are set in any case; the other fields only when the file has them, so what
    // buildKind() set stays otherwise.
    node->setName(f["name"].text());
    if (f.has("tag")) node->setTag(static_cast<int>(f["tag"].integer()));
    if (f.has("anchor")) node->setAnchor(layout::vec2(f["anchor"]));
    if (f.has("by_corner")) node->setPlacedByCorner(f["by_corner"].boolean());
    if (f.has("size")) node->setContentSize(layout::size(f["size"]));
    node->setPosition(layout::vec2(f["position"]));
    if (f.has("scale")) {
        const Json s = f["scale"];
        if (s.isArray()) {
            Vec2 xy = layout::vec2(s, {1, 1});
            node->setScale(xy.x, xy.y);
        } else {
            node->setScale(static_cast<float>(s.number(1)));
        }
    }
    if (f.has("rotation")) node->setRotation(static_cast<float>(f["rotation"].number()));
    if (f.has("flip")) node->setFlip(f["flip"].at(0).boolean(), f["flip"].at(1).boolean());
    if (f.has("visible")) node->setVisible(f["visible"].boolean(true));
    if (f.has("colour")) node->setColor(layout::colour(f["colour"]).rgb());
    if (f.has("opacity")) {
        const std::int64_t o = f["opacity"].integer(255);
        if (o < 0 || o > 255) reader.fault(path, "opacity must be 0..255");
        // Without the clamp the cast would wrap, and 300 would become 44 instead of 255.
        node->setOpacity(static_cast<std::uint8_t>(std::clamp<std::int64_t>(o, 0, 255)));
    }
    if (f.has("user_value")) node->setUserValue(f["user_value"].text());
}

Node* buildNode(layout::Reader& reader, const Json& f, std::string_view parentPath, int depth);

void buildChildren(layout::Reader& reader, const layout::Built& parent, const Json& children, std::string_view path,
                   int depth) {
    // A kind may name an inner node to hold its children, or take them itself through adopt, in
    // which case z is not used.
    Node* into = parent.parentOfChildren ? parent.parentOfChildren : parent.node;
    for (const Json& c : children.elements()) {
        Node* child = buildNode(reader, c, path, depth + 1);
        // A child that could not be built is skipped with all that is under it.
        if (!child) continue;
        if (parent.adopt) {
            parent.adopt(child);
        } else {
            into->addChild(child, static_cast<int>(c["z"].integer()));
        }
    }
}

Node* buildNode(layout::Reader& reader, const Json& f, std::string_view parentPath, int depth) {
    const std::string path = childPath(parentPath, f["name"].text());
    if (!f.isObject()) {
        reader.fault(path, "a node must be an object");
        return nullptr;
    }
    // fromText() starts at depth 0, so top-level nodes have depth 1 and the 65th level is the
    // first refused.
    if (depth > kMaxDepth) {
        reader.fault(path, "nested too deeply");
        return nullptr;
    }
    const std::string kind = f["kind"].text("node");
    layout::Built built = layout::buildKind(reader, kind, f, path);
    // A plain node stands in so that the placement and children of an unknown kind are kept.
    if (!built.node) {
        reader.fault(path, "unknown kind \"" + kind + "\"; made a plain node");
        built = {Node::create(), nullptr, nullptr};
    }
    applyCommon(reader, built.node, f, path);
    if (f.has("children")) buildChildren(reader, built, f["children"], path, depth);
    return built.node;
}

}  // namespace

namespace layout {

void Reader::fault(std::string_view path, std::string_view what) {
    ++faults;
    Log::error("layout", "%s: %s: %s", file.c_str(), std::string(path).c_str(), std::string(what).c_str());
}

Vec2 vec2(const Json& v, Vec2 fallback) {
    // Both parts must be numbers, or the whole fallback is used: [5, "x"] does not keep the 5.
    if (!v.isArray() || v.size() != 2 || !v.at(0).isNumber() || !v.at(1).isNumber()) return fallback;
    return {static_cast<float>(v.at(0).number()), static_cast<float>(v.at(1).number())};
}

Size size(const Json& v, Size fallback) {
    const Vec2 p = vec2(v, {fallback.width, fallback.height});
    return {p.x, p.y};
}

Color4 colour(const Json& v, Color4 fallback) {
    if (!v.isString()) return fallback;
    const std::string hex = v.text();
    return colorFromHex(hex.c_str());
}

Built buildKind(Reader& reader, std::string_view kind, const Json& fields, std::string_view path) {
    if (kind == "node") return {Node::create(), nullptr, nullptr};
    // The first builder to return a node wins, so a kind known to two of them goes to the earlier
    // one.
    for (auto* builder : {buildPictureKind, buildTextKind, buildWidgetKind}) {
        Built b = builder(reader, kind, fields, path);
        if (b.node) return b;
    }
    return {};
}

}  // namespace layout

Node* Layout::load(const std::string& file) {
    const auto text = Files::get().readText(file);
    if (!text) {
        reportUnusable(file, "no such layout");
        return nullptr;
    }
    return fromText(*text, file);
}

Node* Layout::fromText(std::string_view text, std::string_view name) {
    const std::string file(name);
    std::string error;
    const auto doc = Json::parse(text, &error);
    // The checks run before a node is made, so a refused file leaves nothing behind.
    if (!doc || !doc->isObject()) {
        reportUnusable(file, "not JSON" + (error.empty() ? std::string() : ": " + error));
        return nullptr;
    }
    if ((*doc)["format"].text() != kFormat) {
        reportUnusable(file, "not a layout (its \"format\" is not \"tavlin-layout\")");
        return nullptr;
    }
    // Older and newer versions are refused alike.
    if ((*doc)["version"].integer() != kVersion) {
        reportUnusable(file, "layout version " + (*doc)["version"].text() + " is not " + std::to_string(kVersion));
        return nullptr;
    }
    layout::Reader reader{file};
    Node* root = Node::create();
    root->setName(file);
    if ((*doc).has("design")) root->setContentSize(layout::size((*doc)["design"]));
    // The empty path keeps the root out of fault reports, which name the file already.
    buildChildren(reader, {root, nullptr, nullptr}, (*doc)["nodes"], "", 0);
    return root;
}

// Set it before loading: failures already reported are not repeated to a new handler. An empty
// function turns it off.
void Layout::setMissingHandler(std::function<void(const std::string& file, const std::string& why)> fn) {
    missingHandler() = std::move(fn);
}

}  // namespace eng
