#!/usr/bin/env bash
# Lets the troublemaker (hollowmere --autoplay=troublemaker) play SEEDS whole games
# (default 50), seeds FIRST, FIRST+1, ... (default 1), two at a time, each in a
# temporary folder of its own that keeps the profile and the save. A seed that quits
# the program is started again on the same folder with --from-round K, as its last
# line says. Prints "seed N: finished" or the troublemaker's failure line for each
# seed, then a summary; the recordings, state reports and logs of failed seeds are
# kept in the folder the summary names (one recording per process: run1.rec, ...).
#   scripts/troublemaker.sh [SEEDS] [FIRST]
#   SKIPS=1 scripts/troublemaker.sh 20   it may also skip puzzles
#   BUILD=build-x scripts/troublemaker.sh the game built in build-x/ (default build/)
# Exits with 1 when a seed failed. Needs the game and its data pack built.
set -uo pipefail
cd "$(dirname "$0")/.."

SEEDS="${1:-50}"
FIRST="${2:-1}"
BUILD="$(cd "${BUILD:-build}" 2>/dev/null && pwd)" || { echo "no build folder ${BUILD:-build}" >&2; exit 2; }
GAME="$BUILD/hollowmere"
DATA="$BUILD/data"
if [ ! -x "$GAME" ] || [ ! -d "$DATA" ]; then
  echo "build the game and its data pack first (bash scripts/test.sh, or cmake --build $BUILD)" >&2
  exit 2
fi
KEPT="$(mktemp -d /tmp/troublemaker-failed-XXXXXX)"
MOST_PROCESSES=12  # restarts beyond this are a loop, not a run
export GAME DATA KEPT MOST_PROCESSES SKIPS="${SKIPS:-0}"

run_seed() {
  local seed="$1" dir part=1 round=0 status next log
  dir="$(mktemp -d "/tmp/troublemaker-seed$seed-XXXXXX")"
  while :; do
    local args=(--autoplay=troublemaker --seed "$seed" --headless --data "$DATA" --home "$dir/home"
                --record "$dir/run$part.rec" --dump "$dir/run$part.txt")
    [ "$round" -gt 0 ] && args+=(--from-round "$round")
    [ "$SKIPS" = 1 ] && args+=(--skips)
    log="$dir/run$part.log"
    (cd "$dir" && "$GAME" "${args[@]}") >"$log" 2>&1
    status=$?
    next="$(sed -n "s/^Troublemaker seed $seed quit the program: start it again with --from-round \([0-9]*\)\$/\1/p" "$log")"
    [ "$status" -eq 0 ] && [ -n "$next" ] && [ "$part" -lt "$MOST_PROCESSES" ] || break
    round="$next"
    part=$((part + 1))
  done
  if [ "$status" -eq 0 ] && grep -q "^Troublemaker seed $seed reached the outro" "$log"; then
    echo "seed $seed: finished ($((part - 1)) restarts)"
    rm -rf "$dir"
    return
  fi
  local line
  line="$(grep -m1 "^Troublemaker seed $seed cannot go on" "$log")"
  [ -n "$line" ] || line="Troublemaker seed $seed: process $part left with status $status (see its log)"
  echo "$line"
  mv "$dir" "$KEPT/seed$seed"
}
export -f run_seed

seq "$FIRST" $((FIRST + SEEDS - 1)) | xargs -P 2 -I{} bash -c 'run_seed {}' | tee "$KEPT/results.txt"

finished="$(grep -c ': finished' "$KEPT/results.txt")"
failed=$((SEEDS - finished))
restarts="$(awk -F'[()]' '/: finished/ { n += $2 } END { print n + 0 }' "$KEPT/results.txt")"
echo "troublemaker: $SEEDS seeds from $FIRST: $finished finished ($restarts restarts of the program), $failed failed"
if [ "$failed" -eq 0 ]; then
  rm -rf "$KEPT"
  exit 0
fi
echo "the failed seeds' recordings and logs are in $KEPT"
exit 1
