#!/usr/bin/env bash
# The line editor in a real terminal: a new character, then a command typed
# with Polish letters, edited (Left, Backspace, End), sent, recalled with Up
# and sent again; "qqw" ends the game and the terminal comes back as it was.
#
# Usage: tmux_line_editor.sh <murgwal> <game-dir> [<tools-dir>]
set -u
murgwal=${1:?usage: tmux_line_editor.sh <murgwal> <game-dir>}
gamedir=${2:?usage: tmux_line_editor.sh <murgwal> <game-dir>}
. "$(dirname "$0")/lib_tmux.sh"

tmux_begin editor
tmux_game ed MURGWAL_VIRTUAL_TIME=1
new_character woj

tm send-keys -t ed -l "zażółć"
tm send-keys -t ed Left Left BSpace End
tm send-keys -t ed -l "x"
tm send-keys -t ed Enter
wait_screen "Hmm?" 30 || fail "the edited line was not sent"
screen | grep -qF "zażłćx" || fail "the edited line is not zażłćx"

# Recall it with Up and send it again.
tm send-keys -t ed Up
sleep 0.2
tm send-keys -t ed Enter
sleep 0.3
count=$(screen | grep -cF "zażłćx")
[ "$count" -ge 2 ] || fail "Up did not recall the line (seen $count times)"

line qqw
ended_cleanly qqw
echo "ok: edited, recalled and restored"
exit 0
