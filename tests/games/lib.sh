# Shared helpers of the scripted games. A script sources this file with the
# arguments CTest passes: <murgwal> <game-dir> <tools-dir> <write_save58>.
#
#   start_world            a fresh working directory holding the compiled world
#   play [ARGS...]         runs the game there on standard input, output in $out
#   expect TEXT            $out holds the line fragment TEXT
#   expect_not TEXT        $out does not hold it
#   expect_order A B ...   the fragments stand in $out in this order
#   answer N               what the game printed after the N-th prompt
#   expect_answer N TEXT   that answer holds the line fragment TEXT
#   expect_not_answer N T  it does not hold T
#   word FILE AT, byte FILE AT, put_byte FILE AT VALUE
#                          a little-endian word or a byte of a file (a save)
#   upgrade_lines V        the lines a save of version V says as it loads
#   upgraded_lives V N     the lives a save of version V with N has after it
#   finish                 exit status 1 if any check failed
set -uo pipefail

murgwal=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
game_dir=$(cd "$2" && pwd)
failed=0
out=""
status=0

work=""
config=""
start_world() {
  [ -n "$work" ] && rm -rf "$work" "$config"
  work=$(mktemp -d)
  config=$(mktemp -d)
  trap 'rm -rf "$work" "$config"' EXIT
  for dir in dat area gad skr quest txt; do
    [ -d "$game_dir/$dir" ] && cp -r "$game_dir/$dir" "$work/"
  done
  return 0
}

play() {
  out=$(cd "$work" && MURGWAL_VIRTUAL_TIME=1 XDG_CONFIG_HOME="$config" timeout 60 "$murgwal" "$@" 2>&1)
  status=$?
}

check_fail() {
  echo "FAIL: $*" >&2
  failed=1
}

expect() { grep -qF -- "$1" <<<"$out" || check_fail "missing: $1"; }
expect_not() { ! grep -qF -- "$1" <<<"$out" || check_fail "unexpected: $1"; }
expect_status() { [ "$status" -eq "$1" ] || check_fail "exit status $status, expected $1"; }

# (Searched by awk: bash's own pattern removal is slow on a long transcript.)
expect_order() {
  local missing
  missing=$(awk 'BEGIN {
      RS = "\001"; getline text < "/dev/stdin"
      for (k = 1; k < ARGC; k++) {
        at = index(text, ARGV[k])
        if (!at) { print ARGV[k]; exit }
        text = substr(text, at + length(ARGV[k]))
      }
    }' "$@" <<<"$out")
  [ -z "$missing" ] || check_fail "not in order: $missing"
}

# The text of the transcript from the n-th prompt on up to the next prompt.
answer() {
  awk -v n="$1" 'BEGIN { RS = "<[0-9]+hp [0-9]+m [0-9]+mv [0-9]+exp>" } NR == n + 1 { print; exit }' <<<"$out"
}
expect_answer() {
  local got
  got=$(answer "$1")
  grep -qF -- "$2" <<<"$got" || check_fail "after prompt $1 ($(head -n 1 <<<"$got")): missing: $2"
}
expect_not_answer() {
  local got
  got=$(answer "$1")
  ! grep -qF -- "$2" <<<"$got" || check_fail "after prompt $1 ($(head -n 1 <<<"$got")): unexpected: $2"
}

word() { od -An -tu2 -j"$2" -N2 "$1" | tr -d ' '; }
byte() { od -An -tu1 -j"$2" -N1 "$1" | tr -d ' '; }
put_byte() { printf "\\x$(printf %02x "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

# Into the array `upgrade`: that the save is of another version, then a line
# for each upgrade step from version V on (none from 65, where no step
# starts; the first step from 67, to 68, says nothing).
upgrade_lines() {
  local t
  upgrade=("Zapis pochodzi z innej wersji (v$1) gry.**")
  [ "$1" -eq 65 ] && return
  for t in 60 61 62 63 64 66 67 69 70 71 72 73 74 76; do
    [ "$t" -gt "$1" ] && upgrade+=("Konwersja do wersji v$t...gotowe.")
  done
  return 0
}
# The step to 72 gives back the eight lives of a new character.
upgraded_lives() {
  if [ "$1" -le 71 ] && [ "$1" -ne 65 ]; then echo 8; else echo "$2"; fi
}

finish() {
  if [ "$failed" -ne 0 ]; then
    echo "----- last output -----" >&2
    echo "$out" >&2
    exit 1
  fi
  exit 0
}
