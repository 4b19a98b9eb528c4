"""Sounds synthesised with sox (and lame for .mp3): short, soft, and all from a few named voices."""

import os
import shutil
import subprocess
import tempfile

from raster import RenderError

RATE = "44100"

# Each preset is a list of voices: (start in seconds, sox synth arguments, sox effects).
PRESETS = {
    # a soft tap for buttons and toggles
    "click": [(0, "synth 0.045 sine 1500", "fade q 0.002 0.045 0.035 lowpass 4000")],
    # a dry tick for timers and sliders
    "tick": [(0, "synth 0.03 square 2200", "fade q 0.001 0.03 0.025 lowpass 3000 highpass 600")],
    # a card sliding off the table
    "swish": [(0, "synth 0.28 pinknoise", "band 2200 1800 fade q 0.03 0.28 0.2")],
    # a card turned over
    "flip": [(0, "synth 0.07 pinknoise", "highpass 1800 fade q 0.003 0.07 0.05"),
             (0.05, "synth 0.05 pinknoise", "highpass 2500 fade q 0.002 0.05 0.04")],
    # a knock on the felt
    "knock": [(0, "synth 0.09 sine 180", "fade q 0.002 0.09 0.08"),
              (0, "synth 0.03 brownnoise", "lowpass 900 fade q 0.001 0.03 0.025")],
    # chips pushed into the pot
    "chips": [(t, "synth 0.035 whitenoise", f"highpass {h} lowpass 9000 fade q 0.001 0.035 0.03")
              for t, h in ((0, 3200), (0.05, 3800), (0.09, 3000), (0.14, 4200), (0.2, 3500))],
    # a small bell for the player's turn
    "bell": [(0, "synth 0.7 sine 1318.5", "fade q 0.003 0.7 0.65"),
             (0, "synth 0.5 sine 2637", "fade q 0.003 0.5 0.48 vol 0.3")],
    # a rising two-note chime for rewards
    "chime": [(0, "synth 0.35 pluck 784", "fade q 0.002 0.35 0.3"),
              (0.12, "synth 0.6 pluck 1175", "fade q 0.002 0.6 0.5")],
    # a short bright run for wins
    "fanfare": [(t, f"synth 0.5 pluck {f}", "fade q 0.002 0.5 0.42")
                for t, f in ((0, 523.3), (0.08, 659.3), (0.16, 784), (0.24, 1046.5))]
    + [(0.05 * i, "synth 0.035 whitenoise", "highpass 3500 fade q 0.001 0.035 0.03") for i in range(1, 7)],
    # a soft pop for emoji and gifts
    "pop": [(0, "synth 0.12 sine 500:1400", "fade q 0.002 0.12 0.09")],
    # a glide for scrolling lists
    "glide": [(0, "synth 0.16 sine 700:1100", "fade q 0.01 0.16 0.12 vol 0.6")],
    # a firm low pulse for going all in
    "boom": [(0, "synth 0.45 sine 90:55", "fade q 0.003 0.45 0.35"),
             (0, "synth 0.25 pinknoise", "lowpass 700 fade q 0.002 0.25 0.22 vol 0.5")],
}


def known():
    return sorted(PRESETS)


def _sox(args, what):
    # Repeatable: the noise voices are drawn from a fixed seed, so that every build writes the same sounds. Drawn
    # afresh, the noise gave two builds of one commit sounds of other bytes, the only assets in which they differed.
    done = subprocess.run(["sox", "-R"] + args, capture_output=True)
    if done.returncode != 0:
        first = (done.stderr.decode(errors="replace").strip().splitlines() or ["no message"])[0]
        raise RenderError(f"sox failed for {what}: {first}")


def synthesise(out_path, preset, volume=0.5, pitch=0):
    """Writes one sound; the format follows the file's extension (.mp3 through lame)."""
    if preset not in PRESETS:
        raise RenderError(f"unknown sound {preset!r} (known: {', '.join(known())})")
    name = os.path.basename(out_path)
    with tempfile.TemporaryDirectory() as tmp:
        parts = []
        for i, (start, synth, effects) in enumerate(PRESETS[preset]):
            part = os.path.join(tmp, f"v{i}.wav")
            _sox(["-n", "-r", RATE, "-c", "1", "-b", "16", part] + synth.split() + effects.split() +
                 ["pad", f"{start}", "0"], name)
            parts.append(part)
        mixed = os.path.join(tmp, "mix.wav")
        # Peak-normalised, then turned down: every sound is soft, and the louder ones differ only by volume.
        gain = ["gain", "-n", f"{-6 - (1 - float(volume)) * 14:.1f}"]
        shift = ["pitch", str(int(pitch) * 100)] if pitch else []
        inputs = (["-m"] + parts) if len(parts) > 1 else parts
        _sox(inputs + [mixed] + shift + gain, name)
        os.makedirs(os.path.dirname(out_path) or ".", exist_ok=True)
        ext = os.path.splitext(out_path)[1].lower()
        if ext == ".mp3":
            done = subprocess.run(["lame", "--quiet", "-V", "5", "-m", "m", mixed, out_path + ".part"],
                                  capture_output=True)
            if done.returncode != 0:
                raise RenderError(f"lame failed for {name}")
            os.replace(out_path + ".part", out_path)
        elif ext == ".wav":
            shutil.copyfile(mixed, out_path)
        elif ext == ".ogg":
            _sox([mixed, out_path], name)
        else:
            raise RenderError(f"{name}: sounds are .mp3, .wav or .ogg")
