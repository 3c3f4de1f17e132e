#!/usr/bin/env bash
# Whole-process figure: CPU the game spends idling in a room in a real window (under Xvfb),
# nobody touching it, after the room has settled.
#   bench/idle_cpu.sh build/release/app/casework [SCENE] [SECONDS] [RUNS]
# Prints, per run and as the median, the CPU seconds per wall second (1.0 = one core busy).
# SDL_RENDER_DRIVER (default software) and SDL_AUDIODRIVER (default dummy) may be given.
set -euo pipefail
bin=${1:?path to casework}
scene=${2:-MonsterRoom}
seconds=${3:-10}
runs=${4:-3}
settle=3
data=$(cd "$(dirname "$0")/../data" && pwd)
save=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$save"
}
trap cleanup EXIT
sleep 1
export DISPLAY=$display
export SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ticks=$(getconf CLK_TCK)
# utime + stime of the process and all its threads, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
figures=()
for _ in $(seq "$runs"); do
  "$bin" --data "$data" --scene "$scene" --save-dir "$save" >/dev/null 2>&1 &
  game=$!
  sleep "$settle"
  before=$(cpu_ticks "$game")
  sleep "$seconds"
  after=$(cpu_ticks "$game")
  kill -TERM "$game"
  wait "$game" || true
  figures+=("$(awk -v a="$after" -v b="$before" -v t="$ticks" -v s="$seconds" 'BEGIN {printf "%.4f", (a - b) / t / s}')")
done
printf '%s\n' "${figures[@]}" | sort -n | awk -v s="$scene" -v d="$seconds" '{a[NR]=$1; all=all " " $1}
  END {printf "idle CPU in %s over %d s: median %.4f cores (runs:%s)\n", s, d, a[int((NR+1)/2)], all}'
