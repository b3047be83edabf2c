#!/usr/bin/env bash
# Start-up as a player meets it: the step messages, the logo, the version
# line and the menu; the parameter help; the code-page switches.
source "$(dirname "$0")/lib.sh"
start_world

play <<<"W"
expect_status 0
expect_order "MURGWAL" "Sprawdzanie plikow...Ok" "Inicjalizacja ustawien...Ok" \
  "Deklaracja mobow...Ok" "Deklaracja przedmiotow...Ok" "Wersja 1.3 v76" \
  "[N] Nowa gra" "[Z] Załaduj poprzednią grę" "[W] Wyjście"
expect_not "Błąd, plik"

# "/?" first prints the parameter help in plain letters and ends before the title bar.
play "/?" </dev/null
expect_status 0
expect "/zaladuj"
expect_not "Sprawdzanie plikow"
expect_not "MURGWAL"

# "/?" as a later argument does nothing.
play "/nointro" "/?" <<<"W"
expect "Sprawdzanie plikow...Ok"

# The last code-page switch counts: plain ASCII, then UTF-8 again.
play "/cp3" <<<"W"
expect "[Z] Zaladuj poprzednia gre"
play "/cp3" "/nointro" <<<"W"
expect "[Z] Załaduj poprzednią grę"

# A changed data file is reported; the game starts all the same.
changed=dat/book.dat
head -c 251 /dev/zero >>"$work/$changed"
play <<<"W"
expect "Błąd, plik $changed jest zmieniony."
expect "[N] Nowa gra"
start_world

# A missing listed file ends the program at the check, naming it, whether
# the game would need it at once or only later.
for missing in dat/book.dat dat/obj.dat; do
  rm "$work/$missing"
  play <<<"N"
  expect_status 1
  expect "Błąd, brak pliku $missing."
  expect_not "jest zmieniony"
  expect_not "Inicjalizacja ustawien"
  expect_not "[N] Nowa gra"
  start_world
done

# The end of input at the menu ends the game cleanly.
play </dev/null
expect_status 0
finish
