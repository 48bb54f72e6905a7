#!/usr/bin/env bash
# Paints the data pack a second time into a fresh folder and compares it, file by
# file and byte by byte, with the pack the build made.
# usage: same_bytes_twice.sh PYTHON CONTENT_DIR BUILT_DATA_DIR
set -euo pipefail
python=$1 content=$2 built=$3
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
# The catalogues are msgfmt's, not the generator's: it reads the built ones.
"$python" "$content/generator/generate.py" --source "$content" --out "$fresh" --catalogues "$built/locale" \
    --jobs 2 >/dev/null
if diff -r -q -x .content_pack.stamp -x locale "$fresh" "$built"; then
  echo "the data pack is the same, byte for byte, on a second run"
else
  echo "the data pack differs between two runs" >&2
  exit 1
fi
