#!/bin/sh
# Each way a command-line run can fail exits with its own non-zero code and one clear line.
# Usage: exit_codes_test.sh CASEWORK SOURCE_DIR WORK_DIR
bin=$1 src=$2 work=$3
. "$src/tests/cli/lib.sh"
rm -rf "$work" && mkdir -p "$work" || exit 1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
fx=$src/tests/cli/fixtures

# A start scene that does not exist: no frame is written, and the run is not a success.
run no_scene "$bin" --headless --scene NoSuchScene --screenshot "$work/x.png" --save-dir "$work/s1"
expect_rc no_scene 3
expect_in no_scene err 'no scene "NoSuchScene"'
expect_lines no_scene err 1
[ ! -e "$work/x.png" ] || fail "no_scene: a frame was written for a scene that does not exist"

run no_data "$bin" --headless --data /nonexistent --save-dir "$work/s2"
expect_rc no_data 3
expect_in no_data err '/nonexistent is not a data folder'
expect_lines no_data err 1

mkdir -p "$work/somedir"
run script_dir "$bin" --headless --script "$work/somedir/" --save-dir "$work/s3"
expect_rc script_dir 2
expect_in script_dir err 'is a folder'
expect_not_in script_dir out 'PASSED'
expect_lines script_dir err 1

run script_binary "$bin" --headless --script "$fx/binary.script" --save-dir "$work/s4"
expect_rc script_binary 2
expect_in script_binary err 'binary.script is not a play script'
expect_lines script_binary err 1
LC_ALL=C grep -q "$(printf '[\001-\010\016-\037\177-\377]')" "$work/script_binary.err" "$work/script_binary.out" &&
  fail "script_binary: the script's bytes reached the terminal"

run no_script "$bin" --headless --script "$work/missing.script" --save-dir "$work/s5"
expect_rc no_script 2
expect_in no_script err 'cannot read the play script'

# Every save fails (the save folder cannot be made): one error line, its count, a non-zero exit.
: >"$work/a-file"
run not_saved "$bin" --headless --script "$fx/new_game.script" --save-dir "$work/a-file/save"
expect_rc not_saved 5
expect_in not_saved out 'PASSED new_game.script'
expect_in not_saved err 'could not save its progress'
expect_in not_saved err 'Cannot save preferences.*\([0-9]+ times in all\)'
n=$(grep -c 'Cannot save preferences' "$work/not_saved.err")
[ "$n" -le 2 ] || fail "not_saved: $n lines of the same save error, wanted the line and its count"

run bad_option "$bin" --frobnicate
expect_rc bad_option 2
expect_lines bad_option err 1

# A quit request (SIGTERM) ends a waiting script at once, and not as a success. Every frame is
# drawn: an optimised build otherwise runs the script's whole four simulated hours in about a
# second, and the script could time out before the signal lands.
"$bin" --headless --render-all --script "$fx/waits_for_ever.script" --save-dir "$work/s6" >"$work/sigterm.out" 2>"$work/sigterm.err" &
pid=$!
# Signal as soon as the waiting step starts: earlier, on a busy machine, the signal would land
# before the game's handler exists; later, the simulated clock (not real time) may already have
# run the whole wait out.
i=0
while ! grep -q 'until scene' "$work/sigterm.out" 2>/dev/null && [ $i -lt 3000 ]; do sleep 0.01; i=$((i + 1)); done
kill -TERM "$pid"
i=0
while kill -0 "$pid" 2>/dev/null && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
if kill -0 "$pid" 2>/dev/null; then
  fail "sigterm: the script still runs 5 s after SIGTERM"
  kill -KILL "$pid"
fi
wait "$pid"
rc=$?
expect_rc sigterm 6
expect_in sigterm err 'STOPPED waits_for_ever.script:3'

# Options that answer and exit.
run version "$bin" --version
expect_rc version 0
expect_in version out '^casework [0-9]+\.[0-9]+\.[0-9]+ \(commit [0-9a-f]{7,}\)$'
run help "$bin" --help
expect_rc help 0
expect_in help out 'en, es, it, de, fr, ru, pt, kr, jp, zh'
for key in '^  S ' '^  H ' '^  I ' '^  V / C ' '^  Escape ' 'F11'; do expect_in help out "$key"; done
expect_in help out 'Exit codes'

finish
