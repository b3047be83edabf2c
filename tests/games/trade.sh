#!/usr/bin/env bash
# Trade as a player meets it: a cleric finds a purse, lists the herb woman's
# stall on the market, buys from her (haggling as he goes), sells his mace to
# the old-iron buyer who stands beside her, brews a potion of what he bought,
# pays money into the bank, takes some out and changes it, orders two dishes
# in the tavern and throws the dice at the gaming table. Typed with Polish
# letters in UTF-8, then once more without them.
source "$(dirname "$0")/lib.sh"
start_world

# The haggling roll of a cleric's 15 % goes either way: one of its two lines.
haggled() {
  grep -qE "Targujesz się do upadłego\.|Nic nie wytargował(es|eś)\." <<<"$(answer "$1")" ||
    check_fail "after prompt $1: no haggling line"
}

# The money of an inventory listing: letters of credit, hundred-pieces and
# small coins, each line's count in brackets or one.
purse() {
  answer "$1" | awk '
    function count(line) { return match(line, /^\( *[0-9]+\)/) ? substr(line, 2, RLENGTH - 2) + 0 : 1 }
    /list kredytowy na [0-9]+ monet/ { match($0, /na [0-9]+ monet/); v = substr($0, RSTART + 3, RLENGTH - 9); sum += count($0) * v }
    /złoty talar/ { sum += count($0) * 100 }
    /złota moneta/ { sum += count($0) }
    END { print sum + 0 }'
}
coins() { answer "$1" | awk '/złota moneta/ { n = match($0, /^\( *[0-9]+\)/) ? substr($0, 2, RLENGTH - 2) + 0 : 1 } END { print n + 0 }'; }

moves=(
  n                      # 1 the hidden clearing
  "weź sakiewka"         # 2 a thousand and more
  s w w w w w w          # 3..9 to the market
  lista                  # 10 the herb woman's stall
  "kup fiolka"           # 11
  "kup 2*ziele"          # 12
  "kup liść"             # 13
  "kup 20*fiolka"        # 14 she has nine
  "kup miotłę"           # 15 she has none
  "zdejmij buzdygan"     # 16
  "sprzedaj buzdygan"    # 17 to the buyer, not to her
  "sprzedaj chleb"       # 18 he buys weapons only
  "wpłać 10"             # 19 no bank here
  "warz fiolka"          # 20
  "dodaj ziele"          # 21
  "dodaj liść"           # 22
  mieszaj                # 23 nothing is said
  ekwipunek              # 24 the potion, or a failed brew
  e e e e s              # 25..29 the counting house
  "wpłać"                # 30 how much?
  "wpłać 100"            # 31
  "wypłać 50"            # 32
  "wypłać 1234567890"    # 33 too long an amount
  "wypłać 999999"        # 34 more than the account holds
  "wymień 999"           # 35 too little to change
  ekwipunek              # 36
  "wymień 1000"          # 37
  ekwipunek              # 38 the same money in the fewest pieces
  n w w w w s s s w w    # 39..48 the tavern's hall
  "zamów pieczeń"        # 49 not hungry yet
  polnoc                 # 50 the day goes by
  "zamów pieczeń"        # 51
  "zamów kaczkę"         # 52 not on the bill of fare
  "zamów zupa"           # 53 the second dish
  lista                  # 54 nobody sells here
  w                      # 55 the gaming table
  zagraj                 # 56 then the dice: 2, die 1 again, Enter, Enter
)
play < <(printf 'N\nJan\nczlowiek\nkleryk\nm\n\033'; printf '%s\n' "${moves[@]}"; printf '2\n1\n\n\nqqw\n')
expect_status 0

expect_answer 2 "Podnosisz z ziemi pękata sakiewka."
expect_answer 9 "Pod ratuszem zielarka rozłożyła stragan"
expect_answer 10 "A oto co możesz nabyć:"
expect_answer 10 "[ Cena      Poz  Waga ] Nazwa"
expect_answer 10 "[ 5           0  0.10 ] Szklana fiolka"
expect_answer 10 "[ 2           0  0.02 ] Liść babki"
expect_answer 10 "Mikstura niewidzialności"
for n in 11 12 13 17; do haggled $n; done
expect_answer 11 "Kupujesz szklana fiolka za "
expect_answer 12 "Kupujesz 2*ziele krwawnika za "
expect_answer 13 "Kupujesz liść babki za "
expect_answer 14 'Zielarka Agata mówi: "Nie mam aż takiej ilości."'
expect_answer 15 'Zielarka Agata mówi: "Nie mam czegoś takiego."'
expect_answer 17 "Sprzedajesz buzdygan za "
expect_answer 18 'Handlarz Hieronim stwierdza: "Ja bym tego nie kupił".'
expect_answer 19 "Nie jesteś w banku."
expect_answer 20 "Bierzesz się za warzenie mikstury."
expect_answer 21 "Dodajesz do fiolki ziele krwawnika"
expect_answer 22 "Dodajesz do fiolki liść babki"
# Yarrow and plantain: the healing potion when the skill holds, else the
# failed brew of 300 + 302 = 602 (602 mod 18 = 8): item 739.
grep -qE "mikstura leczenia|dziwny płyn" <<<"$(answer 24)" || check_fail "no potion brewed"
expect_not_answer 24 "szklana fiolka"
expect_not_answer 24 "liść babki"
expect_answer 29 'Kantor "Pod Złotym Groszem"'
expect_answer 30 "Ile chcesz wpłacić?"
expect_answer 31 "Wpłacasz na konto 100 złota."
expect_answer 32 "Wypłacasz z konta 50 złota."
expect_answer 33 "Ta kwota jest za duża. Podziel ją na mniejsze."
expect_answer 34 'Bankier mówi "Nie masz tyle na koncie"'
expect_answer 35 'Bankier mówi "Kwota jest za mała. List wypisuję od 1000 monet"'
expect_answer 37 "Wymieniasz 1000 złota."
before=$(purse 36)
after=$(purse 38)
[ "$before" -ge 1000 ] && [ "$before" = "$after" ] || check_fail "the change turned $before gold into $after"
[ "$(coins 38)" -lt 100 ] || check_fail "a hundred small coins or more after the change"
expect_answer 38 "list kredytowy na 1000 monet"
expect_answer 48 "Izba karczemna"
expect_answer 49 "Jesteś zbyt napchany żeby coś jeszcze wcisnąć."
expect_answer 51 "Karczmarz stawia przed tobą gliniany talerz parującej pieczeni"
expect_answer 52 "Nie możesz tu takiej potrawy zamówić."
expect_answer 53 "Dostajesz miskę gorącej zupy rybnej"
expect_not_answer 53 "wcisnąć"
expect_answer 54 "Nikt nie ma tu niczego Ci do sprzedania."
expect_answer 55 "Stół graczy"
expect_answer 56 "W co grasz?"
expect "ktora rzucic?"
expect_not "Blad"

# Without Polish letters, in plain ASCII: the same words find their way.
moves=(
  w w w w w w            # 1..6 to the market
  "kup lisc"             # 7
  "kup 0*ziele"          # 8 a count of nothing buys one
  e e e e s              # 9..13
  "wplac 50"             # 14
  "wyplac 20"            # 15
  "wymien 100"           # 16
  kup                    # 17
  sprzedaj               # 18
)
play /cp3 < <(printf 'N\nJan\nczlowiek\nkleryk\nm\n\033'; printf '%s\n' "${moves[@]}"; printf 'qqw\n')
expect_status 0
expect_answer 7 "Kupujesz lisc babki za "
expect_answer 8 "Kupujesz ziele krwawnika za "
expect_answer 14 "Wplacasz na konto 50 zlota."
expect_answer 15 "Wyplacasz z konta 20 zlota."
expect_answer 16 'Bankier mowi "Kwota jest za mala. List wypisuje od 1000 monet"'
expect_answer 17 "Co chcesz kupic?"
expect_answer 18 "Co chcesz sprzedac?"
finish
