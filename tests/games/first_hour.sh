#!/usr/bin/env bash
# The first hours of a newcomer, one of each of the eight professions, as
# the guide he carries ("Przewodnik po Murgwalu") advises, without a cheat
# word: he reads the guide, walks the town (the market, the bank, the guild
# hall, the tavern and the adventurers' bureau) and the temple gardens down
# to the Chapel of Rebirth, and by day takes on a wolf, the animal the guide
# warns of, at the fork of the forest road. He walks on through the evening,
# rests in the tavern until night has fallen, walks the town and the gardens
# in the dark, and rests again until morning. Well over six hundred commands
# later every one of them is alive and has never died.
#
# A fight reads its keys from the line being typed: the blanks of a long
# line are the rounds' keys, so that no Enter falls into a fight.
source "$(dirname "$0")/lib.sh"

keys=$(printf '%*s' 400 '')
# What a newcomer types to take a good look where he stands; it costs no
# steps.
looks=(spojrz czas dane ekwipunek spojrz przygody czas dane spojrz ekwipunek)
# The town from the forest road by the east gate and back there: the market,
# the bank, the guild hall, the tavern (where whatever is given is done) and
# the bureau behind it.
town() {
  printf '%s\n' w w w w w w "${looks[@]}" \
    e e e e s "${looks[@]}" "wplac 10" "wyplac 5" n \
    w w w w s w "${looks[@]}" e \
    s s w w "${looks[@]}" "$@" \
    n "${looks[@]}" s e e n n n \
    e e e e e e
}
# The temple gardens: the pond, the Chapel of Rebirth, the beds, and back to
# the forest road.
gardens() {
  printf '%s\n' e e e e d e "${looks[@]}" n n "${looks[@]}" \
    s s w n "${looks[@]}" s u w w w w
}
# The young wolf at the fork of the forest road.
fight() {
  printf '%s\n' s s s spojrz "zabij mlody" "$keys" n n n
}

# Rests in the tavern give back the legs that the walks take.
moves() {
  printf '%s\n' "czytaj przewodnik"
  town; gardens; fight                               # the morning
  town 14odpoczywaj; gardens                         # the afternoon
  town "zjedz chleb" "wypij flaszka" 12odpoczywaj; gardens   # nightfall
  town 4odpoczywaj; gardens                          # the night
  town "zjedz chleb" "wypij flaszka" 12odpoczywaj    # till morning
  printf '%s\n' dane
}

professions=(woj mag low kle zlo nek skr ele)
races=(czlowiek elf czlowiek elf czlowiek elf czlowiek elf)
sexes=(m k m k k m k m)
for i in "${!professions[@]}"; do
  p=${professions[$i]}
  start_world
  play /cp3 < <(printf 'N\nNowy\n%s\n%s\n%s\n\033' "${races[$i]}" "$p" "${sexes[$i]}"; moves; printf 'qqw\n')
  before=$failed
  failed=0
  expect_status 0
  typed=$(grep -c "exp>[^ ]" <<<"$out")
  [ "$typed" -ge 600 ] || check_fail "$p: only $typed commands typed"
  expect_order "Przewodnik po Murgwalu dla przybyszow" "Rynek" "Kantor \"Pod Zlotym Groszem\"" \
    "Wplacasz na konto 10 zlota." "Dom gildii" "Izba karczemna" "Kantor biura przygod" \
    "Fontanna" "Staw" "Kaplica Odrodzenia" "Grzadki" "Rozwidlenie" \
    "Zaczynasz walke z mlodym wilkiem." "Zabiles mlodego wilka !!!"
  for bad in "Nogi odmawiaja ci posluszenstwa" "Padasz martwy" "Powoli wraca Ci swiadomosc" "rzuca sie na Ciebie" "Zostales zabity"; do
    grep -qF -- "$bad" <<<"$out" && check_fail "$p: $bad"
  done
  # The walks at night, and a morning at the end.
  # (The gardens are dark at night, the chapel is lit.)
  night=$(awk '/godziny [0-2] i jest to 2 dzien/ { on = 1 } /godziny [3-9] i jest to 2 dzien/ { on = 0 } on' <<<"$out")
  for place in Rynek "Izba karczemna" "Jest tu zbyt ciemno" "Kaplica Odrodzenia"; do
    grep -qF "$place" <<<"$night" || check_fail "$p: not at night: $place"
  done
  grep -qE "godziny ([6-9]|1[0-9]) i jest to 2 dzien" <<<"$out" || check_fail "$p: no morning"
  grep -E "hp:-?[0-9]+/" <<<"$out" | tail -n 1 | grep -qE "hp:[1-9][0-9]*/" || check_fail "$p: not alive at the end"
  [ "$failed" = 0 ] || echo "----- the $p's game failed -----" >&2
  failed=$((failed | before))
done
finish
