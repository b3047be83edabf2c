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
. "$(dirname "$0")/lib_tmux.sh"

tmux_begin fight
tmux_game fight MURGWAL_CHEAT_CODE=qwerty
tm set-option -t fight history-limit 2000 >/dev/null
screen_history=1
new_character kleryk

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
ended_cleanly qqw
echo "ok: hot keys and F1 in a fight"
exit 0
