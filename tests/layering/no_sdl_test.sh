#!/bin/sh
# The game's code reaches the system only through the engine: no file under DIR names SDL
# (a call, a type, a key code, a header). Prints every offending line and fails when one does.
# Usage: no_sdl_test.sh DIR
dir=$1
if [ ! -d "$dir" ]; then
  echo "no such folder: $dir"
  exit 2
fi
hits=$(grep -rn --include='*.h' --include='*.cpp' --include='*.in' 'SDL' "$dir")
if [ -n "$hits" ]; then
  echo "SDL named outside the engine (put it behind an engine/ interface):"
  echo "$hits"
  exit 1
fi
echo "no SDL under $dir"
