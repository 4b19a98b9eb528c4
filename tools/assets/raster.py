"""The external renderers: rsvg-convert for vector pictures, pango-view for colour emoji and wrapped text."""

import base64
import os
import subprocess
import tempfile


class RenderError(Exception):
    """A picture that could not be made; the message is one line."""


def _run(args, what):
    try:
        done = subprocess.run(args, capture_output=True, timeout=120)
    except FileNotFoundError:
        raise RenderError(f"{args[0]} is not installed (needed for {what})")
    if done.returncode != 0:
        lines = done.stderr.decode(errors="replace").strip().splitlines() or ["no message"]
        raise RenderError(f"{args[0]} failed for {what}: {lines[0]}")
    return done


JPEG_QUALITY = 90


def svg_to_png(svg_text, out_path, width, height):
    """Renders an SVG document into a picture of exactly width x height pixels: a PNG, or a JPEG when the
    name ends in .jpg (JPEG has no transparency, so such pictures should be opaque)."""
    os.makedirs(os.path.dirname(out_path) or ".", exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write(svg_text)
        src = f.name
    tmp = out_path + ".part.png"
    jpeg = out_path.lower().endswith((".jpg", ".jpeg"))
    try:
        _run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", tmp, src], os.path.basename(out_path))
        if jpeg:
            encoded = out_path + ".part.jpg"
            _run(["convert", tmp, "-quality", str(JPEG_QUALITY), encoded], os.path.basename(out_path))
            os.replace(encoded, out_path)
        else:
            os.replace(tmp, out_path)
    finally:
        os.unlink(src)
        if os.path.exists(tmp):
            os.unlink(tmp)


def pango_png(text, font, markup=False, width=None, align="left", dpi=72):
    """Renders text with Pango on a transparent background and returns the PNG bytes.

    rsvg-convert draws colour emoji black, so every emoji goes through here.
    """
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "t.png")
        src = os.path.join(tmp, "t.txt")
        with open(src, "w", encoding="utf-8") as f:
            f.write(text)
        args = ["pango-view", "--background=transparent", "--margin=0", "-q", f"--dpi={dpi}",
                f"--font={font}", f"--align={align}", "-o", out]
        if markup:
            args.append("--markup")
        if width:
            args += [f"--width={int(width)}", "--wrap=word-char"]
        args.append(src)
        _run(args, "text")
        with open(out, "rb") as f:
            return f.read()


def png_size(data):
    """Width and height from a PNG's header."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise RenderError("not a PNG")
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def data_uri(png_bytes):
    return "data:image/png;base64," + base64.b64encode(png_bytes).decode("ascii")


# The colour emoji font holds bitmaps of one size, drawn at this many points; a larger emoji is that bitmap grown.
EMOJI_STRIKE = 109


def emoji_png(emoji, pixels):
    """A colour emoji about `pixels` tall, as PNG bytes."""
    # At 72 dpi a point is a pixel; the emoji's em box is a little taller than its ink.
    points = max(8, int(pixels * 0.8))
    if points <= EMOJI_STRIKE:
        return pango_png(emoji, f"Noto Color Emoji {points}")
    # Grown by Lanczos rather than by Pango's bilinear scaling, its edges stay crisp in a large portrait.
    with tempfile.TemporaryDirectory() as tmp:
        small, large = os.path.join(tmp, "s.png"), os.path.join(tmp, "l.png")
        with open(small, "wb") as f:
            f.write(pango_png(emoji, f"Noto Color Emoji {EMOJI_STRIKE}"))
        _run(["convert", small, "-filter", "Lanczos", "-resize", f"{100 * points / EMOJI_STRIKE:.2f}%", large],
             "a large emoji")
        with open(large, "rb") as f:
            return f.read()
