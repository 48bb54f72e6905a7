#!/usr/bin/env python3
"""Fails when a source folder includes a folder above it.

The folders of src/ stand in layers, bottom to top; a file may include its own
folder and the folders below it, never a sibling or anything above. SDL headers
belong to src/platform/ alone (decoding and the SDL backend), and only main.cpp
picks a backend.

Usage: check_includes.py SRC_DIR
"""
import pathlib
import re
import sys

# Bottom to top. Folders on one line are siblings: neither may include the other.
LAYERS = [
    ["platform"],
    ["assets"],
    ["core"],
    ["progress"],
    ["scenes"],
    ["menus"],
    ["gui"],
    ["interactions", "minigames"],
    ["game"],
    ["autoplay"],
]
RANK = {folder: rank for rank, line in enumerate(LAYERS) for folder in line}
BACKENDS = ("platform/sdl/", "platform/headless/")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def problems(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(src).as_posix()
        top = rel.split("/")[0]
        if top not in RANK and rel != "main.cpp":
            yield f"{rel}: the folder {top}/ has no layer in tests/layers/check_includes.py"
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, target = match.groups()
            where = f"{rel}:{number}"
            if kind == "<":
                if target.startswith("SDL") and not rel.startswith("platform/"):
                    yield f"{where}: includes <{target}>; game code never includes SDL"
                continue
            if rel == "main.cpp":
                continue
            folder = target.split("/")[0]
            if folder not in RANK:
                continue  # a file of the same folder, or a generated one
            if target.startswith(BACKENDS) and not rel.startswith(BACKENDS):
                yield f"{where}: includes {target}; only main.cpp chooses a backend"
            elif folder != top and RANK[folder] >= RANK[top]:
                yield f"{where}: {top}/ includes {target}, which is not below it"


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    found = list(problems(src))
    for line in found:
        print(line)
    print(f"{len(found)} include(s) against the layers" if found else "the layers hold")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
