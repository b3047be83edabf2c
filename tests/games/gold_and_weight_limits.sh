#!/usr/bin/env bash
# Gold, weight and a brewing mix at their limits, as a player meets them with
# the cheat words: a load too heavy for the weight counter is refused and a
# load that fits is taken and dropped again without a gram left behind; a
# potion begun before a save is there after the load; at the counting house
# a deposit the account cannot hold, and a withdrawal the purse cannot, are
# refused with what still fits, and no gold is lost on the way.
source "$(dirname "$0")/lib.sh"
start_world
export MURGWAL_CHEAT_CODE=qwerty

esc=$'\033'
kg() { answer "$1" | grep -o "o łącznej wadze [0-9-]* kg" | grep -o -- "-\?[0-9]*"; }

# Prompt 1 is the cheat code.
moves=(
  qwerty
  "~zrob.{.313;35792;"       # 2 corpses of 60 kg on the clearing
  "weź 35792*zwłoki"         # 3 2 147 520 000 g: more than the counter holds
  "weź 35790*zwłoki"         # 4 2 147 400 000 g: it holds that
  "zostaw 35790*zwłoki"      # 5
  dane                       # 6
  n                          # 7 the legs still carry him
  s                          # 8
  "~zrob.(.299;1"            # 9 a vial
  "~zrob.(.300;2"            # 10 two herbs
  "warz fiolka"              # 11
  "dodaj ziele"              # 12
  "dodaj ziele"              # 13
  zapisz                     # 14
  qqw
)
play < <(printf 'N\nJan\nczlowiek\nkleryk\nm\n%s' "$esc"; printf '%s\n' "${moves[@]}")
expect_status 0
expect_answer 3 "Tyle nie udźwigniesz."
expect_not_answer 3 "Podnosisz"
expect_answer 4 "Podnosisz z ziemi 35790*zwłoki."
expect_answer 5 "Wyrzucasz na ziemię 35790*zwłoki."
weight=$(kg 6)
{ [ -n "$weight" ] && [ "$weight" -ge 0 ] && [ "$weight" -lt 100 ]; } || check_fail "the weight after the drop is $weight kg"
expect_not_answer 7 "Nogi odmawiają ci posłuszeństwa."
expect_answer 11 "Bierzesz się za warzenie mikstury."
expect_answer 13 "Dodajesz do fiolki ziele krwawnika"
expect_answer 14 "Gra została zapisana."

# Loaded, the mix is there: it is stirred and the vial goes into the potion.
play /zaladuj Jan < <(printf '%s\n' ekwipunek mieszaj ekwipunek qqw)
expect_status 0
expect_answer 1 "szklana fiolka"
expect_not_answer 1 "ziele krwawnika"
expect_not_answer 2 "Powietrze będziesz mieszał? Fiolka jest pusta!"
expect_not_answer 2 "Nie rozpocząłeś tworzenia mikstury."
expect_not_answer 3 "szklana fiolka"
# Two yarrows (300 + 300 = 600, 600 mod 18 = 6) follow no recipe: item 737.
grep -qE "mikstura|płyn|odwar" <<<"$(answer 3)" || check_fail "no brew after the load: $(answer 3)"

# The counting house: three times as much gold as the account can take.
start_world
moves=(
  qwerty
  n s w w w w w w e e e e s  # 2..14 the counting house
  "~zrob.m.999999999"        # 15
  "wpłać 999999999"          # 16
  "~zrob.m.999999999"        # 17
  "wpłać 999999999"          # 18
  "~zrob.m.999999999"        # 19
  "wpłać 999999999"          # 20 the account holds 147 483 649 more
  dane                       # 21
  "wypłać 999999999"         # 22
  "wypłać 999999999"         # 23 the purse holds 147 483 559 more
  dane                       # 24
  qqw
)
play < <(printf 'N\nJan\nczlowiek\nkleryk\nm\n%s' "$esc"; printf '%s\n' "${moves[@]}")
expect_status 0
expect_answer 14 'Kantor "Pod Złotym Groszem"'
expect_answer 16 "Wpłacasz na konto 999999999 złota."
expect_answer 18 "Wpłacasz na konto 999999999 złota."
expect_answer 20 'Bankier mówi "Konto przyjmie jeszcze tylko 147483649 złota"'
expect_not_answer 20 "Wpłacasz"
expect_answer 21 "Posiadasz 1000000089 złota przy sobie i 1999999998 złota w banku."
expect_answer 22 "Wypłacasz z konta 999999999 złota."
expect_answer 23 "Twoja sakiewka pomieści jeszcze tylko 147483559 złota."
expect_not_answer 23 "Wypłacasz"
expect_answer 24 "Posiadasz 2000000088 złota przy sobie i 999999999 złota w banku."
expect_not "Blad"
finish
