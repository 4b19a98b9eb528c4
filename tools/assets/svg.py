"""Small pieces of SVG shared by the templates: documents, gradients, the soft shadow, text and glyphs."""

import functools
import os
import re
from xml.sax.saxutils import escape, quoteattr  # noqa: F401 (escape is used by the tools too)

# The palette of the look; templates take these names or any #rrggbb.
PALETTE = {
    "go": ("#35d399", "#0e9463"),
    "stop": ("#ff6b8b", "#d62e5c"),
    "main": ("#ffe08a", "#e0a12f"),
    "other": ("#8b7bff", "#5640d6"),
    "neutral": ("#3a3566", "#272349"),
    "disabled": ("#6d6a85", "#4a475e"),
    "panel": ("#2a2452", "#1b1738"),
    "backdrop": ("#34286b", "#0c0a1d"),
    "felt": ("#1aa07a", "#07503f"),
    "rail": ("#4a2c2a", "#1f1113"),
    # A light card in the look's own hue, under a text that its screen draws dark.
    "light": ("#f4f1ff", "#dcd6f7"),
}
TEXT = {"white": "#ffffff", "body": "#e4e0ff", "quiet": "#b9b2f0", "gold": "#ffd166", "dark": "#1d1b33",
        "ink": "#2a2140"}
GOLD_LINE = "#e9b949"

_HEX = re.compile(r"^#[0-9a-fA-F]{6}$")


class TemplateError(Exception):
    """A recipe whose values make no sense; the message is one line."""


def colour(value):
    """A palette text name or #rrggbb."""
    if value in TEXT:
        return TEXT[value]
    if isinstance(value, str) and _HEX.match(value):
        return value
    raise TemplateError(f"not a colour: {value!r}")


def gradient_pair(value):
    """A palette name, or a list of two colours, as (top, bottom)."""
    if isinstance(value, str) and value in PALETTE:
        return PALETTE[value]
    if isinstance(value, list) and len(value) == 2:
        return colour(value[0]), colour(value[1])
    raise TemplateError(f"not a gradient: {value!r} (use one of {', '.join(PALETTE)} or two colours)")


def document(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>')


def linear(gid, top, bottom, x2=0, y2=1, stops=None):
    stops = stops or [(0, top, 1), (1, bottom, 1)]
    s = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    return f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>'


def radial(gid, inner, outer, cx=0.5, cy=0.5, r=0.7):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">'
            f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/></radialGradient>')


# A filter works in linear light unless told otherwise, and at eight bits a dark colour loses most of its steps
# on the way there and back: a panel's gradient under its shadow came out in a handful of bands. Every filter
# works on the colours as they stand.
SRGB_FILTER = 'color-interpolation-filters="sRGB"'


def shadow_filter(fid, blur, dy, alpha=0.45):
    """A soft drop shadow made of blur, offset and merge (rsvg drops elements that use feDropShadow)."""
    return (f'<filter id="{fid}" x="-25%" y="-25%" width="150%" height="170%" {SRGB_FILTER}>'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur:.2f}" result="blur"/>'
            f'<feOffset in="blur" dy="{dy:.2f}" result="moved"/>'
            f'<feComponentTransfer in="moved" result="soft"><feFuncA type="linear" slope="{alpha}"/>'
            f'</feComponentTransfer>'
            f'<feMerge><feMergeNode in="soft"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def grain_filter(fid, strength=0.04):
    """Fine noise inside the shape it is applied to. Dark gradients over a tall picture show bands of
    8-bit steps; a little grain dithers them away."""
    return (f'<filter id="{fid}" x="0" y="0" width="100%" height="100%" {SRGB_FILTER}>'
            f'<feTurbulence type="fractalNoise" baseFrequency="0.85" numOctaves="2" seed="7" result="noise"/>'
            f'<feColorMatrix in="noise" type="matrix" values="0 0 0 0 1  0 0 0 0 1  0 0 0 0 1  '
            f'{strength * 2:.3f} 0 0 0 {-strength:.3f}" result="specks"/>'
            f'<feComposite in="specks" in2="SourceAlpha" operator="in" result="inside"/>'
            f'<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="inside"/></feMerge></filter>')


def glow_filter(fid, blur):
    return (f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%" {SRGB_FILTER}>'
            f'<feGaussianBlur in="SourceGraphic" stdDeviation="{blur:.2f}" result="g"/>'
            f'<feMerge><feMergeNode in="g"/><feMergeNode in="SourceGraphic"/></feMerge></filter>')


def text(x, y, content, size, fill="#ffffff", family="Roboto", weight="bold", anchor="middle", spacing=0,
         extra=""):
    """One line of text; y is the baseline."""
    ls = f' letter-spacing="{spacing}"' if spacing else ""
    return (f'<text x="{x:.2f}" y="{y:.2f}" font-family={quoteattr(family)} font-weight="{weight}" '
            f'font-size="{size:.2f}" fill="{fill}" text-anchor="{anchor}"{ls} {extra}>{escape(content)}</text>')


def centred_text(cx, cy, content, size, **kw):
    """Text whose capitals sit centred on cy (Roboto's cap height is about 0.71 em)."""
    return text(cx, cy + size * 0.355, content, size, **kw)


def image(x, y, w, h, uri, fit="xMidYMid meet", extra=""):
    return (f'<image x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" '
            f'preserveAspectRatio="{fit}" xlink:href="{uri}" {extra}/>')


@functools.lru_cache(maxsize=1)
def _material_codepoints():
    path = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss"
    found = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for m in re.finditer(r'"([a-z0-9_]+)":\s*([0-9a-f]{4,5}),', f.read()):
                found[m.group(1)] = int(m.group(2), 16)
    return found


def material_glyph(name):
    """A Material Icons glyph by name ("person_add") or codepoint ("e7fe" / 59390)."""
    if isinstance(name, int):
        return chr(name)
    if isinstance(name, str) and re.fullmatch(r"(0x)?[0-9a-fA-F]{4,5}", name) and name not in _material_codepoints():
        return chr(int(name, 16))
    code = _material_codepoints().get(name)
    if code is None:
        raise TemplateError(f"no Material Icons glyph named {name!r}")
    return chr(code)


def glyph(cx, cy, name, size, fill="#ffffff"):
    """A Material Icons glyph centred on (cx, cy); the font's glyphs fill their em square."""
    return (f'<text x="{cx:.2f}" y="{cy + size / 2:.2f}" font-family="Material Icons" font-size="{size:.2f}" '
            f'fill="{fill}" text-anchor="middle">{escape(material_glyph(name))}</text>')


# Suit shapes in a 100 x 100 box, drawn as paths so they stay crisp at any size.
SUIT_PATHS = {
    "h": "M50 94C22 70 2 52 2 30C2 14 14 4 28 4C38 4 46 10 50 20C54 10 62 4 72 4C86 4 98 14 98 30C98 52 78 70 50 94Z",
    "d": "M50 2C62 20 76 36 90 50C76 64 62 80 50 98C38 80 24 64 10 50C24 36 38 20 50 2Z",
    "s": ("M50 2C34 24 4 38 4 62C4 78 16 88 30 88C39 88 45 84 48 78C47 88 42 94 32 98H68C58 94 53 88 52 78"
          "C55 84 61 88 70 88C84 88 96 78 96 62C96 38 66 24 50 2Z"),
    "c": ("M50 4A22 22 0 0 0 31 37A22 22 0 1 0 46 76C45 86 40 93 32 98H68C60 93 55 86 54 76A22 22 0 1 0 69 37"
          "A22 22 0 0 0 50 4Z"),
}
SUIT_COLOURS = {"h": "#e3284f", "d": "#e3284f", "s": "#1d1b33", "c": "#1d1b33"}


def suit(x, y, size, which, fill=None):
    """The suit shape with its box's top-left corner at (x, y)."""
    if which not in SUIT_PATHS:
        raise TemplateError(f"no suit {which!r} (use c, d, h or s)")
    k = size / 100
    return (f'<path transform="translate({x:.2f} {y:.2f}) scale({k:.4f})" d="{SUIT_PATHS[which]}" '
            f'fill="{fill or SUIT_COLOURS[which]}"/>')


def rounded(x, y, w, h, r, **attrs):
    """A rounded rectangle; attrs become attributes (fill="url(#g)", ...)."""
    more = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{max(0.0, r):.2f}" {more}/>'


def catmull_rom(points, closed=False):
    """A smooth path through the points."""
    pts = list(points)
    if closed:
        pts = [pts[-1]] + pts + pts[:2]
    else:
        pts = [pts[0]] + pts + [pts[-1]]
    d = f"M{pts[1][0]:.1f} {pts[1][1]:.1f}"
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f"C{c1[0]:.1f} {c1[1]:.1f} {c2[0]:.1f} {c2[1]:.1f} {p2[0]:.1f} {p2[1]:.1f}"
    return d + ("Z" if closed else "")
