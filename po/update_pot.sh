#!/usr/bin/env bash
# Extracts every text the player reads into the message template, po/hollowmere.pot
# (or into the file named as the first argument):
#   the game's sources: texts marked N_("...") or shown through tr("..."),
#   the content generator: words painted into pictures, marked _("...") or N_("..."),
#   the scene files: hotspot remarks and hidden objects' names (po/levels.its), and
#   the places' names from their leading comments (po/place_names.py).
# Translators then bring their language up to date with
#   msgmerge --update --no-wrap po/LANG.po po/hollowmere.pot
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/po/hollowmere.pot}")"
cd "$root"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Locations name the file only, so that the template changes when the texts do.
common=(--from-code=UTF-8 --add-comments=TRANSLATORS: --add-location=file --no-wrap --force-po)
find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$work/code"
xgettext "${common[@]}" -L C++ --keyword= --keyword=N_ --keyword=tr --files-from="$work/code" -o "$work/code.pot" \
    --package-name=Hollowmere --msgid-bugs-address=hollowmere@localhost \
    --copyright-holder="the Hollowmere authors"
# Only the first part has a header: there is one for the whole template.
find content/generator -name '*.py' | LC_ALL=C sort >"$work/painted"
xgettext "${common[@]}" --omit-header -L Python --keyword= --keyword=_ --keyword=N_ \
    --keyword=C_:1c,2 --keyword=C_N:1c,2 --files-from="$work/painted" \
    -o "$work/painted.pot"
find content/levels -name 'level*.xml' | LC_ALL=C sort -V >"$work/levels"
xgettext "${common[@]}" --omit-header --its=po/levels.its --files-from="$work/levels" -o "$work/levels.pot"
/usr/bin/python3 po/place_names.py content/levels "$work/places.pot"
msgcat --no-wrap --add-location=file -o "$out" "$work/code.pot" "$work/painted.pot" "$work/levels.pot" \
    "$work/places.pot"
