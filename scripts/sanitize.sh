#!/usr/bin/env bash
# Builds with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer
# (gcc, in build-sanitize/, or $SANITIZE_BUILD) and runs tests under them; any
# finding fails the test that met it.
#   scripts/sanitize.sh              the whole suite (long on two cores)
#   scripts/sanitize.sh --ci         the part meant for CI: the tests
#                                    labelled "sanitizers" (the readers of outside
#                                    data, the hardening tests, the whole-game
#                                    recordings and the fuzz corpora), building
#                                    only what they need
# Further arguments go to ctest (e.g. scripts/sanitize.sh -R Scene).
# Leaks inside the system's OpenGL driver, which SDL's windows load, are not
# ours, and the driver is unloaded by the time LeakSanitizer looks, so its frames
# have no name a suppression could match (unwinding them fully deadlocks). The
# tests that open a real SDL window therefore run without leak checking (address
# and undefined-behaviour checks stay on); every other test is checked for leaks.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD="${SANITIZE_BUILD:-build-sanitize}"
targets=()
selection=()
if [ "${1:-}" = "--ci" ]; then
  shift
  targets=(--target hm_sanitizer_subset)
  selection=(-L sanitizers)
fi

FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPython3_EXECUTABLE=/usr/bin/python3 \
      -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_C_FLAGS="$FLAGS" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" "${launcher[@]}" >/dev/null
cmake --build "$BUILD" -j2 "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$BUILD"
window_tests="^(Sdl|Renderers/Sdl|Recording\..*\.InTheWindow|Hardening\.LostDisplay)"
status=0
ctest --output-on-failure -j2 --timeout 1800 "${selection[@]}" -E "$window_tests" "$@" || status=1
ASAN_OPTIONS="${ASAN_OPTIONS/detect_leaks=1/detect_leaks=0}" \
  ctest --output-on-failure -j2 --timeout 1800 "${selection[@]}" -R "$window_tests" "$@" || status=1
exit $status
