#!/usr/bin/env bash
# Sets up the machine and builds (scripts/setup.sh), runs the whole test suite,
# then each fuzz harness on its seed corpus under the sanitizers (scripts/fuzz.sh),
# so that an input that once broke a reader fails again. Only the corpus is run
# (FUZZ_RUNS=0: no new mutations), so the outcome does not depend on luck; long
# fuzzing is scripts/fuzz.sh SECONDS by hand.
# (scripts/sanitize.sh --ci, the readers', hardening and recording tests under
# ASan and UBSan, is not called here yet: the SDL tests still report leaks inside
# the OpenGL driver, which SDL unloads before LeakSanitizer looks, so
# scripts/lsan.supp cannot name them.)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
(cd build && ctest --output-on-failure -j2 --timeout 600)
FUZZ_RUNS="${FUZZ_RUNS:-0}" bash scripts/fuzz.sh "${FUZZ_SECONDS:-10}"
