#!/usr/bin/env bash
# Spells cast with "czaruj" outside a fight, as a player meets them: a
# warrior granted a few spells by action lines (cheat words) casts them on
# the forest road. A skill that is no spell and a name that is no skill are
# refused; a spell's text comes before what it does; the water is conjured
# into the pack, the guide identified and then turned into coins; "dom"
# takes a warrior nowhere, and the square is described again.
source "$(dirname "$0")/lib.sh"
start_world
export MURGWAL_CHEAT_CODE=qwerty

esc=$'\033'
play <<IN
N
Jan
czlowiek
wojownik
m
${esc}qwerty
~zrob.g.uzdrowienie;95;5
~zrob.g.wyczarowanie wody;95;5
~zrob.g.dom;95;5
~zrob.g.kupiec;95;5
~zrob.g.identyfikacja;95;5
czaruj miecze
czaruj xyz
czaruj uzdr
czaruj wyczarowanie wody
ekwipunek
czaruj ident przewodnik
czaruj kupiec przew
ekwipunek
czaruj dom
qqw
IN
expect_status 0
# The prompts count from the first after the opening: 1 the cheat code,
# 2..6 the grants.
expect_answer 7 "To nie jest czar."
expect_answer 8 "To nie jest czar."
expect_answer 9 "Kładziesz dłonie na ranach i szepczesz modlitwę do Jasnej Pani."
expect_answer 10 "Zaciskasz dłonie w czarkę i czujesz, jak napełnia je chłodna woda."
expect_answer 11 "(   3) flaszka wody"
expect_order "Wpatrujesz się w przedmiot, aż zdradza ci swoje tajemnice." \
  "Przewodnik po Murgwalu jest typu książka." "Przedmiot ten jest wart 10 złotych monet"
expect_answer 13 "Szepczesz zaklęcie kupców, a przedmiot zaczyna się rozpływać w złoto."
expect_answer 14 "(  93) złota moneta"
expect_not_answer 14 "Przewodnik po Murgwalu"
expect_answer 15 "Wypowiadasz słowa powrotu i świat rozmywa się przed oczami..."
expect_answer 15 "Leśny trakt pod Murgwalem"
# Each of the five spells cast cost its 5 mana. (The character's rolls, and
# so his mana, follow the virtual clock, which the data-file check moves by
# the number of files of the world.)
mana_at() { grep -o "<[0-9]*hp [0-9]*m [0-9]*mv [0-9]*exp>$1\$" <<<"$out" | head -n 1 | sed 's/^<[0-9]*hp \([0-9]*\)m.*/\1/'; }
before=$(mana_at "czaruj miecze")
after=$(mana_at qqw)
{ [ -n "$before" ] && [ -n "$after" ] && [ $((before - after)) -eq 25 ]; } ||
  check_fail "the five spells cost $before - $after mana, not 25"
finish
