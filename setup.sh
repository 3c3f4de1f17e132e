#!/usr/bin/env bash
# Sets everything up on Debian 12 and then plays the game or runs every test.
#   ./setup.sh play [casework options]   install what is missing, build, play
#   ./setup.sh test                      install what is missing, build, run all tests
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
JOBS=$(nproc 2>/dev/null || echo 2)

PACKAGES=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libssl-dev zlib1g-dev
  fonts-noto-cjk fonts-roboto fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  sox libsox-fmt-all espeak-ng python3
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

configure_build() {  # dir, extra cmake args...
  local dir=$1; shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"$JOBS"
}

cmd=${1:-play}
[ $# -gt 0 ] && shift
install_missing
case "$cmd" in
  play)
    configure_build "$ROOT/build/release" -DCASEWORK_TESTS=OFF -DCASEWORK_BENCH=OFF
    exec "$ROOT/build/release/app/casework" "$@"
    ;;
  test)
    echo "== build with warnings as errors"
    configure_build "$ROOT/build/ci" -DCASEWORK_WERROR=ON
    echo "== tests"
    (cd "$ROOT/build/ci" && ctest --output-on-failure -j"$JOBS")
    echo "== build with address and undefined-behaviour sanitizers"
    configure_build "$ROOT/build/asan" -DCASEWORK_WERROR=ON -DCASEWORK_SANITIZE=ON -DCASEWORK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    echo "== tests under sanitizers"
    (cd "$ROOT/build/asan" && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j"$JOBS")
    echo "== fuzz targets over their seed corpora"
    configure_build "$ROOT/build/fuzz" -DCASEWORK_FUZZ=ON -DCASEWORK_TESTS=OFF -DCASEWORK_BENCH=OFF \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug
    "$ROOT/tools/run_fuzz_smoke.sh" "$ROOT/build/fuzz"
    ;;
  *)
    echo "usage: $0 play [options] | test" >&2
    exit 2
    ;;
esac
