#!/usr/bin/env python3
"""Draws every template at least once on the backdrop into one PNG: gallery.py OUT.png [ASSET_DIR].

With ASSET_DIR (a built asset folder) it also shows the pictures named on the command line after it.
"""

import os
import sys
import tempfile

# The builder runs inside the source tree; it leaves no compiled files there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import raster  # noqa: E402
import svg  # noqa: E402
import templates  # noqa: E402

# (caption, template, width, height, values)
SAMPLES = [
    ("button go", "button", 330, 110, {"style": "go", "title": "OK"}),
    ("button stop", "button", 330, 110, {"style": "stop", "title": "Fold"}),
    ("button main", "button", 330, 110, {"style": "main", "title": "Raise", "text_colour": "ink"}),
    ("button other", "button", 330, 110, {"style": "other", "title": "Lobby"}),
    ("button neutral", "button", 330, 110, {"style": "neutral", "title": "Cancel"}),
    ("button display", "button", 520, 190, {"style": "main", "title": "PLAY NOW", "display": True,
                                            "text_colour": "ink", "font_size": 84}),
    ("round", "round", 110, 110, {"glyph": "person_add", "colour": "quiet"}),
    ("round", "round", 110, 110, {"glyph": "notifications"}),
    ("icon", "icon", 90, 90, {"glyph": "settings", "colour": "quiet"}),
    ("icon emoji", "icon", 110, 110, {"emoji": "🎁"}),
    ("chip red", "chip", 110, 110, {"colour": "red"}),
    ("chip blue", "chip", 110, 110, {"colour": "blue"}),
    ("chip gold", "chip", 110, 110, {"colour": "gold"}),
    ("chip green", "chip", 110, 110, {"colour": "green"}),
    ("chip black", "chip", 110, 110, {"colour": "black"}),
    ("card A s", "card", 130, 180, {"suit": "s", "rank": 14}),
    ("card 10 h", "card", 130, 180, {"suit": "h", "rank": 10}),
    ("card K d", "card", 130, 180, {"suit": "d", "rank": 13}),
    ("card 7 c", "card", 130, 180, {"suit": "c", "rank": 7}),
    ("card back", "card_back", 130, 180, {}),
    ("badge", "badge", 56, 56, {"text": "3"}),
    ("badge pill", "badge", 120, 50, {"text": "NEW", "colour": "#35d399"}),
    ("portrait", "portrait", 150, 150, {"emoji": "👩🏽", "tile": "orange"}),
    ("portrait", "portrait", 150, 150, {"emoji": "🧔🏻", "tile": "blue"}),
    ("portrait", "portrait", 150, 150, {"emoji": "👩🏾‍🦱", "tile": "green"}),
    ("heart", "heart", 120, 120, {}),
    ("spinner", "spinner", 120, 120, {}),
    ("bar track", "bar", 360, 40, {"track": True}),
    ("bar", "bar", 360, 40, {}),
    ("field", "field", 360, 80, {}),
    ("pill", "pill", 200, 56, {}),
    ("seat", "seat", 150, 190, {}),
    ("seat turn", "seat", 150, 190, {"ring": "#35d399"}),
    ("knob", "knob", 80, 80, {}),
    ("switch on", "switch", 130, 64, {}),
    ("switch off", "switch", 130, 64, {"on": False}),
    ("glow", "glow", 120, 120, {}),
    ("frame", "frame", 130, 180, {"colour": "gold"}),
    ("outline", "outline", 160, 160, {"points": [[80, 150], [20, 80], [30, 25], [80, 45], [130, 25], [140, 80]],
                                      "closed": True, "stroke": 8}),
    ("svg", "svg", 120, 120, {"file": "sample.svg"}),
    ("clear", "clear", 80, 80, {}),
    ("logo", "logo", 520, 150, {}),
    ("panel", "panel", 520, 300, {"title": "A popup's title", "border": "gold"}),
    ("text page", "text_page", 520, 300, {"title": "How to play",
                                          "body": "Each player gets two cards. Make the best hand of five "
                                                  "from your cards and the five on the table. "
                                                  "Emoji work too: 🃏 ♠ ♥"}),
    ("tile", "tile", 390, 190, {"style": "main", "title": "PLAY NOW", "text_colour": "ink", "emoji": "🃏"}),
    ("tile", "tile", 390, 140, {"style": "other", "title": "LOBBY", "glyph": "table_restaurant"}),
    ("tile", "tile", 390, 140, {"style": "go", "title": "FREE CHIPS", "emoji": "🪙"}),
    ("tile banner", "tile", 1000, 220, {"title": "Weekend offer", "subtitle": "Twice the chips on every pack",
                                        "display": False, "emoji": "🎁", "style": ["#8b7bff", "#5a45e0"]}),
    ("tile tall", "tile", 300, 360, {"title": "DAY 3", "subtitle": "5,000 chips", "emoji": "💰",
                                     "style": "neutral"}),
    ("table", "table", 900, 380, {}),
    ("backdrop", "backdrop", 300, 160, {}),
    ("gradient", "gradient", 300, 160, {"colours": "other", "radius": 24}),
]

# A hand-drawn picture, as a manifest folder would hold one.
SAMPLE_SVG = ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">'
              '<circle cx="50" cy="50" r="44" fill="#ffd166"/><circle cx="50" cy="50" r="30" fill="#2a2452"/></svg>')

PAD = 24
CAPTION = 26


def _built(asset_dir, names):
    """(caption, png path, w, h) of built pictures, at most MAX_CELL wide or tall."""
    if not names:
        names = sorted(os.path.relpath(os.path.join(d, f), asset_dir) for d, _, fs in os.walk(asset_dir)
                       for f in fs if f.endswith(".png"))
    out = []
    for n in names:
        with open(os.path.join(asset_dir, n), "rb") as f:
            w, h = raster.png_size(f.read(32))
        k = min(1.0, MAX_CELL / max(w, h))
        out.append((n, os.path.join(asset_dir, n), int(w * k), int(h * k)))
    return out


MAX_CELL = 420


def main(argv):
    out = argv[1] if len(argv) > 1 else "assets-gallery.png"
    width = 2000
    cells, x, y, row_h = [], PAD, PAD, 0
    with tempfile.TemporaryDirectory() as tmp:
        with open(os.path.join(tmp, "sample.svg"), "w", encoding="utf-8") as f:
            f.write(SAMPLE_SVG)
        items = []
        if len(argv) > 2:
            items = _built(argv[2], argv[3:])
        else:
            for i, (caption, name, w, h, values) in enumerate(SAMPLES):
                png = os.path.join(tmp, f"{i}.png")
                raster.svg_to_png(templates.render(name, w, h, values, tmp), png, w, h)
                items.append((caption, png, w, h))
        for caption, png, w, h in items:
            if x + w + PAD > width:
                x, y, row_h = PAD, y + row_h + CAPTION + PAD, 0
            with open(png, "rb") as f:
                cells.append((x, y, w, h, caption, raster.data_uri(f.read())))
            x += w + PAD
            row_h = max(row_h, h)
        height = y + row_h + CAPTION + PAD
        body = templates.backdrop(width, height, {"style": "backdrop", "cx": 0.5, "cy": 0.4, "sparkle": 0,
                                                  "_dir": tmp})
        items = ""
        for cx, cy, w, h, caption, uri in cells:
            items += svg.image(cx, cy, w, h, uri)
            items += svg.text(cx + w / 2, cy + h + 20, caption, 16, fill="#b9b2f0", weight="normal")
        raster.svg_to_png(body.replace("</svg>", items + "</svg>"), out, width, height)
    print(out)


if __name__ == "__main__":
    main(sys.argv)
