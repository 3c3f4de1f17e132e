#!/bin/sh
# `cmake --install` lays out a stripped binary, its data, the desktop entry, its hicolor icon
# and the AppStream metadata; the installed binary uses its installed data and never the
# source tree's, and says so when told to use another folder.
# Usage: install_test.sh CASEWORK_BUILD_DIR SOURCE_DIR WORK_DIR
build=$1 src=$2 work=$3
. "$src/tests/cli/lib.sh"
rm -rf "$work" && mkdir -p "$work" || exit 1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
prefix=$work/root/usr

run install cmake --install "$build" --prefix "$prefix"
expect_rc install 0
bin=$prefix/bin/casework
share=$prefix/share
for f in "$bin" "$share/casework/data/game.json" "$share/applications/casework.desktop" \
  "$share/icons/hicolor/scalable/apps/casework.svg" "$share/metainfo/example.casework.Casework.metainfo.xml"; do
  [ -e "$f" ] || fail "not installed: ${f#$work/root}"
done
grep -q '^Icon=casework$' "$share/applications/casework.desktop" || fail "the desktop entry names another icon"
if command -v readelf >/dev/null; then
  readelf -S "$bin" | grep -Eq '\.symtab|\.debug_' && fail "the installed binary is not stripped"
fi

run installed_version "$bin" --version
expect_rc installed_version 0
run installed_data "$bin" --headless --frames 1 --verbose --save-dir "$work/s1"
expect_rc installed_data 0
expect_in installed_data err "Data folder $prefix/share/casework/data"

run told_data "$bin" --headless --frames 1 --data "$src/data" --save-dir "$work/s2"
expect_rc told_data 0
expect_in told_data err "using the data folder $src/data"

# Without its installed data, the installed binary stops and names where it looked.
if [ -e /usr/local/share/casework/data/game.json ]; then
  echo "skipped the missing-data half: /usr/local holds an installed copy"
  finish
fi
mv "$share/casework/data" "$share/casework/data.away"
run data_missing "$bin" --headless --frames 1 --save-dir "$work/s3"
expect_rc data_missing 3
expect_in data_missing err "no game data found \(looked in $prefix/bin/../share/casework/data"
expect_not_in data_missing err "$src/data"
expect_lines data_missing err 1
finish
