#!/usr/bin/env bash
# Talk as a player meets it: the gardener's conversation with the option his
# quest grafts onto it, his answers to questions; the innkeeper's three
# levels of options, the option that an answer reveals, the jump into the
# bureau clerk's conversation; questions answered from the innkeeper's own
# section, from a group of topics and from a condition; then a job of the
# adventurers' bureau taken at its counter, done and handed in for the
# reward. Once more in UTF-8 with Polish letters, with the clerk in Hexen who
# talks from the Murgwal clerk's file.
#
# The kind of job the bureau gives is drawn, from the clock. The game repeats
# exactly, so the script first tries a few ways of spending the time before
# the counter (resting k half-hours: a rest lets the clock run, where
# looking around would not) and plays the one that gives a job of finding a
# hidden item on a square whose way it knows.
source "$(dirname "$0")/lib.sh"

hero=$(printf 'N\nJan\nczlowiek\nwoj\nm\n\033')
talk=(
  e e s                      # 1..3 the gate, the lime alley, the shed: the gardener asks
  1                          #   yes: quest 62 now waits on the beds, its hook in his talk
  "zagadaj ogrodnik"         # 4 two options of his own and the quest's third
  3 2                        #   the boar, then goodbye
  "zapytaj ogrodnik dzik"    # 5
  "zapytaj ogrodnik roze"    # 6 the hedge has not let him through: the second answer
  n w w                      # 7..9 back to the forest road
  w w w w w w s s s w w      # 10..20 across the town to the tavern's hall
  "zagadaj karczmarz"        # 21
  1 1 1                      #   gossip, the crypt, who heard it: a beer, then back to the top
  3                          #   the man in the hood, shown now
  2 1                        #   work: on in the clerk's talk, which ends it
  "zapytaj karczmarz duch"   # 22 the ghost is dead: the second answer
  "zapytaj karczmarz biuro"  # 23 from the group of the town
  "zapytaj karczmarz smok"   # 24 unknown
  n                          # 25 the bureau's counter
  "zdaj zad"                 # 26 not the whole word: nothing
  "przyjmij zadaniem"        # 27 more than the word: nothing
)

# Ways from the counter to each target and back.
declare -A there back
there["Piaszczysta arena"]="s e e n e e"
back["Piaszczysta arena"]="w w s w w n"
there["Zbrojownia areny"]="s e e n e e s"
back["Zbrojownia areny"]="n w w s w w n"
there["Aleja grobowcow"]="s e e s s s e e e"
back["Aleja grobowcow"]="w w w n n n w w n"
there["Zapadniety grob"]="s e e s s s e e e s"
back["Zapadniety grob"]="n w w w n n n w w n"

pad=()
found=""
for k in $(seq 0 40); do
  start_world
  pad=()
  for ((i = 0; i < k; i++)); do pad+=(odpoczywaj); done
  play /cp3 < <(printf '%s' "$hero"; printf '%s\n' "${talk[@]}" "${pad[@]}" "przyjmij zad" qqw)
  briefing=${out##*Szef mowi:}
  [[ "$briefing" == *"Masz znalezc przedmiot o nazwie"* ]] || continue
  place=$(sed -n 's/.*, w miejscu zwanym \(.*\)\."$/\1/p' <<<"$briefing" | head -n 1)
  item=$(sed -n 's/.*przedmiot o nazwie "\(.*\)\."$/\1/p' <<<"$briefing" | head -n 1)
  if [ -n "$item" ] && [ -n "${there[$place]+x}" ]; then
    found=$place
    break
  fi
done
[ -n "$found" ] || { check_fail "no job of finding an item on a known square in 41 tries"; finish; }

read -ra go <<<"${there[$found]}"
read -ra come <<<"${back[$found]}"
n_talk=27
# A half-hour of rest ends with the prompt of its own, so each counts twice.
n_take=$((n_talk + 2 * ${#pad[@]} + 1))
n_get=$((n_take + ${#go[@]} + 1))
n_hand=$((n_get + ${#come[@]} + 1))
moves=("${talk[@]}" "${pad[@]}" "przyjmij zad" "${go[@]}" "wez $item" "${come[@]}" "zdaj zadanie" ekwipunek
  "przyjmij zad")
start_world
play /cp3 < <(printf '%s' "$hero"; printf '%s\n' "${moves[@]}")
expect_status 0

# The gardener: his own two options, then the quest's hook as the third.
expect_order "Ogrodnik Wit unosi slomkowy kapelusz na powitanie." "1) Zapytaj o ogrody." "2) Pozegnaj sie." \
  "3) Zapytaj o dzika." "To stary odyniec z Puszczy Szeptow." "3) Zapytaj o dzika." "Bywaj, wedrowcze."
expect_answer 5 "To stary odyniec z Puszczy Szeptow."
expect_answer 6 "Najpiekniejsze roze rosna w altanie, za zywoplotem."
expect_not_answer 6 "Skoro zywoplot cie przepuscil"
# The innkeeper: three levels down, a beer and a new option at the top.
expect_answer 21 "Karczmarz odstawia kufel na lade i wyciera rece w fartuch."
three=$(answer 21)
expect_order "1) Zapytaj o plotki." "2) Zapytaj o prace." "3) Pozegnaj sie." \
  "Plotki? Mam ich pelna beczke" "1) O czym szepcza przy stolach?" "2) Co slychac w biurze przygod?" \
  "Ze w krypcie pod cmentarzem cos jeczy po nocach." "1) Kto to slyszal?" "3) Wystarczy o krypcie." \
  "Grabarz. Ale on pije wiecej" "Karczmarz stawia przed toba piwo w pelnym kuflu." \
  "3) Zapytaj o goscia w kapturze." "4) Pozegnaj sie." \
  "Siedzi w kacie od trzech dni i placi srebrem." \
  "Pracy szukasz?" "Urzednik przyglada ci sie spod oka." "1) Jaka prace macie?" \
  "Powiedz tylko: przyjmij zadanie."
[[ "$three" != *"Ukryta"* ]] || check_fail "a hidden option shown"
# Questions: a conditional answer, a group, and a topic nobody knows.
expect_answer 22 "Duch? Od lat nikt go nie widzial."
expect_not_answer 22 "znowu straszy"
expect_answer 23 "Biuro przygod ma kantor w karczmie Pod Siwym Kogutem, za drzwiami izby."
expect_answer 24 "Karczmarz mowi \"Nie wiem nic o tym.\""
# At the counter: the words the bureau does not hear, then a job.
expect_answer 25 "Kantor biura przygod"
# (an answer's first line is the command as typed)
[ -z "$(answer 26 | tail -n +2 | tr -d '[:space:]')" ] || check_fail "zdaj zad did something: $(answer 26)"
[ -z "$(answer 27 | tail -n +2 | tr -d '[:space:]')" ] || check_fail "przyjmij zadaniem did something: $(answer 27)"
expect_answer $n_take "Szef mowi:"
expect_answer $n_take "Masz znalezc przedmiot o nazwie \"$item.\""
expect_answer $n_take "w miejscu zwanym $found.\""
expect_answer $n_take "godzin na wykonanie zadania."
# The item lies there and is taken; handed in, it pays a level-0 character
# 7 to 17 experience points and 30 to 64 gold.
expect_answer $((n_get - 1)) "$found"
expect_answer $n_get "Podnosisz z ziemi $item."
expect_answer $n_hand "Urzednik oglada znalezisko pod swiatlo"
exp=$(answer $n_hand | sed -n 's/^Otrzymujesz \([0-9]*\) punktow doswiadczenia\.$/\1/p')
gold=$(answer $n_hand | sed -n 's/^Nagroda za wykonanie zadania: \([0-9]*\) zlotych monet\.$/\1/p')
{ [ -n "$exp" ] && [ "$exp" -ge 7 ] && [ "$exp" -le 17 ]; } || check_fail "the reward's experience: '$exp'"
{ [ -n "$gold" ] && [ "$gold" -ge 30 ] && [ "$gold" -le 64 ]; } || check_fail "the reward's gold: '$gold'"
# The item went with the job; one job a day: the next is refused.
after=${out##*Nagroda za wykonanie zadania:}
grep -qF "A oto co posiadasz przy sobie:" <<<"$after" || check_fail "no inventory after the reward"
! grep -qF "$item" <<<"$after" || check_fail "the item is still carried after the job"
grep -qF "Na dzis nie mam juz dla ciebie zadnej roboty." <<<"$after" || check_fail "a second job the same day"
expect_not "Blad"

# In UTF-8 with Polish letters: a question typed with them, and the clerk in
# Hexen, whose dialogue file only names the Murgwal clerk's.
start_world
moves=(
  w w w w w w s s s w w              # 1..11 the tavern's hall
  "zagadaj karczmarz" 3              # 12 and goodbye at once
  "zapytaj karczmarz świątynia"      # 13 typed with its Polish letters
  "zapytaj karczmarz piwo"           # 14
  e e n n n w w w n                  # 15..23 the west gate, Hexen, its bureau
  "zagadaj urzędnik" 1 2            # 24
  "zapytaj urzędnik nagroda"         # 25 his questions are the Murgwal clerk's
)
play < <(printf 'N\nEwa\nczłowiek\nmag\nk\n\033'; printf '%s\n' "${moves[@]}")
expect_status 0
expect_order "Czym mogę służyć, wędrowcze?" "Wracaj, kiedy zechcesz! Piwo zawsze zimne." \
  "W świątyni pomogą ci kapłani" "Piwo warzą mi w Hexen" \
  "Biuro przygód w Hexen" "Urzędnik biura przygód w Hexen odkłada pióro." \
  "Zadanie zdasz tu albo w biurze w Murgwalu" "Bywaj. I uważaj na siebie na gościńcu." \
  "Płacimy złotem, a do tego zdobywasz doświadczenie."
expect_not "Błąd"
finish
