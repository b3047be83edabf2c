#!/usr/bin/env bash
# Saves of older versions as a player meets them: a save the game wrote,
# stamped with an old version, loads with the messages of the upgrade steps
# and plays on; stamped 58 beside the version-58 file set of the same game it
# is imported into a save of this version, the program ends, and the next
# start loads the imported game. An upgraded save of Hexen finds the clerk in
# the bureau's back room and the quests it ended begin again.
source "$(dirname "$0")/lib.sh"
writer=${4:?the writer of version-58 file sets}
start_world
saves="$config/Murgwal 1.3/zapisy"
save="$saves/zapis1.mgz"


# A new human warrior, saved where he starts.
play /cp3 <<IN
N
Jan
czlowiek
wojownik
m
$(printf '\033')zapisz
qqw
IN
expect_status 0
[ -f "$save" ] || check_fail "no save at $save"
# Three lives left: the upgrade of version 72 gives back eight.
put_byte "$save" 7564 3
original=$(mktemp)
cp "$save" "$original"

for version in 59 60 65 67 72 75; do
  cp "$original" "$save"
  put_byte "$save" 0 "$version"
  play /zaladuj jan /cp3 <<'IN'
zapisz
qqw
IN
  expect_status 0
  expect_not "Blad wczytywania"
  upgrade_lines "$version"
  expect_order "${upgrade[@]}" "Lesny trakt pod Murgwalem" "Gra zostala zapisana."
  count=$(grep -c "^Konwersja do wersji" <<<"$out")
  [ "$count" -eq $((${#upgrade[@]} - 1)) ] || check_fail "v$version: $count step messages"
  [ "$(word "$save" 0)" = 76 ] || check_fail "v$version: saved as version $(word "$save" 0)"
  lives=$(byte "$save" 7564)
  [ "$lives" = "$(upgraded_lives "$version" 3)" ] || check_fail "v$version: $lives lives"
done
# A version-59 save says fourteen step messages; 75 only the last.
cp "$original" "$save"
put_byte "$save" 0 59
play /zaladuj jan /cp3 <<<"qqw"
[ "$(grep -c "^Konwersja do wersji" <<<"$out")" -eq 14 ] || check_fail "v59: not fourteen messages"

# The same game as version 58 left it: three files in the working directory
# and the save that says 58.
cp "$original" "$save"
"$writer" "$save" "$work" 1 || check_fail "the writer failed"
stamped=$(mktemp)
cp "$save" "$stamped"
play /zaladuj jan /cp3 <<<"qqw"
expect_status 0
expect_order "Zapis pochodzi z innej wersji (v58) gry.**" "Konwersja z v58..." "-- Odczytywanie" \
  "Czytanie pojemnikow" "Czytanie lokobji" "-- Zapisywanie" "Zapis przeniesiono do"
expect_not "<22hp"
quests=$(word "$work/zapisy/zapis1.mud" 64772)
size=$((83408 + 2 + quests * 582 + 2 + $(stat -c %s "$work/zapisy/zapis1.dat") + 2 + $(stat -c %s "$work/zapisy/zapis1.swp")))
[ "$(stat -c %s "$save")" -eq "$size" ] || check_fail "imported save of $(stat -c %s "$save") bytes, not $size"
[ "$(word "$save" 0)" = 76 ] || check_fail "imported as version $(word "$save" 0)"
[ "$(byte "$save" 7564)" = 8 ] || check_fail "imported with $(byte "$save" 7564) lives"
cmp -s "$save.v58" "$stamped" || check_fail "the replaced save is not kept beside it"

# The next start loads it as a save of this version.
play /zaladuj jan /cp3 <<'IN'
zapisz
qqw
IN
expect_status 0
expect_not "Konwersja"
expect_not "innej wersji"
expect_order "Lesny trakt pod Murgwalem" "Gra zostala zapisana."

# A file set with a file missing is named; nothing is written and the menu
# follows.
cp "$stamped" "$save"
rm "$save.v58" "$work/zapisy/zapis1.swp"
play /zaladuj jan /cp3 <<<"W"
expect_status 0
expect_order "Nie mozna przeniesc zapisu z wersji 58: brak pliku zapisy/zapis1.swp." "Blad wczytywania zapisu" \
  "[N] Nowa gra"
expect_not "Wersja zapisu nie wspierana."
cmp -s "$save" "$stamped" || check_fail "the version-58 save was changed"
[ ! -e "$save.v58" ] || check_fail "a copy was made of a save that was not replaced"
rm -f "$original" "$stamped"

# What the upgrades name is in the world. A dwarf in Hexen begins the swamp
# trader's quest on the jetty and the net-maker's in the net loft, passes
# the clerk at his counter and stops in the bureau's back room.
start_world
save="$config/Murgwal 1.3/zapisy/zapis1.mgz"
moves=(
  e e n w            # 1..4 the gate, the road, the fisherman's hut, the jetty: quest 7
  w w                # 5..6 the boatwright's, the net loft: quest 12
  e e e s e e e      # 7..13 back through the village
  n e n              # 14..16 to the bureau, its clerk at the counter
  w                  # 17 the back room
  przygody           # 18
  zapisz             # 19
  qqw
)
play /cp3 < <(printf 'N\nBorin\nkrasnolud\nwojownik\nm\n\033'; printf '%s\n' "${moves[@]}")
expect_status 0
expect_answer 4 "Handlarka Jadwiga wzdycha ciezko na twoj widok."
expect_answer 6 "Sieciarka Dobrawa odklada robote"
expect_answer 16 "Urzednik biura przygod przeglada papiery"
expect_answer 17 "Zaplecze biura"
expect_not_answer 17 "Urzednik biura przygod przeglada"
expect_answer 18 "Handlarka z bagien"
expect_answer 18 "Tkacze"
[ -f "$save" ] || check_fail "no save at $save"
# Saved by version 60: the step to 61 moves the clerk into the back room,
# the one to 72 ends both quests, and the jetty begins the trader's again.
put_byte "$save" 0 60
moves=(
  przygody           # 1 none
  e                  # 2 the counter without its clerk
  s w s w w w n w    # 3..10 back to the jetty: quest 7 again
  przygody           # 11
  qqw
)
play /zaladuj borin /cp3 < <(printf '%s\n' "${moves[@]}")
expect_status 0
expect_order "Konwersja do wersji v61...gotowe." "Konwersja do wersji v76...gotowe." "Zaplecze biura" \
  "Urzednik biura przygod przeglada papiery"
expect_not_answer 1 "Handlarka z bagien"
expect_not_answer 1 "Tkacze"
expect_answer 2 "Biuro przygod w Hexen"
expect_not_answer 2 "Urzednik biura przygod przeglada"
expect_answer 10 "Handlarka Jadwiga wzdycha ciezko na twoj widok."
expect_answer 11 "Handlarka z bagien"
expect_not_answer 11 "Tkacze"
expect_not "Blad"
finish
