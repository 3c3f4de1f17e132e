#!/usr/bin/env bash
# Whole-process figure: launch of the headless game to its first frame of a scene, drawn on the
# software renderer (--render-all: headless runs skip drawing otherwise), then exit.
#   bench/launch_to_first_frame.sh build/release/app/casework [SCENE] [RUNS]
set -euo pipefail
bin=${1:?path to casework}
scene=${2:-Sample}
runs=${3:-10}
save=$(mktemp -d)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
times=()
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$bin" --headless --scene "$scene" --frames 1 --render-all --save-dir "$save" >/dev/null 2>&1
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000 )))
done
rm -rf "$save"
printf '%s\n' "${times[@]}" | sort -n | awk -v s="$scene" '{a[NR]=$1} END {printf "launch to first frame of %s: min %.1f ms, median %.1f ms, max %.1f ms over %d runs\n", s, a[1]/1000, a[int((NR+1)/2)]/1000, a[NR]/1000, NR}'
