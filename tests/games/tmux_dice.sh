#!/usr/bin/env bash
# The dice at the gaming table in a real terminal: the screen is cleared, the
# five dice stand in the top row with their numbers below, a die marked with
# its digit turns red, Enter throws the marked ones again, and after the third
# throw the game is back at the prompt.
#
# Usage: tmux_dice.sh <murgwal> <game-dir> [<tools-dir>]
set -u
murgwal=${1:?usage: tmux_dice.sh <murgwal> <game-dir>}
gamedir=${2:?usage: tmux_dice.sh <murgwal> <game-dir>}

if ! command -v tmux >/dev/null 2>&1; then
  echo "skipped: tmux is not installed"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/murgwal_dice.XXXXXX")
sock="murgwal_dice_$$_$RANDOM"
tm() { tmux -L "$sock" -f /dev/null "$@"; }
trap 'tm kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP

fail() {
  echo "FAIL: $*"
  tm capture-pane -p -t dice 2>/dev/null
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
wait_screen() {
  local i=0
  until tm capture-pane -p -t dice | grep -qF -- "$1"; do
    [ "$i" -ge "$2" ] && return 1
    sleep 0.1
    i=$((i + 1))
  done
}
row() { tm capture-pane -p -t dice | sed -n "$1p"; }

mkdir -p "$work/run" "$work/config"
for d in dat area gad skr quest txt; do
  [ -d "$gamedir/$d" ] && cp -r "$gamedir/$d" "$work/run/"
done
cat >"$work/run.sh" <<SH
cd '$work/run' || exit 1
stty -g >'$work/before'
MURGWAL_VIRTUAL_TIME=1 XDG_CONFIG_HOME='$work/config' '$murgwal'
echo \$? >'$work/rc'
stty -g >'$work/after'
touch '$work/done'
exec sleep 600
SH
tm new-session -d -s dice -x 80 -y 25 "sh '$work/run.sh'"

wait_screen "[N] Nowa gra" 50 || fail "no menu"
tm send-keys -t dice N
wait_screen "śmiałku" 30 || fail "no name question"
tm send-keys -t dice Jan Enter
wait_screen "rasę" 30 || fail "no race question"
tm send-keys -t dice czlowiek Enter
wait_screen "profesję" 30 || fail "no profession question"
tm send-keys -t dice woj Enter
wait_screen "plec" 30 || fail "no sex question"
tm send-keys -t dice m Enter
sleep 0.3
tm send-keys -t dice Escape
wait_screen "exp>" 50 || fail "no prompt"

# To the gaming table: the market, down the merchants' street, into the tavern.
for step in w w w w w w s s s w w w; do
  tm send-keys -t dice "$step" Enter
  sleep 0.15
done
wait_screen "Stół graczy" 30 || fail "not at the gaming table"
tm send-keys -t dice zagraj Enter
wait_screen "W co grasz?" 30 || fail "no question of the players"
tm send-keys -t dice 2 Enter
wait_screen "ktora rzucic?" 30 || fail "no dice"
row 1 | grep -qE '^[1-6] [1-6] [1-6] [1-6] [1-6] *$' || fail "the dice are not in the top row: $(row 1)"
[ "$(row 2 | sed 's/ *$//')" = "1 2 3 4 5" ] || fail "the dice's numbers are not under them: $(row 2)"
first=$(row 1)

# Die 2 marked: drawn in red (SGR 31), the others not.
tm send-keys -t dice 2
sleep 0.3
tm capture-pane -e -p -t dice | sed -n 1p | grep -q $'\e\[31m[1-6]' || fail "the marked die is not red"
tm send-keys -t dice Enter
sleep 0.3
second=$(row 1)
for die in 1 3 4 5; do
  [ "$(cut -d' ' -f$die <<<"$first")" = "$(cut -d' ' -f$die <<<"$second")" ] ||
    fail "die $die was thrown again unmarked: $first / $second"
done
tm send-keys -t dice Enter
sleep 0.3
tm send-keys -t dice Enter
wait_screen "exp>" 30 || fail "no prompt after the third throw"

tm send-keys -t dice qqw Enter
wait_for "$work/done" 50 || fail "the game did not end on qqw"
[ "$(cat "$work/rc")" = 0 ] || fail "exit status $(cat "$work/rc")"
cmp -s "$work/before" "$work/after" || fail "terminal settings not restored"
echo "ok: dice thrown, marked and thrown again"
exit 0
