#!/usr/bin/env bash
# Runs every built fuzz target briefly over its seed corpus (the long runs are done by hand).
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
count=0
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$root/fuzz/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/ 2>/dev/null || true
  echo "-- $name"
  "$target" -max_total_time=${FUZZ_SECONDS:-10} -timeout=10 "$work" 2>&1 | tail -2
  rm -rf "$work"
  count=$((count + 1))
done
echo "fuzz smoke: $count targets ran"
