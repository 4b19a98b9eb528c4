#!/usr/bin/env python3
"""The frame pairs of scripts/bench-against: runs two builds' table frames in turn and prints what they differ by.

    bench-pairs.py run OUT BASE_BENCH HERE_BENCH [--rounds N] [--pairs N] [--frames N] [--gl-frames N]
                                                [--slow-here MS]
    bench-pairs.py table OUT BASE_NAME HERE_NAME

`run` makes ROUNDS rounds: in each, both benches start with --serve and set their tables up at once, then each
is asked in turn for a burst of frames, PAIRS times, the one asked first changing from pair to pair. A burst lasts
a few seconds, so that a machine that changes from minute to minute weighs on both alike; a round is new processes,
so that what one process keeps for its life (where its memory and its compiled drawing code lie, which moved a
build's drawn frame by 8 % for a process's whole life) is varied too. The bursts' samples go to OUT/base-I.txt and
OUT/here-I.txt, the machine's load beside them in OUT/loads.txt. `table` prints, for each figure, both builds' median
over the pairs, the median difference, the median of the pairs' ratios (this checkout over the base), a 95 %
interval of it from a bootstrap over the rounds, the interquartile range of the pairs' ratios, and "no difference
seen" when the interval holds 1.
"""
import argparse
import math
import os
import random
import statistics
import subprocess
import sys
import time
from pathlib import Path

BOOTSTRAP_ROUNDS = 400


def percentile(values, share):
    """The value below which the share of the (sorted) values lie, as the bench reckons it."""
    return values[max(0, min(len(values) - 1, math.ceil(share * len(values)) - 1))]


# Each figure: its name, its unit, and how it is reckoned from one burst's samples (sorted lists by name).
FIGURES = [
    ("frame at a full table, app's own work (p99)", "ms", lambda s: percentile(s["own"], 0.99)),
    ("  its median", "ms", lambda s: percentile(s["own"], 0.5)),
    ("the same frame drawn at 1600x720, times a bare GL loop", "x",
     lambda s: percentile(s["drawn"], 0.5) / percentile(s["bare"], 0.5)),
    ("  that frame alone (median)", "ms", lambda s: percentile(s["drawn"], 0.5)),
    ("  the bare GL loop alone (median)", "ms", lambda s: percentile(s["bare"], 0.5)),
]
KINDS = ("own", "drawn", "bare")
# The figures of the app's own frames, reckoned over each frame's median across the rounds, and their shares.
OWN_SHARES = {FIGURES[0][0]: 0.99, FIGURES[1][0]: 0.5}


class Bench:
    """A bench serving bursts of frames."""

    def __init__(self, binary, frames, gl_frames, log, slowdown_ms=0.0):
        self.binary = binary
        env = dict(os.environ)
        env.pop("TAVLIN_BENCH_SLOWDOWN_MS", None)
        if slowdown_ms:
            env["TAVLIN_BENCH_SLOWDOWN_MS"] = str(slowdown_ms)
        self.process = subprocess.Popen(
            [binary, "--serve", "--processor-time", "--frames", str(frames), "--gl-frames", str(gl_frames)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, env=env)

    def wait_for(self, word):
        lines = []
        for line in self.process.stdout:
            line = line.rstrip("\n")
            if line == word:
                return lines
            lines.append(line)
        sys.exit(f"{self.binary} ended before it said {word} (exit {self.process.wait()}); see bench.log")

    def burst(self):
        self.process.stdin.write("frames\n")
        self.process.stdin.flush()
        return [line for line in self.wait_for("done") if line.split(" ", 1)[0] in KINDS]

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def run(args):
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    started = time.monotonic()
    pair = 0
    with open(out / "loads.txt", "w") as loads, open(out / "bench.log", "w") as log:
        for round_ in range(1, args.rounds + 1):
            # Both set up at once, each a new process: what one process has for its life (where its memory and
            # the software GL's compiled code lie) is then one round's, and the rounds vary it.
            starting = ("base", "here") if round_ % 2 else ("here", "base")
            benches = {w: Bench(args.base if w == "base" else args.here, args.frames, args.gl_frames, log,
                                0.0 if w == "base" else args.slow_here)
                       for w in starting}
            for bench in benches.values():
                bench.wait_for("ready")
            for i in range(args.pairs):
                pair += 1
                order = ("base", "here") if (pair + round_) % 2 else ("here", "base")
                for which in order:
                    (out / f"{which}-{pair}.txt").write_text("\n".join(benches[which].burst()) + "\n")
                (out / f"round-{pair}").write_text(f"{round_}\n")
                loads.write(" ".join(f"{load:.1f}" for load in os.getloadavg()) + "\n")
                loads.flush()
            for bench in benches.values():
                bench.close()
            print(f"  round {round_} of {args.rounds}, {pair} pairs, {time.monotonic() - started:.0f} s",
                  file=sys.stderr, flush=True)


def read_burst(path):
    samples = {}
    for line in path.read_text().splitlines():
        name, *values = line.split()
        samples[name] = [float(v) for v in values]
    return samples if all(kind in samples for kind in KINDS) else None


def pooled(bursts):
    bursts = list(bursts)
    return {kind: sorted(v for burst in bursts for v in burst[kind]) for kind in KINDS}


def table(args):
    out = Path(args.out)
    pairs, rounds_of = [], {}
    i = 1
    while all((out / name).exists() for name in (f"base-{i}.txt", f"here-{i}.txt", f"round-{i}")):
        base, here = read_burst(out / f"base-{i}.txt"), read_burst(out / f"here-{i}.txt")
        if not base or not here:
            break
        pairs.append((base, here))
        rounds_of.setdefault(int((out / f"round-{i}").read_text()), []).append(len(pairs) - 1)
        i += 1
    if len(rounds_of) < 2:
        sys.exit("fewer than two rounds of pairs finished")
    # Both builds play the same game, so a pair's two bursts are of the same moments of it: the GL figures are
    # compared pair by pair, and the pairs' ratios summed up by their median.
    per_pair = [(pooled([b]), pooled([h])) for b, h in pairs]
    groups = list(rounds_of.values())
    roll = random.Random(1)
    # The bootstrap draws whole rounds, so that its interval holds what differs from one process to the next.
    draws = [[k for _ in groups for k in groups[roll.randrange(len(groups))]] for _ in range(BOOTSTRAP_ROUNDS)]

    # The app's own frames: the same frame of the same burst is the same work in every round, so each frame's
    # median over the rounds keeps the work and drops what the machine added to it in one round or another (a
    # frame that lost its caches to another program); the share is reckoned over those medians. A share of a
    # single burst's 1500 frames, its 15 slowest for the p99, moves by a tenth from one burst to the next.
    whole = [g for g in groups if len(g) == len(groups[0])]

    def own_profile(chosen, side, share):
        medians = []
        for position in range(len(whole[0])):
            frames = zip(*(pairs[g[position]][side]["own"] for g in chosen))
            medians.extend(statistics.median(f) for f in frames)
        return percentile(sorted(medians), share)

    roll = random.Random(2)
    round_draws = [[whole[roll.randrange(len(whole))] for _ in whole] for _ in range(BOOTSTRAP_ROUNDS)]

    rows = [("figure", args.base_name, args.here_name, "difference", "ratio", "95 % interval", "pairs' IQR", "")]
    for name, unit, reckon in FIGURES:
        values = [(reckon(pb), reckon(ph)) for pb, ph in per_pair]
        ratios = [h / b for b, h in values]
        quartiles = statistics.quantiles(ratios, n=4) if len(ratios) > 1 else [ratios[0]] * 3
        share = OWN_SHARES.get(name)
        if share is None:
            ratio = statistics.median(ratios)
            spread = sorted(statistics.median(ratios[k] for k in draw) for draw in draws)
            b = statistics.median(v[0] for v in values)
            h = statistics.median(v[1] for v in values)
            difference = statistics.median(v[1] - v[0] for v in values)
        else:
            b, h = own_profile(whole, 0, share), own_profile(whole, 1, share)
            ratio, difference = h / b, h - b
            spread = sorted(own_profile(d, 1, share) / own_profile(d, 0, share) for d in round_draws)
        low, high = percentile(spread, 0.025), percentile(spread, 0.975)
        if low <= 1 <= high:
            verdict = "no difference seen"
        else:
            verdict = f"{args.here_name} {'slower' if ratio > 1 else 'faster'} by {abs(ratio - 1) * 100:.1f} %"
        rows.append((name, f"{b:.3f} {unit}", f"{h:.3f} {unit}", f"{difference:+.3f} {unit}", f"{ratio:.3f}",
                     f"{low:.3f}-{high:.3f}", f"{quartiles[0]:.3f}-{quartiles[2]:.3f}", verdict))
    width = [max(len(r[c]) for r in rows) for c in range(len(rows[0]))]
    for r in rows:
        print("  ".join([f"{r[0]:<{width[0]}}"] + [f"{r[c]:>{width[c]}}" for c in range(1, 7)] + [r[7]]).rstrip())
    frames = len(pairs[0][0]["own"]), len(pairs[0][0]["drawn"])
    print(f"{len(pairs)} pairs of bursts in {len(groups)} rounds of new processes, each burst of {frames[0]} frames without GL and {frames[1]} with it and as many "
          f"of the bare loop, timed by processor time; the app's own work over each frame's median across the rounds, the "
          f"GL figures as medians over the pairs and of the pairs' ratios; ratio is {args.here_name} over "
          f"{args.base_name}, its interval a bootstrap over the rounds")
    loads = out / "loads.txt"
    if loads.exists():
        minute = [float(line.split()[0]) for line in loads.read_text().splitlines() if line.strip()]
        if minute:
            print(f"load (1-minute average) during the pairs: {min(minute):.1f} to {max(minute):.1f}, "
                  f"median {statistics.median(minute):.1f}, on {os.cpu_count()} cores")


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="command", required=True)
    r = sub.add_parser("run")
    r.add_argument("out")
    r.add_argument("base")
    r.add_argument("here")
    r.add_argument("--rounds", type=int, default=12)
    r.add_argument("--pairs", type=int, default=3, help="pairs of bursts in each round")
    r.add_argument("--frames", type=int, default=1500)
    r.add_argument("--gl-frames", type=int, default=20)
    r.add_argument("--slow-here", type=float, default=0.0,
                   help="milliseconds of busy waiting added to each of HERE_BENCH's table frames")
    t = sub.add_parser("table")
    t.add_argument("out")
    t.add_argument("base_name")
    t.add_argument("here_name")
    args = parser.parse_args()
    run(args) if args.command == "run" else table(args)


if __name__ == "__main__":
    main()
