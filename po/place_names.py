#!/usr/bin/python3
"""Writes the places' names as a message template: each scene file's leading
comment ("Scene N: Title. ...") names its place, and the hint's picture of a
place to go to paints that name (content/generator/paint_scenes.py).

  place_names.py LEVELS_DIR OUT.pot"""

import glob
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "generator"))
import catalog  # noqa: E402


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    levels, out = sys.argv[1], sys.argv[2]
    places = {}
    for path in sorted(glob.glob(os.path.join(levels, "level*.xml")),
                       key=lambda p: int(re.search(r"(\d+)\.xml$", p).group(1))):
        title = catalog.read_level(path).title
        if title:
            places.setdefault(title, []).append(os.path.relpath(path))
    with open(out, "w", encoding="utf-8") as f:
        for title, files in places.items():
            f.write("#. TRANSLATORS: a place, painted on the hint's picture of where to go\n")
            f.write("#: %s\nmsgid %s\nmsgstr \"\"\n\n" % (" ".join(files), quoted(title)))


if __name__ == "__main__":
    main()
