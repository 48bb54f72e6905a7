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
# SDL unloads the system's OpenGL driver when a window closes, and the memory
# the driver keeps for itself would then be reported as leaks with frames of no
# module. Every test therefore runs with a preloaded library that keeps loaded
# libraries loaded (tests/sanitizers/); what the driver still holds at exit is
# then reachable, and scripts/lsan.supp names the drivers for what is not.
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

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1:verify_asan_link_order=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$BUILD"
export LD_PRELOAD="$PWD/tests/libhm_keep_libraries_loaded.so"
ctest --output-on-failure -j2 --timeout 1800 "${selection[@]}" "$@"
