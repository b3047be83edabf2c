#!/usr/bin/env bash
# The game in a real terminal: tmux runs it in a pane, where a small shell
# records the terminal settings (stty -g) before and after the game. They
# must come back as they were, after a normal end and after SIGTERM while the
# game waits for a key; while it waits the terminal is in raw mode without echo.
#
# Usage: tmux_raw_mode.sh <murgwal> [<game-dir>] [<tools-dir>]
set -u

murgwal=${1:?usage: tmux_raw_mode.sh <murgwal> [game-dir]}
gamedir=${2:-$(dirname "$murgwal")}

. "$(dirname "$0")/lib_tmux.sh"
tmux_begin raw

# The screens of the windows, saved as they are checked.
fail() {
  echo "FAIL: $*"
  for f in "$work"/*.screen; do
    [ -f "$f" ] && { echo "--- screen of $(basename "$f" .screen):"; cat "$f"; }
  done
  exit 1
}

start() {
  local name=$1
  shift
  {
    echo "cd '$work/run' || exit 1"
    echo "stty -g >'$work/$name.before'"
    printf "MURGWAL_VIRTUAL_TIME=1 XDG_CONFIG_HOME='%s' sh -c 'echo \$\$ >\"\$0\"; exec \"\$@\"' '%s' '%s'" \
      "$work/config" "$work/$name.pid" "$murgwal"
    for a in "$@"; do printf " '%s'" "$a"; done
    echo
    echo "echo \$? >'$work/$name.rc'"
    echo "stty -g >'$work/$name.after'"
    echo "touch '$work/$name.done'"
    echo "exec sleep 600"
  } >"$work/$name.sh"
  if tm has-session -t raw 2>/dev/null; then
    tm new-window -d -t raw -n "$name" "sh '$work/$name.sh'"
  else
    tm new-session -d -s raw -n "$name" -x 80 -y 25 "sh '$work/$name.sh'"
  fi
  wait_for "$work/$name.pid" 50 || fail "$name: the game did not start"
}

screen_of() { tm capture-pane -p -t "raw:$1" >"$work/$1.screen" 2>/dev/null; }

# The settings after the run in window $1 equal those before it.
check_restored() {
  wait_for "$work/$1.after" 20 || fail "$1: no settings recorded after the game"
  cmp -s "$work/$1.before" "$work/$1.after" ||
    fail "$1: terminal settings not restored: $(cat "$work/$1.before") -> $(cat "$work/$1.after")"
}

# While the game waits for a key the terminal is in raw mode without echo.
check_raw() {
  local tty during
  tty=$(tm display-message -p -t "raw:$1" '#{pane_tty}')
  [ -n "$tty" ] || return 0
  during=$(stty -F "$tty" -a 2>/dev/null) || return 0
  case "$during" in
    *-icanon*-echo\ *) ;;
    *) fail "$1: the terminal is not in raw mode without echo while the game runs: $during" ;;
  esac
}

# --- a start without arguments ---------------------------------------------
start plain
if wait_for "$work/plain.done" 20; then
  screen_of plain
  [ "$(cat "$work/plain.rc")" = 0 ] || fail "plain: exit status $(cat "$work/plain.rc")"
  check_restored plain
  echo "ok: terminal settings restored after a normal end"
  echo "skipped: SIGTERM check: the game ends on its own within 2 seconds, so it never waits for a key"
  exit 0
fi

# --- it waits for a key: end it with SIGTERM --------------------------------
screen_of plain
check_raw plain
kill -TERM "$(cat "$work/plain.pid")" 2>/dev/null || fail "plain: the game could not be sent SIGTERM"
wait_for "$work/plain.done" 50 || fail "plain: the game did not end after SIGTERM"
rc=$(cat "$work/plain.rc")
[ "$rc" = 143 ] || fail "plain: exit status $rc after SIGTERM, expected 143 (ended by the signal)"
check_restored plain
echo "ok: terminal settings restored after SIGTERM"

# --- a normal end: the switch help ends the program -------------------------
start help "/?"
tries=0
until wait_for "$work/help.done" 20; do
  tries=$((tries + 1))
  [ "$tries" -le 5 ] || {
    screen_of help
    fail "help: the switch help did not end the program"
  }
  tm send-keys -t raw:help Enter  # a page of help may wait for a key
done
screen_of help
[ "$(cat "$work/help.rc")" = 0 ] || fail "help: exit status $(cat "$work/help.rc")"
check_restored help
echo "ok: terminal settings restored after a normal end"
exit 0
