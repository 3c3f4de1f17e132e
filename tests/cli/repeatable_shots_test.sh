#!/bin/sh
# The same play script, played twice in fresh processes, writes byte-identical screenshots.
# Usage: repeatable_shots_test.sh CASEWORK SOURCE_DIR WORK_DIR
bin=$1 src=$2 work=$3
. "$src/tests/cli/lib.sh"
rm -rf "$work" && mkdir -p "$work" || exit 1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Menu, carousel, interview, machine and the pause panel: the scenes most players see first.
script=$src/tests/walkthroughs/flow_new_game.script
for n in 1 2; do
  run play$n "$bin" --headless --script "$script" --save-dir "$work/save$n" --shots-dir "$work/shots$n"
  expect_rc play$n 0
done
count=0
for shot in "$work"/shots1/*.png; do
  [ -e "$shot" ] || break
  count=$((count + 1))
  name=$(basename "$shot")
  cmp -s "$shot" "$work/shots2/$name" || fail "$name differs between two runs of the same script"
done
[ "$count" -ge 4 ] || fail "only $count screenshots written, wanted at least 4"
[ "$(ls "$work"/shots2 | wc -l)" -eq "$count" ] || fail "the runs wrote different sets of screenshots"
finish
