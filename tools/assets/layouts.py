"""Checks a screen layout against the format in docs/layouts.md and writes it out as creator/<Name>.ccreator."""

import json

FORMAT = "tavlin-layout"
VERSION = 1

COMMON = {"kind", "name", "position", "size", "anchor", "scale", "rotation", "visible", "opacity", "colour", "z",
          "tag", "flip", "children", "user_value", "by_corner"}

LABEL = {"text", "font", "font_size", "text_colour", "h_align", "v_align", "overflow", "dimensions", "outline",
         "shadow", "bold", "line_height", "max_lines", "break_words"}

# The fields of each kind besides the common ones, and the fields among them that name pictures.
KINDS = {
    "node": (set(), set()),
    "sprite": ({"picture", "cover", "span"}, {"picture"}),
    "nine-patch": ({"picture", "insets"}, {"picture"}),
    "label": (LABEL, set()),
    "colour-layer": ({"gradient"}, set()),
    "button": ({"normal", "pressed", "disabled", "insets", "title", "title_font", "title_size", "title_colour",
                "enabled", "zoom"}, {"normal", "pressed", "disabled"}),
    "check-box": ({"background", "mark", "selected", "enabled"}, {"background", "mark"}),
    "slider": ({"track", "fill", "thumb", "percent"}, {"track", "fill", "thumb"}),
    "loading-bar": ({"picture", "percent", "direction"}, {"picture"}),
    "progress": ({"picture", "type", "percent", "midpoint", "bar_change", "reverse"}, {"picture"}),
    "edit-box": ({"picture", "insets", "placeholder", "placeholder_colour", "font", "font_size", "text_colour",
                  "max_length", "password", "multiline", "text"}, {"picture"}),
    "scroll-view": ({"inner_size", "direction", "bounce", "clip", "scroll_bar"}, set()),
    "list-view": ({"inner_size", "direction", "bounce", "clip", "spacing", "gravity", "scroll_bar"}, set()),
    "page-view": ({"inner_size", "direction", "indicator", "clip"}, set()),
}

ENUMS = {
    "h_align": {"left", "center", "right"},
    "v_align": {"top", "center", "bottom"},
    "overflow": {"none", "clamp", "shrink", "resize"},
    "direction": {"vertical", "horizontal", "both"},
    "type": {"radial", "bar"},
    "gravity": {"left", "right", "top", "bottom", "center"},
}


class LayoutError(Exception):
    pass


def _pair(node_path, field, v):
    if not (isinstance(v, list) and len(v) == 2 and all(isinstance(x, (int, float)) for x in v)):
        raise LayoutError(f"{node_path}: {field} must be [x, y] numbers")


def _colour(node_path, field, v):
    if not (isinstance(v, str) and v.startswith("#") and len(v) in (7, 9)):
        raise LayoutError(f"{node_path}: {field} must be \"#rrggbb\" or \"#rrggbbaa\"")
    try:
        int(v[1:], 16)
    except ValueError:
        raise LayoutError(f"{node_path}: {field} must be \"#rrggbb\" or \"#rrggbbaa\"")


def _check_node(node, path, pictures, used):
    if not isinstance(node, dict):
        raise LayoutError(f"{path}: a node must be an object")
    kind = node.get("kind", "node")
    name = node.get("name", "")
    here = f"{path}/{name}" if path else name or "(unnamed)"
    if kind not in KINDS:
        raise LayoutError(f"{here}: unknown kind {kind!r} (known: {', '.join(KINDS)})")
    own, picture_fields = KINDS[kind]
    for field in node:
        if field not in COMMON and field not in own:
            raise LayoutError(f"{here}: a {kind} has no field {field!r}")
    for field in ("position", "size", "anchor", "inner_size", "dimensions", "midpoint", "bar_change"):
        if field in node:
            _pair(here, field, node[field])
    if "scale" in node and not isinstance(node["scale"], (int, float)):
        _pair(here, "scale", node["scale"])
    for field in ("colour", "text_colour", "title_colour", "placeholder_colour"):
        if field in node:
            _colour(here, field, node[field])
    if "opacity" in node and not (isinstance(node["opacity"], int) and 0 <= node["opacity"] <= 255):
        raise LayoutError(f"{here}: opacity must be 0..255")
    for field, allowed in ENUMS.items():
        if field == "direction" and kind == "loading-bar":
            allowed = {"left", "right"}
        if field in node and node[field] not in allowed:
            raise LayoutError(f"{here}: {field} must be one of {', '.join(sorted(allowed))}")
    if "insets" in node and not (isinstance(node["insets"], list) and len(node["insets"]) == 4):
        raise LayoutError(f"{here}: insets must be [left, top, right, bottom]")
    for field in picture_fields:
        if field in node:
            pic = node[field]
            if not isinstance(pic, str) or not pic:
                raise LayoutError(f"{here}: {field} must name a picture")
            if pictures is not None and pic not in pictures:
                raise LayoutError(f"{here}: picture {pic!r} has no recipe in any manifest")
            used.add(pic)
    children = node.get("children", [])
    if not isinstance(children, list):
        raise LayoutError(f"{here}: children must be a list")
    for child in children:
        _check_node(child, here, pictures, used)


def check(text, pictures):
    """Parses and checks a layout; returns (the canonical JSON text, the pictures it uses)."""
    try:
        doc = json.loads(text)
    except json.JSONDecodeError as e:
        raise LayoutError(f"line {e.lineno}: {e.msg}")
    if not isinstance(doc, dict) or doc.get("format") != FORMAT:
        raise LayoutError(f"not a layout (\"format\" must be \"{FORMAT}\")")
    if doc.get("version") != VERSION:
        raise LayoutError(f"unsupported version {doc.get('version')!r} (this builder reads {VERSION})")
    unknown = set(doc) - {"format", "version", "design", "nodes"}
    if unknown:
        raise LayoutError(f"unknown top-level field {sorted(unknown)[0]!r}")
    nodes = doc.get("nodes")
    if not isinstance(nodes, list) or not nodes:
        raise LayoutError("a layout needs a non-empty \"nodes\" list")
    used = set()
    for node in nodes:
        _check_node(node, "", pictures, used)
    return json.dumps(doc, ensure_ascii=False, separators=(",", ":")), used
