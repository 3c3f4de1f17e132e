#!/usr/bin/env bash
# Runs every built fuzz target briefly over its seed corpus (the long runs are done by hand),
# as many at once as there are cores (FUZZ_JOBS), each for FUZZ_SECONDS.
#   tools/run_fuzz_smoke.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
seconds=${FUZZ_SECONDS:-10}
shopt -s nullglob
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

run_one() {  # target
  local target=$1 name corpus work rc=0
  name=$(basename "$target")
  corpus="$root/fuzz/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/ 2>/dev/null || true
  "$target" -max_total_time="$seconds" -timeout=10 "$work" >"$results/$name.log" 2>&1 || rc=$?
  rm -rf "$work"
  echo "$rc" >"$results/$name.rc"
}

targets=()
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] && targets+=("$target")
done
running=0
for target in "${targets[@]}"; do
  run_one "$target" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

passed=0
failed=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  rc=$(cat "$results/$name.rc" 2>/dev/null || echo 1)
  if [ "$rc" -eq 0 ]; then
    passed=$((passed + 1))
    echo "-- $name: $(grep -E '^Done|^#[0-9]+.*DONE' "$results/$name.log" | tail -1)"
  else
    failed=$((failed + 1))
    echo "-- $name FAILED (exit $rc):"
    tail -40 "$results/$name.log"
  fi
done
echo "fuzz targets: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
