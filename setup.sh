#!/usr/bin/env bash
# Sets everything up on Debian 12 and then plays the game or runs every check.
#   ./setup.sh play [casework options]   install what is missing, build, play
#   ./setup.sh test                      install what is missing, build, run every check
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
JOBS=$(nproc 2>/dev/null || echo 2)

PACKAGES=(
  build-essential cmake ninja-build mold pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libssl-dev zlib1g-dev
  fonts-noto-cjk fonts-roboto fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  sox libsox-fmt-all espeak-ng python3
  desktop-file-utils appstream
)

# The sanitizer tree's compiler. With clang one tree builds the tests and the fuzz targets;
# with g++ the fuzz targets need a third, clang-only tree.
SANITIZER_CXX=${CASEWORK_SANITIZER_CXX:-clang++}

usage() {
  cat <<EOF
usage: ./setup.sh [play [casework options] | test | --help]
  play   install what is missing, build build/release and start the game (the default)
  test   install what is missing, build and run every check; logs in build/test/logs/
EOF
}

# Runs an apt-get command, waiting (with one message) while another apt or dpkg holds its lock.
apt_wait() {
  local out waited=0
  out=$(mktemp)
  while true; do
    if "$@" >"$out" 2>&1; then
      rm -f "$out"
      return 0
    fi
    if grep -qiE 'could not get lock|unable to (acquire|lock)' "$out" && ! grep -qi 'are you root' "$out"; then
      [ $waited -eq 0 ] && echo "Waiting for another package manager (apt or dpkg) to finish..."
      waited=1
      sleep 5
      continue
    fi
    cat "$out" >&2
    rm -f "$out"
    return 1
  done
}

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  apt_wait "${sudo[@]}" apt-get update -qq
  apt_wait "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

configure_build() {  # dir, extra cmake args...
  local dir=$1; shift
  local gen=()
  # A new tree is built with Ninja; an existing one keeps the generator it was made with.
  [ -f "$dir/CMakeCache.txt" ] || ! command -v ninja >/dev/null || gen=(-G Ninja)
  cmake -S "$ROOT" -B "$dir" "${gen[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null &&
    cmake --build "$dir" -j"$JOBS"
}

# --- the test run: stages, each logged to its own file, one line each, a summary at the end ---
TEST_DIR=$ROOT/build/test
LOGS=$TEST_DIR/logs
TOTAL_PASSED=0
TOTAL_FAILED=0
STAGE_ROWS=()
RUN_START=$(date +%s.%N)

duration() {  # seconds -> 3m07s
  awk -v s="$1" 'BEGIN { s = int(s + 0.5); printf "%dm%02ds", s / 60, s % 60 }'
}

# Counts of a finished stage: a build is one check, a test stage counts its tests.
stage_counts() {  # kind log rc -> "passed failed"
  local kind=$1 log=$2 rc=$3 line
  case "$kind" in
    ctest)
      line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1 || true)
      if [ -n "$line" ]; then
        echo "$line" | sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\2 \1/' | awk '{ print $1 - $2, $2 }'
        return
      fi ;;
    fuzz)
      line=$(grep -E '^fuzz targets: [0-9]+ passed, [0-9]+ failed' "$log" | tail -1 || true)
      if [ -n "$line" ]; then
        echo "$line" | sed -E 's/^fuzz targets: ([0-9]+) passed, ([0-9]+) failed.*/\1 \2/'
        return
      fi ;;
  esac
  if [ "$rc" -eq 0 ]; then echo "1 0"; else echo "0 1"; fi
}

# What a failed stage shows: its errors, or its failing tests with their output.
stage_details() {  # kind log
  local kind=$1 log=$2
  case "$kind" in
    build) grep -E 'error|Error|FAILED:|undefined reference' "$log" | head -60 || true ;;
    ctest) grep -vE '^ *Start +[0-9]+: |Test +#[0-9]+: .*(Passed|Skipped)|^ *$' "$log" | head -300 || true ;;
    *) tail -60 "$log" ;;
  esac
  echo "(full log: ${log#"$ROOT"/})"
}

# run_stage NAME KIND command...   KIND is build, ctest or fuzz.
run_stage() {
  local name=$1 kind=$2; shift 2
  local log=$LOGS/$name.log times rc=0
  mkdir -p "$LOGS"
  echo "-- $name"
  times=$(mktemp)
  local TIMEFORMAT='%R %U %S'
  { time "$@" >"$log" 2>&1 || rc=$?; } 2>"$times"
  local real user sys passed failed result=ok
  read -r real user sys <"$times"
  rm -f "$times"
  read -r passed failed < <(stage_counts "$kind" "$log" "$rc")
  [ "$rc" -ne 0 ] && [ "$failed" -eq 0 ] && failed=1
  [ "$rc" -ne 0 ] && result=FAILED
  TOTAL_PASSED=$((TOTAL_PASSED + passed))
  TOTAL_FAILED=$((TOTAL_FAILED + failed))
  STAGE_ROWS+=("$(printf '%-16s %-7s %5d passed, %d failed   %8s wall %8s cpu' "$name" "$result" "$passed" "$failed" \
    "$(duration "$real")" "$(duration "$(awk -v u="$user" -v s="$sys" 'BEGIN { print u + s }')")")")
  if [ "$rc" -ne 0 ]; then
    echo "== $name failed:"
    stage_details "$kind" "$log"
  fi
  return "$rc"
}

skip_stage() {  # name reason
  STAGE_ROWS+=("$(printf '%-16s %-7s (%s)' "$1" skipped "$2")")
  TOTAL_FAILED=$((TOTAL_FAILED + 1))
}

ctest_in() {  # dir [env...]
  local dir=$1; shift
  (cd "$dir" && env "$@" ctest -j"$JOBS" --output-on-failure)
}

run_tests() {
  rm -rf "$LOGS"
  # Precompiled headers only for clang: they halve its compile time, while g++ 12 gains under a
  # tenth from its 115 MB header and reports a false array-bounds warning through it.
  local cxx_release=(-DCMAKE_CXX_COMPILER=g++ -DCASEWORK_WERROR=ON -DCASEWORK_LINKER=mold)
  # The release tree: warnings as errors at the developers' optimisation level, without debug
  # information (nobody debugs these binaries; the sanitizer tree has line tables). It builds
  # the game, the tools and the benchmarks, and plays every play script; the unit tests are
  # built once, in the sanitizer tree.
  if run_stage release-build build configure_build "$TEST_DIR/release" "${cxx_release[@]}" \
       -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCASEWORK_UNIT_TESTS=OFF; then
    run_stage release-play ctest ctest_in "$TEST_DIR/release" || true
  else
    skip_stage release-play "release build failed"
  fi

  local san=(-DCASEWORK_WERROR=ON -DCASEWORK_LINKER=mold -DCASEWORK_SANITIZE=ON
             -DCASEWORK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  local fuzz_tree
  if [ "$SANITIZER_CXX" = clang++ ] || [ "$SANITIZER_CXX" = clang ]; then
    san+=(-DCMAKE_CXX_COMPILER=clang++ -DCASEWORK_FUZZ=ON -DCASEWORK_PCH=ON -DCMAKE_CXX_FLAGS_DEBUG="-O0 -gline-tables-only")
    fuzz_tree=$TEST_DIR/sanitize
  else
    san+=(-DCMAKE_CXX_COMPILER=g++ -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1")
    fuzz_tree=$TEST_DIR/fuzz
  fi
  if run_stage sanitize-build build configure_build "$TEST_DIR/sanitize" "${san[@]}"; then
    # Leaks fail the run; the one known leak inside the image library is suppressed by name.
    run_stage sanitize-tests ctest ctest_in "$TEST_DIR/sanitize" ASAN_OPTIONS=detect_leaks=1 \
      LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0" || true
  else
    skip_stage sanitize-tests "sanitizer build failed"
  fi

  local fuzz_ok=0
  if [ "$fuzz_tree" = "$TEST_DIR/fuzz" ]; then
    run_stage fuzz-build build configure_build "$fuzz_tree" -DCMAKE_CXX_COMPILER=clang++ -DCASEWORK_FUZZ=ON \
      -DCASEWORK_TESTS=OFF -DCASEWORK_BENCH=OFF -DCASEWORK_PCH=ON -DCASEWORK_LINKER=mold \
      -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -gline-tables-only" || fuzz_ok=1
  elif ! ls "$fuzz_tree"/fuzz/fuzz_* >/dev/null 2>&1; then
    fuzz_ok=1
  fi
  if [ $fuzz_ok -eq 0 ]; then
    run_stage fuzz-corpora fuzz "$ROOT/tools/run_fuzz_smoke.sh" "$fuzz_tree" || true
  else
    skip_stage fuzz-corpora "fuzz targets not built"
  fi

  local now
  now=$(date +%s.%N)
  # `times` in this shell, not in a subshell, whose children would be none of the stages.
  local self_cpu times_file
  times_file=$(mktemp)
  times >"$times_file"
  self_cpu=$(tail -1 "$times_file" | awk '{ split($1, u, "m"); split($2, s, "m"); print u[1] * 60 + u[2] + s[1] * 60 + s[2] }')
  rm -f "$times_file"
  printf '%s\n' "${STAGE_ROWS[@]}"
  printf '%-16s %-7s %-24s %8s wall %8s cpu, build/ %s\n' "whole run" "" "" \
    "$(duration "$(awk -v a="$RUN_START" -v b="$now" 'BEGIN { print b - a }')")" "$(duration "$self_cpu")" \
    "$(du -sh "$ROOT/build" 2>/dev/null | cut -f1)"
  echo "total: $TOTAL_PASSED passed, $TOTAL_FAILED failed"
  [ "$TOTAL_FAILED" -eq 0 ]
}

cmd=${1:-play}
[ $# -gt 0 ] && shift
case "$cmd" in
  play|test) ;;
  -h|--help|help) usage; exit 0 ;;
  *) usage >&2; exit 2 ;;
esac
install_missing
case "$cmd" in
  play)
    configure_build "$ROOT/build/release" -DCASEWORK_TESTS=OFF -DCASEWORK_BENCH=OFF
    rc=0
    "$ROOT/build/release/app/casework" "$@" || rc=$?
    # 4: a display is named but nothing answers there; play the demo headless, as with none.
    if [ $rc -eq 4 ]; then
      rc=0
      env -u DISPLAY -u WAYLAND_DISPLAY "$ROOT/build/release/app/casework" "$@" || rc=$?
    fi
    exit $rc
    ;;
  test)
    run_tests
    ;;
esac
