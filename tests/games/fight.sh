#!/usr/bin/env bash
# A first fight as a player meets it: a new warrior walks through the temple
# gardens to the water rat in the cove south of the reeds (a level-1 animal
# that carries arrows), attacks it, flees at once back north to the reeds,
# comes back, is attacked by the rat he angered, kills it, loots the corpse
# and sees his experience grow in the prompt.
#
# During a fight every round reads one key of what the player typed, so the
# script types only keys that a round can take: the flee key again and
# again until the flight succeeds (a failed flight is tried once more at the
# next key), and spaces, which do nothing, while the second fight runs its
# rounds. What a round leaves unread ends as a line of its own at the prompt.
# In virtual time the draws come from the virtual clock, so a run repeats
# itself exactly.
#
# The prompt shows the experience itself (#e) rather than what the next
# level still needs. A new character of level 0 loses nothing by fleeing.
#
# The first game types and reads Polish letters in UTF-8, with the taking of
# loot switched off, so the arrows fall beside the corpse and are picked up;
# the second types plain letters, reads plain ASCII (/cp3), flees with F1
# and lets the default take the arrows out of the corpse.
source "$(dirname "$0")/lib.sh"
start_world

to_the_cove='e\ne\ne\ne\nd\ne\ne\ns\n'
flee_keys=$(printf '`%.0s' $(seq 1 12))
rounds=$(printf ' %.0s' $(seq 1 200))
prompt='\033/prompt <#hhp #eexp>\n'

# The text the game printed for the command typed at the prompt as CMD, up to
# the next prompt.
after() { awk -v c=">$1" '$0 ~ /^</ { if (on) exit; if (substr($0, length($0) - length(c) + 1) == c) on = 1; next } on' <<<"$out"; }

# The line after the first line that is exactly LINE.
line_after() { awk -v l="$1" 'found { print; exit } $0 == l { found = 1 }' <<<"$out"; }

# The fight is opened, the flight succeeds, the fight comes back and ends
# with the kill; then the experience gained, N, is checked in range and in
# the prompts: none before the kill, N right after it.
check_fight() {
  local start=$1 flee=$2 penalty=$3 reeds=$4 cove=$5 attacks=$6 killed=$7 deaths=$8 gained=$9
  expect_order "$start" "$flee" "$penalty" "$reeds" "$cove" "$attacks" "$start" "$killed" "$gained"
  # The flee key is the first key of the first round: no blow comes first.
  [ "$(line_after "$start")" = "$flee" ] || check_fail "the first round did not begin with the flight"
  # The flight ends in the reeds, north of the cove, with the fight over.
  [ "$(grep -A1 -F -- "$penalty" <<<"$out" | tail -n 1)" = "$reeds" ] ||
    check_fail "the last flight did not take the player to the reeds"
  local first=${out%%"$attacks"*}
  [[ "$first" != *"$killed"* ]] || check_fail "the rat died before the flight"
  # The kill message, then one of the death lines of an animal with a corpse.
  grep -A1 -F -- "$killed" <<<"$out" | tail -n 1 | grep -qE -- "^($deaths)\.$" ||
    check_fail "no death line after the kill message"
  local n
  n=$(grep -oE -- "^$gained [0-9]+ " <<<"$out" | head -n 1 | grep -oE '[0-9]+')
  [ -n "$n" ] && [ "$n" -ge 9 ] && [ "$n" -le 13 ] ||
    check_fail "a level-1 creature gives 9..13 experience, got '$n'"
  local before=${out%%"$gained"*} rest=${out#*"$gained"}
  ! grep -qE '^<-?[0-9]+hp [1-9][0-9]*exp>' <<<"$before" || check_fail "experience shown before the kill"
  [[ "$(grep -m1 -oE '^<-?[0-9]+hp -?[0-9]+exp>' <<<"$rest")" =~ ^\<-?[0-9]+hp\ ${n}exp\>$ ]] ||
    check_fail "the prompt after the kill does not show the ${n} experience gained"
  # No key of the script reached a round as Enter, and the player stayed in
  # every fight until it ended.
  expect_not "Co chcesz zrobi"
  expect_not "klawisz"
  expect_not "Nie ma tu nikogo takiego."
}

# Polish letters in UTF-8; the loot falls to the ground.
play < <(printf "N\nJan\nczłowiek\nwojownik\nm\n${prompt}/autobranie\n${to_the_cove}zabij szczur\n${flee_keys}\ns\n${rounds}\nspójrz\nweź strzały\nekwipunek\nqqw\n")
expect_status 0
expect "Automatyczne branie przedmiotów z pokonanego przeciwnika:   wyłączone."
check_fight "Zaczynasz walkę z szczurem wodnym." "Usiłujesz wyrwać się z walki !" \
  "Tracisz 0 punktów doświadczenia" "Trzciny" "Zatoczka" "Szczur wodny rzuca się na Ciebie!!!" \
  "Zabiłeś szczura wodnego !!!" \
  "Szczur wodny (chlapiąc krwią upada Ci pod nogi|wydając dziwne charknięcia wije się chwil[eę] na ziemi|pada na ziemię i kona krwawiąc obficie)|Bluzgając posoką wokoło szczur wodny kona" \
  "Otrzymujesz"
expect_not "Wyciągasz ze zwłok"
# The corpse of an animal and the arrows it carried lie in the cove.
grep -qF "Zakrwawione szczątki. Muchy już krążą." <<<"$(after spójrz)" || check_fail "no corpse in the cove"
grep -qF "Strzały z gęsimi lotkami i żelaznymi grotami." <<<"$(after spójrz)" ||
  check_fail "the arrows do not lie beside the corpse"
grep -qF "Podnosisz z ziemi strzały." <<<"$(after "weź strzały")" || check_fail "the arrows were not picked up"
grep -qE '^ +strzały +\[' <<<"$(after ekwipunek)" || check_fail "the arrows are not carried"

# Plain letters and plain ASCII; F1 flees; the loot comes out of the corpse.
start_world
play /cp3 < <(printf "N\nJan\nczlowiek\nwojownik\nm\n${prompt}${to_the_cove}zabij szczur wodny\n\0;${flee_keys}\ns\n${rounds}\nspojrz\nekwipunek\nqqw\n")
expect_status 0
check_fight "Zaczynasz walke z szczurem wodnym." "Usilujesz wyrwac sie z walki !" \
  "Tracisz 0 punktow doswiadczenia" "Trzciny" "Zatoczka" "Szczur wodny rzuca sie na Ciebie!!!" \
  "Zabiles szczura wodnego !!!" \
  "Szczur wodny (chlapiac krwia upada Ci pod nogi|wydajac dziwne charkniecia wije sie chwile na ziemi|pada na ziemie i kona krwawiac obficie)|Bluzgajac posoka wokolo szczur wodny kona" \
  "Otrzymujesz"
# The arrows come out of the corpse, which stays behind alone.
grep -A1 -E '^Otrzymujesz [0-9]+ punktow doswiadczenia\.$' <<<"$out" | tail -n 1 |
  grep -qxF "Wyciagasz ze zwlok strzaly." || check_fail "the arrows were not taken out of the corpse"
grep -qF "Zakrwawione szczatki. Muchy juz kraza." <<<"$(after spojrz)" || check_fail "no corpse in the cove"
! grep -qF "Strzaly z gesimi lotkami" <<<"$(after spojrz)" || check_fail "the arrows stayed on the ground"
grep -qE '^ +strzaly +\[' <<<"$(after ekwipunek)" || check_fail "the arrows are not carried"
finish
