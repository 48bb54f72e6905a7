#!/usr/bin/env bash
# A picture of every scene and every puzzle as a new game shows it, for
# reviewing the data pack by eye: builds the game and the data pack, runs
# `hollowmere --contact-sheet` in a window without a display (SDL's offscreen
# driver, no sound), then makes index.png (labelled thumbnails) and index.html.
# Takes about five minutes: each place is entered through its fade, at the
# game's pace.
#
#   scripts/contact_sheet.sh [OUT_DIR]     default build/contact-sheet
#   SHEET_NO_BUILD=1 scripts/contact_sheet.sh   use what is built
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${SHEET_BUILD:-build}"
OUT="$(realpath -m "${1:-$BUILD/contact-sheet}")"

if [ -z "${SHEET_NO_BUILD:-}" ]; then
  cmake -S . -B "$BUILD" -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
  cmake --build "$BUILD" -j"${SHEET_JOBS:-2}" --target hollowmere content_pack >/dev/null
fi
mkdir -p "$OUT"
# Only what an earlier sheet left: the folder may hold other files.
rm -f "$OUT"/scene-*.png "$OUT"/puzzle-*.png "$OUT"/index.png "$OUT"/index.html "$OUT"/contact-sheet.txt

(cd "$BUILD/data" && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
   ../hollowmere --contact-sheet "$OUT" >"$OUT/run.log" 2>&1) || {
  echo "contact sheet: the game stopped; the end of $OUT/run.log:" >&2
  tail -n 5 "$OUT/run.log" >&2
  exit 1
}
/usr/bin/python3 scripts/contact_sheet_index.py "$OUT"
