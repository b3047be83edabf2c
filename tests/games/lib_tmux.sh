# Shared by the scripted games that run the game in a real terminal (tmux).
# A script sets $murgwal and $gamedir, sources this file, then:
#
#   tmux_begin NAME        skipped without tmux (exit 77, which CTest counts
#                          as skipped); a work directory with the compiled
#                          world in $work/run and an empty $work/config, and a
#                          private tmux server (tm), both gone at exit
#   tmux_game SESSION [VAR=VALUE...]
#                          the game in a new 80x25 session, with these
#                          variables; its exit status lands in $work/rc, the
#                          terminal settings before and after it in
#                          $work/before and $work/after, then $work/done
#   screen                 the session's screen (with $screen_history: the
#                          whole scrollback)
#   wait_for FILE TENTHS   FILE exists within TENTHS tenths of a second
#   wait_screen TEXT TENTHS
#                          the screen shows TEXT within that time
#   line TEXT              types TEXT and Enter
#   new_character PROFESSION
#                          a new character, Jan, a man, at the first prompt
#   ended_cleanly WHAT     the game ended after WHAT with status 0 and the
#                          terminal settings it found
#   fail TEXT              prints TEXT and the screen, exit status 1

session=""
screen_history=0

tm() { tmux -L "$sock" -f /dev/null "$@"; }

tmux_begin() {
  if ! command -v tmux >/dev/null 2>&1; then
    echo "skipped: tmux is not installed"
    exit 77
  fi
  work=$(mktemp -d "${TMPDIR:-/tmp}/murgwal_$1.XXXXXX")
  sock="murgwal_$1_$$_$RANDOM"
  trap 'tm kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
  trap 'exit 130' INT TERM HUP
  mkdir -p "$work/run" "$work/config"
  local d
  for d in dat area gad skr quest txt; do
    [ -d "$gamedir/$d" ] && cp -r "$gamedir/$d" "$work/run/"
  done
}

tmux_game() {
  session=$1
  shift
  {
    echo "cd '$work/run' || exit 1"
    echo "stty -g >'$work/before'"
    printf "%s XDG_CONFIG_HOME='%s' '%s'\n" "$*" "$work/config" "$murgwal"
    echo "echo \$? >'$work/rc'"
    echo "stty -g >'$work/after'"
    echo "touch '$work/done'"
    echo "exec sleep 600"
  } >"$work/run.sh"
  tm new-session -d -s "$session" -x 80 -y 25 "sh '$work/run.sh'"
}

screen() {
  if [ "$screen_history" = 1 ]; then
    tm capture-pane -p -S - -t "$session"
  else
    tm capture-pane -p -t "$session"
  fi
}

fail() {
  echo "FAIL: $*"
  screen 2>/dev/null | tail -n 100
  exit 1
}

wait_for() {
  local i=0
  while [ ! -e "$1" ]; do
    [ "$i" -ge "$2" ] && return 1
    sleep 0.1
    i=$((i + 1))
  done
  return 0
}

wait_screen() {
  local i=0
  until screen | grep -qF -- "$1"; do
    [ "$i" -ge "$2" ] && return 1
    sleep 0.1
    i=$((i + 1))
  done
}

line() {
  tm send-keys -t "$session" -l "$1"
  tm send-keys -t "$session" Enter
  sleep 0.15
}

new_character() {
  wait_screen "[N] Nowa gra" 50 || fail "no menu"
  tm send-keys -t "$session" N
  wait_screen "śmiałku" 30 || fail "no name question"
  line Jan
  wait_screen "rasę" 30 || fail "no race question"
  line czlowiek
  wait_screen "profesję" 30 || fail "no profession question"
  line "$1"
  wait_screen "plec" 30 || fail "no sex question"
  line m
  sleep 0.3
  tm send-keys -t "$session" Escape
  wait_screen "exp>" 100 || fail "no prompt"
}

ended_cleanly() {
  wait_for "$work/done" 50 || fail "the game did not end on $1"
  [ "$(cat "$work/rc")" = 0 ] || fail "exit status $(cat "$work/rc")"
  cmp -s "$work/before" "$work/after" || fail "terminal settings not restored"
}
