#!/usr/bin/python3
"""The catalogue check catches each way a catalogue can fall short: a message
missing, empty or fuzzy, a format string lost, a painted word too wide and a
painted character the font lacks;
a complete catalogue passes.

  check_catalogues_test.py CHECKER FIXTURES"""

import os
import shutil
import subprocess
import sys
import tempfile

checker, fixtures = sys.argv[1], sys.argv[2]
with open(os.path.join(fixtures, "complete.po"), encoding="utf-8") as f:
    complete = f.read()

ROPE = 'msgid "Rope"\nmsgstr "Seil"\n'
SAVED = 'msgstr "Das Spiel konnte nicht gespeichert werden: %s."'

# what, the catalogue, a painted word that does not fit (or None), what the check must say
CASES = [
    ("complete", complete, None, None),
    ("a message missing", complete.replace(ROPE, ""), None, "this message is used but not defined"),
    ("a message empty", complete.replace(ROPE, 'msgid "Rope"\nmsgstr ""\n'), None,
     'this message is untranslated (msgid "Rope")'),
    ("a message fuzzy", complete.replace(ROPE, '#, fuzzy\n' + ROPE), None,
     "this message needs to be reviewed by the translator"),
    ("a format string lost", complete.replace(SAVED, 'msgstr "Das Spiel konnte nicht gespeichert werden."'), None,
     "format specifications"),
    ("a painted word too wide", complete,
     "de\tgraphics/menu/1.png\tSpielen, spielen, spielen\t420\t378\n",
     'de: graphics/menu/1.png: "Spielen, spielen, spielen" is painted 420 pixels wide (or high), the room 378'),
    ("a painted character the font lacks", complete, "de\t(the font NimbusSans-Bold.otf)\t\u597d\t1\t0\n",
     'de: NimbusSans-Bold.otf lacks the character "\u597d"'),
]

failures = 0
for what, catalogue, painted, expected in CASES:
    with tempfile.TemporaryDirectory() as work:
        shutil.copy(os.path.join(fixtures, "hollowmere.pot"), work)
        with open(os.path.join(work, "de.po"), "w", encoding="utf-8") as f:
            f.write(catalogue)
        report = os.path.join(work, "painted.tsv")
        with open(report, "w", encoding="utf-8") as f:
            f.write(painted or "")
        result = subprocess.run([sys.executable, checker, "--po-dir", work, "--painted", report],
                                capture_output=True, text=True)
        said = result.stdout + result.stderr
        passed = result.returncode == 0
        if expected is None and not passed:
            print("%s: the check failed:\n%s" % (what, said))
            failures += 1
        elif expected is not None and (passed or expected not in said):
            print("%s: the check %s, saying:\n%s" % (what, "passed" if passed else "did not say %r" % expected, said))
            failures += 1
print("%d of %d cases as expected" % (len(CASES) - failures, len(CASES)))
sys.exit(1 if failures else 0)
