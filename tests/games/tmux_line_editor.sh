#!/usr/bin/env bash
# The line editor in a real terminal: a new character, then a command typed
# with Polish letters, edited (Left, Backspace, End), sent, recalled with Up
# and sent again; "qqw" ends the game and the terminal comes back as it was.
#
# Usage: tmux_line_editor.sh <murgwal> <game-dir> [<tools-dir>]
set -u
murgwal=${1:?usage: tmux_line_editor.sh <murgwal> <game-dir>}
gamedir=${2:?usage: tmux_line_editor.sh <murgwal> <game-dir>}

if ! command -v tmux >/dev/null 2>&1; then
  echo "skipped: tmux is not installed"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/murgwal_editor.XXXXXX")
sock="murgwal_editor_$$_$RANDOM"
tm() { tmux -L "$sock" -f /dev/null "$@"; }
trap 'tm kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP

fail() {
  echo "FAIL: $*"
  tm capture-pane -p -t ed 2>/dev/null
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
# Waits until the pane shows $1 (up to $2 tenths of a second).
wait_screen() {
  local i=0
  until tm capture-pane -p -t ed | grep -qF -- "$1"; do
    [ "$i" -ge "$2" ] && return 1
    sleep 0.1
    i=$((i + 1))
  done
}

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
tm new-session -d -s ed -x 80 -y 25 "sh '$work/run.sh'"

wait_screen "[N] Nowa gra" 50 || fail "no menu"
tm send-keys -t ed N
wait_screen "śmiałku" 30 || fail "no name question"
tm send-keys -t ed Jan Enter
wait_screen "rasę" 30 || fail "no race question"
tm send-keys -t ed czlowiek Enter
wait_screen "profesję" 30 || fail "no profession question"
tm send-keys -t ed woj Enter
wait_screen "plec" 30 || fail "no sex question"
tm send-keys -t ed m Enter
sleep 0.3
tm send-keys -t ed Escape
wait_screen "exp>" 50 || fail "no prompt"

# Type, edit and send: "zażółć", two to the left, take "ó" away, to the end, "x".
tm send-keys -t ed -l "zażółć"
tm send-keys -t ed Left Left BSpace End
tm send-keys -t ed -l "x"
tm send-keys -t ed Enter
wait_screen "Hmm?" 30 || fail "the edited line was not sent"
tm capture-pane -p -t ed | grep -qF "zażłćx" || fail "the edited line is not zażłćx"

# Recall it with Up and send it again.
tm send-keys -t ed Up
sleep 0.2
tm send-keys -t ed Enter
sleep 0.3
count=$(tm capture-pane -p -t ed | grep -cF "zażłćx")
[ "$count" -ge 2 ] || fail "Up did not recall the line (seen $count times)"

tm send-keys -t ed qqw Enter
wait_for "$work/done" 50 || fail "the game did not end on qqw"
[ "$(cat "$work/rc")" = 0 ] || fail "exit status $(cat "$work/rc")"
cmp -s "$work/before" "$work/after" || fail "terminal settings not restored"
echo "ok: edited, recalled and restored"
exit 0
