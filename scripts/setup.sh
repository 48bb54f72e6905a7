#!/usr/bin/env bash
# Installs the Debian packages the game, its tests, its benchmarks, its fuzzers (clang with
# libFuzzer and the sanitizers) and its content generator need
# (only those missing), then configures and builds everything into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libminizip-dev zlib1g-dev libxml2-dev libpng-dev libjpeg-dev
  libogg-dev libvorbis-dev libfreetype-dev libgtest-dev libbenchmark-dev
  python3 python3-pil vorbis-tools zip unzip fonts-cantarell fonts-urw-base35 fonts-noto-color-emoji gettext
  desktop-file-utils appstream dpkg-dev
  clang libclang-rt-dev libx11-dev xvfb
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
cmake -S . -B build -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
cmake --build build -j2
