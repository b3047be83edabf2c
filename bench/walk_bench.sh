#!/usr/bin/env bash
# Walking benchmark, run by hand:
#   bash bench/walk_bench.sh [build-dir] [commands] [rounds]
# Plays a scripted game of N commands (walking and looking around) on three
# worlds: the demo world; a generated area of 1,200 squares (the exit
# cache's size) put in place of the starting area; and the demo world with
# dat/tn.dat grown tenfold by generated keyed texts standing before its own.
# It also times the start-up (a run that creates a character and quits) and,
# when dfrotz and inform6 are installed, a peer: dfrotz playing a generated
# Inform 6 grid game on the peer's 10,000 walking commands (see
# ../shared/bench-peer/README.md, or set MURGWAL_PEER to that directory).
#
# Each round runs every program once, alternating engine and peer; the
# table shows the median of the rounds of the CPU time (user + system) of
# the whole process per command, and the peak memory of one more run.
# Compare the ratios: absolute figures drift with the machine and its load.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
count=${2:-10000}
rounds=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
game="$build/game"
tools="$build/tools"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# New character (an Esc cuts the opening narration short), the cheat code,
# then the commands, then the quit word. Nothing regenerates movement points
# yet, so the cheat word "super" refills them now and then.
cheat="k\$00bn"
new_character() { printf 'NBenek\nczlowiek\nwojownik\nm\n\033'; }
make_input() {
  new_character
  printf '%s\n' "$cheat"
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
{ new_character; printf 'qqw\n'; } >"$work/startup"

# One run of a program in a directory with its input from a file: `cpu`
# prints its CPU seconds, `peak` its peak memory in KiB.
cpu() { python3 "$here/cpu_run.py" "$2" "$1" "${@:3}"; }
peak() {
  (cd "$1" && /usr/bin/time -f %M -o "$work/rss" "${@:3}" <"$2" >/dev/null 2>&1) || true
  cat "$work/rss"
}
# The game in a world directory, with a fresh configuration directory.
game_run() {
  local how=$1 dir=$2 input=$3 cfg
  cfg=$(mktemp -d)
  MURGWAL_VIRTUAL_TIME=1 MURGWAL_CHEAT_CODE="$cheat" XDG_CONFIG_HOME="$cfg" "$how" "$dir" "$input" "$game/murgwal"
  rm -rf "$cfg"
}

copy_world() {
  mkdir -p "$1"
  for d in dat area gad skr quest txt; do
    [ -d "$game/$d" ] && cp -r "$game/$d" "$1/"
  done
}

copy_world "$work/demo"
copy_world "$work/big"
python3 "$here/make_area.py" 1200 >"$work/big.txt"
"$tools/btfenc" -q -u "$work/big.txt" "$work/big/area/miasto.are"
copy_world "$work/tenfold"
python3 "$here/grow_texts.py" "$root/content/dat/tn.dat.txt" 10 >"$work/tn.txt"
"$tools/btfenc" -q -u "$work/tn.txt" "$work/tenfold/dat/tn.dat"

# The peer, when it can be built here.
peer_dir=${MURGWAL_PEER:-}
for d in "$root/../shared/bench-peer" "$root/../../shared/bench-peer"; do
  [ -z "$peer_dir" ] && [ -f "$d/walk10k.txt" ] && peer_dir=$(cd "$d" && pwd)
done
dfrotz=$(command -v dfrotz || { [ -x /usr/games/dfrotz ] && echo /usr/games/dfrotz; } || true)
peer=""
if [ -n "$peer_dir" ] && [ -n "$dfrotz" ] && command -v inform6 >/dev/null; then
  mkdir -p "$work/peer"
  python3 "$peer_dir/gen_grid.py" 6 >"$work/peer/grid6.inf"
  if (cd "$work/peer" && inform6 +include_path=/usr/share/inform6/library grid6.inf grid6.z5 >/dev/null); then
    peer="$work/peer/grid6.z5"
    peer_count=$(grep -vc -e '^quit$' -e '^y$' "$peer_dir/walk10k.txt")
  fi
fi
peer_run() { "$1" "$work/peer" "$peer_dir/walk10k.txt" "$dfrotz" -m -q "$peer"; }

# CPU time: rounds of every program once, engine and peer alternating.
declare -A cpu rss
for ((r = 1; r <= rounds; r++)); do
  for w in demo big tenfold; do
    cpu[$w]+="$(game_run cpu "$work/$w" "$work/input") "
    if [ -n "$peer" ] && [ "$w" != tenfold ]; then cpu[peer]+="$(peer_run cpu) "; fi
  done
  cpu[startup]+="$(game_run cpu "$work/demo" "$work/startup") "
done
# Peak memory: one more run of each.
for w in demo big tenfold; do rss[$w]=$(game_run peak "$work/$w" "$work/input"); done
rss[startup]=$(game_run peak "$work/demo" "$work/startup")
[ -n "$peer" ] && rss[peer]=$(peer_run peak)

median() { tr ' ' '\n' <<<"$1" | grep . | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
us_per() { awk -v c="$1" -v n="$2" 'BEGIN { printf "%.1f", c * 1e6 / n }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

demo_cpu=$(median "${cpu[demo]}")
peer_cpu=""
[ -n "$peer" ] && peer_cpu=$(median "${cpu[peer]}")
echo "$(nproc) cores; $count commands per walk; median of $rounds rounds"
printf '%-26s %14s %10s %14s %8s\n' "world" "engine us/cmd" "peak MiB" "dfrotz us/cmd" "ratio"
for w in demo big tenfold; do
  case $w in
    demo) name="demo world" ;;
    big) name="1,200-square area" ;;
    tenfold) name="tenfold dat/tn.dat" ;;
  esac
  c=$(median "${cpu[$w]}")
  m=${rss[$w]}
  if [ -n "$peer" ] && [ "$w" != tenfold ]; then
    printf '%-26s %14s %10s %14s %8s\n' "$name" "$(us_per "$c" "$count")" "$(mib "$m")" \
      "$(us_per "$peer_cpu" "$peer_count")" \
      "$(awk -v a="$c" -v b="$peer_cpu" -v n="$count" -v p="$peer_count" 'BEGIN { printf "%.3f", (a / n) / (b / p) }')"
  else
    printf '%-26s %14s %10s %14s %8s\n' "$name" "$(us_per "$c" "$count")" "$(mib "$m")" "-" "-"
  fi
done
awk -v a="$(median "${cpu[tenfold]}")" -v b="$demo_cpu" 'BEGIN { printf "tenfold dat/tn.dat / demo world: %.2f\n", a / b }'
awk -v c="$(median "${cpu[startup]}")" -v m="${rss[startup]}" \
  'BEGIN { printf "start-up (new character, then quit): %.1f ms CPU, %.1f MiB peak\n", c * 1e3, m / 1024 }'
if [ -n "$peer" ]; then
  awk -v m="${rss[peer]}" 'BEGIN { printf "dfrotz peak memory: %.1f MiB\n", m / 1024 }'
else
  echo "peer: not run (needs dfrotz, inform6 and the peer workload; see the comment at the top)"
fi
