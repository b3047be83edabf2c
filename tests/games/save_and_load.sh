#!/usr/bin/env bash
# Saving and loading as a player meets them: a new character walks, writes in
# the journal, saves with "zapisz" and quits; the game is loaded by name and
# from the menu's chooser and stands on the same square with the same things
# and time; a damaged save is passed over.
source "$(dirname "$0")/lib.sh"
start_world
saves="$config/Murgwal 1.3/zapisy"
save="$saves/zapis1.mgz"

word() { od -An -tu2 -j"$2" -N2 "$1" | tr -d ' '; }
square() { echo "$(word "$1" 312),$(word "$1" 314),$(word "$1" 316)"; }
items() { od -An -tx1 -j318 -N728 "$1" | tr -d ' \n'; }  # carried and worn

# A new human warrior; Esc cuts the opening narration short.
play /cp3 <<IN
N
Jan
czlowiek
wojownik
m
$(printf '\033')dziennik Kupic miecz
n
czas
zapisz
qqw
IN
expect_status 0
expect_order "Polanka w zaroslach" "Jest w okolicach godziny" "Gra zostala zapisana."
hour=$(grep -o "Jest w okolicach godziny [0-9]* i jest to [0-9]* dzien" <<<"$out")
[ -f "$save" ] || check_fail "no save at $save"
[ "$(ls "$saves")" = "zapis1.mgy
zapis1.mgz" ] || check_fail "save directory holds: $(ls "$saves")"
grep -qx "Kupic miecz" "$saves/zapis1.mgy" 2>/dev/null || check_fail "the journal is not beside the save"
first_square=$(square "$save")
first_items=$(items "$save")
first_time=$(word "$save" 1050)
[ "$first_square" != "285,338,13" ] || check_fail "the character did not walk"

# Loaded by name (any letter case): the same square, journal and hour; the
# next save goes over the same file.
play /zaladuj jan /cp3 <<'IN'
czas
dziennik
zapisz
qqw
IN
expect_status 0
expect_not "Blad wczytywania"
expect_not "Podaj swe imi"
expect_order "Wersja 1.3 v76" "Polanka w zaroslach" "$hour" "1: Kupic miecz" "Gra zostala zapisana."
[ "$(square "$save")" = "$first_square" ] || check_fail "square $(square "$save"), saved at $first_square"
[ "$(items "$save")" = "$first_items" ] || check_fail "the items changed"
# Five time units pass before the first prompt; the journal and the time
# of day cost none.
[ "$(word "$save" 1050)" = $((first_time + 5)) ] || check_fail "time $(word "$save" 1050), saved at $first_time"
[ "$(ls "$saves")" = "zapis1.mgy
zapis1.mgz" ] || check_fail "save directory holds: $(ls "$saves")"

# From the menu's chooser (the menu takes a single key).
play /cp3 <<'IN'
Z1
qqw
IN
expect_status 0
expect_order " 1.  Jan           Woj  Poz:0" " 0.  Menu" "Wybierz numer zapisu: 1" "Polanka w zaroslach"

# A name with no save: the menu follows.
play /zaladuj Zenon /cp3 <<<"W"
expect_status 0
expect_order "Blad wczytywania zapisu 0" "[N] Nowa gra"

# A damaged save is named and passed over; the good one keeps its number and
# the damaged file is left as it is.
{ cat "$save"; printf 'x'; } >"$saves/zapis2.mgz"
head -c 50000 "$save" >"$saves/zapis3.mgz"
before=$(md5sum <"$saves/zapis3.mgz")
play /cp3 <<'IN'
Z2
0
W
IN
expect_status 0
expect_order " 1.  Jan" "Pominieto uszkodzony zapis:" "Pominieto uszkodzony zapis:" " 0.  Menu" \
  "Wybierz numer zapisu: 2" \
  "Wybierz numer zapisu: 0" "[N] Nowa gra"
expect_not " 2.  Jan"
[ "$(md5sum <"$saves/zapis3.mgz")" = "$before" ] || check_fail "the damaged save was changed"
finish
