#!/usr/bin/env bash
# Builds and runs the benchmarks (benchmarks/) and prints one table of the
# figures that matter: scene changes, start-up, memory over a tour of every
# scene, idle frames, archive reads and picture decoding. Each figure is the
# median of BENCH_REPS runs (default 3); the scene figures are taken over one
# run of each of the 86 scenes. Each is shown with its ratio to the decode of
# one full-screen JPEG measured in the same run, which reads the same on a busy
# machine. The window's figures run under a virtual display (Xvfb) when there
# is no DISPLAY. Raw results are left in build/bench/.
#
#   scripts/bench.sh                 everything
#   BENCH_REPS=5 scripts/bench.sh    more repetitions on a noisy machine
#   BENCH_NO_BUILD=1 scripts/bench.sh  run what is built
set -euo pipefail
cd "$(dirname "$0")/.."
REPS="${BENCH_REPS:-3}"
BUILD="${BENCH_BUILD:-build}"
OUT="$BUILD/bench"

if [ -z "${BENCH_NO_BUILD:-}" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
  cmake --build "$BUILD" -j2 --target hollowmere hollowmere-bench content_pack >/dev/null
fi
mkdir -p "$OUT"
BENCH="$BUILD/benchmarks/hollowmere-bench"
DATA="$BUILD/data"

XVFB_PID=""
cleanup() { [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  export DISPLAY=":${BENCH_DISPLAY:-61}"
  Xvfb "$DISPLAY" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  sleep 1
fi
[ -z "${DISPLAY:-}" ] && export SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

load() { cut -d' ' -f1-3 /proc/loadavg; }
echo "machine: $(nproc) cores, load average before: $(load)"

run() {  # run NAME BACKEND FILTER REPETITIONS
  HM_BENCH_BACKEND="$2" "$BENCH" --benchmark_filter="$3" --benchmark_repetitions="$4" \
    --benchmark_report_aggregates_only=true --benchmark_out="$OUT/$1.json" \
    --benchmark_out_format=json >"$OUT/$1.txt" 2>&1
}
# Memory first, in a fresh process, so that the peak is the tour's own.
run tour_sdl sdl '^BM_Tour/' 1
# One run of each scene: the figures are taken over the 86 scenes.
run scenes_headless headless 'BM_SceneWork|BM_DecodeBaseline' 1
run scenes_sdl sdl 'BM_SceneSwitchFrame|BM_DecodeBaseline' 1
run headless headless 'BM_MemberRead|BM_Decode' "$REPS"
run sdl sdl 'BM_IdleFrame|BM_Decode' "$REPS"

# Start-up: the real program in a window, to its first presented frame.
python3 - "$BUILD/hollowmere" "$DATA" "$REPS" "$OUT/startup.json" <<'PY'
import json, os, resource, subprocess, sys, tempfile
binary, data, reps, out = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
runs = []
for _ in range(max(reps, 3)):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ, XDG_DATA_HOME=home)
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        subprocess.run([binary, "--data", data, "--windowed", "--frames", "1"], env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        runs.append({"cpu_ms": 1000 * (after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime),
                     "peak_rss_mb": after.ru_maxrss / 1024})
json.dump(runs, open(out, "w"))
PY

echo "machine: load average after: $(load)"
python3 scripts/bench_table.py "$OUT"
