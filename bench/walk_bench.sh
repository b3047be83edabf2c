#!/usr/bin/env bash
# Walking benchmark, run by hand:
#   bash bench/walk_bench.sh [build-dir] [commands]
# Plays a scripted game of N commands (walking and looking around) on the
# demo world, then on a generated area of 1,200 squares (the exit cache's
# size) put in place of the starting area, and reports the CPU time per
# command and the peak memory of each run.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
count=${2:-10000}
here=$(cd "$(dirname "$0")" && pwd)
game="$build/game"
tools="$build/tools"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# New character (an Esc cuts the opening narration short), the cheat code,
# then the commands, then the quit word. Nothing regenerates movement points
# yet, so the cheat word "super" refills them now and then.
cheat="k\$00bn"
make_input() {
  printf 'NBenek\nczlowiek\nwojownik\nm\n\033%s\n' "$cheat"
  local moves=(e w n s rozejrzyj s n w e rozejrzyj)
  for ((i = 0; i < count; i++)); do
    if ((i % 200 == 0)); then
      printf 'super\n'
    else
      printf '%s\n' "${moves[i % ${#moves[@]}]}"
    fi
  done
  printf 'qqw\n'
}
make_input >"$work/input"

# One run: prints "cpu-seconds max-rss-kb".
run() {
  local dir=$1
  local cfg
  cfg=$(mktemp -d)
  (cd "$dir" && MURGWAL_VIRTUAL_TIME=1 MURGWAL_CHEAT_CODE="$cheat" XDG_CONFIG_HOME="$cfg" /usr/bin/time -f '%U %S %M' \
    "$game/murgwal" <"$work/input" >/dev/null 2>"$work/time") || true
  rm -rf "$cfg"
  awk 'END { printf "%.3f %d\n", $1 + $2, $3 }' "$work/time"
}

copy_world() {
  mkdir -p "$1"
  for d in dat area gad skr quest txt; do
    [ -d "$game/$d" ] && cp -r "$game/$d" "$1/"
  done
}

report() {
  local name=$1 cpu=$2 rss=$3
  awk -v n="$name" -v c="$cpu" -v r="$rss" -v k="$count" \
    'BEGIN { printf "%-28s %8.2f us/command  %7.1f MiB peak\n", n, c * 1e6 / k, r / 1024 }'
}

copy_world "$work/demo"
read -r cpu rss < <(run "$work/demo")
report "demo world" "$cpu" "$rss"

copy_world "$work/big"
python3 "$here/make_area.py" 1200 >"$work/big.txt"
"$tools/btfenc" -q -u "$work/big.txt" "$work/big/area/miasto.are"
read -r cpu2 rss2 < <(run "$work/big")
report "1,200-square area" "$cpu2" "$rss2"
awk -v a="$cpu" -v b="$cpu2" 'BEGIN { printf "ratio large/demo: %.2f\n", b / a }'
