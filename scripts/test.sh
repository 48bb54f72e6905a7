#!/usr/bin/env bash
# Sets up the machine and builds (scripts/setup.sh), runs the whole test suite,
# then builds a second time with AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the readers', hardening and recording tests (the whole-game replay
# among them) and the fuzz corpora under them (scripts/sanitize.sh --ci), then
# each fuzz harness on its seed corpus under the sanitizers (scripts/fuzz.sh), so
# that an input that once broke a reader fails again. Only the corpus is run
# (FUZZ_RUNS=0: no new mutations), so the outcome does not depend on luck; long
# fuzzing is scripts/fuzz.sh SECONDS by hand.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
(cd build && ctest --output-on-failure -j2 --timeout 600)
bash scripts/sanitize.sh --ci
FUZZ_RUNS="${FUZZ_RUNS:-0}" bash scripts/fuzz.sh "${FUZZ_SECONDS:-10}"
