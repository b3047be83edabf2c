#!/usr/bin/env bash
# Action lines typed in cheat mode, with Polish letters, as a player types
# them: in UTF-8 (the default code page) and in ISO-8859-2 they reach the
# action language as the same line read from a content file does, so a
# quest creature is made from its record by its name and a skill granted by
# name is listed with its letters; the developer word "mobyq" lists the
# quest creatures' names in the player's code page.
source "$(dirname "$0")/lib.sh"
start_world
export MURGWAL_CHEAT_CODE=qwerty

new_game='N\nJan\nczłowiek\nwojownik\nm\n\033'
play < <(printf "${new_game}qwerty\n~zrob.<.x;podróżnik;(0,0,0);7\nmobyq\n~zrob.g.świt;95;5\numiejętności\nqqw\n")
expect_status 0
expect_not 'nie ma stworzenia'
expect "240: podróżnik"
expect_not "�"
grep -qE "^świt +95%|  świt +95%" <<<"$out" || check_fail "the granted skill is not listed with its letters"

# The same typed in ISO-8859-2.
iso() { iconv -f UTF-8 -t ISO-8859-2; }
play /cp1 < <(printf "${new_game}qwerty\n~zrob.<.x;podróżnik;(0,0,0);7\nmobyq\nqqw\n" | iso)
expect_status 0
out=$(iconv -f ISO-8859-2 -t UTF-8 <<<"$out")
expect_not 'nie ma stworzenia'
expect "240: podróżnik"
finish
