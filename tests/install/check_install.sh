#!/usr/bin/env bash
# Installs the game into a temporary prefix and plays a recording with the
# installed program started from another folder, which must find its data pack
# by itself; checks the desktop entry and the AppStream metadata; builds the
# Debian package and checks its files and dependencies.
#
# Usage: check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
prefix="$work/prefix"
for f in bin/hollowmere share/hollowmere/graphics.zip share/hollowmere/levels/level85.xml \
         share/hollowmere/locale/de/LC_MESSAGES/hollowmere.mo share/hollowmere/lang/de/logo.jpg \
         share/applications/hollowmere.desktop share/metainfo/com.talvogames.hollowmere.metainfo.xml \
         share/icons/hicolor/48x48/apps/hollowmere.png share/icons/hicolor/256x256/apps/hollowmere.png; do
  [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
[ ! -e "$prefix/share/hollowmere/.content_pack.stamp" ] || { echo "the build's stamp was installed"; exit 1; }
[ ! -e "$prefix/share/hollowmere/.painted-text-fit.tsv" ] || { echo "the generator's report was installed"; exit 1; }

# From another folder, with no --data and no $HOLLOWMERE_DATA.
mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && env -u HOLLOWMERE_DATA python3 "$source/tests/recordings/check_replay.py" \
   "$prefix/bin/hollowmere" - "$source/tests/recordings/first_steps.rec" \
   "$source/tests/recordings/first_steps.expect")
# ... and in German, from the catalogue installed with it.
(cd "$work/elsewhere" && env -u HOLLOWMERE_DATA python3 "$source/tests/recordings/check_replay.py" \
   "$prefix/bin/hollowmere" - "$source/tests/recordings/first_steps.rec" \
   "$source/tests/recordings/german/first_steps.expect" --lang de)

# Without a data pack anywhere: a non-zero exit and the reason on the console.
mkdir -p "$work/bare/bin" "$work/home"
cp "$prefix/bin/hollowmere" "$work/bare/bin/"
set +e
out=$(cd "$work/elsewhere" && env -u HOLLOWMERE_DATA -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$work/home" \
      "$work/bare/bin/hollowmere" 2>&1)
status=$?
set -e
[ "$status" -ne 0 ] || { echo "started without a data pack"; exit 1; }
grep -q "Hollowmere cannot start: the picture archive graphics.zip is not in the folder" <<<"$out" \
  || { echo "no reason given: $out"; exit 1; }

desktop-file-validate "$prefix/share/applications/hollowmere.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/com.talvogames.hollowmere.metainfo.xml" >/dev/null

# The Debian package from the same build.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/hollowmere_*.deb)
info=$(dpkg-deb -I "$deb")
files=$(dpkg-deb -c "$deb")
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libxml2 libminizip1 libvorbisfile3; do
  grep -q "Depends:.*$lib" <<<"$info" || { echo "the package does not depend on $lib"; echo "$info"; exit 1; }
done
for f in ./usr/bin/hollowmere ./usr/share/hollowmere/graphics.zip ./usr/share/applications/hollowmere.desktop \
         ./usr/share/hollowmere/locale/de/LC_MESSAGES/hollowmere.mo \
         ./usr/share/icons/hicolor/128x128/apps/hollowmere.png ./usr/share/metainfo/com.talvogames.hollowmere.metainfo.xml; do
  grep -q " $f\$" <<<"$files" || { echo "the package lacks $f"; exit 1; }
done
echo "installed game plays from another folder; package $(basename "$deb") holds the game and its dependencies"
