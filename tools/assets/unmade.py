#!/usr/bin/env python3
"""Lists the asset names that the code writes out in full but no manifest makes: unmade.py [ROOT]

It reads the string literals of core/ that end in a picture, sound or layout extension, and exits with 1
when any has no recipe. Names put together at run time ("Ad_reward_%d.png") are not seen.
"""

import os
import re
import sys

# The builder runs inside the source tree; it leaves no compiled files there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import build  # noqa: E402

LITERAL = re.compile(r'"([^"\\%{}]+\.(?:png|jpg|mp3|wav|ogg|ccreator))"')


def named_in_code(core_dir):
    names = {}
    for folder, _, files in os.walk(core_dir):
        for f in files:
            if f.endswith((".cpp", ".h")):
                path = os.path.join(folder, f)
                with open(path, encoding="utf-8", errors="replace") as src:
                    for m in LITERAL.finditer(src.read()):
                        names.setdefault(m.group(1), os.path.relpath(path, os.path.dirname(core_dir)))
    return names


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    jobs, layout_files = build.read_manifests(os.path.join(root, "assets"))
    made = {j.out for j in jobs}
    made |= {"creator/" + os.path.splitext(os.path.basename(p))[0] + ".ccreator" for p, _ in layout_files}
    missing = sorted((n, where) for n, where in named_in_code(os.path.join(root, "core")).items() if n not in made)
    for name, where in missing:
        print(f"{name}  (named in {where})")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
