#!/usr/bin/env bash
# The demo quest as a player meets it: the gardener of the temple gardens
# asks for help on the first visit to his shed (a menu), asks again after a
# refusal once the player comes back, the quest log lists the quest while it
# runs, the watch on the vegetable beds counts time only while the player
# stays there, the boar comes during a rest, the gardener's reward is a
# script with its own menu, and at the end the quest log lists the next
# quest instead, while "przygody spotkane" lists both. A game saved during
# the watch and loaded goes on from there.
source "$(dirname "$0")/lib.sh"
start_world

moves=(
  przygody           # 1 nothing yet
  e e s              # 2..4 the gate, the lime alley, the shed: the gardener asks
  2                  #   (the menu's answer) no
  przygody           # 5 refused: not in the log
  n                  # 6 out of the shed
  s                  # 7 and back: he asks again
  1                  #   yes
  przygody           # 8 now in the log
  n e e d n          # 9..13 the alley, the fountain, the terrace, down, the beds
  s                  # 14 off the beds: the watch stops
  n                  # 15 back: it starts again
  odpoczywaj         # 16 a rest of half an hour: the boar comes
  przygody           # the quest is still running
  s u w w s          # back to the shed: the reward
  1                  #   silver
  przygody           # the next quest instead
  "przygody spotkane"
)
play /cp3 < <(printf 'N\nJan\nczlowiek\nwoj\nm\n\033'; printf '%s\n' "${moves[@]}")
expect_status 0
expect_answer 1 "Oto przygody, w ktorych obecnie uczestniczysz:"
expect_not_answer 1 "Drobne ogrodnictwo"
expect_answer 4 "Szopa ogrodnika"
expect_answer 4 "Co noc jakis dzik ryje mi grzadki."
expect_answer 4 "Ogrodnik wzdycha ciezko i wraca do swoich narzedzi."
expect_not_answer 5 "Drobne ogrodnictwo"
expect_not_answer 6 "dzik"
expect_answer 7 "Co noc jakis dzik ryje mi grzadki."
expect_answer 7 "Dziekuje ci z calego serca!"
expect_answer 8 "Drobne ogrodnictwo"
expect_answer 13 "Przykucasz za krzakiem fasoli i czekasz w ciszy na dzika."
expect_answer 14 "Odchodzisz od grzadek."
expect_answer 15 "Przykucasz za krzakiem fasoli"
expect_not_answer 15 "wielki dzik"
expect_order "Na grzadki wchodzi wielki dzik!" "Oto przygody, w ktorych obecnie uczestniczysz:" \
  "Drobne ogrodnictwo" "Przeploszyles go?" "- Wybieraj: 1) srebro, 2) ziola." \
  "Ogrodnik odlicza ci do reki trzydziesci monet." "Ogrody swiatynne maja w tobie przyjaciela." \
  "na lesnym trakcie ktos napada na podroznych" \
  "Oto przygody, w ktorych obecnie uczestniczysz:" "Spokojny trakt" \
  "Oto przygody, ktore napotkales na swojej drodze:" " - Spokojny trakt" " - Drobne ogrodnictwo"
after_reward=${out##*trzydziesci monet.}
last_log=${after_reward%%spotkane*}
grep -qF "Drobne ogrodnictwo" <<<"$last_log" && check_fail "the finished quest is still in the log"
expect_not "Blad"

# The same in UTF-8, typed with Polish letters: a command the game knows
# ("śpij", refused while not tired) and the herbs at the reward.
start_world
moves=(e e s 1 n e e d n "śpij" odpoczywaj s u w w s 2 przygody)
play < <(printf 'N\nEwa\nczłowiek\nmag\nk\n\033'; printf '%s\n' "${moves[@]}")
expect_status 0
expect_order "Ogrodnik Wit prostuje się znad połamanej grządki" "Dziękuję ci z całego serca!" \
  "Przykucasz za krzakiem fasoli" "Nie jesteś jeszcze zmęczony" "Na grządki wchodzi wielki dzik!" \
  "Ogrodnik wręcza ci pęk krwawnika i flaszeczkę czerwonego płynu." \
  "Oto przygody, w których obecnie uczestniczysz:" "Spokojny trakt"
expect_not "Błąd"

# A game saved during the watch goes on where it stood when it is loaded:
# the state and its running counter travel with the save.
start_world
play /cp3 < <(printf 'N\nJan\nczlowiek\nwoj\nm\n\033'; printf '%s\n' e e s 1 n e e d n zapisz qqw)
expect_status 0
expect "Przykucasz za krzakiem fasoli"
play /cp3 < <(printf 'Z1\n'; printf '%s\n' przygody odpoczywaj s u w w s 1 qqw)
expect_status 0
expect_order "Grzadki" "Drobne ogrodnictwo" "Na grzadki wchodzi wielki dzik!" "Przeploszyles go?" \
  "Ogrodnik odlicza ci do reki trzydziesci monet."
finish
