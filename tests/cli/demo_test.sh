#!/bin/sh
# Without a display the game plays its demo headless in a fresh private save folder, removed at
# the end unless --save-dir names one; two demos at once do not see each other's progress; the
# screenshots go to a folder .gitignore lists.
# Usage: demo_test.sh CASEWORK SOURCE_DIR WORK_DIR
bin=$1 src=$2 work=$3
. "$src/tests/cli/lib.sh"
rm -rf "$work" && mkdir -p "$work/tmp" "$work/a" "$work/b" "$work/c" || exit 1
unset DISPLAY WAYLAND_DISPLAY CASEWORK_SAVE_DIR
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TMPDIR="$work/tmp"

(cd "$work/a" && "$bin" >"$work/demo_a.out" 2>"$work/demo_a.err"; echo $? >"$work/demo_a.rc") &
(cd "$work/b" && "$bin" >"$work/demo_b.out" 2>"$work/demo_b.err"; echo $? >"$work/demo_b.rc") &
wait
for d in demo_a demo_b; do
  rc=$(cat "$work/$d.rc")
  expect_rc $d 0
  expect_in $d out '^No display found: playing the demo headless in a fresh save folder'
  expect_in $d out 'PASSED demo.script'
done
left=$(ls -A "$work/tmp")
[ -z "$left" ] || fail "the demos left their save folders behind: $left"
ls "$work/a/casework-demo-shots/"*.png >/dev/null 2>&1 || fail "no screenshots in casework-demo-shots/"
git -C "$src" check-ignore -q casework-demo-shots/loop_menu.png ||
  fail ".gitignore does not list casework-demo-shots/"

# A save folder the player names is used and kept.
run demo_named sh -c "cd '$work/c' && exec '$bin' --save-dir '$work/kept'"
expect_rc demo_named 0
[ -f "$work/kept/casework.prefs" ] || fail "demo_named: the named save folder was not kept"
finish
