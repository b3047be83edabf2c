#!/usr/bin/env bash
# The Chapel of Rebirth is a refuge. A new warrior walks east through the
# temple gardens to the bridge, where the troll kills him; the gods bring
# him back in the chapel with one hit point, and he stays there, resting and
# eating and drinking what he carries, through two whole nights. Nothing comes in
# and nothing attacks him: the boar that roams the lower garden and whatever
# else walks there never enter, and he is alive at the end.
#
# A fight reads its keys from the line being typed: the blanks of a long
# line are the rounds' keys, so that no Enter falls into a fight.
source "$(dirname "$0")/lib.sh"
start_world

keys=$(printf '%*s' 400 '')
moves=(
  e e e e d                # the gardens, down the stairs of the terrace
  e e e e e                # the pond, the reeds, the meadow, the crossroads, the bridge
  "$keys"                  # the troll's rounds
  dane                     # revived in the chapel
  czas
  60odpoczywaj             # a day and a half hour by hour
  "zjedz chleb" "wypij flaszka"
  czas
  60odpoczywaj             # and again: two nights have passed
  czas dane spojrz
)
play /cp3 < <(printf 'N\nJan\nczlowiek\nwoj\nm\n\033'; printf '%s\n' "${moves[@]}"; printf 'qqw\n')
expect_status 0

expect_order "Most nad wawozem" "rzuca sie na Ciebie!!!" "Padasz martwy na ziemie." \
  "Powoli wraca Ci swiadomosc" "Kaplica Odrodzenia"
revived=${out#*Powoli wraca Ci swiadomosc}
[ "$revived" != "$out" ] || check_fail "not revived"
# What happened in the chapel: nobody came, nobody attacked, no second death.
for bad in "rzuca sie na Ciebie" "nadchodzi z" "Zaczynasz walke" "Padasz martwy" \
  "Powoli wraca Ci swiadomosc" "Zaraz umrzesz"; do
  grep -qF -- "$bad" <<<"$revived" && check_fail "in the chapel: $bad"
done
# Two nights: the day of the year moved on by two between the first and the
# last look at the calendar.
days=$(grep -o "Mamy dzien [^ ]*" <<<"$revived" | sort -u | wc -l)
[ "$days" -ge 3 ] || check_fail "the calendar moved over $days days only"
# Still here, alive and better than one hit point.
last=${revived##*exp>spojrz}
grep -qF "Kaplica Odrodzenia" <<<"$last" || check_fail "not in the chapel at the end"
grep -qE "<([2-9]|[1-9][0-9]+)hp " <<<"${revived##*exp>dane}" || check_fail "not healed in the chapel"
finish
