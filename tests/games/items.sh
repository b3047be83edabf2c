#!/usr/bin/env bash
# Items in hand as a player meets them: what a new character carries and
# wears, listed with slots, weights and grouping; eating and drinking before
# and after a night's sleep; wielding, taking off, dropping and taking back.
# Then a purse counted out, a medal whose name holds a dot, the waterskin at
# the well, a hammer too heavy to wield, and the wizard's tower: paid
# identification, a book read, a cursed ring, a relic that burns the wrong
# wearer, a lucky clover worn in no slot, and a sacrifice to the gods.
# The first game types plain letters and reads plain ASCII (/cp3); the
# second types and reads Polish letters in UTF-8, the default.
source "$(dirname "$0")/lib.sh"
start_world

# The column at which the weight of a listed line begins (1-based).
weight_column() { awk -v s="$1" 'index($0, s) == 1 { print index($0, "[ "); exit }' <<<"$out"; }

# A human warrior: the forest road under the east gate.
moves=(
  ekwipunek              # 1
  uzbrojenie             # 2
  "zjedz chleb"          # 3 not hungry yet
  "wypij flaszka"        # 4 nor thirsty
  "schowaj miecz"        # 5
  "dobadz miecz"         # 6
  "zdejmij tarcza"       # 7
  "zaloz tarcza"         # 8
  "zostaw 2*chleb"       # 9
  "wez 3*chleb"          # 10
  "wez 2*chleb"          # 11
  ekwipunek              # 12 the bread taken back stands last
  /grupowanie            # 13
  ekwipunek              # 14 grouped by kind
  "ekwipunek 6"          # 15 food only
  "ekwipunek -39"        # 16 everything but money
)
# A long walk to the gardens and back tires him for a night's sleep, after
# which he is hungry and thirsty.
for i in $(seq 1 25); do moves+=(e w); done
slept=$((${#moves[@]} + 1))
moves+=(spij "zjedz chleb" "wypij flaszka" "zjedz kamien")
play /cp3 < <(printf 'N\nAdam\nczlowiek\nwojownik\nm\n\033'; printf '%s\n' "${moves[@]}"; printf 'qqw\n')
expect_status 0
expect_answer 1 "A oto co posiadasz przy sobie:"
expect_answer 1 "(   2) flaszka wody"
expect_answer 1 "(  90) zlota moneta"
expect_answer 1 "[ 0.90 ]"
[ "$(weight_column "(   2) flaszka wody")" = 70 ] || check_fail "the weight column does not begin at column 70"
# Coins come last.
[ "$(answer 1 | grep -v '^$' | tail -n 1 | cut -c1-19)" = "(  90) zlota moneta" ] || check_fail "coins are not listed last"
expect_answer 2 "Na piersiach   (panc)       skorzana kurta"
expect_answer 2 "W prawej rece               krotki miecz"
expect_answer 2 "Jako tarcza                 drewniana tarcza"
expect_order "Na piersiach   (panc)" "W prawej rece" "Jako tarcza"
expect_answer 3 "Wiecej nie wepchniesz, jestes najedzony."
expect_answer 4 "Wiecej nie wypijesz, jestes pelen."
expect_answer 5 "Chowasz krotki miecz."
expect_answer 6 "Bierzesz do prawej reki krotki miecz jako bron."
expect_answer 7 "Zdejmujesz drewniana tarcza."
expect_answer 8 "Wkladasz na siebie drewniana tarcza."
expect_answer 9 "Wyrzucasz na ziemie 2*bochenek chleba."
expect_answer 10 "Nie ma tu tego tyle."
expect_answer 11 "Podnosisz z ziemi 2*bochenek chleba."
order12=$(answer 12 | grep -o "flaszka wody\|Przewodnik po Murgwalu\|bochenek chleba\|zlota moneta" | tr '\n' ,)
[ "$order12" = "flaszka wody,Przewodnik po Murgwalu,bochenek chleba,zlota moneta," ] || check_fail "list order: $order12"
order14=$(answer 14 | grep -o "flaszka wody\|Przewodnik po Murgwalu\|bochenek chleba\|zlota moneta" | tr '\n' ,)
[ "$order14" = "flaszka wody,bochenek chleba,Przewodnik po Murgwalu,zlota moneta," ] || check_fail "grouped order: $order14"
expect_answer 15 "(   2) bochenek chleba"
expect_not_answer 15 "flaszka wody"
expect_not_answer 15 "zlota moneta"
expect_answer 16 "flaszka wody"
expect_not_answer 16 "zlota moneta"
expect_answer $slept "Budzisz sie, spales"
expect_answer $((slept + 1)) "Zjadasz bochenek chleba."
expect_answer $((slept + 2)) "Wypijasz flaszka wody."
expect_answer $((slept + 3)) "Nie posiadasz takiej strawy."
expect_not "Blad"

# The same warrior goes looking for what lies about the town.
moves=(
  n                                  # 1 the hidden clearing
  "weź sakiewka"                     # 2
  "weź medalion św. Floriana"        # 3 typed in full, dot and all
  "załóż medalion sw. floriana"      # 4
  uzbrojenie                         # 5
  "zdejmij medal"                    # 6
  s w w w                            # 7..10 to the well
  "weź młot"                         # 11
  "dobądź młot"                      # 12 too heavy
  w e                                # 13..14 a heavy walk, to tire
  "zostaw młot"                      # 15
  "weź bukłak"                       # 16 an empty waterskin
  "napełnij bukłak na wodę"          # 17 not a part of the word
  "napełnij buk"                     # 18
  śpij                               # 19
  "wypij bukłak"                     # 20
  pij                                # 21
  "napełnij bukłak"                  # 22
  w w w w n n n                      # 23..29 to the wizard's tower
  "identyfikuj zielnik"              # 30 not carried yet
  "weź zielnik"                      # 31
  "identyfikuj zielnik"              # 32
  "czytaj zielnik"                   # 33
  "weź czarny"                       # 34
  "załóż czarny"                     # 35
  "zdejmij czarny"                   # 36 cursed
  "weź relikw"                       # 37
  "załóż relikw"                     # 38
  "zostaw relikw"                    # 39
  "weź koniczyna"                    # 40
  "załóż koniczyna"                  # 41
  uzbrojenie                         # 42
  "poświęć zielnik"                  # 43
)
play < <(printf 'N\nAdam\nczlowiek\nwojownik\nm\n\033'; printf '%s\n' "${moves[@]}"; printf 'qqw\n')
expect_status 0
expect_answer 1 "Polanka w zaroślach"
expect_answer 1 "Pękata skórzana sakiewka, wypchana złotem."
expect_answer 2 "Podnosisz z ziemi pękata sakiewka."
coins=$(answer 2 | grep -o "Naliczyłeś [0-9]* złotych monet." | grep -o "[0-9]*")
[ -n "$coins" ] && [ "$coins" -ge 1000 ] && [ "$coins" -le 1180 ] || check_fail "the purse held '$coins' coins"
expect_answer 3 "Podnosisz z ziemi medalion św. Floriana."
expect_answer 4 "Wkładasz na siebie medalion św. Floriana."
expect_answer 5 "Na szyi                     medalion św. Floriana"
expect_order "Na szyi" "Na piersiach   (panc)"
expect_answer 6 "Zdejmujesz medalion św. Floriana."
expect_answer 10 "Plac przy studni"
expect_answer 11 "Podnosisz z ziemi kowalski młot."
expect_answer 12 "To jest za ciężkie byś mógł tego używać."
expect_answer 15 "Wyrzucasz na ziemię kowalski młot."
expect_answer 16 "Podnosisz z ziemi bukłak, pusty."
expect_not_answer 17 "Napełniasz"  # three words are no part of one
expect_answer 18 "Napełniasz bukłak na wodę."
expect_answer 19 "Budzisz się, spałeś"
expect_answer 20 "Upijasz parę łyków z bukłaka."
expect_answer 21 "Nie chce ci się pić."
expect_answer 22 "Napełniasz bukłak na wodę."
expect_answer 29 "Wieża czarodzieja"
expect_answer 30 "Nie masz takiego przedmiotu."
expect_answer 32 "Zielnik brata Tymoteusza jest typu książka."
expect_answer 32 "Przedmiot ten jest wart 120 złotych monet, waży 1.10 kg,"
expect_answer 32 "zaś Ty możesz go używać od 0 poziomu."
expect_answer 33 "Krwawnik zbieraj o świcie"
expect_answer 35 "Wkładasz na siebie czarny pierścień."
expect_answer 36 "Czarny pierścień nie daje sie zdjąć!"
expect_answer 38 "Wkładasz na siebie relikwiarz świętej Pelagii."
expect_answer 38 "Relikwiarz świętej Pelagii parzy Cię!"
expect_answer 38 "Zdejmujesz relikwiarz świętej Pelagii."
expect_answer 39 "Wyrzucasz na ziemię relikwiarz świętej Pelagii."
expect_answer 41 "Wkładasz na siebie czterolistna koniczyna."
expect_answer 42 "Na palcu                    czarny pierścień"
expect_not_answer 42 "koniczyna"
expect_not_answer 42 "relikwiarz"
expect_answer 43 "zielnik brata"
expect_answer 43 "Bogowie ofiarowują Ci 1 złotych monet."
expect_not "Blad"
finish
