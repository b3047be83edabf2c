#!/usr/bin/env bash
# Every example the help book ("help", "pomoc" and each page of "pomoc
# <temat>") and the guide ("czytaj przewodnik") print, typed as printed where
# a player would type it, and each doing what the page says. Where an
# example needs what a new character lacks (a healing potion for the fight,
# the spell of identification), an action line (a cheat word) grants it
# first; the example itself is typed as the page prints it. Forms with
# <placeholders> are typed with a real word in their place.
#
# The command words a page only names in a list (pociągnij, pchnij, obróć,
# wejdź, poderżnij and the like) are not examples; the race, profession and
# sex answers the help suggests at character creation are typed too.
source "$(dirname "$0")/lib.sh"
export MURGWAL_CHEAT_CODE=qwerty
esc=$'\033'

# Whatever an example prints, it is no command the game does not know, no
# page the book lacks and no spell the caster does not find.
no_refusals() {
  expect_not "Hmm?"
  expect_not "Kartki są puste."
  expect_not "To nie jest czar."
}

# --- A warrior in the town: the guide, every page of the book, the
# commands of "help", the options, the journal, aliases and the history, the
# well, the cellar door, the tavern and the bureau.
topics=(polecenia ruch kierunki otoczenie przedmioty ekwipunek handel pieniądze bank walka czary
  magia umiejętności trening postać poziomy doświadczenie rozmowa zadania biuro jedzenie głód
  pragnienie odpoczynek sen medytacja drzwi dziennik czas aliasy historia opcje prompt zapis
  wyjście eliksiry karczma kości śmierć)
rests=()
for i in $(seq 16); do rests+=(odpoczywaj); done
a=(
  help pomoc "pomoc wal" "czytaj przewodnik"
  "${topics[@]/#/pomoc }"
  '!2' '!9' '!?'                             # two pages again, then the history
  sp spójrz wez s n                          # the forest road: south and back
  3n '!' s                                   # the clearing through the bushes, then no way on
  lokum lokum ekwipunek uzbrojenie dane /exp umiejętności przygody czas
  "dziennik Kupić miecz" "dziennik + Kupić tarczę" dziennik "dziennik - 2" dziennik "dziennik -" dziennik
  /konfiguracja /k /kolor /kolor /wyjścia /wyjścia /grupowanie /grupowanie /walka_chybia
  /walka_chybia /walka_ciosy /walka_ciosy /stoplin /stoplin /qbzz /qbzz /monohistoria
  /monohistoria /autobranie /autobranie "/wczas 50" "/qczas 5" "/prompt <#hhp #mm #vmv #fexp>"
  /prompt /przyporządkuj
  odpoczywaj śpij opatrz działanie           # the rest lasts until dawn
  rozejrzyj "alias rr rozejrzyj;czas" rr alias "unalias rr"
  w "kontra strażnik"                        # the gate and its guard
  w w "spójrz studnia" "weź bukłak" "napełnij bukłak" pij
  w w n "przeszukaj beczka" "weź klucz" s    # the dark alley: the cellar key
  w lista "wyceń klucz" n "otwórz d" "zamknij d" s  # the market, the town hall
  s s s w w "spójrz tablica"
  "zagadaj karczmarz" 1 3 3                  # rumours, enough of them, goodbye
  "zagadaj karczmarz" qqw
  "zapytaj karczmarz praca"
  n "przyjmij zadanie" "anuluj zadanie" "zdaj zadanie" s
  w zagraj 2 "" "" "" e                      # the dice: three throws, nothing kept
  "${rests[@]}" "zamów piwo" "pomoc karczma"
  zapisz
)
start_world
play < <(printf 'N\nJan\nczłowiek\nwojownik\nm\n%s' "$esc"; printf '%s\n' "${a[@]}" qqw)
expect_status 0
no_refusals
expect "Przewodnik po Murgwalu dla przybyszów"
# The examples the games below type are the ones the pages print.
for e in "czytaj przewodnik     zagadaj karczmarz     zamów piwo" "pomoc wal pokaże stronę o walce" \
  "3n to trzy kroki na północ" "na przykład spójrz studnia" "zabij 2.kukła atakuje drugą z dwóch kukieł" \
  "na przykład zażyj mikstura leczenia" "czaruj uzdr rzuci uzdrowienie" "(czaruj ident przewodnik)" \
  "/przyporządkuj o ognisty dotyk - odtąd w walce klawisz o" "na przykład zagadaj karczmarz" \
  "zapytaj karczmarz praca" "napełnij bukłak - napełniasz" "na przykład otwórz d w sieni" \
  "a potem zamknij d" "alias rr rozejrzyj;czas" "Przykład: /prompt <#hhp #mm #vmv #fexp>" \
  "na przykład zamów piwo" "spójrz tablica" "Młody drwal Jasiek z polany drwali w puszczy"; do
  expect "$e"
done
expect "Magiczna księga zamyka się z trzaskiem i znika."
for t in Polecenia Ruch "Rozglądanie się" Przedmioty "Handel i pieniądze" Bank Walka Czary \
  "Umiejętności i trening" "Twoja postać" Rozmowa Zadania "Biuro przygód" "Jedzenie i picie" \
  Odpoczynek Drzwi Dziennik Czas "Aliasy i historia poleceń" Opcje "Linijka zachęty" \
  "Zapis i koniec gry" Eliksiry Karczma Kości Śmierć; do
  expect "$t"
done
expect_order "exp>sp" "Leśny trakt pod Murgwalem" "exp>spójrz" "Leśny trakt pod Murgwalem" \
  "exp>wez" "Co chcesz wziąć?" "exp>s" "Skraj puszczy" "exp>n" "Leśny trakt pod Murgwalem"
expect_order "exp>3n" "Polanka w zaroślach" "Nie da się iść w tę stronę." "Nie da się iść w tę stronę." \
  "exp>!" "Nie da się iść w tę stronę." "Nie da się iść w tę stronę." "Nie da się iść w tę stronę." \
  "exp>s" "Leśny trakt pod Murgwalem"
expect_order "exp>ekwipunek" "A oto co posiadasz przy sobie:" \
  "exp>uzbrojenie" "krótki miecz" "exp>dane" "Nazywasz się Jan" \
  "exp>/exp" "A oto ile punktów doświadczenia potrzebujesz na kolejnych poziomach." \
  "exp>przygody" "Oto przygody, w których obecnie uczestniczysz:" \
  "exp>czas" "Jest w okolicach godziny" "exp>rozejrzyj" "Patrzysz na "
expect_order "exp>dziennik" "1: Kupić miecz" "2: Kupić tarczę" "exp>dziennik - 2" "exp>dziennik" \
  "1: Kupić miecz" "exp>dziennik -" "exp>dziennik" "exp>/konfiguracja"
journal_after_cut=${out#*exp>dziennik -$'\n'}
[[ "${journal_after_cut%%exp>/konfiguracja*}" != *"Kupić"* ]] || check_fail "the emptied journal still lists a note"
expect "Polecenie: \"rr\" oznacza teraz:rozejrzyj;czas;."
expect_order "exp>rr" "Patrzysz na " "Jest w okolicach godziny" "exp>alias" "rr  rozejrzyj;czas;" \
  "exp>unalias rr" "Usuwasz alias o nazwie \"rr\"."
expect_order "exp>!2" "Magiczna księga otwiera się" "exp>!9" "Magiczna księga otwiera się" "exp>!?" "pomoc śmierć"
expect_order "exp>/konfiguracja" "# Interfejs:" "exp>/k" "# Interfejs:" \
  "exp>/kolor" "Kolorowanie tekstu:" "exp>/wyjścia" "Wyróżnienie wyjść pobocznych:" \
  "exp>/grupowanie" "Grupowanie przedmiotów" "exp>/walka_chybia" "Wyświetlanie ciosów chybiających:" \
  "exp>/walka_ciosy" "Ciosy pomiędzy" "exp>/stoplin" "Czekanie na klawisz" "exp>/qbzz" "Plumknięcie" \
  "exp>/monohistoria" "Pojedyncze występowanie" "exp>/autobranie" "Automatyczne branie" \
  "exp>/wczas 50" "50" "exp>/qczas 5" "5" "exp>/prompt" "Oto aktualny prompt: <#hhp #mm #vmv #fexp>"
expect_order "exp>spójrz studnia" "Zaglądasz w głąb studni." "exp>weź bukłak" "Podnosisz z ziemi bukłak" \
  "exp>napełnij bukłak" "Napełniasz bukłak na wodę." "exp>pij"
expect_order "exp>przeszukaj beczka" "A oto co znalazłeś: mosiężny klucz" "exp>weź klucz" "Podnosisz z ziemi mosiężny klucz." \
  "exp>lista" "exp>wyceń klucz" "Wartość przedmiotu:" \
  "exp>otwórz d" "drzwi do piwnic się otwierają." "exp>zamknij d" "Zamykasz drzwi do piwnic"
expect_order "exp>spójrz tablica" "piwo z Hexen, kufel . . .  3 zł" \
  "exp>zagadaj karczmarz" "3) Dość plotek." "Dość plotek." "1) Zapytaj o plotki." "Pożegnaj się." \
  "exp>zagadaj karczmarz" "exp>zapytaj karczmarz praca" "Pracy szukasz?" \
  "exp>przyjmij zadanie" "exp>anuluj zadanie" "exp>zdaj zadanie" "Nie podejmowałeś się żadnego zadania..." \
  "exp>zagraj" "W co grasz?" \
  "exp>zamów piwo" "Płacisz karczmarzowi 3 złote monety." "Karczmarz nalewa z beczki kufel"
expect "Gra została zapisana."

# The page on the well's water says "pij" quenches thirst there: the
# answer is the one for water, not "no water here".
expect_not "Tu nie ma źródła wody"

# --- A mage on the training yard: the fight page's examples. The attack
# spell goes under a key and that key casts it in the fight; Enter takes
# one ordinary command, the potion; the grave accent flees.
start_world
play < <(
  printf 'N\nAla\nelf\nmag\nk\n%s' "$esc"
  printf '%s\n' qwerty '~zrob.(.740;1' "pomoc czary" "czaruj ognisty dotyk" "/przyporządkuj o ognisty dotyk" \
    /przyporządkuj w w w w w w s s s s s w "kontra kukła" "zabij 2.kukła"
  printf 'o\nzażyj mikstura leczenia\n'
  printf '`%.0s' $(seq 1 12)
  printf '\n%s\n' ekwipunek qqw
)
expect_status 0
expect_not "To nie jest czar."
expect "Teraz pod klawiszem o jest użycie umiejętności ognisty dotyk"
expect_order "exp>/przyporządkuj" "Ognisty dotyk  o" "Zaczynasz walkę z kukłą."
fight=${out#*Zaczynasz walkę z kukłą.}
[[ "$fight" == *"Twoje ogniste dotknięcie"* || "$fight" == *"Nie udało Ci się dotknąć kukły."* ]] ||
  check_fail "the key o cast no fire touch in the fight"
expect_order "Zaczynasz walkę z kukłą." "Co chcesz zrobić? > zażyj mikstura leczenia" "Zażywasz mikstura leczenia." \
  "Usiłujesz wyrwać się z walki !"
inventory=${out##*exp>ekwipunek}
[[ "$inventory" != *"mikstura leczenia"* ]] || check_fail "the potion is still carried after zażyj"

# --- A cleric: spells by name outside a fight, one with the item it takes;
# then the woodcutter Jasiek, who comes along once the player walks on from
# his clearing, as the fight page says.
start_world
play < <(
  printf 'N\nJan\nczlowiek\nkleryk\nm\n%s' "$esc"
  printf '%s\n' qwerty '~zrob.g.identyfikacja;95;5' "czaruj uzdr" "czaruj ident przewodnik" \
    s s w "spójrz jasiek" e n qqw
)
expect_status 0
# The code word and the action line get the game's "Hmm?"; no example does.
expect_not "To nie jest czar."
[ "$(grep -c -F "Hmm?" <<<"$out")" -eq 2 ] || check_fail "an example of the cleric's game was not understood"
expect_order "exp>czaruj uzdr" "Kładziesz dłonie na ranach i szepczesz modlitwę do Jasnej Pani." "exp>czaruj ident przewodnik"
ident=${out#*exp>czaruj ident przewodnik}
ident=${ident%%exp>*}
[[ "$ident" == *"Przewodnik po Murgwalu jest typu książka."* || "$ident" == *"Straciłeś koncentrację."* ]] ||
  check_fail "czaruj ident przewodnik cast no identification"
expect_order "Polana drwali" "(TOWARZYSZ)Młody drwal Jasiek" "exp>e" "Drwal Jasiek nadchodzi z zachodu." \
  "exp>n" "Drwal Jasiek nadchodzi z południa."

# --- The answers the help at character creation suggests: "kr" for the
# race, "woj" for the profession, "k" or "m" for the sex.
start_world
play < <(printf 'N\nOla\npomoc\nkr\npomoc\nwoj\npomoc\nk\n%s' "$esc"; printf '%s\n' dane qqw)
expect_status 0
expect "na przykład kr."
expect "na przykład woj."
expect "Jesteś Krasnoludem płci żeńskiej, zaś z profesji Wojownikiem."

# --- Without Polish letters, in the code page /cp3: the tavern's board,
# its drinks and dishes as the board names them.
start_world
play /cp3 < <(
  printf 'N\nJan\nczlowiek\nwoj\nm\n%s' "$esc"
  printf '%s\n' w w w w w w s s s w w "spojrz tablica" "${rests[@]}" "${rests[@]}" "zamow wino" "zamow miod" "zamow pieczen" \
    "pomoc rozmowa" "/cp" qqw
)
expect_status 0
no_refusals
expect_order "exp>spojrz tablica" "Pod Siwym Kogutem podajemy:" \
  "exp>zamow wino" "Placisz karczmarzowi 20 zlotych monet." \
  "exp>zamow miod" "Placisz karczmarzowi 6 zlotych monet." \
  "exp>zamow pieczen" "Placisz karczmarzowi 12 zlotych monet." \
  "exp>pomoc rozmowa" "wpisz numer tej, ktora wybierasz."
finish
