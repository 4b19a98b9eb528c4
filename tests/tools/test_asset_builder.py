"""The asset builder: what it makes, what it leaves alone, and how it reports a broken manifest."""

import array
import json
import os
import shutil
import subprocess
import sys
import tempfile
import struct
import unittest
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
BUILDER = os.path.join(HERE, "..", "..", "tools", "assets")
sys.dont_write_bytecode = True
sys.path.insert(0, BUILDER)

import build  # noqa: E402
import raster  # noqa: E402
import sounds  # noqa: E402
import templates  # noqa: E402

BUTTON = {"template": "button", "size": [120, 48], "style": "go"}
LAYOUT = {"format": "tavlin-layout", "version": 1, "nodes": [
    {"kind": "node", "name": "Canvas", "children": [{"kind": "sprite", "name": "ok", "picture": "ok.png"}]}]}


class Fixture(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.src = os.path.join(self.tmp, "assets")
        self.out = os.path.join(self.tmp, "out")
        self.write("common/manifest.json", {"pictures": {"ok.png": BUTTON}})

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def write(self, rel, doc):
        path = os.path.join(self.src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(doc if isinstance(doc, str) else json.dumps(doc))

    def build(self):
        self.lines = []
        return build.build(self.src, self.out, workers=2, log=self.lines.append)

    def mtime(self, rel):
        return os.stat(os.path.join(self.out, rel)).st_mtime_ns

    def size(self, rel):
        with open(os.path.join(self.out, rel), "rb") as f:
            return raster.png_size(f.read(32))


class Incremental(Fixture):
    def test_a_second_build_makes_nothing_and_a_changed_recipe_remakes_only_its_picture(self):
        self.write("common/manifest.json", {"pictures": {"ok.png": BUTTON, "other.png": dict(BUTTON, style="stop")}})
        self.assertEqual(self.build(), [])
        self.assertEqual(self.size("ok.png"), (120, 48))
        before = {n: self.mtime(n) for n in ("ok.png", "other.png")}

        self.assertEqual(self.build(), [])
        self.assertIn("0 of 2 made", self.lines[0])
        self.assertEqual(before, {n: self.mtime(n) for n in ("ok.png", "other.png")})

        self.write("common/manifest.json", {"pictures": {"ok.png": BUTTON,
                                                         "other.png": dict(BUTTON, style="main")}})
        self.assertEqual(self.build(), [])
        self.assertIn("1 of 2 made", self.lines[0])
        self.assertEqual(self.mtime("ok.png"), before["ok.png"])
        self.assertNotEqual(self.mtime("other.png"), before["other.png"])

    def test_a_changed_template_remakes_only_the_pictures_drawn_with_it(self):
        self.write("common/manifest.json", {"pictures": {"ok.png": BUTTON,
                                                         "chip.png": {"template": "chip", "size": [40, 40]}}})
        self.assertEqual(self.build(), [])
        chip_fn, defaults = templates.TEMPLATES["chip"]

        def changed_chip(w, h, p):
            return chip_fn(w, h, dict(p, colour="blue"))

        templates.TEMPLATES["chip"] = (changed_chip, defaults)
        try:
            self.assertEqual(self.build(), [])
        finally:
            templates.TEMPLATES["chip"] = (chip_fn, defaults)
        self.assertIn("1 of 2 made", self.lines[0])

    def test_a_changed_svg_source_is_remade_and_a_deleted_output_comes_back(self):
        svg = '<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="{}"/></svg>'
        self.write("app/art.svg", svg.format("#ff0000"))
        self.write("app/manifest.json", {"pictures": {"art.png": {"svg": "art.svg", "size": [20, 20]}}})
        self.assertEqual(self.build(), [])
        self.write("app/art.svg", svg.format("#00ff00"))
        self.assertEqual(self.build(), [])
        self.assertIn("1 of 2 made", self.lines[0])
        os.remove(os.path.join(self.out, "ok.png"))
        self.assertEqual(self.build(), [])
        self.assertTrue(os.path.exists(os.path.join(self.out, "ok.png")))

    def test_a_picture_taken_out_of_the_manifest_is_removed(self):
        self.write("common/manifest.json", {"pictures": {"ok.png": BUTTON, "gone.png": BUTTON}})
        self.assertEqual(self.build(), [])
        self.write("common/manifest.json", {"pictures": {"ok.png": BUTTON}})
        self.assertEqual(self.build(), [])
        self.assertFalse(os.path.exists(os.path.join(self.out, "gone.png")))
        self.assertTrue(os.path.exists(os.path.join(self.out, "ok.png")))

    def test_a_card_name_with_placeholders_makes_the_deck_under_that_name(self):
        self.write("table/manifest.json", {"pictures": {"deck/{suit}_{rank}.png": {"template": "card",
                                                                                   "size": [26, 36]}}})
        self.assertEqual(self.build(), [])
        made = sorted(os.listdir(os.path.join(self.out, "deck")))
        self.assertEqual(len(made), 52)
        for name in ("c_2.png", "d_10.png", "h_14.png", "s_11.png"):
            self.assertIn(name, made)

    def test_layouts_and_sounds_land_where_the_game_looks(self):
        self.write("common/layouts/Popups.json", LAYOUT)
        self.write("common/manifest.json", {"pictures": {"ok.png": BUTTON},
                                            "sounds": {"Tick tock.mp3": {"sound": "tick"}}})
        self.assertEqual(self.build(), [])
        with open(os.path.join(self.out, "creator", "Popups.ccreator"), encoding="utf-8") as f:
            self.assertEqual(json.load(f)["nodes"][0]["name"], "Canvas")
        with open(os.path.join(self.out, "Tick tock.mp3"), "rb") as f:
            head = f.read(3)
        self.assertTrue(head == b"ID3" or head[0] == 0xFF, head)


class InnerAreas(Fixture):
    def test_a_bordered_picture_has_its_inner_area_beside_its_size_and_a_borderless_one_none(self):
        self.write("common/manifest.json", {"pictures": {
            "ok.png": BUTTON,
            "popup.png": {"template": "panel", "size": [400, 300], "border": "gold"},
            "bare.png": {"template": "panel", "size": [400, 300], "border": "none"},
            "ring.png": {"template": "frame", "size": [100, 100], "width": 0.1, "radius": 0}}})
        self.assertEqual(self.build(), [])
        with open(os.path.join(self.out, "pictures.json"), encoding="utf-8") as f:
            areas = json.load(f)
        self.assertEqual(sorted(areas), ["popup.png", "ring.png"])
        self.assertEqual(areas["ring.png"], {"size": [100, 100], "inner": [10, 10, 80, 80], "corner": 0})
        popup = areas["popup.png"]
        self.assertEqual(popup["size"], [400, 300])
        x, y, w, h = popup["inner"]
        # Past the shadow's margin and the hairline; within the picture; the corners' bend as the panel's.
        self.assertGreater(x, 3)
        self.assertGreater(y, 3)
        self.assertLess(x + w, 397)
        self.assertLess(y + h, 297)
        self.assertGreater(popup["corner"], 20)


def rgba_rows(path):
    """The rows of an 8-bit RGBA PNG as bytes, four a pixel: enough to read what the builder draws."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert (depth, colour) == (8, 6), "not 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a, b = line[i - 4] if i >= 4 else 0, prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return rows


class Shapes(Fixture):
    """Where a recipe's values put the drawing inside its picture."""

    def draw(self, recipe):
        self.write("common/manifest.json", {"pictures": {"x.png": recipe}})
        self.assertEqual(self.build(), [])
        return rgba_rows(os.path.join(self.out, "x.png"))

    def test_a_button_margin_leaves_that_many_rows_clear_above_and_below(self):
        rows = self.draw({"template": "button", "size": [200, 100], "style": "other", "margin": 14})
        alpha = [max(row[3::4]) for row in rows]
        self.assertEqual(alpha[:14], [0] * 14)
        self.assertEqual(alpha[-14:], [0] * 14)
        self.assertEqual(max(alpha[40:60]), 255)

    def test_a_button_margin_past_a_quarter_of_its_height_is_refused(self):
        self.write("common/manifest.json", {"pictures": {"x.png": {"template": "button", "size": [200, 100],
                                                                   "margin": 30}}})
        errors = self.build()
        self.assertEqual(len(errors), 1, errors)
        self.assertIn("margin", errors[0])

    def test_a_bust_portrait_runs_its_figure_into_the_lower_edge_and_a_plain_one_stops_above_it(self):
        figure = (0xd9, 0xd4, 0xff)

        def lowest_figure_row(rows):
            centre = len(rows[0]) // 8 * 4
            lit = [y for y, row in enumerate(rows) if tuple(row[centre:centre + 3]) == figure]
            return max(lit)

        recipe = {"template": "portrait", "size": [160, 180], "glyph": "person", "tile": "quiet", "radius": 40}
        self.assertLess(lowest_figure_row(self.draw(recipe)), 170)
        self.assertGreaterEqual(lowest_figure_row(self.draw(dict(recipe, bust=True))), 176)


class Gradients(Fixture):
    def test_a_dark_panel_under_its_shadow_steps_its_gradient_a_level_at_a_time(self):
        # A filter in linear light keeps few of a dark colour's eight-bit steps: the panel came out in bands.
        self.write("common/manifest.json", {"pictures": {"x.png": {"template": "panel", "size": [240, 480]}}})
        self.assertEqual(self.build(), [])
        rows = rgba_rows(os.path.join(self.out, "x.png"))
        middle = len(rows[0]) // 8 * 4
        column = [tuple(row[middle:middle + 4]) for row in rows[60:-60]]
        self.assertTrue(all(c[3] == 255 for c in column))
        steps = [max(abs(a - b) for a, b in zip(upper[:3], lower[:3])) for upper, lower in zip(column, column[1:])]
        self.assertLessEqual(max(steps), 2, steps)
        self.assertGreater(sum(steps), 10)  # and it is a gradient


class Jpeg(Fixture):
    def test_a_drawn_picture_named_jpg_is_a_jpeg_of_its_size(self):
        self.write("common/manifest.json", {"pictures": {"bg.jpg": {"template": "backdrop", "size": [64, 32]}}})
        self.assertEqual(self.build(), [])
        with open(os.path.join(self.out, "bg.jpg"), "rb") as f:
            data = f.read()
        self.assertEqual(data[:3], b"\xff\xd8\xff")
        # The frame header (SOF0) holds height then width.
        sof = data.index(b"\xff\xc0")
        self.assertEqual((data[sof + 5] << 8 | data[sof + 6], data[sof + 7] << 8 | data[sof + 8]), (32, 64))


class Sounds(Fixture):
    def test_every_sound_is_short_and_soft(self):
        self.write("common/manifest.json", {"sounds": {f"{name}.wav": {"sound": name, "volume": 1.0}
                                                       for name in sounds.known()}})
        self.assertEqual(self.build(), [])
        for name in sounds.known():
            with self.subTest(name), wave.open(os.path.join(self.out, f"{name}.wav")) as w:
                seconds = w.getnframes() / w.getframerate()
                samples = array.array("h", w.readframes(w.getnframes()))
                peak = max(abs(s) for s in samples) / 32768
                self.assertGreater(seconds, 0.01)
                self.assertLess(seconds, 1.0)
                self.assertGreater(peak, 0.05)  # audible
                self.assertLess(peak, 0.55)  # at least 6 dB below full scale, even at full volume

    def test_a_noisy_sound_is_the_same_bytes_in_every_build(self):
        # Noise drawn afresh made two builds of one commit differ in their sounds.
        written = []
        for i in range(2):
            path = os.path.join(self.out, f"flip-{i}.mp3")
            sounds.synthesise(path, "flip")
            with open(path, "rb") as f:
                written.append(f.read())
        self.assertEqual(written[0], written[1])


class Errors(Fixture):
    CASES = [
        ("no recipe", {"pictures": {"x.png": {"size": [10, 10]}}}, "x.png: no recipe"),
        ("unknown template", {"pictures": {"x.png": {"template": "buton", "size": [10, 10]}}},
         "unknown template 'buton'"),
        ("typo in a value", {"pictures": {"x.png": {"template": "button", "size": [10, 10], "styl": "go"}}},
         "has no value 'styl'"),
        ("not a picture name", {"pictures": {"x.gif": {"template": "button", "size": [10, 10]}}}, "x.gif: drawn pictures"),
        ("bad size", {"pictures": {"x.png": {"template": "button", "size": [10]}}}, "\"size\" must be"),
        ("bad value", {"pictures": {"x.png": {"template": "button", "size": [10, 10], "style": "pink"}}},
         "x.png: not a gradient"),
        ("missing svg", {"pictures": {"x.png": {"svg": "nope.svg", "size": [10, 10]}}}, "no file 'nope.svg'"),
        ("unknown glyph", {"pictures": {"x.png": {"template": "icon", "size": [10, 10], "glyph": "no_such"}}},
         "no Material Icons glyph named 'no_such'"),
        ("unknown sound", {"sounds": {"x.mp3": {"sound": "kazoo"}}}, "unknown sound 'kazoo'"),
        ("unknown section", {"picture": {}}, "unknown section 'picture'"),
        ("broken JSON", "{\"pictures\": {", "line 1"),
    ]

    def test_each_fault_fails_the_build_with_one_line_naming_the_manifest_and_the_picture(self):
        for label, doc, expected in self.CASES:
            with self.subTest(label):
                self.write("lobby/manifest.json", doc)
                errors = self.build()
                self.assertEqual(len(errors), 1, errors)
                self.assertIn(os.path.join("assets", "lobby", "manifest.json"), errors[0])
                self.assertIn(expected, errors[0])
                self.assertNotIn("\n", errors[0])

    def test_two_manifests_making_the_same_name_is_an_error(self):
        self.write("lobby/manifest.json", {"pictures": {"ok.png": BUTTON}})
        errors = self.build()
        self.assertEqual(len(errors), 1)
        self.assertIn("ok.png: also made by", errors[0])

    def test_a_layout_naming_a_picture_without_a_recipe_fails(self):
        bad = json.loads(json.dumps(LAYOUT))
        bad["nodes"][0]["children"][0]["picture"] = "missing.png"
        self.write("common/layouts/Popups.json", bad)
        errors = self.build()
        self.assertEqual(len(errors), 1)
        self.assertIn("Canvas/ok: picture 'missing.png' has no recipe", errors[0])

    def test_a_layout_with_an_unknown_kind_or_field_fails(self):
        for change, expected in ((("kind", "spryte"), "unknown kind 'spryte'"),
                                 (("pictur", "ok.png"), "has no field 'pictur'")):
            with self.subTest(expected):
                bad = json.loads(json.dumps(LAYOUT))
                bad["nodes"][0]["children"][0][change[0]] = change[1]
                self.write("common/layouts/Popups.json", bad)
                errors = self.build()
                self.assertEqual(len(errors), 1)
                self.assertIn(expected, errors[0])

    def test_a_layout_value_out_of_its_range_fails(self):
        for node, expected in (({"kind": "label", "name": "t", "overflow": "squeeze"}, "Canvas/t: overflow must be"),
                               ({"kind": "loading-bar", "name": "b", "direction": "vertical"}, "direction must be"),
                               ({"kind": "node", "name": "n", "opacity": 300}, "opacity must be 0..255"),
                               ({"kind": "node", "name": "n", "position": [1]}, "position must be [x, y]")):
            with self.subTest(expected):
                bad = json.loads(json.dumps(LAYOUT))
                bad["nodes"][0]["children"] = [node]
                self.write("common/layouts/Popups.json", bad)
                errors = self.build()
                self.assertEqual(len(errors), 1)
                self.assertIn(expected, errors[0])

    def test_a_failed_picture_is_tried_again_next_time_and_the_command_exits_1(self):
        self.write("lobby/manifest.json", {"pictures": {"x.png": {"template": "icon", "size": [10, 10],
                                                                  "glyph": "no_such"}}})
        out = subprocess.run([sys.executable, os.path.join(BUILDER, "build.py"), self.src, self.out],
                             capture_output=True, text=True)
        self.assertEqual(out.returncode, 1)
        self.assertEqual(len(out.stderr.strip().splitlines()), 1, out.stderr)
        self.assertTrue(out.stderr.startswith("error: "))
        self.assertEqual(len(self.build()), 1)


if __name__ == "__main__":
    unittest.main()
