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

expect_order() {
  local rest=$out part
  for part in "$@"; do
    if [[ "$rest" != *"$part"* ]]; then
      check_fail "not in order: $part"
      return
    fi
    rest=${rest#*"$part"}
  done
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

finish() {
  if [ "$failed" -ne 0 ]; then
    echo "----- last output -----" >&2
    echo "$out" >&2
    exit 1
  fi
  exit 0
}
