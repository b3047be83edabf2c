#!/usr/bin/env bash
# When the game's output cannot be written (the disk is full, the reader of
# a pipe has gone) the game ends with exit code 1 and one line on standard
# error saying why.
source "$(dirname "$0")/lib.sh"
start_world

keys='N\nJan\nczlowiek\nwojownik\nm\n\033pomoc\npomoc\npomoc\nqqw\n'
run_to() {
  (cd "$work" && printf "$keys" | MURGWAL_VIRTUAL_TIME=1 XDG_CONFIG_HOME="$config" timeout 60 "$murgwal" "$@")
}

# A full disk.
err=$(run_to 2>&1 >/dev/full)
status=$?
[ "$status" -eq 1 ] || check_fail "a full disk ended the game with exit code $status"
[ "$(wc -l <<<"$err")" -eq 1 ] || check_fail "more than one line on standard error: $err"
grep -qF "murgwal: cannot write the game's output: No space left on device" <<<"$err" ||
  check_fail "standard error says: $err"

# The reader of the output goes away after a few bytes.
errfile=$(mktemp)
run_to 2>"$errfile" | head -c 20 >/dev/null
status=${PIPESTATUS[0]}
err=$(cat "$errfile")
rm -f "$errfile"
[ "$status" -eq 1 ] || check_fail "a closed pipe ended the game with exit code $status"
grep -qF "murgwal: cannot write the game's output: Broken pipe" <<<"$err" ||
  check_fail "standard error says: $err"
finish
