#!/usr/bin/python3
"""Checks the message catalogues, with gettext's own tools:

  every po/LANG.po translates every message of the template: none missing,
  none empty, none fuzzy (msgcmp), and its format strings match (msgfmt --check);
  the template holds every text of the sources (po/update_pot.sh), when --sources is given;
  every word painted into a picture fits its room (the generator's report,
  .painted-text-fit.tsv in the data folder), when --painted is given.

The texts the game draws are measured by `hollowmere-tool texts DATA_DIR`.
Prints one line per problem and exits 1 when there is any.

  check_catalogues.py --po-dir po [--sources ROOT] [--painted DATA_DIR/.painted-text-fit.tsv]"""

import argparse
import glob
import os
import subprocess
import sys
import tempfile

C_LOCALE = dict(os.environ, LC_ALL="C", LANGUAGE="")


def run(command):
    result = subprocess.run(command, capture_output=True, text=True, env=C_LOCALE)
    return result.returncode, (result.stdout + result.stderr).strip()


def named(line):
    """msgcmp's "FILE:N: what" with the message it means: the msgid at or before line N."""
    path, number, what = (line.split(":", 2) + ["", ""])[:3]
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()[:int(number)]
    except (OSError, ValueError):
        return line
    msgid = next((text for text in reversed(lines) if text.startswith("msgid ")), "")
    return "%s:%s: %s (%s)" % (os.path.basename(path), number, what.strip(), msgid)


def check_language(po, template):
    problems = []
    language = os.path.splitext(os.path.basename(po))[0]
    # msgcmp takes an untranslated or fuzzy message of the catalogue for a missing one.
    code, said = run(["msgcmp", po, template])
    if code != 0:
        for line in said.splitlines():
            if "this message is used but not defined" in line or "this message is untranslated" in line \
                    or "this message needs to be reviewed" in line:
                problems.append("%s: %s" % (language, named(line)))
        if not problems:
            problems.append("%s: msgcmp: %s" % (language, said.splitlines()[-1] if said else "failed"))
    code, said = run(["msgfmt", "--check", "--output-file=/dev/null", po])
    if code != 0:
        problems += ["%s: %s" % (language, line) for line in said.splitlines() if line.strip()]
    return problems


def normalized(path):
    with open(path, encoding="utf-8") as f:
        return [line for line in f if not line.startswith('"POT-Creation-Date:')]


def check_template(sources, template):
    with tempfile.TemporaryDirectory() as work:
        fresh = os.path.join(work, "hollowmere.pot")
        code, said = run(["bash", os.path.join(sources, "po", "update_pot.sh"), fresh])
        if code != 0:
            return ["the template cannot be made: " + said]
        if normalized(fresh) != normalized(template):
            return ["%s is out of date: run po/update_pot.sh, then msgmerge --update --no-wrap each po/LANG.po"
                    % os.path.relpath(template, sources)]
    return []


def check_painted(report):
    if not os.path.exists(report):
        return ["%s is missing: the content pack was not painted" % report]
    problems = []
    with open(report, encoding="utf-8") as f:
        for line in f:
            language, picture, text, width, room = line.rstrip("\n").split("\t")
            if picture.startswith("(the font "):
                problems.append('%s: %s lacks the character "%s": it would paint an empty box'
                                % (language, picture[len("(the font "):-1], text))
            else:
                problems.append('%s: %s: "%s" is painted %s pixels wide (or high), the room %s'
                                % (language, picture, text, width, room))
    return problems


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--po-dir", required=True, help="the folder of hollowmere.pot and LANG.po")
    ap.add_argument("--sources", help="the source tree, to check that the template is up to date")
    ap.add_argument("--painted", help="the generator's report of painted words that do not fit")
    a = ap.parse_args()
    template = os.path.join(a.po_dir, "hollowmere.pot")
    problems = []
    if not os.path.exists(template):
        problems.append("%s is missing" % template)
    else:
        for po in sorted(glob.glob(os.path.join(a.po_dir, "*.po"))):
            problems += check_language(po, template)
        if a.sources:
            problems += check_template(a.sources, template)
    if a.painted:
        problems += check_painted(a.painted)
    for line in problems:
        print(line)
    if problems:
        print("check_catalogues: %d problem(s)" % len(problems), file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
