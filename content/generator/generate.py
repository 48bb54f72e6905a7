#!/usr/bin/python3
"""Builds the placeholder data pack: graphics.zip with every picture and the font,
the sounds folder, the two logo pictures and a copy of the scene files; the
pictures with words in them also in each language of the catalogues
(lang/CODE/..., see words.py).

  generate.py --source content --out build/data [--catalogues DIR] [--stamp FILE] [--jobs 2]

The output is the same, byte for byte, on every run with the same inputs."""

import argparse
import glob
import multiprocessing
import os
import re
import shutil
import sys
import time
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import canvas as cv  # noqa: E402
import catalog  # noqa: E402
import painters  # noqa: E402
from output import write_if_changed  # noqa: E402
import sounds  # noqa: E402
import state  # noqa: E402
import words  # noqa: E402

FONT_SOURCE = "/usr/share/fonts/opentype/urw-base35/NimbusSansNarrow-Regular.otf"
ZIP_TIME = (1980, 1, 1, 0, 0, 0)


# (code, compiled catalogue) of every language besides English; set before the
# workers start.
LANGUAGES = []
# Where the texts painted too wide for their room are listed, one a line:
# language, picture, text, width, room (tab-separated); a character the painting
# fonts lack is listed as language, "(the font FILE)", the character, 1, 0.
FIT_REPORT = ".painted-text-fit.tsv"


def find_languages(folder):
    found = []
    for mo in sorted(glob.glob(os.path.join(folder, "*", "LC_MESSAGES", "hollowmere.mo"))):
        found.append((os.path.basename(os.path.dirname(os.path.dirname(mo))), mo))
    return found


def in_language(code, name):
    return "lang/%s/%s" % (code, name)


def picture_job(job):
    """The picture in English, and in each language where its words differ; and
    the words that did not fit."""
    kind, args = job[0], job[1:]
    words.problems.clear()
    words.paint_in("en", None, painters.job_name(job))
    name, data = painters.run(kind, *args)
    out = [(name, data)]
    if words.painted_words():
        for code, mo in LANGUAGES:
            words.paint_in(code, mo, name)
            translated = painters.run(kind, *args)[1]
            if translated != data:
                out.append((in_language(code, name), translated))
    return out, list(words.problems)


# PNG and JPEG are compressed already: deflating them again gains nothing and
# costs an inflate on every load, so they are stored as they are.
STORED_SUFFIXES = (".png", ".jpg", ".jpeg")


def write_zip(path, members):
    tmp = path + ".tmp"
    with zipfile.ZipFile(tmp, "w") as z:
        for name in sorted(members, key=lambda n: (n.lower(), n)):
            info = zipfile.ZipInfo(name, ZIP_TIME)
            info.create_system = 3
            info.external_attr = 0o644 << 16
            if name.lower().endswith(STORED_SUFFIXES):
                info.compress_type = zipfile.ZIP_STORED
                z.writestr(info, members[name])
            else:
                info.compress_type = zipfile.ZIP_DEFLATED
                z.writestr(info, members[name], compresslevel=6)
    os.replace(tmp, path)


def copy_levels(src, dst):
    os.makedirs(dst, exist_ok=True)
    wanted = {os.path.basename(p) for p in glob.glob(os.path.join(src, "level*.xml"))}
    for old in glob.glob(os.path.join(dst, "*.xml")):
        if os.path.basename(old) not in wanted:
            os.remove(old)
    for name in sorted(wanted):
        with open(os.path.join(src, name), "rb") as f:
            write_if_changed(os.path.join(dst, name), f.read())


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--source", required=True, help="the content folder (assets/, levels/)")
    ap.add_argument("--out", required=True, help="the data folder to fill")
    ap.add_argument("--levels", help="scene files folder (default: SOURCE/levels)")
    ap.add_argument("--catalogues", help="the compiled catalogues' folder (LANG/LC_MESSAGES/hollowmere.mo)")
    ap.add_argument("--stamp", help="file touched when everything is written")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--only", help="build only members whose name contains this text (for trying out)")
    a = ap.parse_args()
    t0 = time.time()

    entries = catalog.read_pictures(os.path.join(a.source, "assets", "pictures.txt"))
    state.PICTURES[:] = entries
    state.SCENES.update(catalog.read_scene_table(os.path.join(a.source, "assets", "scenes.tsv")))
    levels_dir = a.levels or os.path.join(a.source, "levels")
    state.LEVELS.update(catalog.read_levels(levels_dir))
    os.makedirs(a.out, exist_ok=True)
    LANGUAGES[:] = find_languages(a.catalogues) if a.catalogues else []

    jobs = painters.jobs(entries, state.LEVELS)
    if a.only:
        jobs = [j for j in jobs if a.only in painters.job_name(j)]
    # The slow pictures first, so that the two workers finish together.
    jobs.sort(key=painters.job_cost, reverse=True)
    if a.jobs > 1 and len(jobs) > 1:
        with multiprocessing.get_context("fork").Pool(a.jobs) as pool:
            results = pool.map(picture_job, jobs, chunksize=1)
    else:
        results = [picture_job(j) for j in jobs]
    members, loose, problems = {}, {}, []
    for pictures, too_wide in results:
        problems += too_wide
        for name, data in pictures:
            original = re.sub(r"^lang/[^/]+/", "", name)
            if original.lower().startswith("graphics/"):
                members[name] = data
            else:
                loose[name] = data
    if not a.only:
        with open(FONT_SOURCE, "rb") as f:
            members["graphics/Melbourne_reg.otf"] = f.read()
    write_zip(os.path.join(a.out, "graphics.zip"), members)
    for name, data in loose.items():
        os.makedirs(os.path.dirname(os.path.join(a.out, name)), exist_ok=True)
        write_if_changed(os.path.join(a.out, name), data)
    if not a.only:
        fonts = sorted({cv.FONT_DIR + f for f in cv.FONT_FILES.values()})
        for code, mo in LANGUAGES:
            for font_file, character in words.missing_glyphs(mo, fonts):
                problems.append((code, "(the font %s)" % font_file, character, 1, 0))
        report = "".join("\t".join(str(v).replace("\n", "\\n") for v in p) + "\n" for p in sorted(set(problems)))
        write_if_changed(os.path.join(a.out, FIT_REPORT), report.encode("utf-8"))
    t1 = time.time()

    if not a.only:
        sounds.write_all(os.path.join(a.out, "sounds"), a.jobs)
        copy_levels(levels_dir, os.path.join(a.out, "levels"))
    t2 = time.time()
    print("content pack: %d pictures in %.1f s, sounds in %.1f s, %d scene files" %
          (len(members) + len(loose), t1 - t0, t2 - t1, len(state.LEVELS)))
    if a.stamp:
        with open(a.stamp, "w") as f:
            f.write("done\n")


if __name__ == "__main__":
    main()
