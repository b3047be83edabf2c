#!/usr/bin/env bash
# What the descriptions of the start, the town and the tavern name can be
# looked at, by the word they name it with, typed with Polish letters and
# without; the things lying on the ground are shown by a description that
# holds the word that takes them. The astrologer's cat's eye, taken as he
# says, lights the dark alley.
source "$(dirname "$0")/lib.sh"
start_world

moves=(
  "spójrz krzaki"       # 1 the hazel by the forest road
  "spójrz leszczyna"    # 2
  n                     # 3 the hidden clearing: what lies there
  "spójrz ognisko"      # 4
  "weź sakiewka"        # 5 the word its description holds
  "weź wytrych"         # 6
  s w                   # 7, 8 the east gate
  "spójrz krata"        # 9
  "spójrz luczywa"      # 10 without its Polish letter
  w                     # 11
  "spójrz szyld"        # 12 the counting house's sign
  w                     # 13 the well
  "spójrz korba"        # 14
  w                     # 15
  "spójrz szyld"        # 16 Bonifacy's sign
  w w                   # 17, 18 the market
  "spójrz stragan"      # 19
  s s s w w             # 20..24 the tavern's hall
  "spójrz kominek"      # 25
  "spójrz stoły"        # 26
  e e s s s e           # 27..32 the cemetery
  "spójrz kaplica"      # 33
  "spójrz nagrobki"     # 34
)
play < <(printf 'N\nJan\nczłowiek\nwojownik\nm\n\033'; printf '%s\n' "${moves[@]}" qqw)
expect_status 0
expect_answer 1 "Krzaki leszczyny po północnej stronie traktu są połamane"
expect_answer 2 "Krzaki leszczyny po północnej stronie traktu są połamane"
expect_answer 3 "Pękata skórzana sakiewka, wypchana złotem."
expect_answer 3 "Wytrych: zestaw cienkich haczyków"
expect_answer 4 "Wygasłe ognisko, obłożone kamieniami."
expect_answer 5 "Podnosisz z ziemi pękata sakiewka."
expect_answer 6 "Podnosisz z ziemi wytrych."
expect_answer 9 "Żelazna krata bramy wisi w górze"
expect_answer 10 "Smolne łuczywa w żelaznych uchwytach kopcą"
expect_answer 12 "Mosiężny szyld przedstawia złoty grosz z koroną."
expect_answer 14 "Korba kołowrotu jest wytarta od dłoni do połysku."
expect_answer 16 "Na desce namalowano wagę o dwóch szalach"
expect_answer 19 "Na straganie zielarki leżą pęczki ziół"
expect_answer 25 "W ogromnym kominku płonie pół pnia."
expect_answer 26 "Długie stoły są porysowane nożami"
expect_answer 33 "Kamienna kaplica grobowa o uchylonych drzwiach."
expect_answer 34 "Stare nagrobki porasta mech."

# The temple gardens.
start_world
moves=(e e e "spójrz fontanna" e d e "spójrz staw" n n "spójrz oltarz")
play < <(printf 'N\nJan\nczłowiek\nwojownik\nm\n\033'; printf '%s\n' "${moves[@]}" qqw)
expect_status 0
expect_answer 4 "Kamienna ryba pośrodku fontanny wypluwa strumień"
expect_answer 8 "Płytki staw, porośnięty grzybieniami."
expect_answer 11 "Na ołtarzu Kaplicy Odrodzenia płonie światło"

# The cat's eye (given by the cheat word's action line, where the comet
# takes hours of play) taken in the dark alley.
start_world
export MURGWAL_CHEAT_CODE=qwerty
moves=(qwerty '~zrob.(.747;1' w w w w w n "zażyj kocie oko" spójrz)
play < <(printf 'N\nJan\nczłowiek\nwojownik\nm\n\033'; printf '%s\n' "${moves[@]}" qqw)
expect_status 0
expect_answer 8 "Jest tu zbyt ciemno, by cokolwiek dostrzec."
expect_answer 9 "Nad twoją głową zapala się jasna kula światła."
expect_answer 10 "Pod ścianą stoi stara beczka na deszczówkę"
finish
