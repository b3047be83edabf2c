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
. "$(dirname "$0")/lib_tmux.sh"

tmux_begin dice
tmux_game dice MURGWAL_VIRTUAL_TIME=1
new_character woj
row() { screen | sed -n "$1p"; }

# To the gaming table: the market, down the merchants' street, into the tavern.
for step in w w w w w w s s s w w w; do line "$step"; done
wait_screen "Stół graczy" 30 || fail "not at the gaming table"
line zagraj
wait_screen "W co grasz?" 30 || fail "no question of the players"
line 2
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

line qqw
ended_cleanly qqw
echo "ok: dice thrown, marked and thrown again"
exit 0
