#!/usr/bin/env bash
# A first fight as a player meets it: a new warrior walks through the temple
# gardens to the water rat in the cove south of the reeds, attacks it, flees
# (the grave accent) back north, comes back, attacks again and kills it,
# picks up the arrows it carried, and sees his experience in the prompt.
source "$(dirname "$0")/lib.sh"
start_world

to_the_cove='e\ne\ne\ne\nd\ne\ne\ns\n'
flee='``````````\n'
rounds=$(printf ' %.0s' $(seq 1 80))

play /cp3 < <(printf "NJan\nczlowiek\nwoj\nm\n\033/prompt <#hhp #eexp>\n${to_the_cove}zabij szczur\n${flee}s\nzabij szczur\n${rounds}\nwez strzaly\nekwipunek\nqqw\n")
expect_status 0
expect_order "Zatoczka" "Zaczynasz walke z szczurem wodnym." "Usilujesz wyrwac sie z walki !" \
  "Trzciny" "Zatoczka" "Zaczynasz walke z szczurem wodnym." "Zabiles szczura wodnego !!!" \
  "Otrzymujesz" "punktow doswiadczenia."
expect "Twoje "
expect "{"
exp=$(grep -o 'Otrzymujesz [0-9]* punktow' <<<"$out" | head -1 | grep -o '[0-9]*')
[ -n "$exp" ] && [ "$exp" -ge 9 ] && [ "$exp" -le 13 ] || check_fail "a level-1 creature gives 9..13 experience, got '$exp'"
grep -q "<[0-9-]*hp ${exp}exp>" <<<"$out" || check_fail "the prompt does not show the ${exp} experience gained"
expect "strzaly"
finish
