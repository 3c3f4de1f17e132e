#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of scripted play and checks that what it saved
# survives: the store loads, no entry is damaged, and it holds at least as much progress as a
# copy of the store taken just before the kill (the scripts below only ever add progress).
#   tools/kill_drill.sh BUILD_DIR [KILLS] [JOBS]
# Prints one line per finding and a summary; exits 1 when any store was corrupt or lost progress.
set -euo pipefail
build=$1
kills=${2:-1000}
jobs=${3:-4}
root=$(cd "$(dirname "$0")/.." && pwd)
game=$build/app/casework
scripts=("$root/tests/walkthroughs/full_loop_monster.script" "$root/tests/walkthroughs/full_loop_dog.script")
[ -x "$game" ] || { echo "no game at $game" >&2; exit 2; }
results=$(mktemp -d)
# A copy of the game, so a rebuild during the drill cannot pass for a damaged store.
cp "$game" "$results/casework"
game=$results/casework
keep=${KILL_DRILL_KEEP:-/tmp/kill-drill-findings}
trap 'rm -rf "$results"' EXIT

progress() {  # save dir -> how far the player got, or "bad" when the store does not load or has damage
  local out summary
  if ! out=$("$game" save list --save-dir "$1" 2>/dev/null); then echo bad; return; fi
  # The last line reads "# N entries, D damaged, in FILE".
  summary=$(grep -E '^# [0-9]+ entries, [0-9]+ damaged' <<<"$out" | tail -1)
  [ -n "$summary" ] || { echo bad; return; }
  [ "$(sed -E 's/^# [0-9]+ entries, ([0-9]+) damaged.*/\1/' <<<"$summary")" = 0 ] || { echo bad; return; }
  # Progress entries, unlocked cases and finished cases: other entries may come and go.
  awk -F'\t' '$2 ~ /Progress$/ { n += gsub(/":[0-9]+/, "", $3) }
               $2 ~ /(_unlocked|^MissionFinished)/ && $3 == "true" { n++ }
               END { print n + 0 }' <<<"$out"
}

one_kill() {  # index
  local i=$1 dir before script delay pid tmp=0 after
  dir=$(mktemp -d)
  script=${scripts[$((i % ${#scripts[@]}))]}
  # Up to the length of a whole run, so kills land all through play.
  delay=$(awk -v s="$RANDOM$i" -v w="$window" 'BEGIN { srand(s); printf "%.3f", rand() * w }')
  "$game" --headless --data "$root/data" --script "$script" --save-dir "$dir" --shots-dir "$dir/shots" >/dev/null 2>&1 &
  pid=$!
  sleep "$delay"
  mkdir -p "$dir/before"
  cp "$dir/casework.prefs" "$dir/before/" 2>/dev/null || true
  kill -9 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null || true; rm -rf "$dir"; echo "late" >"$results/$i"; return; }
  wait "$pid" 2>/dev/null || true
  ls "$dir"/*.tmp >/dev/null 2>&1 && tmp=1
  before=$(progress "$dir/before")
  [ "$before" = bad ] && before=0  # the copy raced a rename: nothing to compare with
  after=$(progress "$dir")
  if [ "$after" = bad ]; then
    echo "corrupt $tmp" >"$results/$i"
    mkdir -p "$keep" && cp -r "$dir" "$keep/corrupt-$i"
  elif [ "$after" -lt "$before" ]; then
    echo "lost $tmp" >"$results/$i"
    mkdir -p "$keep" && cp -r "$dir" "$keep/lost-$i"
  else
    echo "ok $tmp" >"$results/$i"
  fi
  rm -rf "$dir"
}
# The kill window: a whole run of the longest script, timed once here on this machine as it is now.
window=0
for script in "${scripts[@]}"; do
  dir=$(mktemp -d)
  start=$(date +%s.%N)
  "$game" --headless --data "$root/data" --script "$script" --save-dir "$dir" --shots-dir "$dir/shots" >/dev/null 2>&1 || true
  window=$(awk -v a="$start" -v b="$(date +%s.%N)" -v w="$window" 'BEGIN { d = b - a; print (d > w ? d : w) }')
  rm -rf "$dir"
done
echo "kill window: ${window} s"

export -f one_kill progress
export game results keep window root
export SCRIPTS_JOINED="${scripts[*]}"

seq 0 $((kills - 1)) | xargs -P "$jobs" -I{} bash -c 'scripts=($SCRIPTS_JOINED); one_kill {}'

landed=0 corrupt=0 lost=0 tmp=0 late=0
for f in "$results"/[0-9]*; do
  read -r kind t <"$f"
  case "$kind" in
    late) late=$((late + 1)); continue ;;
    corrupt) corrupt=$((corrupt + 1)) ;;
    lost) lost=$((lost + 1)) ;;
  esac
  landed=$((landed + 1))
  [ "${t:-0}" = 1 ] && tmp=$((tmp + 1))
done
for d in "$keep"/corrupt-* "$keep"/lost-*; do [ -e "$d" ] && echo "finding kept: $d"; done
echo "kills landed: $landed (with a save's temp file present: $tmp; runs that ended first: $late)"
echo "corrupt stores: $corrupt, progress lost: $lost"
[ "$corrupt" -eq 0 ] && [ "$lost" -eq 0 ]
