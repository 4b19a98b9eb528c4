#!/usr/bin/env python3
"""Builds the game's assets: build.py SRC_DIR OUT_DIR [-j N] [--force].

Every folder of SRC_DIR with a manifest.json adds pictures (a template with values, or a hand-drawn SVG),
sounds, fonts and copied files; every layouts/<Name>.json beside a manifest becomes creator/<Name>.ccreator.
Only what changed is rebuilt: a stamp file in OUT_DIR keeps a key of each output's recipe, template code and
sources. A manifest error, or a picture without a recipe, fails the build with one line saying where.
"""

import argparse
import concurrent.futures
import hashlib
import inspect
import itertools
import json
import os
import shutil
import sys

# The builder runs inside the source tree; it leaves no compiled files there.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import layouts  # noqa: E402
import raster  # noqa: E402
import sounds  # noqa: E402
import svg  # noqa: E402
import templates  # noqa: E402

STAMPS = ".stamps.json"
# Each picture made from a template that draws a border: its size and the area within the border, for the checks
# that keep a text off the border.
PICTURES = "pictures.json"
MAX_SIDE = 4096
HERE = os.path.dirname(os.path.abspath(__file__))


class ManifestError(Exception):
    pass


def _file_hash(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        h.update(f.read())
    return h.hexdigest()


def _code_key(*modules):
    return hashlib.sha256("".join(_file_hash(m.__file__) for m in modules).encode()).hexdigest()


# What every picture's key depends on besides its own template: the shared drawing code.
SHARED_PICTURE_CODE = _code_key(svg, raster)


def _names_used(code):
    names = set(code.co_names)
    for const in code.co_consts:
        if inspect.iscode(const):
            names |= _names_used(const)
    return names


def _template_code(name):
    """A key of the code that draws one template: its function and every helper and table of the
    templates module that it reaches, so that changing one template remakes only its pictures."""
    fn, defaults = templates.TEMPLATES[name]
    seen, todo, parts = set(), [fn], [json.dumps(defaults, sort_keys=True, default=str)]
    while todo:
        f = todo.pop()
        parts.append(inspect.getsource(f))
        for n in sorted(_names_used(f.__code__)):
            value = vars(templates).get(n)
            if n in seen or value is None or inspect.ismodule(value):
                continue
            seen.add(n)
            if inspect.isfunction(value) and value.__module__ == templates.__name__:
                todo.append(value)
            elif not callable(value):
                parts.append(f"{n}={value!r}")
    return hashlib.sha256("\n".join(parts).encode()).hexdigest()


class Job:
    """One output: what to make it from, and the key that says whether it is up to date."""

    def __init__(self, kind, out, recipe, where, source_dir, sources=()):
        self.kind, self.out, self.recipe, self.where, self.source_dir = kind, out, recipe, where, source_dir
        self.sources = list(sources)

    def key(self):
        h = hashlib.sha256()
        h.update(self.kind.encode())
        h.update(json.dumps(self.recipe, sort_keys=True, ensure_ascii=False).encode())
        if self.kind == "picture":
            h.update(SHARED_PICTURE_CODE.encode())
            h.update(_template_code(self.recipe["template"]).encode())
        elif self.kind == "sound":
            h.update(_file_hash(sounds.__file__).encode())
        for s in self.sources:
            h.update(_file_hash(s).encode() if os.path.exists(s) else b"missing")
        return h.hexdigest()


# ---- reading the manifests ----

def _expand(name, recipe, where):
    """A name with {placeholders} stands for one picture per combination of the values listed under "each"."""
    each = recipe.get("each")
    if recipe.get("template") == "card" and "{" in name:
        # A card name with placeholders makes the whole deck unless told otherwise.
        each = dict(each or {})
        each.setdefault("suit", ["c", "d", "h", "s"])
        each.setdefault("rank", list(range(2, 15)))
    if each is None:
        if "{" in name:
            raise ManifestError(f"{where}: {name}: a name with {{...}} needs \"each\"")
        return [(name, recipe)]
    if not isinstance(each, dict) or not all(isinstance(v, list) and v for v in each.values()):
        raise ManifestError(f"{where}: {name}: \"each\" must map names to non-empty lists")
    keys = sorted(each)
    out = []
    for combo in itertools.product(*(each[k] for k in keys)):
        values = dict(zip(keys, combo))
        try:
            expanded = name.format(**values)
        except (KeyError, IndexError) as e:
            raise ManifestError(f"{where}: {name}: no value for placeholder {e}")
        r = {k: v for k, v in recipe.items() if k != "each"}
        for k, v in values.items():
            r[k] = v
        out.append((expanded, r))
    if len({n for n, _ in out}) != len(out):
        raise ManifestError(f"{where}: {name}: the placeholders do not make every name different")
    return out


def _picture_job(name, recipe, where, folder):
    if not isinstance(recipe, dict):
        raise ManifestError(f"{where}: {name}: the recipe must be an object")
    recipe = dict(recipe)
    if "svg" in recipe:
        recipe["template"] = "svg"
        recipe["file"] = recipe.pop("svg")
    if "copy" in recipe:
        src = os.path.join(folder, recipe["copy"])
        if not os.path.isfile(src):
            raise ManifestError(f"{where}: {name}: no file {recipe['copy']!r} to copy")
        return Job("copy", name, recipe, where, folder, [src])
    if "template" not in recipe:
        raise ManifestError(f"{where}: {name}: no recipe (give \"template\", \"svg\" or \"copy\")")
    if not name.lower().endswith((".png", ".jpg", ".jpeg")):
        raise ManifestError(f"{where}: {name}: drawn pictures are PNG or JPEG files; give the name such an ending")
    size = recipe.get("size")
    if not (isinstance(size, list) and len(size) == 2 and all(isinstance(v, int) and 0 < v <= MAX_SIDE
                                                              for v in size)):
        raise ManifestError(f"{where}: {name}: \"size\" must be [width, height] in whole pixels (1..{MAX_SIDE})")
    if recipe["template"] not in templates.TEMPLATES:
        raise ManifestError(f"{where}: {name}: unknown template {recipe['template']!r}")
    _, defaults = templates.TEMPLATES[recipe["template"]]
    values = {k: v for k, v in recipe.items() if k not in ("template", "size")}
    unknown = sorted(set(values) - set(defaults))
    if unknown:
        raise ManifestError(f"{where}: {name}: template {recipe['template']!r} has no value {unknown[0]!r}")
    srcs = templates.sources(recipe["template"], values, folder)
    for s in srcs:
        if not os.path.isfile(s):
            raise ManifestError(f"{where}: {name}: no file {os.path.relpath(s, folder)!r} beside the manifest")
    return Job("picture", name, recipe, where, folder, srcs)


def _sound_job(name, recipe, where, folder):
    if not isinstance(recipe, dict) or "sound" not in recipe:
        raise ManifestError(f"{where}: {name}: a sound needs \"sound\" (one of {', '.join(sounds.known())})")
    if recipe["sound"] not in sounds.PRESETS:
        raise ManifestError(f"{where}: {name}: unknown sound {recipe['sound']!r}")
    if os.path.splitext(name)[1].lower() not in (".mp3", ".wav", ".ogg"):
        raise ManifestError(f"{where}: {name}: sounds are .mp3, .wav or .ogg")
    extra = set(recipe) - {"sound", "volume", "pitch"}
    if extra:
        raise ManifestError(f"{where}: {name}: a sound has no value {sorted(extra)[0]!r}")
    return Job("sound", name, recipe, where, folder)


def _font_job(name, source, where, folder):
    path = source if os.path.isabs(source) else os.path.join(folder, source)
    if not os.path.isfile(path):
        raise ManifestError(f"{where}: {name}: no font file {source}")
    return Job("copy", "fonts/" + name, {"copy": path}, where, folder, [path])


def read_manifests(src_dir):
    """All jobs of every manifest below src_dir, and the layout files, as (jobs, layouts)."""
    jobs, layout_files = [], []
    seen = {}
    found = False
    for folder, dirs, files in sorted(os.walk(src_dir)):
        dirs.sort()
        if "manifest.json" not in files:
            continue
        found = True
        path = os.path.join(folder, "manifest.json")
        where = os.path.relpath(path, os.path.dirname(os.path.abspath(src_dir)))
        try:
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        except json.JSONDecodeError as e:
            raise ManifestError(f"{where}: line {e.lineno}: {e.msg}")
        if not isinstance(doc, dict):
            raise ManifestError(f"{where}: a manifest is an object")
        unknown = set(doc) - {"pictures", "sounds", "fonts", "files", "about"}
        if unknown:
            raise ManifestError(f"{where}: unknown section {sorted(unknown)[0]!r} "
                                f"(use pictures, sounds, fonts, files)")
        for section in ("pictures", "sounds", "fonts", "files"):
            if not isinstance(doc.get(section, {}), dict):
                raise ManifestError(f"{where}: \"{section}\" must be an object of names")
        for name, recipe in doc.get("pictures", {}).items():
            for out, r in _expand(name, recipe, where):
                jobs.append(_picture_job(out, r, where, folder))
        for name, recipe in doc.get("sounds", {}).items():
            jobs.append(_sound_job(name, recipe, where, folder))
        for name, source in doc.get("fonts", {}).items():
            jobs.append(_font_job(name, source, where, folder))
        for name, source in doc.get("files", {}).items():
            jobs.append(_picture_job(name, {"copy": source}, where, folder))
        ldir = os.path.join(folder, "layouts")
        if os.path.isdir(ldir):
            for f in sorted(os.listdir(ldir)):
                if f.endswith(".json"):
                    layout_files.append((os.path.join(ldir, f), os.path.relpath(os.path.join(ldir, f),
                                                                               os.path.dirname(os.path.abspath(src_dir)))))
    if not found:
        raise ManifestError(f"{src_dir}: no manifest.json in any folder")
    for job in jobs:
        if job.out in seen:
            raise ManifestError(f"{job.where}: {job.out}: also made by {seen[job.out]}")
        seen[job.out] = job.where
    return jobs, layout_files


# ---- making outputs (in worker processes) ----

def make(job_fields, out_dir):
    """Makes one output; returns None or a one-line error."""
    kind, out, recipe, folder = job_fields
    path = os.path.join(out_dir, out)
    try:
        if kind == "picture":
            w, h = recipe["size"]
            values = {k: v for k, v in recipe.items() if k not in ("template", "size")}
            text = templates.render(recipe["template"], w, h, values, folder)
            raster.svg_to_png(text, path, w, h)
        elif kind == "sound":
            sounds.synthesise(path, recipe["sound"], recipe.get("volume", 0.5), recipe.get("pitch", 0))
        elif kind == "copy":
            os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
            src = recipe["copy"] if os.path.isabs(recipe["copy"]) else os.path.join(folder, recipe["copy"])
            shutil.copyfile(src, path + ".part")
            os.replace(path + ".part", path)
        return None
    except (templates.TemplateError, raster.RenderError, OSError) as e:
        return str(e).splitlines()[0] if str(e) else type(e).__name__


# ---- the build ----

def _load_stamps(out_dir):
    try:
        with open(os.path.join(out_dir, STAMPS), encoding="utf-8") as f:
            stamps = json.load(f)
        return stamps if isinstance(stamps, dict) else {}
    except (OSError, ValueError):
        return {}


def _save_stamps(out_dir, stamps):
    tmp = os.path.join(out_dir, STAMPS + ".part")
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(stamps, f, indent=0, sort_keys=True)
    os.replace(tmp, os.path.join(out_dir, STAMPS))


def _build_layouts(layout_files, pictures, out_dir, stamps, errors):
    written = 0
    names = {}
    for path, where in layout_files:
        stem = os.path.splitext(os.path.basename(path))[0]
        out = f"creator/{stem}.ccreator"
        if out in names:
            errors.append(f"{where}: layout {stem} is also in {names[out]}")
            continue
        names[out] = where
        try:
            with open(path, encoding="utf-8") as f:
                text, _ = layouts.check(f.read(), pictures)
        except layouts.LayoutError as e:
            errors.append(f"{where}: {e}")
            continue
        key = hashlib.sha256(text.encode()).hexdigest()
        target = os.path.join(out_dir, out)
        if stamps.get(out) != key or not os.path.exists(target):
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target + ".part", "w", encoding="utf-8") as f:
                f.write(text)
            os.replace(target + ".part", target)
            written += 1
        stamps[out] = key
    return written, set(names)


def _write_inner_areas(jobs, out_dir):
    areas = {}
    for j in jobs:
        if j.kind != "picture":
            continue
        w, h = j.recipe["size"]
        values = {k: v for k, v in j.recipe.items() if k not in ("template", "size")}
        try:
            area = templates.inner(j.recipe["template"], w, h, values)
        except (KeyError, TypeError, ValueError):
            area = None
        if area:
            areas[j.out] = {"size": [w, h], "inner": list(area[:4]), "corner": area[4]}
    tmp = os.path.join(out_dir, PICTURES + ".part")
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(areas, f, indent=0, sort_keys=True)
    os.replace(tmp, os.path.join(out_dir, PICTURES))


def build(src_dir, out_dir, workers=None, force=False, log=print):
    """Returns the list of one-line errors (empty on success)."""
    try:
        jobs, layout_files = read_manifests(src_dir)
    except ManifestError as e:
        return [str(e)]
    os.makedirs(out_dir, exist_ok=True)
    old = _load_stamps(out_dir)
    stamps = {}
    keys = {job.out: job.key() for job in jobs}
    stale = [j for j in jobs if force or old.get(j.out) != keys[j.out]
             or not os.path.exists(os.path.join(out_dir, j.out))]
    for j in jobs:
        if j not in stale:
            stamps[j.out] = keys[j.out]
    errors = []
    failed = 0
    if stale:
        workers = workers or min(6, os.cpu_count() or 1)
        with concurrent.futures.ProcessPoolExecutor(max_workers=workers) as pool:
            futures = {pool.submit(make, (j.kind, j.out, j.recipe, j.source_dir), out_dir): j for j in stale}
            for fut in concurrent.futures.as_completed(futures):
                j = futures[fut]
                err = fut.result()
                if err:
                    failed += 1
                    errors.append(f"{j.where}: {j.out}: {err}")
                else:
                    stamps[j.out] = keys[j.out]
    pictures = {j.out for j in jobs if j.kind in ("picture", "copy")}
    written, layout_outs = _build_layouts(layout_files, pictures, out_dir, stamps, errors)
    for gone in set(old) - set(stamps) - {j.out for j in jobs} - layout_outs:
        try:
            os.remove(os.path.join(out_dir, gone))
        except OSError:
            pass
    _save_stamps(out_dir, stamps)
    _write_inner_areas(jobs, out_dir)
    log(f"assets: {len(stale) - failed} of {len(jobs)} made, {written} of {len(layout_files)} layouts written"
        + (f", {len(errors)} failed" if errors else ""))
    return sorted(errors)


def main(argv=None):
    ap = argparse.ArgumentParser(description="Builds the game's assets.")
    ap.add_argument("src_dir")
    ap.add_argument("out_dir")
    ap.add_argument("-j", "--jobs", type=int, default=None)
    ap.add_argument("--force", action="store_true", help="rebuild everything")
    args = ap.parse_args(argv)
    errors = build(args.src_dir, args.out_dir, args.jobs, args.force)
    for e in errors:
        print(f"error: {e}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
