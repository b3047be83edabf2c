#!/usr/bin/env bash
# Control bytes typed into a line (the editor keeps them, showing blanks)
# never reach the terminal raw: not when the journal lists a note, the alias
# list shows an alias, or "!?" lists the history; nor from a save, whose
# history the listing shows again after a load.
source "$(dirname "$0")/lib.sh"
start_world

new_game='N\nJan\nczlowiek\nwojownik\nm\n\033'
# SOH, ENQ, a tab, Shift Out and SUB between the letters.
odd='a\001b\005c\td\016e\032f'
raw_bytes() { LC_ALL=C grep -c $'[\x01-\x09\x0b-\x1f\x7f]' <<<"$out"; }

play < <(printf "${new_game}dziennik ${odd}\ndziennik\nalias xq czas;${odd}\nalias\n!?\nzapisz\nqqw\n")
expect_status 0
expect "1: a b c d e f"
expect "xq  czas;a b c d e f;"
[ "$(raw_bytes)" -eq 0 ] || check_fail "$(raw_bytes) lines of the transcript hold control bytes"

# The history comes back with the save.
play < <(printf "Z1\n!?\nqqw\n")
expect_status 0
expect "dziennik a b c d e f"
[ "$(raw_bytes)" -eq 0 ] || check_fail "after the load $(raw_bytes) lines hold control bytes"
finish
