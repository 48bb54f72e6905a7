#!/usr/bin/env bash
# Sets up the machine and builds (scripts/setup.sh), runs the whole test suite,
# then each fuzz harness briefly on its seed corpus (scripts/fuzz.sh), so that
# an input that once broke a reader fails CI again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
(cd build && ctest --output-on-failure -j2 --timeout 600)
bash scripts/fuzz.sh "${FUZZ_SECONDS:-10}"
