#!/usr/bin/env bash
# The skills a new character of each profession starts with, as the player
# sees them in "umiejętności": the skills of level 0 with their percentages,
# nothing of a later level, and no effect at work yet ("działanie").
source "$(dirname "$0")/lib.sh"
start_world

esc=$'\033'  # cuts the opening narration short

# new_character <profession answer> <sex>: a human of that profession.
new_character() {
  play <<IN
N
Jan
czlowiek
$1
$2
${esc}umiejętności
działanie
qqw
IN
  expect_status 0
  expect "Oddziałują na Ciebie następujące czynniki:"
  expect_not "Blad"
}

new_character woj m
expect "miecze                            40%"
expect "wyważanie"
expect "ognisko"
expect_not "natarcie"
expect_not "uderzenie tarczą"

new_character mag k
expect "ognisty dotyk                     35%"
expect "medytacja"
expect "laski"
expect_not "kula ognia"

new_character kle m
expect "uzdrowienie"
expect "uświęcenie"
expect "maczugi"
expect_not "strumień życia"

new_character low k
expect "sidła                             40%"
expect "oprawianie"
expect "skradanie"
expect_not "kopnięcie"

new_character zlo m
expect "wytrychy"
expect "skradanie                         40%"
expect "wykrycie pułapek"
expect_not "rzut sztyletem"

new_character skr k
expect "poderżnięcie"
expect "rzut sztyletem"
expect_not "pchnięcie"

new_character nek m
expect "martwy dotyk"
expect_not "wessanie"

new_character ele k
expect "ognisty dotyk"
expect "sztylety"
expect_not "płonący bicz"
expect_not "sztylet mrozu"
finish
