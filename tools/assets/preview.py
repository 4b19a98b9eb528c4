#!/usr/bin/env python3
"""Draws a layout roughly as the game would, for looking at it without running the game:
preview.py ASSET_DIR creator/Name.ccreator OUT.png [--show PATH ...] [--text PATH=TEXT ...]

Hidden nodes stay hidden unless named with --show (a path from the root, e.g. Canvas/MessagePopups/ExitPopup).
Pictures, labels and button titles are drawn; widgets' behaviour is not.
"""

import argparse
import json
import os
import sys

# The builder runs inside the source tree; it leaves no compiled files there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import raster  # noqa: E402
import svg  # noqa: E402
import templates  # noqa: E402

PICTURE_FIELD = {"sprite": "picture", "nine-patch": "picture", "button": "normal", "loading-bar": "picture",
                 "progress": "picture", "check-box": "background", "edit-box": "picture"}


class Preview:
    def __init__(self, asset_dir, design, shown, texts):
        self.assets, self.design, self.shown, self.texts = asset_dir, design, shown, texts
        self.items = []

    def picture(self, name):
        path = os.path.join(self.assets, name)
        with open(path, "rb") as f:
            data = f.read()
        return raster.data_uri(data), raster.png_size(data)

    def text(self, content, font, size, colour, box):
        family = "Roboto Bold" if "Bold" in font else "Roboto Medium" if "Medium" in font else "Roboto"
        colour = colour[:7]
        markup = f'<span foreground="{colour}">{svg.escape(content)}</span>'
        png = raster.pango_png(markup, f"{family} {size}", markup=True, width=box[0] or None, align="center")
        return raster.data_uri(png), raster.png_size(png)

    def node(self, n, path, origin):
        """origin: the parent's lower-left corner in design points (y up). Rotation and scale are ignored."""
        name = n.get("name", "")
        here = f"{path}/{name}" if path else name
        if not n.get("visible", True) and here not in self.shown:
            return
        kind = n.get("kind", "node")
        px, py = n.get("position", [0, 0])
        size = n.get("size")
        content = None
        if kind in PICTURE_FIELD and n.get(PICTURE_FIELD[kind]):
            uri, natural = self.picture(n[PICTURE_FIELD[kind]])
            size = size or list(natural)
            content = ("image", uri)
        elif kind == "label":
            text = self.texts.get(here, n.get("text", ""))
            uri, natural = self.text(text, n.get("font", "Roboto-Regular.ttf"), n.get("font_size", 24),
                                     n.get("text_colour", "#ffffff"), n.get("dimensions", [0, 0]))
            size = list(natural)
            content = ("image", uri)
        size = size or [0, 0]
        default_anchor = [0, 0] if kind in ("node", "colour-layer", "scroll-view") else [0.5, 0.5]
        ax, ay = n.get("anchor", default_anchor)
        left, bottom = origin[0] + px - ax * size[0], origin[1] + py - ay * size[1]
        if content:
            top = self.design[1] - (bottom + size[1])
            self.items.append(svg.image(left, top, size[0], size[1], content[1], fit="none"))
        if kind == "button" and n.get("title"):
            text = self.texts.get(here, n["title"])
            uri, natural = self.text(text, n.get("title_font", "Roboto-Bold.ttf"), n.get("title_size", 24),
                                     n.get("title_colour", "#ffffff"), [0, 0])
            tx = left + (size[0] - natural[0]) / 2
            ty = self.design[1] - (bottom + (size[1] + natural[1]) / 2)
            self.items.append(svg.image(tx, ty, natural[0], natural[1], uri, fit="none"))
        for c in sorted(n.get("children", []), key=lambda c: c.get("z", 0)):
            self.node(c, here, (left, bottom))


def main(argv):
    ap = argparse.ArgumentParser()
    ap.add_argument("asset_dir")
    ap.add_argument("layout")
    ap.add_argument("out")
    ap.add_argument("--show", action="append", default=[])
    ap.add_argument("--text", action="append", default=[])
    ap.add_argument("--backdrop", default="splash_bg.png")
    args = ap.parse_args(argv)
    with open(os.path.join(args.asset_dir, args.layout), encoding="utf-8") as f:
        doc = json.load(f)
    design = doc.get("design", [2400, 1080])
    texts = dict(t.split("=", 1) for t in args.text)
    p = Preview(args.asset_dir, design, set(args.show), texts)
    for n in doc["nodes"]:
        p.node(n, "", (0, 0))
    back = os.path.join(args.asset_dir, args.backdrop)
    under = ""
    if os.path.exists(back):
        under = svg.image(0, 0, design[0], design[1], p.picture(args.backdrop)[0], fit="none")
    # The screen below a popup is dimmed, as the popups do it.
    dim = f'<rect width="{design[0]}" height="{design[1]}" fill="#000000" opacity="0.5"/>'
    raster.svg_to_png(svg.document(design[0], design[1], under + dim + "".join(p.items)), args.out,
                      design[0] // 2, design[1] // 2)
    print(args.out)


if __name__ == "__main__":
    main(sys.argv[1:])
    del templates
