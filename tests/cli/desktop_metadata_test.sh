#!/bin/sh
# The desktop entry and the AppStream metadata pass their validators (skipped without them:
# Debian packages desktop-file-utils and appstream).
# Usage: desktop_metadata_test.sh SOURCE_DIR
src=$1
missing=""
command -v desktop-file-validate >/dev/null || missing="$missing desktop-file-validate (desktop-file-utils)"
command -v appstreamcli >/dev/null || missing="$missing appstreamcli (appstream)"
if [ -n "$missing" ]; then
  echo "skipped: not installed:$missing"
  exit 77
fi
desktop-file-validate "$src/app/casework.desktop" || exit 1
appstreamcli validate --no-net "$src/app/example.casework.Casework.metainfo.xml" || exit 1
echo "desktop entry and metainfo are valid"
