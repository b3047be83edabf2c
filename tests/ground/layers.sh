#!/usr/bin/env bash
# The layers hold: the ground (codec, platform, state, text) includes nothing
# above its own layer, and no subsystem includes the command layer at the top.
# Argument: the source tree.
set -uo pipefail
src="$1/src"
failed=0

# Each ground layer with the folders it may include.
check() {
  local dir=$1 allowed=$2 hits
  hits=$(grep -rnE '#include "[a-z_]+/' "$src/$dir" | grep -vE "#include \"($allowed)/")
  if [ -n "$hits" ]; then
    echo "$dir includes above its layer:"
    echo "$hits"
    failed=1
  fi
}
check codec 'codec'
check platform 'platform|codec'
check state 'state|platform|codec'
check text 'text|state|platform|codec'

for dir in world character creatures items scripts saves; do
  hits=$(grep -rn '#include "commands/' "$src/$dir")
  if [ -n "$hits" ]; then
    echo "$dir includes the command layer:"
    echo "$hits"
    failed=1
  fi
done
exit "$failed"
