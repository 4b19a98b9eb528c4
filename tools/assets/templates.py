"""The picture templates. Each turns a size and a few values into an SVG document at the finish of the look.

A template is registered with its values and their defaults; a recipe that names a value the template does
not know is an error, so a typo never silently falls back to a default.
"""

import math
import os

import raster
import svg
from svg import TemplateError

TEMPLATES = {}
# For the templates that draw a border or a frame inside the picture: the area within the border's stroke, as
# (x, y, width, height, corner) in pixels from the top left, corner being the radius of its rounded corners.
INNER = {}


def template(name, **defaults):
    def register(fn):
        TEMPLATES[name] = (fn, defaults)
        return fn
    return register


def _within_border(x, y, w, h, stroke, r):
    """The area inside a rounded border of the box (x, y, w, h): past its stroke, with its corners' radius."""
    return (round(x + stroke, 1), round(y + stroke, 1), round(w - 2 * stroke, 1), round(h - 2 * stroke, 1),
            round(max(0.0, r - stroke), 1))


def inner(name, w, h, values):
    """The inner area of a picture of the template, or None when it draws no border."""
    if name not in INNER:
        return None
    p = dict(TEMPLATES[name][1])
    p.update(values)
    return INNER[name](w, h, p)


def render(name, w, h, values, source_dir):
    """The SVG text of one picture."""
    if name not in TEMPLATES:
        raise TemplateError(f"unknown template {name!r} (known: {', '.join(sorted(TEMPLATES))})")
    fn, defaults = TEMPLATES[name]
    unknown = sorted(set(values) - set(defaults))
    if unknown:
        raise TemplateError(f"template {name!r} has no value {unknown[0]!r} (it takes: {', '.join(defaults)})")
    p = dict(defaults)
    p.update(values)
    p["_dir"] = source_dir
    return fn(w, h, p)


def _shadow_pad(h):
    return max(2.0, h * 0.07)


def _title_width(title, size, family):
    """How wide a bold title is set, in pixels: Pango at 72 dpi sets a point as a pixel, with rsvg's fonts."""
    return raster.png_size(raster.pango_png(title, f"{family} Bold {size:.2f}"))[0]


def _label(w, h, cx, cy, p, default_size):
    """The optional title and glyph of buttons and tiles.

    A glyph beside a title stands at the left end; where the title, centred, would come too close to it, the two
    are centred together instead. With align "start" the title starts a fixed step after the glyph.
    """
    out = ""
    size = p.get("font_size") or default_size
    fill = svg.colour(p.get("text_colour") or "white")
    family = "Bebas Neue" if p.get("display") else "Roboto"
    title = p.get("title") or ""
    if p.get("icon"):
        isz = p.get("icon_size") or size * 1.25
        if title:
            ix = cx - w * 0.5 + h * 0.55
            gap = size * 0.35
            tw = _title_width(title, size, family)
            if ix + isz / 2 + gap > cx - tw / 2:
                left = cx - (isz + gap + tw) / 2
                ix = left + isz / 2
                cx = left + isz + gap + tw / 2
            out += svg.glyph(ix, cy, p["icon"], isz, fill)
            if p.get("align") == "start":
                # Buttons stacked in a column: each title starts the same way after its icon.
                kw = {"family": family, "fill": fill, "anchor": "start"}
                return out + svg.centred_text(cx - w * 0.5 + h * 0.55 + isz / 2 + size * 0.6, cy, title, size, **kw)
        else:
            out += svg.glyph(cx, cy, p["icon"], isz, fill)
    if title:
        spacing = size * 0.04 if p.get("display") else 0
        kw = {"family": family, "fill": fill, "spacing": spacing}
        if p.get("display"):
            out += svg.text(cx, cy + size * 0.36, title, size, weight="bold", **kw)
        else:
            out += svg.centred_text(cx, cy, title, size, **kw)
    return out


@template("button", style="go", title="", font_size=None, text_colour=None, icon=None, icon_size=None,
          radius=None, display=False, emoji=None, margin=0, inset=0, align="centre")
def button(w, h, p):
    """A rounded gradient button with a soft top highlight and a subtle shadow.

    margin leaves that many clear pixels above and below, for a row that its list lays partly outside its clip;
    inset as many left and right, for a button that its screen sets against the window's side.
    """
    top, bottom = svg.gradient_pair(p["style"])
    margin, inset = p["margin"], p["inset"]
    if not 0 <= margin < h / 4:
        raise TemplateError(f"button margin {margin} must lie in [0, {h / 4:g})")
    if not 0 <= inset < w / 4:
        raise TemplateError(f"button inset {inset} must lie in [0, {w / 4:g})")
    pad = _shadow_pad(h - 2 * margin)
    bx, by, bw, bh = inset + pad * 0.7, margin + pad * 0.4, w - 2 * inset - pad * 1.4, h - 2 * margin - pad * 1.6
    r = p["radius"] if p["radius"] is not None else min(bh * 0.26, bw / 2)
    defs = (svg.linear("fill", top, bottom) + svg.shadow_filter("sh", pad * 0.35, pad * 0.35, 0.5) +
            svg.linear("shine", "#fff", "#fff", stops=[(0, "#ffffff", 0.26), (0.48, "#ffffff", 0.06),
                                                       (0.75, "#ffffff", 0), (1, "#ffffff", 0)]))
    body = (f'<g filter="url(#sh)">{svg.rounded(bx, by, bw, bh, r, fill="url(#fill)")}</g>'
            f'{svg.rounded(bx, by, bw, bh, r, fill="url(#shine)")}'
            f'{svg.rounded(bx + 1, by + 1, bw - 2, bh - 2, max(0, r - 1), fill="none")}'
            f'<rect x="{bx + 1.2:.2f}" y="{by + 1.2:.2f}" width="{bw - 2.4:.2f}" height="{bh - 2.4:.2f}" '
            f'rx="{max(0, r - 1.2):.2f}" fill="none" stroke="#ffffff" stroke-opacity="0.22" stroke-width="1.6"/>')
    if p["emoji"]:
        e = raster.emoji_png(p["emoji"], bh * 0.8)
        body += svg.image(bx + bw - bh * 1.05, by + bh * 0.1, bh * 0.8, bh * 0.8, raster.data_uri(e))
    body += _label(bw, bh, bx + bw / 2, by + bh / 2, p, bh * 0.42)
    return svg.document(w, h, body, defs)


@template("tile", style="other", title="", subtitle="", display=True, emoji=None, glyph=None, text_colour="white",
          subtitle_colour=None, radius=None, font_size=None, bleed=False)
def tile(w, h, p):
    """A big tappable card like the home screen's: a gradient, a display title and a picture.

    Wide tiles put the words on the left and the picture on the right; tall ones the picture above the words.
    A bleeding tile fills its picture to the edges, without a shadow around it: one that the screen frames itself.
    """
    top, bottom = svg.gradient_pair(p["style"])
    pad = 0 if p["bleed"] else _shadow_pad(min(h, 220))
    bx, by, bw, bh = pad * 0.7, pad * 0.4, w - pad * 1.4, h - pad * 1.6
    r = p["radius"] if p["radius"] is not None else min(28, bh * 0.16)
    ink = svg.colour(p["text_colour"])
    sub_ink = svg.colour(p["subtitle_colour"] or ("body" if p["text_colour"] == "white" else p["text_colour"]))
    defs = (svg.linear("fill", top, bottom) + svg.shadow_filter("sh", pad * 0.4, pad * 0.35, 0.5) +
            svg.linear("shine", "#fff", "#fff", stops=[(0, "#ffffff", 0.22), (0.45, "#ffffff", 0.03),
                                                       (1, "#ffffff", 0)]) +
            '<clipPath id="clip">' + svg.rounded(bx, by, bw, bh, r) + '</clipPath>' + svg.grain_filter("grain", 0.03))
    body = (f'<g filter="url(#sh)">{svg.rounded(bx, by, bw, bh, r, fill="url(#fill)", filter="url(#grain)")}</g>'
            f'{svg.rounded(bx, by, bw, bh, r, fill="url(#shine)")}'
            f'<rect x="{bx + 1:.2f}" y="{by + 1:.2f}" width="{bw - 2:.2f}" height="{bh - 2:.2f}" rx="{r - 1:.2f}" '
            f'fill="none" stroke="#ffffff" stroke-opacity="0.22" stroke-width="2"/>')
    wide = bw >= bh * 1.25
    family = "Bebas Neue" if p["display"] else "Roboto"
    if wide:
        art = min(bh * 0.8, bw * 0.4)
        ax, ay = bx + bw - art - bh * 0.12, by + (bh - art) / 2
        size = p["font_size"] or min(bh * (0.42 if p["display"] else 0.26), (bw - art) / max(4, len(p["title"])) * 1.6)
        tx = bx + bh * 0.22
        ty = by + bh / 2 + (size * 0.36 if not p["subtitle"] else -size * 0.05)
        words = svg.text(tx, ty, p["title"], size, fill=ink, family=family, anchor="start",
                         spacing=size * 0.03 if p["display"] else 0) if p["title"] else ""
        if p["subtitle"]:
            words += svg.text(tx, ty + size * 0.85, p["subtitle"], size * 0.5, fill=sub_ink, weight="normal",
                              anchor="start")
    else:
        art = min(bw * 0.62, bh * 0.5)
        ax, ay = bx + (bw - art) / 2, by + bh * 0.1
        size = p["font_size"] or min(bw * 0.2, bh * 0.14)
        ty = by + bh * 0.1 + art + size * 1.1
        words = svg.text(bx + bw / 2, ty, p["title"], size, fill=ink, family=family,
                         spacing=size * 0.03 if p["display"] else 0) if p["title"] else ""
        if p["subtitle"]:
            words += svg.text(bx + bw / 2, ty + size * 0.8, p["subtitle"], size * 0.5, fill=sub_ink,
                              weight="normal")
    if p["emoji"]:
        e = raster.emoji_png(p["emoji"], art)
        body += f'<g clip-path="url(#clip)">{svg.image(ax, ay, art, art, raster.data_uri(e))}</g>'
    elif p["glyph"]:
        body += svg.glyph(ax + art / 2, ay + art / 2, p["glyph"], art * 0.9, ink)
    body += words
    return svg.document(w, h, body, defs)


@template("panel", style="panel", radius=28, border="hairline", title="", font_size=None, title_colour="gold",
          shadow=True, edge=False)
def panel(w, h, p):
    """A dark rounded panel with a white hairline (or a gold one for popups).

    An edge panel fills its picture and draws its border on the picture's edge, with no shadow: one that a list
    as large as the picture scrolls on, so that the rows end where the border is drawn."""
    top, bottom = svg.gradient_pair(p["style"])
    bx, by, bw, bh, r = _panel_box(w, h, p)
    stroke = {"hairline": ('#ffffff', 0.14), "gold": ("#e9c46a", 0.75), "none": ("#000000", 0)}.get(p["border"])
    if stroke is None:
        raise TemplateError(f"no panel border {p['border']!r} (use hairline, gold or none)")
    # No grain: a panel is stretched as a nine-patch, and stretched grain shows as smears.
    pad = max(bx, 1.0)
    defs = svg.linear("fill", top, bottom) + svg.shadow_filter("sh", pad * 0.4, pad * 0.3, 0.55)
    fill = svg.rounded(bx, by, bw, bh, r, fill="url(#fill)")
    body = fill if p.get("edge") else f'<g filter="url(#sh)">{fill}</g>'
    body += (f'<rect x="{bx + 1:.2f}" y="{by + 1:.2f}" width="{bw - 2:.2f}" height="{bh - 2:.2f}" rx="{r - 1:.2f}" '
             f'fill="none" stroke="{stroke[0]}" stroke-opacity="{stroke[1]}" stroke-width="2"/>')
    if p["title"]:
        size = p["font_size"] or min(56, bh * 0.12)
        body += svg.centred_text(w / 2, by + size * 1.3, p["title"], size, fill=svg.colour(p["title_colour"]))
    return svg.document(w, h, body, defs)


def _panel_box(w, h, p):
    if p.get("edge"):
        return 0.0, 0.0, float(w), float(h), min(p["radius"], w / 2, h / 2)
    pad = _shadow_pad(min(h, 200)) if p["shadow"] else 1.0
    bx, by, bw, bh = pad, pad * 0.6, w - pad * 2, h - pad * 1.8
    return bx, by, bw, bh, min(p["radius"], bw / 2, bh / 2)


INNER["panel"] = lambda w, h, p: (None if p["border"] == "none" else
                                  _within_border(*_panel_box(w, h, p)[:4], 2 if p.get("edge") else 3,
                                                 _panel_box(w, h, p)[4]))


@template("icon", glyph="star", colour="white", emoji=None)
def icon(w, h, p):
    """A Material Icons glyph (or a colour emoji) filling the picture."""
    if p["emoji"]:
        e = raster.emoji_png(p["emoji"], min(w, h))
        return svg.document(w, h, svg.image(0, 0, w, h, raster.data_uri(e)))
    size = min(w, h)
    return svg.document(w, h, svg.glyph(w / 2, h / 2, p["glyph"], size, svg.colour(p["colour"])))


@template("round", glyph="menu", colour="white", style=["#332c66", "#1f1a42"], emoji=None)
def round_button(w, h, p):
    """A dark round icon button with a hairline rim."""
    top, bottom = svg.gradient_pair(p["style"])
    pad = _shadow_pad(h)
    r = min(w, h) / 2 - pad
    cx, cy = w / 2, h / 2 - pad * 0.3
    defs = svg.linear("fill", top, bottom) + svg.shadow_filter("sh", pad * 0.35, pad * 0.3, 0.5)
    body = (f'<g filter="url(#sh)"><circle cx="{cx}" cy="{cy}" r="{r:.2f}" fill="url(#fill)"/></g>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 1:.2f}" fill="none" stroke="#ffffff" stroke-opacity="0.14" '
            f'stroke-width="2"/>')
    if p["emoji"]:
        e = raster.emoji_png(p["emoji"], r)
        body += svg.image(cx - r * 0.55, cy - r * 0.55, r * 1.1, r * 1.1, raster.data_uri(e))
    else:
        body += svg.glyph(cx, cy, p["glyph"], r * 0.95, svg.colour(p["colour"]))
    return svg.document(w, h, body, defs)


CHIP_COLOURS = {
    "red": ("#ff5a7a", "#c8223f"), "blue": ("#59a8ff", "#1f5fd6"), "green": ("#3ddc97", "#128a5c"),
    "gold": ("#ffe08a", "#d39a22"), "purple": ("#a58bff", "#5a3fd6"), "black": ("#4b4a5e", "#1c1b29"),
    "orange": ("#ffb35c", "#e06a1f"), "white": ("#ffffff", "#d8d4e8"),
}


@template("chip", colour="red", value="")
def chip(w, h, p):
    """A poker chip: coloured body, white edge inserts, a ring and a lighter centre."""
    if p["colour"] not in CHIP_COLOURS:
        raise TemplateError(f"no chip colour {p['colour']!r} (use {', '.join(CHIP_COLOURS)})")
    light, dark = CHIP_COLOURS[p["colour"]]
    edge = "#ffffff" if p["colour"] != "white" else "#c8223f"
    s = min(w, h)
    pad = s * 0.06
    r = s / 2 - pad
    cx, cy = w / 2, h / 2 - pad * 0.25
    defs = svg.radial("body", light, dark, 0.4, 0.35, 0.75) + svg.shadow_filter("sh", pad * 0.4, pad * 0.3, 0.5)
    inserts = ""
    for i in range(6):
        a = i * 60
        inserts += (f'<rect x="{cx - r * 0.16:.2f}" y="{cy - r:.2f}" width="{r * 0.32:.2f}" height="{r * 0.26:.2f}" '
                    f'rx="{r * 0.05:.2f}" fill="{edge}" transform="rotate({a} {cx} {cy})"/>')
    body = (f'<g filter="url(#sh)"><circle cx="{cx}" cy="{cy}" r="{r:.2f}" fill="url(#body)"/></g>{inserts}'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.62:.2f}" fill="none" stroke="{edge}" stroke-width="{r * 0.07:.2f}" '
            f'stroke-dasharray="{r * 0.16:.2f} {r * 0.1:.2f}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.5:.2f}" fill="{light}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.5:.2f}" fill="url(#body)" opacity="0.55"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 0.8:.2f}" fill="none" stroke="#000" stroke-opacity="0.18" '
            f'stroke-width="1.6"/>')
    if p["value"]:
        body += svg.centred_text(cx, cy, str(p["value"]), r * 0.42, fill=dark)
    return svg.document(w, h, body, defs)


RANK_TEXT = {11: "J", 12: "Q", 13: "K", 14: "A", 10: "10"}


def rank_text(rank):
    """2..14 (14 is the ace), or the letters 2-9 T J Q K A; "T" is written "10"."""
    letters = {"T": 10, "J": 11, "Q": 12, "K": 13, "A": 14, "1": 14}
    r = letters.get(str(rank).upper(), None)
    if r is None:
        try:
            r = int(rank)
        except (TypeError, ValueError):
            raise TemplateError(f"no card rank {rank!r}")
    if not 2 <= r <= 14:
        raise TemplateError(f"no card rank {rank!r} (2..14, 14 is the ace)")
    return RANK_TEXT.get(r, str(r))


def _card_box(w, h):
    pad = max(1.5, w * 0.04)
    bx, by, bw, bh = pad, pad * 0.6, w - pad * 2, h - pad * 1.8
    return pad, bx, by, bw, bh, bw * 0.1


@template("card", suit="s", rank=14, emoji=None, part="face", corner="left")
def card(w, h, p):
    """An ivory playing card: a large rank and suit at the top left, a large suit at the bottom right.
    With corner "right" the card is laid out the other way round, for a card that stands on the right.

    The parts "border" (a ring to tint for winning cards) and "shade" (a dark veil) line up with the face.
    """
    pad, bx, by, bw, bh, r = _card_box(w, h)
    if p["part"] == "border":
        t = bw * 0.05
        return svg.document(w, h, svg.rounded(bx + t / 2, by + t / 2, bw - t, bh - t, r - t / 2, fill="none",
                                              stroke="#ffffff", stroke_width=f"{t:.2f}"))
    if p["part"] == "shade":
        return svg.document(w, h, svg.rounded(bx, by, bw, bh, r, fill="#0c0a1d", opacity="0.55"))
    if p["part"] != "face":
        raise TemplateError(f"no card part {p['part']!r} (use face, border or shade)")
    ink = svg.SUIT_COLOURS.get(p["suit"])
    if ink is None:
        raise TemplateError(f"no suit {p['suit']!r} (use c, d, h or s)")
    if p["corner"] not in ("left", "right"):
        raise TemplateError(f"no card corner {p['corner']!r} (use left or right)")
    mirrored = p["corner"] == "right"
    label = rank_text(p["rank"])
    defs = (svg.linear("ivory", "#fffefa", "#f4efe2") + svg.shadow_filter("sh", pad * 0.6, pad * 0.4, 0.45))
    body = (f'<g filter="url(#sh)">{svg.rounded(bx, by, bw, bh, r, fill="url(#ivory)")}</g>'
            f'<rect x="{bx + 0.8:.2f}" y="{by + 0.8:.2f}" width="{bw - 1.6:.2f}" height="{bh - 1.6:.2f}" '
            f'rx="{r - 0.8:.2f}" fill="none" stroke="#ddd3bd" stroke-width="1.2"/>')
    # The corner index: the rank, and under it a small suit centred on the rank.
    size = bw * (0.36 if label == "10" else 0.40)
    cx = bx + bw * (0.25 if label == "10" else 0.22)
    if mirrored:
        cx = bx + bw - (cx - bx)
    spacing = f'letter-spacing="{-size * 0.06:.2f}"' if label == "10" else ""
    body += svg.text(cx, by + bh * 0.05 + size * 0.74, label, size, fill=ink, weight="bold", extra=spacing)
    small = bw * 0.2
    body += svg.suit(cx - small / 2, by + bh * 0.07 + size * 0.82, small, p["suit"])
    if p["emoji"]:
        art = min(bw * 0.74, bh * 0.56)
        e = raster.emoji_png(p["emoji"], art)
        ax = bx + bw * 0.06 if mirrored else bx + bw - art - bw * 0.06
        body += svg.image(ax, by + bh - art - bh * 0.05, art, art, raster.data_uri(e))
    else:
        big = bw * 0.5
        sx = bx + bw * 0.1 if mirrored else bx + bw - big - bw * 0.1
        body += svg.suit(sx, by + bh - big - bh * 0.08, big, p["suit"])
    return svg.document(w, h, body, defs)


@template("card_back", style="other", emblem="s")
def card_back(w, h, p):
    """The back of a card: a purple face inside a white border with a small gold suit."""
    top, bottom = svg.gradient_pair(p["style"])
    pad, bx, by, bw, bh, r = _card_box(w, h)
    inset = bw * 0.07
    defs = (svg.linear("face", top, bottom) + svg.shadow_filter("sh", pad * 0.6, pad * 0.4, 0.45) +
            svg.linear("gold", "#ffe08a", "#e0a12f"))
    em = bw * 0.34
    body = (f'<g filter="url(#sh)">{svg.rounded(bx, by, bw, bh, r, fill="#f7f3ff")}</g>'
            f'{svg.rounded(bx + inset, by + inset, bw - inset * 2, bh - inset * 2, r * 0.6, fill="url(#face)")}'
            f'<rect x="{bx + inset * 1.8:.2f}" y="{by + inset * 1.8:.2f}" width="{bw - inset * 3.6:.2f}" '
            f'height="{bh - inset * 3.6:.2f}" rx="{r * 0.4:.2f}" fill="none" stroke="#ffffff" stroke-opacity="0.25" '
            f'stroke-width="{max(1, bw * 0.015):.2f}"/>'
            f'{svg.suit(bx + bw / 2 - em / 2, by + bh / 2 - em / 2, em, p["emblem"], "url(#gold)")}')
    return svg.document(w, h, body, defs)


@template("table", felt="felt", rail="rail", line=True)
def table(w, h, p):
    """The oval table seen from above: a dark wooden rail, a gold line and green felt with an inner line."""
    ft, fb = svg.gradient_pair(p["felt"])
    rt, rb = svg.gradient_pair(p["rail"])
    pad = h * 0.04
    bx, by, bw, bh = pad, pad * 0.6, w - pad * 2, h - pad * 1.9
    rail = bh * 0.075
    defs = (svg.linear("rail", "#6a413b", rb, stops=[(0, "#6b423c", 1), (0.12, rt, 1), (1, rb, 1)]) +
            svg.radial("felt", ft, fb, 0.5, 0.42, 0.62) + svg.shadow_filter("sh", pad * 0.5, pad * 0.4, 0.6) +
            svg.linear("gold", "#ffe7a0", "#c98d22"))
    fx, fy, fw, fh = bx + rail, by + rail, bw - rail * 2, bh - rail * 2
    body = (f'<g filter="url(#sh)">{svg.rounded(bx, by, bw, bh, bh / 2, fill="url(#rail)")}</g>'
            f'{svg.rounded(bx + 1, by + 1, bw - 2, bh - 2, bh / 2 - 1, fill="none")}'
            f'<rect x="{fx - rail * 0.11:.2f}" y="{fy - rail * 0.11:.2f}" width="{fw + rail * 0.22:.2f}" '
            f'height="{fh + rail * 0.22:.2f}" rx="{fh / 2 + rail * 0.11:.2f}" fill="url(#gold)"/>'
            f'{svg.rounded(fx, fy, fw, fh, fh / 2, fill="url(#felt)")}')
    if p["line"]:
        ins = fh * 0.12
        body += (f'<rect x="{fx + ins:.2f}" y="{fy + ins:.2f}" width="{fw - ins * 2:.2f}" height="{fh - ins * 2:.2f}" '
                 f'rx="{(fh - ins * 2) / 2:.2f}" fill="none" stroke="#ffffff" stroke-opacity="0.13" '
                 f'stroke-width="{max(1.5, h * 0.004):.2f}"/>')
    return svg.document(w, h, body, defs)


PORTRAIT_TILES = {
    "blue": ("#7fb2ff", "#3f63e0"), "green": ("#6fe3b6", "#239a8a"), "orange": ("#ffc08a", "#ef6b7c"),
    "purple": ("#b59cff", "#6a4fe0"), "pink": ("#ff9ec4", "#d9487e"), "teal": ("#6fd6e8", "#2a7fb0"),
    "grey": ("#8e8aa8", "#4a4766"), "quiet": ("#5b5194", "#2f2960"),
}


@template("portrait", emoji="🙂", glyph=None, tile="blue", radius=0.16, frame=False, bust=False)
def portrait(w, h, p):
    """A colour emoji face on a rounded gradient tile; with a glyph instead, a quiet placeholder.

    bust draws the glyph's figure larger and lower, its shoulders running into the tile's edge and cut by it, as a
    photo's would.
    """
    if p["tile"] not in PORTRAIT_TILES:
        raise TemplateError(f"no portrait tile {p['tile']!r} (use {', '.join(PORTRAIT_TILES)})")
    top, bottom = PORTRAIT_TILES[p["tile"]]
    s = min(w, h)
    r = s * p["radius"]
    defs = (svg.linear("tile", top, bottom, x2=1, y2=1) +
            '<clipPath id="clip">' + svg.rounded(0, 0, w, h, r) + '</clipPath>')
    if p["glyph"] and p["bust"]:
        # A person glyph's shoulders end five sixths down its em square: that line falls just past the lower edge.
        size = s * 1.1
        art = svg.glyph(w / 2, h * 1.02 - size / 3, p["glyph"], size, "#d9d4ff")
    elif p["glyph"]:
        art = svg.glyph(w / 2, h * 0.56, p["glyph"], s * 0.92, "#d9d4ff")
    else:
        face = raster.emoji_png(p["emoji"], s * 0.86)
        art = svg.image(w * 0.09, h * 0.1, w * 0.82, h * 0.9, raster.data_uri(face))
    body = (f'{svg.rounded(0, 0, w, h, r, fill="url(#tile)")}'
            f'<g clip-path="url(#clip)">{art}</g>'
            f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{r - 1:.2f}" fill="none" stroke="#ffffff" '
            f'stroke-opacity="{0.6 if p["frame"] else 0.18}" stroke-width="2"/>')
    return svg.document(w, h, body, defs)


@template("badge", text="", colour="#ff4d6d", ring="#ffffff", text_colour="white", shape="round")
def badge(w, h, p):
    """A small count or tag: a red dot with a white ring, or a pill when the picture is wide."""
    fill = svg.colour(p["colour"])
    pill = p["shape"] == "pill" or w > h * 1.3
    stroke = max(1.5, min(w, h) * 0.08)
    if pill:
        shape = svg.rounded(stroke / 2, stroke / 2, w - stroke, h - stroke, (h - stroke) / 2,
                            fill=fill, stroke=svg.colour(p["ring"]), stroke_width=f"{stroke:.2f}")
    else:
        r = min(w, h) / 2 - stroke / 2
        shape = (f'<circle cx="{w / 2}" cy="{h / 2}" r="{r:.2f}" fill="{fill}" stroke="{svg.colour(p["ring"])}" '
                 f'stroke-width="{stroke:.2f}"/>')
    body = shape
    if p["text"]:
        body += svg.centred_text(w / 2, h / 2, str(p["text"]), h * 0.5, fill=svg.colour(p["text_colour"]))
    return svg.document(w, h, body)


@template("text_page", title="", body="", style="panel", title_colour="gold", body_colour="body", font_size=30,
          border="hairline", radius=28, top_margin=0)
def text_page(w, h, p):
    """A panel with a title and wrapped body text (Pango wraps; rsvg cannot). A top margin stays clear above the
    panel, for a page whose top a scroll view sets above its content's edge."""
    top = p["top_margin"]
    page = panel(w, h - top, {"style": p["style"], "radius": p["radius"], "border": p["border"], "title": "",
                              "font_size": None, "title_colour": "gold", "shadow": True})
    if top:
        page = svg.document(w, h, page.replace("<svg ", f'<svg y="{top}" ', 1))
    size = p["font_size"]
    margin = max(size * 1.6, w * 0.06)
    parts = []
    if p["title"]:
        parts.append(f'<span font_family="Roboto" weight="bold" size="{int(size * 1.5 * 1024)}" '
                     f'foreground="{svg.colour(p["title_colour"])}">{_markup(p["title"])}</span>\n')
    parts.append(f'<span font_family="Roboto" size="{int(size * 1024)}" foreground="{svg.colour(p["body_colour"])}">'
                 f'{_markup(p["body"])}</span>')
    png = raster.pango_png("".join(parts), "Roboto 20", markup=True, width=w - margin * 2)
    tw, th = raster.png_size(png)
    overlay = svg.image(margin, top + margin, tw, th, raster.data_uri(png), fit="none")
    return page[:page.rindex("</svg>")] + overlay + "</svg>"


def _markup(t):
    from xml.sax.saxutils import escape
    return escape(str(t))


@template("rule_page", title="", blocks=(), font_size=30, top_margin=90, card_height=150)
def rule_page(w, h, p):
    """A page of game rules on a clear ground: a gold title, then blocks from the top down: {"h": heading},
    {"p": text} or {"cards": ["s_14", ...], "caption": text}, the cards drawn by the card template. The
    top margin stays blank, because the help popups let a page's top overshoot their scroll content."""
    size = p["font_size"]
    margin = max(size * 1.6, w * 0.05)
    width = w - margin * 2
    y = p["top_margin"]
    body, defs_seen = "", set()

    def text_block(markup, font_px, colour, bold=False):
        nonlocal y, body
        weight = ' weight="bold"' if bold else ""
        span = (f'<span font_family="Roboto"{weight} size="{int(font_px * 1024)}" '
                f'foreground="{svg.colour(colour)}">{markup}</span>')
        png = raster.pango_png(span, "Roboto 20", markup=True, width=width)
        tw, th = raster.png_size(png)
        body += svg.image(margin, y, tw, th, raster.data_uri(png), fit="none")
        y += th

    if p["title"]:
        text_block(_markup(p["title"]), size * 1.6, "gold", bold=True)
        y += size * 0.6
    ch = p["card_height"]
    cw = round(ch * 130 / 180)
    for block in p["blocks"]:
        if "h" in block:
            y += size * 0.5
            text_block(_markup(block["h"]), size * 1.15, "gold", bold=True)
            y += size * 0.3
        elif "p" in block:
            text_block(_markup(block["p"]), size, "body")
            y += size * 0.5
        elif "cards" in block:
            x = margin
            for code in block["cards"]:
                suit, _, rank = code.partition("_")
                card_svg = card(cw, ch, {"suit": suit, "rank": rank, "emoji": None, "part": "face",
                                         "corner": "left"})
                body += card_svg.replace("<svg ", f'<svg x="{x:.1f}" y="{y:.1f}" ', 1)
                x += cw * 1.08
            if block.get("caption"):
                span = (f'<span font_family="Roboto" size="{int(size * 1024)}" '
                        f'foreground="{svg.colour("quiet")}">{_markup(block["caption"])}</span>')
                png = raster.pango_png(span, "Roboto 20", markup=True, width=max(10, int(w - margin - x - size)))
                tw, th = raster.png_size(png)
                body += svg.image(x + size * 0.6, y + (ch - th) / 2, tw, th, raster.data_uri(png), fit="none")
            y += ch + size * 0.5
        else:
            raise TemplateError(f"a rule page block is h, p or cards, not {sorted(block)}")
    if y > h:
        raise TemplateError(f"the rule page needs {int(y)} pixels of height, not {h}")
    return svg.document(w, h, body)


@template("backdrop", style="backdrop", cx=0.5, cy=0.38, sparkle=0)
def backdrop(w, h, p):
    """The full-screen backdrop: a radial glow that falls off to near black."""
    inner, outer = svg.gradient_pair(p["style"])
    defs = (f'<radialGradient id="bg" cx="{p["cx"]}" cy="{p["cy"]}" r="{0.75}" gradientUnits="objectBoundingBox" '
            f'gradientTransform="translate({p["cx"]} {p["cy"]}) scale(1 {w / h:.4f}) translate({-p["cx"]} {-p["cy"]})">'
            f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/></radialGradient>')
    defs += svg.grain_filter("grain", 0.04)
    body = f'<rect width="{w}" height="{h}" fill="url(#bg)" filter="url(#grain)"/>'
    # A few faint dots, always in the same places, so the big empty areas do not look flat.
    seed = 7
    for _ in range(int(p["sparkle"])):
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        x = seed % w
        seed = (seed * 1103515245 + 12345) % (1 << 31)
        y = seed % h
        r = 1 + seed % 3
        body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="0.08"/>'
    return svg.document(w, h, body, defs)


@template("gradient", colours="panel", direction="down", radius=0, opacity=1.0)
def gradient(w, h, p):
    """A plain gradient rectangle (or a flat colour, when both colours are the same)."""
    a, b = svg.gradient_pair(p["colours"])
    x2, y2 = {"down": (0, 1), "right": (1, 0), "diagonal": (1, 1)}.get(p["direction"], (None, None))
    if x2 is None:
        raise TemplateError(f"no gradient direction {p['direction']!r} (use down, right or diagonal)")
    defs = svg.linear("g", a, b, x2, y2)
    return svg.document(w, h, svg.rounded(0, 0, w, h, p["radius"], fill="url(#g)", opacity=str(p["opacity"])), defs)


@template("clear")
def clear(w, h, p):
    """A fully transparent picture, for widgets that need a picture but must show none."""
    return svg.document(w, h, "")


@template("bar", style="main", track=False, radius=None)
def bar(w, h, p):
    """A progress bar's fill, or with track set its dark groove."""
    r = p["radius"] if p["radius"] is not None else h / 2
    if p["track"]:
        defs = svg.linear("g", "#120f26", "#231e45")
        body = (svg.rounded(0, 0, w, h, r, fill="url(#g)") +
                f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{max(0, r - 1):.2f}" fill="none" '
                f'stroke="#ffffff" stroke-opacity="0.14" stroke-width="2"/>')
        return svg.document(w, h, body, defs)
    top, bottom = svg.gradient_pair(p["style"])
    defs = svg.linear("g", top, bottom) + svg.linear("shine", "#fff", "#fff",
                                                     stops=[(0, "#ffffff", 0.35), (0.5, "#ffffff", 0), (1, "#ffffff", 0)])
    inset = max(1.0, h * 0.12)
    body = (svg.rounded(inset, inset, w - inset * 2, h - inset * 2, max(0, r - inset), fill="url(#g)") +
            svg.rounded(inset, inset, w - inset * 2, (h - inset * 2), max(0, r - inset), fill="url(#shine)"))
    return svg.document(w, h, body, defs)


@template("spinner", colour="main", spokes=12)
def spinner(w, h, p):
    """A busy indicator: spokes round a circle, fading from full to faint."""
    top, bottom = svg.gradient_pair(p["colour"])
    n = int(p["spokes"])
    s = min(w, h)
    cx, cy = w / 2, h / 2
    defs = svg.linear("g", top, bottom)
    body = ""
    for i in range(n):
        a = i * 360 / n
        op = 0.15 + 0.85 * (i + 1) / n
        body += (f'<rect x="{cx - s * 0.045:.2f}" y="{cy - s * 0.47:.2f}" width="{s * 0.09:.2f}" height="{s * 0.2:.2f}" '
                 f'rx="{s * 0.045:.2f}" fill="url(#g)" opacity="{op:.2f}" transform="rotate({a:.1f} {cx} {cy})"/>')
    return svg.document(w, h, body, defs)


@template("logo", text="TAVLIN", colours="main", spacing=0.12)
def logo(w, h, p):
    """The display word in Bebas Neue with a gold gradient and a soft shadow."""
    top, bottom = svg.gradient_pair(p["colours"])
    size = min(h * 0.92, w / max(1, len(p["text"])) / (0.52 + p["spacing"]))
    defs = (svg.linear("g", top, bottom, stops=[(0.15, top, 1), (0.85, bottom, 1)]) +
            svg.shadow_filter("sh", size * 0.04, size * 0.03, 0.6))
    y = h / 2 + size * 0.35
    body = (f'<g filter="url(#sh)">'
            f'{svg.text(w / 2, y, p["text"], size, fill="url(#g)", family="Bebas Neue", spacing=size * p["spacing"])}'
            f'</g>')
    return svg.document(w, h, body, defs)


@template("heart", colours=["#ff8fb1", "#e8336b"])
def heart(w, h, p):
    """A glossy heart."""
    top, bottom = svg.gradient_pair(p["colours"])
    s = min(w, h) * 0.9
    k = s / 100
    ox, oy = (w - s) / 2, (h - s) / 2
    defs = svg.linear("g", top, bottom) + svg.glow_filter("gl", s * 0.03)
    path = svg.SUIT_PATHS["h"]
    body = (f'<g filter="url(#gl)"><path transform="translate({ox:.2f} {oy:.2f}) scale({k:.4f})" d="{path}" '
            f'fill="url(#g)"/></g>'
            f'<ellipse cx="{ox + s * 0.3:.2f}" cy="{oy + s * 0.25:.2f}" rx="{s * 0.12:.2f}" ry="{s * 0.07:.2f}" '
            f'fill="#ffffff" opacity="0.45" transform="rotate(-35 {ox + s * 0.3:.2f} {oy + s * 0.25:.2f})"/>')
    return svg.document(w, h, body, defs)


@template("outline", points=[], closed=False, colours=["#ff8fb1", "#e8336b"], stroke=14, glow=True, flip_y=False)
def outline(w, h, p):
    """A glowing stroke along a smooth path through points given in the picture's pixels."""
    if len(p["points"]) < 2:
        raise TemplateError("an outline needs at least two points")
    pts = [(x, h - y) if p["flip_y"] else (x, y) for x, y in p["points"]]
    top, bottom = svg.gradient_pair(p["colours"])
    defs = svg.linear("g", top, bottom) + svg.glow_filter("gl", p["stroke"] * 0.6)
    d = svg.catmull_rom(pts, p["closed"])
    glow = ' filter="url(#gl)"' if p["glow"] else ""
    body = (f'<g{glow}><path d="{d}" fill="none" stroke="url(#g)" stroke-width="{p["stroke"]}" '
            f'stroke-linecap="round" stroke-linejoin="round"/></g>')
    return svg.document(w, h, body, defs)


@template("glow", colour="#ffffff", strength=0.8, cx=0.5, cy=0.5)
def glow(w, h, p):
    """A soft white flash that fades to the edges, about its middle or about a point given in fractions of the
    picture from its top left (where a button laid on it stands)."""
    c = svg.colour(p["colour"])
    defs = (f'<radialGradient id="g" cx="{p["cx"]}" cy="{p["cy"]}" r="0.5"><stop offset="0" stop-color="{c}" '
            f'stop-opacity="{p["strength"]}"/><stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient>')
    return svg.document(w, h, f'<rect width="{w}" height="{h}" fill="url(#g)"/>', defs)


@template("frame", colour="white", width=0.05, radius=0.1)
def frame(w, h, p):
    """A rounded ring round the edge of the picture, for highlights that are tinted in the game."""
    t = max(1.0, min(w, h) * p["width"])
    r = min(w, h) * p["radius"]
    body = svg.rounded(t / 2, t / 2, w - t, h - t, max(0, r - t / 2), fill="none", stroke=svg.colour(p["colour"]),
                       stroke_width=f"{t:.2f}")
    return svg.document(w, h, body)


@template("pill", colour="#0c0a1d", opacity=0.55, border=False)
def pill(w, h, p):
    """A dark see-through pill under a short text, such as a pot or a bet."""
    c = svg.colour(p["colour"])
    body = svg.rounded(0, 0, w, h, h / 2, fill=c, opacity=str(p["opacity"]))
    if p["border"]:
        body += svg.rounded(1, 1, w - 2, h - 2, h / 2 - 1, fill="none", stroke="#ffffff", stroke_opacity="0.16",
                            stroke_width="2")
    return svg.document(w, h, body)


@template("seat", style="panel", ring=None, radius=0.12)
def seat(w, h, p):
    """A player's frame at the table: a dark rounded box with a hairline, or a coloured ring on their turn.

    The box fills nearly the whole picture: the seat's name and balance sit close to its top and bottom edges,
    and a wide shadow margin would leave them half outside the box."""
    top, bottom = svg.gradient_pair(p["style"])
    pad = max(2.0, min(h, 200) * 0.02)
    bx, by, bw, bh = pad, pad * 0.6, w - pad * 2, h - pad * 1.8
    r = min(bw, bh) * p["radius"]
    # No grain: a seat is stretched as a nine-patch, and stretched grain shows as smears.
    defs = svg.linear("fill", top, bottom) + svg.shadow_filter("sh", pad * 0.4, pad * 0.3, 0.55)
    body = f'<g filter="url(#sh)">{svg.rounded(bx, by, bw, bh, r, fill="url(#fill)")}</g>'
    if p["ring"]:
        t = max(2.0, min(bw, bh) * 0.035)
        body += svg.rounded(bx + t / 2, by + t / 2, bw - t, bh - t, r - t / 2, fill="none",
                            stroke=svg.colour(p["ring"]), stroke_width=f"{t:.2f}")
    else:
        body += svg.rounded(bx + 1, by + 1, bw - 2, bh - 2, r - 1, fill="none", stroke="#ffffff",
                            stroke_opacity="0.14", stroke_width="2")
    return svg.document(w, h, body, defs)


def _seat_inner(w, h, p):
    pad = max(2.0, min(h, 200) * 0.02)
    bx, by, bw, bh = pad, pad * 0.6, w - pad * 2, h - pad * 1.8
    stroke = max(2.0, min(bw, bh) * 0.035) if p["ring"] else 3
    return _within_border(bx, by, bw, bh, stroke, min(bw, bh) * p["radius"])


INNER["seat"] = _seat_inner
INNER["frame"] = lambda w, h, p: _within_border(0, 0, w, h, max(1.0, min(w, h) * p["width"]),
                                                min(w, h) * p["radius"])


@template("knob", colours=["#ffffff", "#dcd7f5"], ring="main")
def knob(w, h, p):
    """A slider's thumb or a switch's knob: a light disc with a coloured ring and a shadow."""
    top, bottom = svg.gradient_pair(p["colours"])
    ring = svg.gradient_pair(p["ring"])
    s = min(w, h)
    pad = s * 0.1
    r = s / 2 - pad
    cx, cy = w / 2, h / 2 - pad * 0.2
    defs = (svg.linear("fill", top, bottom) + svg.linear("ring", *ring) +
            svg.shadow_filter("sh", pad * 0.45, pad * 0.3, 0.55))
    body = (f'<g filter="url(#sh)"><circle cx="{cx}" cy="{cy}" r="{r:.2f}" fill="url(#ring)"/></g>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.78:.2f}" fill="url(#fill)"/>')
    return svg.document(w, h, body, defs)


@template("switch", on=True, style="go", off_style="neutral")
def switch(w, h, p):
    """A toggle switch in one of its two states: a rounded track with the knob at its end."""
    top, bottom = svg.gradient_pair(p["style"] if p["on"] else p["off_style"])
    pad = h * 0.08
    bx, by, bw, bh = pad, pad, w - pad * 2, h - pad * 2
    r = bh / 2
    kr = r * 0.8
    kx = bx + bw - r if p["on"] else bx + r
    defs = (svg.linear("track", top, bottom) + svg.linear("knob", "#ffffff", "#dcd7f5") +
            svg.shadow_filter("sh", pad * 0.5, pad * 0.3, 0.5))
    body = (svg.rounded(bx, by, bw, bh, r, fill="url(#track)") +
            svg.rounded(bx + 1, by + 1, bw - 2, bh - 2, r - 1, fill="none", stroke="#ffffff", stroke_opacity="0.18",
                        stroke_width="2") +
            f'<g filter="url(#sh)"><circle cx="{kx:.2f}" cy="{by + r:.2f}" r="{kr:.2f}" fill="url(#knob)"/></g>')
    return svg.document(w, h, body, defs)


@template("field", radius=None)
def field(w, h, p):
    """A text field's groove: darker than a panel, with a hairline."""
    r = p["radius"] if p["radius"] is not None else min(h * 0.3, 24)
    defs = svg.linear("g", "#15122c", "#1f1a3d")
    body = (svg.rounded(0, 0, w, h, r, fill="url(#g)") +
            f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="{max(0, r - 1):.2f}" fill="none" '
            f'stroke="#ffffff" stroke-opacity="0.16" stroke-width="2"/>')
    return svg.document(w, h, body, defs)


INNER["field"] = lambda w, h, p: _within_border(0, 0, w, h, 2, p["radius"] if p["radius"] is not None
                                                else min(h * 0.3, 24))
def _text_page_inner(w, h, p):
    box = INNER["panel"](w, h - p["top_margin"], {"border": p["border"], "radius": p["radius"], "shadow": True})
    if box is None:
        return None
    x, y, iw, ih, r = box
    return x, round(y + p["top_margin"], 1), iw, ih, r


INNER["text_page"] = _text_page_inner


@template("svg", file="")
def hand_drawn(w, h, p):
    """A hand-drawn SVG file from the manifest's folder, scaled to the picture's size."""
    path = os.path.join(p["_dir"], p["file"])
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except OSError:
        raise TemplateError(f"no SVG file {p['file']!r} beside the manifest")


def sources(name, values, source_dir):
    """Files a recipe reads besides the builder itself; their contents decide whether it is rebuilt."""
    if name == "svg" and values.get("file"):
        return [os.path.join(source_dir, values["file"])]
    return []
