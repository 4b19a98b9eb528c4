#pragma once
// Inside the layout reader: one file's reading, the values it reads, and the builders of each kind.

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Geometry.h"
#include "engine/io/Json.h"
#include "engine/scene/Node.h"

namespace eng {
class Label;
}

namespace eng::layout {

/// One file being read: its name for reports, and the faults found so far (each reported once).
struct Reader {
    std::string file;
    int faults = 0;

    /// Logs a fault at a node path; the node is still built as well as it can be.
    void fault(std::string_view path, std::string_view what);
};

/// Reads an [x, y] pair; fallback when missing or malformed.
Vec2 vec2(const Json& v, Vec2 fallback = {});
Size size(const Json& v, Size fallback = {});
/// "#rrggbb" or "#rrggbbaa".
Color4 colour(const Json& v, Color4 fallback = {});

/// Makes the node of a kind with its kind's own fields set; null for a kind that does not exist.
/// Children that the file nests inside it are added to parentOfChildren (the node itself unless it
/// keeps them elsewhere, as scroll views do), or handed to adopt.
struct Built {
    Node* node = nullptr;
    Node* parentOfChildren = nullptr;
    /// How the file's children join a node that takes them as items (lists and pages); null for addChild.
    std::function<void(Node* child)> adopt;
};
Built buildKind(Reader& reader, std::string_view kind, const Json& fields, std::string_view path);

/// A label's look from the fields of the label kind (colour, overflow, outline, shadow, ...).
void applyLabelFields(Reader& reader, Label* label, const Json& fields, std::string_view path);

// Kinds by topic; each returns null when the kind is none of its own.
Built buildPictureKind(Reader& reader, std::string_view kind, const Json& fields, std::string_view path);
Built buildTextKind(Reader& reader, std::string_view kind, const Json& fields, std::string_view path);
Built buildWidgetKind(Reader& reader, std::string_view kind, const Json& fields, std::string_view path);

}  // namespace eng::layout
