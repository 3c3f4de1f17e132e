#!/bin/sh
# Windowed starts on a machine without a usable display or sound card: a stale DISPLAY stops
# with one line and its own exit code (4) instead of playing invisibly; without a sound card
# one line says sound is off and the ALSA library prints nothing.
# Usage: display_sound_test.sh CASEWORK SOURCE_DIR WORK_DIR
bin=$1 src=$2 work=$3
. "$src/tests/cli/lib.sh"
rm -rf "$work" && mkdir -p "$work" || exit 1
unset WAYLAND_DISPLAY SDL_VIDEODRIVER SDL_AUDIODRIVER
# These runs reach the real display and sound libraries (X11, D-Bus, ALSA and the plugins they
# load and unload), whose own allocations the leak checker cannot name once unloaded: leaks are
# looked for everywhere else in the sanitizer run, not here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# A display number no X server serves (its socket is missing).
display=:1729
[ -e /tmp/.X11-unix/X1729 ] && { echo "skipped: an X server answers at $display"; exit 77; }
run stale_display timeout 30 env DISPLAY=$display "$bin" --save-dir "$work/s1"
[ "$rc" -eq 124 ] && fail "stale_display: still running after 30 s (playing in an invisible window)"
expect_rc stale_display 4
expect_in stale_display err 'no display answers at DISPLAY=:1729'
expect_lines stale_display err 1

# A stale Wayland socket: SDL would fall back to an invisible offscreen window.
run stale_wayland timeout 30 env -u DISPLAY WAYLAND_DISPLAY=casework-test-none XDG_RUNTIME_DIR="$work" "$bin" --save-dir "$work/s3"
[ "$rc" -eq 124 ] && fail "stale_wayland: still running after 30 s (playing in an invisible window)"
expect_rc stale_wayland 4
expect_in stale_wayland err 'no display answers at WAYLAND_DISPLAY=casework-test-none'
expect_lines stale_wayland err 1

# An offscreen window asked for by name is honoured: --frames ends the windowed run.
run no_sound env SDL_VIDEODRIVER=offscreen timeout 60 "$bin" --frames 3 --save-dir "$work/s2"
expect_rc no_sound 0
if grep -q 'Audio device open' "$work/no_sound.err"; then
  echo "skipped the no-sound-card half: this machine has a sound device"
else
  expect_not_in no_sound err '^ALSA lib'
  expect_in no_sound err 'game runs silently'
  n=$(grep -ci 'audio\|sound' "$work/no_sound.err")
  [ "$n" -eq 1 ] || fail "no_sound: $n lines about sound, wanted one: $(cat "$work/no_sound.err")"
fi
finish
