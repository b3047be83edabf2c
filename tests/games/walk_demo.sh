#!/usr/bin/env bash
# A walk through the demo world as a player meets it: squares described with
# their name, exits and text; looking around; an area exit there and back;
# a side exit and a hidden one; a dark square; a container searched; a
# locked door that refuses the step, opened with its key and closed again
# from the other side, where the cellar behind it, a square with condition
# lines, is re-read silently and turns dark; a climbing exit; and, for a
# dwarf, the seaside start, water, the bottom of the bay, a fire square, the
# second bureau and the coast road to the town.
#
# The key of the cellar door comes from the cheat word "dawaj": the barrel's
# key lies on the ground after the search, and the walk does not depend on
# the item commands that pick it up.
source "$(dirname "$0")/lib.sh"
start_world
export MURGWAL_CHEAT_CODE='k$42zz'

# A human warrior: the forest road under the east gate of Murgwal.
# Esc cuts the opening narration short.
moves=(
  rozejrzyj          # 1 looking around: west only
  e                  # 2 the path to the gardens: another area
  w                  # 3 and back
  w w w w w          # 4..8 the gate, the street, the well, the shop, the street
  n                  # 9 the dark alley
  rozejrzyj          # 10
  "przeszukaj beczka" # 11
  s w n              # 12..14 the street, the market, the town hall
  d                  # 15 the locked cellar door
  'k$42zz'           # 16 cheat mode
  "dawaj 1001"       # 17 the key is given on the next line
  "otworz d"         # 18
  d                  # 19 the cellar, lit through the open door
  rozejrzyj          # 20
  "zamknij u"        # 21 closed from below
  rozejrzyj          # 22 re-read silently: dark now
  u                  # 23 the door refuses the step
  "otworz u"         # 24
  u                  # 25 back in the town hall
  s e e e            # 26..29 to the well
  d                  # 30 down the rope into the cistern
)
play /cp3 < <(printf 'N\nAdam\nczlowiek\nwojownik\nm\n\033'; printf '%s\n' "${moves[@]}")
expect_status 0

# The first square: name, exits (the hidden one left out) and text.
expect_order "Lesny trakt pod Murgwalem" "Wyjscia: wschod, zachod, poludnie: w glab puszczy." \
  "Trakt, ktory biegnie z poludnia skrajem Puszczy Szeptow"
expect_not "przez zarosla"
# The hidden way north and the long path east are not looked along.
expect_answer 1 "Patrzysz na zachod."
[[ "$(answer 1)" != *"Patrzysz na polnoc."* ]] || check_fail "looking around shows the hidden exit"
[[ "$(answer 1)" != *"Patrzysz na wschod."* ]] || check_fail "looking around follows the long path"
expect_answer 2 "Furta ogrodow swiatynnych"
expect_answer 2 "Wyjscia: wschod, zachod: sciezka do Murgwala."
expect_answer 3 "Lesny trakt pod Murgwalem"
expect_answer 4 "Brama Wschodnia"
expect_answer 6 "Plac przy studni"
expect_answer 6 "{w dol: po linie w studnie}"
expect_answer 8 "{polnoc: ciemny zaulek}"
# The alley is roofed over: dark by day, its name and text never shown.
expect_answer 9 "Jest tu zbyt ciemno, by cokolwiek dostrzec."
[[ "$(answer 9)" != *"Zaulek pod nawisem"* ]] || check_fail "the dark alley shows its name"
expect_answer 10 "Jest zupelnie ciemno, wiec niczego dookola nie widzisz."
expect_answer 11 "A oto co znalazles: mosiezny klucz, 12*zlota moneta."
expect_answer 14 "Sien ratusza"
expect_answer 14 "{w dol: do piwnic}"
expect_answer 15 "Okute drzwi do piwnic ratusza sa zamkniete na klucz."
[[ "$(answer 15)" != *"Piwnica ratusza"* ]] || check_fail "the locked door let the player through"
expect_answer 18 "Mosiezny klucz zgrzyta w zamku i drzwi do piwnic sie otwieraja."
expect_answer 19 "Piwnica ratusza"
expect_answer 19 "wpada blade swiatlo z sieni ratusza"
expect_answer 20 "Patrzysz na poludnie."
expect_answer 21 "Zamykasz drzwi na klucz i piwnice ogarnia ciemnosc."
# Before the next line the cellar is re-read without its description: the
# alternative for a closed door is dark, so only "ciemno" shows, and the
# look around finds nothing.
expect_answer 22 "Jest tu zbyt ciemno, by cokolwiek dostrzec."
expect_answer 22 "Jest zupelnie ciemno, wiec niczego dookola nie widzisz."
[[ "$(answer 22)" != *"Piwnica ratusza"* ]] || check_fail "the silent re-read printed the description"
expect_answer 23 "Drzwi u szczytu schodow sa zamkniete na klucz."
expect_answer 24 "Otwierasz kluczem drzwi u szczytu schodow."
expect_answer 25 "Sien ratusza"
expect_answer 29 "Plac przy studni"
# Down the rope (a climbing exit: a failed roll only makes the player fall)
# into the dark cistern of the underground.
expect_answer 30 "Jest tu zbyt ciemno, by cokolwiek dostrzec."
[[ "$(answer 30)" != *"Nie umiesz sie wspinac"* ]] || check_fail "a warrior cannot climb"
expect_not "Blad"
expect_not "nie ma lokacji"

# A dwarf: the pier of Hexen.
moves=(
  s                  # 1 the steps into the water
  s                  # 2 swimming in the bay
  d                  # 3 the bottom of the bay
  u n n              # 4..6 back on the pier
  e e e              # 7..9 the gate, the road, the village square
  n                  # 10 the smithy
  s e e n e          # 11..15 to the crossroads
  n                  # 16 the bureau of Hexen
  s e                # 17..18 the coast road to Murgwal
  w                  # 19 and back
)
play /cp3 < <(printf 'N\nBorin\nkrasnolud\nwojownik\nm\n\033'; printf '%s\n' "${moves[@]}")
expect_status 0
expect_order "Molo w Hexen" "Wyjscia: wschod: brama osady, zachod: lodz, poludnie: schodki do wody." \
  "Szerokie drewniane molo biegnie ze wschodu na zachod"
expect_answer 1 "Schodki do wody"
expect_answer 2 "Plycizna zatoki"
expect_answer 3 "Dno zatoki"
expect_answer 6 "Molo w Hexen"
expect_answer 9 "Plac w Hexen"
expect_answer 10 "Kuznia"
expect_answer 10 "Buzuje sie tutaj ognisko."
expect_answer 15 "Rozstaje"
expect_answer 16 "Biuro przygod w Hexen"
expect_answer 18 "Brama Zachodnia"
expect_answer 18 "Wyjscia: wschod, zachod: trakt do Hexen."
expect_answer 19 "Rozstaje"
expect_not "Blad"
finish
