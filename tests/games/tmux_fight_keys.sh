#!/usr/bin/env bash
# The keys of a fight in a real terminal, on the real clock: rounds of one
# second (/wczas 100) on the training yard; a hot key fires the magic
# missile, the cleric's own key the stunning blow, and F1 (an escape
# sequence from the terminal) flees, pressed again each round until the
# player is away. The terminal's settings are restored at the end.
#
# Usage: tmux_fight_keys.sh <murgwal> <game-dir> [<tools-dir>]
set -u
murgwal=${1:?usage: tmux_fight_keys.sh <murgwal> <game-dir>}
gamedir=${2:?usage: tmux_fight_keys.sh <murgwal> <game-dir>}

if ! command -v tmux >/dev/null 2>&1; then
  echo "skipped: tmux is not installed"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/murgwal_fight.XXXXXX")
sock="murgwal_fight_$$_$RANDOM"
tm() { tmux -L "$sock" -f /dev/null "$@"; }
trap 'tm kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP

fail() {
  echo "FAIL: $*"
  tm capture-pane -p -S -100 -t fight 2>/dev/null
  exit 1
}
wait_for() {
  local i=0
  while [ ! -e "$1" ]; do
    [ "$i" -ge "$2" ] && return 1
    sleep 0.1
    i=$((i + 1))
  done
}
screen() { tm capture-pane -p -S - -t fight; }
wait_screen() {
  local i=0
  until screen | grep -qF -- "$1"; do
    [ "$i" -ge "$2" ] && return 1
    sleep 0.1
    i=$((i + 1))
  done
}
line() {
  tm send-keys -t fight -l "$1"
  tm send-keys -t fight Enter
  sleep 0.15
}

mkdir -p "$work/run" "$work/config"
for d in dat area gad skr quest txt; do
  [ -d "$gamedir/$d" ] && cp -r "$gamedir/$d" "$work/run/"
done
cat >"$work/run.sh" <<SH
cd '$work/run' || exit 1
stty -g >'$work/before'
MURGWAL_CHEAT_CODE=qwerty XDG_CONFIG_HOME='$work/config' '$murgwal'
echo \$? >'$work/rc'
stty -g >'$work/after'
touch '$work/done'
exec sleep 600
SH
tm new-session -d -s fight -x 80 -y 25 "sh '$work/run.sh'"
tm set-option -t fight history-limit 2000 >/dev/null

wait_screen "[N] Nowa gra" 50 || fail "no menu"
tm send-keys -t fight N
wait_screen "śmiałku" 30 || fail "no name question"
line Jan
wait_screen "rasę" 30 || fail "no race question"
line czlowiek
wait_screen "profesję" 30 || fail "no profession question"
line kleryk
wait_screen "plec" 30 || fail "no sex question"
line m
sleep 0.3
tm send-keys -t fight Escape
wait_screen "exp>" 100 || fail "no prompt"

for l in qwerty superumi "/przyporządkuj m magiczny" "/wczas 100"; do line "$l"; done
wait_screen "pod klawiszem m" 30 || fail "no hot key"
for step in w w w w w w s s s s s w; do line "$step"; done
wait_screen "Plac ćwiczeń" 30 || fail "not on the training yard"
line "zabij kukła"
wait_screen "Zaczynasz walkę z kukłą." 30 || fail "no fight"

tm send-keys -t fight m
wait_screen "Twój magiczny pocisk" 40 || fail "the hot key fired no missile"
tm send-keys -t fight o
wait_screen "ogłuszający cios" 40 || fail "the cleric's own key struck no blow"
# The walk here passed the street already: the player is away once its name
# shows once more than when the fight began.
street_before=$(screen | grep -cF "Ulica Świątynna")
away=0
for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do
  tm send-keys -t fight F1
  sleep 1.2
  if [ "$(screen | grep -cF "Ulica Świątynna")" -gt "$street_before" ]; then
    away=1
    break
  fi
done
screen | grep -qF "Usiłujesz wyrwać się z walki !" || fail "F1 did not flee"
[ "$away" = 1 ] || fail "never got away"
wait_screen "exp>" 30 || fail "no prompt after the flight"

line qqw
wait_for "$work/done" 50 || fail "the game did not end on qqw"
[ "$(cat "$work/rc")" = 0 ] || fail "exit status $(cat "$work/rc")"
cmp -s "$work/before" "$work/after" || fail "terminal settings not restored"
echo "ok: hot keys and F1 in a fight"
exit 0
