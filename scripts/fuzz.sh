#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer (in build-fuzz/), then runs each for SECONDS
# (default 60), one after another on one core. Each starts from its seed corpus
# in fuzz/corpus/NAME (never written to); what it finds new goes to
# build-fuzz/corpus/NAME, a failing input to build-fuzz/artifacts/.
#   scripts/fuzz.sh [SECONDS]                          every harness
#   FUZZ_HARNESSES="zip_stream" scripts/fuzz.sh 1200   one of them
#   FUZZ_RUNS=1000000 scripts/fuzz.sh 1200             stop each at a million runs
# Exits non-zero when a harness fails (a crash, a leak, a broken check, a hang).
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH="${1:-60}"
read -r -a HARNESSES <<<"${FUZZ_HARNESSES:-scene_reader zip_stream settings profile_list save_reader recording catalogue}"
BUILD=build-fuzz

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$BUILD" -DHM_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
targets=()
for name in "${HARNESSES[@]}"; do targets+=(--target "fuzz_$name"); done
cmake --build "$BUILD" -j2 "${targets[@]}"

mkdir -p "$BUILD/artifacts"
for name in "${HARNESSES[@]}"; do
  mkdir -p "$BUILD/corpus/$name"
  dict=()
  if [ -f "fuzz/$name.dict" ]; then dict=(-dict="fuzz/$name.dict"); fi
  echo "== fuzz_$name for ${SECONDS_EACH} s"
  log="$BUILD/fuzz_$name.log"
  if ! "$BUILD/fuzz/fuzz_$name" -max_total_time="$SECONDS_EACH" -runs="${FUZZ_RUNS:--1}" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/$name-" "${dict[@]}" \
        "$PWD/$BUILD/corpus/$name" "$PWD/fuzz/corpus/$name" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$name failed: the input is in $BUILD/artifacts/, the whole log in $log" >&2
    exit 1
  fi
  grep -E "^(INFO: seed corpus|stat::number_of_executed_units|stat::peak_rss_mb|Done)" "$log" || true
done
