#!/usr/bin/env bash
# Sets up the machine and builds (scripts/setup.sh), then starts the game from its
# data folder, where it finds graphics.zip, levels/ and sounds/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cd build/data
exec ../hollowmere "$@"
