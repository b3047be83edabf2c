#!/usr/bin/env bash
# The whole game as one player plays it: a new human hunter, in one game,
# reads the help, walks and looks through every area of the demo world
# (those of the highest levels made invisible), opens a door with its key,
# pushes a boulder aside and picks a lock, takes and wears things, eats and
# drinks, buys and sells with haggling, banks and
# changes money, orders a dish, brews a potion, talks through a dialogue and
# asks about topics, takes and finishes the gardener's quest and a job of the
# bureau, kills creatures with blows and with a summoned falcon, gains a
# level, practises and trains, sleeps, rests, meditates, sets a snare, lights
# a campfire, dies and comes back, is arrested and sits out his sentence,
# saves and leaves; then the save is loaded and the game goes on. The keys
# and what they do are in walkthrough_route.bash; here are the checks, each
# on the lines that show a step worked.
#
# Both runs together stay under two minutes of virtual time. The developer
# word "test2" prints the clock (and then silences the game), so the clock
# of the first run is read by a second run of the same keys that types it
# in place of leaving; leaving costs its fixed pauses on top.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/walkthrough_route.bash"

walkthrough_keys || { check_fail "no way through the draws: walkthrough_keys gave $?"; finish; }
start_world
play < <(printf '%s' "$hero"; printf '%s\n' "${moves[@]}")
expect_status 0
first_game=$out

said() { grep -qF -- "$2" <<<"$(reply "$1")" || check_fail "after \"${step_cmd[$1]}\" ($1): missing: $2"; }
said_re() { grep -qE -- "$2" <<<"$(reply "$1")" || check_fail "after \"${step_cmd[$1]}\" ($1): missing /$2/"; }
not_said() { ! grep -qF -- "$2" <<<"$(reply "$1")" || check_fail "after \"${step_cmd[$1]}\" ($1): unexpected: $2"; }
haggled() { said_re "$1" "^(Targujesz się do upadłego\.|Nic nie wytargowałe(s|ś)\.)$"; }

# Nothing the walkthrough typed met a fight it did not start, and no key of
# a fight ran as a command.
# (Up to the death: the walk back from the Chapel of Rebirth is no concern
# of this check.)
[[ "${out%%Padasz martwy na ziemię.*}" != *"Nie da się iść w tę stronę."* ]] || check_fail "a step went astray"
expect_not "Co chcesz zrobić? >"
expect_not "Błąd"

# --- The help.
said narration "Interwał w tekstach specjalnych [ms]"
said help_book "Księga pomocy"
said help_book "polecenia     ruch          otoczenie"
said help_fight "zabij <kto> - atakujesz"
said guide "Jak grać w Murgwala"
said skills "sidła"

# --- The areas walked through: a square of each, and a thing looked at
# where the area has one (what "spójrz" shows of a thing a description
# names).
said look_road "Patrzysz na zachód."
said clearing "Polanka w zaroślach"                  # miasto.are
said shed "Szopa ogrodnika"                          # ogrod.are
said arbour_text '"Ogrodom powiedz pokój, a otworzą się przed tobą."'
said cellar "Piwnica ratusza"                        # underdes.are
said runes "Runy wyryto w posadzce tak głęboko"
said crypt "Krypta"
said sarcophagi "Wieka sarkofagów pokrywa gruby kurz"
said old_cemetery "Furtka starego cmentarza"        # cmentarz.are
said grave "Zapadnięty grób"
said pit "Jama pod pękniętą płytą jest płytka i pusta."
said yard "Plac ćwiczeń"
said yard "Na słupie wisi słomiana kukła"
said arena "Piaszczysta arena"                       # arena.are
said arena_look "Z bliska plamy okazują się rdzą"
said armoury "Zbrojownia areny"
said tower_yard "Dziedziniec wieży"
said sundial "Kamienny zegar słoneczny z godzinami wyrytymi rzymskimi cyframi."
said tower "Wieża czarodzieja"
said school "Dziedziniec szkoły"                     # szkola.are
said chalk "Tabliczka mnożenia wypisana kredą"
said lecture_hall "Sala wykładowa"
said library "Biblioteka szkolna"
said hexen "Rozstaje"                                # hexen.are
said hexen_bureau "Biuro przygód w Hexen"
said gnomes "Wioska gnomów"                          # gnomwio.are
said workshop "Warsztat Tryba"
said bird "Mosiężny ptak ma oczy z zielonego szkła."
said cave "Grota goblinów"                        # gobliny.are
said throne "Kamienny tron jest za duży na goblina."
said lair "Legowisko"
said mine "Wejście do kopalni"                       # kopalnia.are
said face "Przodek"
said tools "Kilofy i łopaty z pękniętymi trzonkami"
said canyon "Wylot kanionu"                          # kanion.are
said bones "Kości są stare i wybielone słońcem"
said ledge "Półka skalna"
said smithy "Kuźnia"
said ring_gate "Wejście do kręgu"                    # arenax.are
said tally "Na tablicy ktoś kredą liczy zwycięstwa"
said cages "Klatki"
said hut "Chata rybaka"
said pier "Molo w Hexen"
said boat "Płaskodenna łódź przewoźnika"
said swim "Płycizna zatoki"
said bay_bottom "Dno zatoki"
said dominium "Nabrzeże Dominium"                    # dominion.are
said galleys "Galery mają wysokie rufy"
said fish_market "Targ rybny"
said skull_gate "Brama Miasta Czaszki"              # skulcity.are
said skull_fountain "Woda cieknie z oczodołów kamiennej czaszki"
said bonecarvers "Zaułek kościarzy"
said vaults "Schody w podziemiach"                   # podzskul.are
said ossuary "Ossuarium"
said canal_look "Zaglądasz w czarną wodę."
said west_gate "Brama Zachodnia"
said forest "Skraj puszczy"                          # puszcza.are
said look_forest "Patrzysz na południe."
said trees "Buki i jodły są tu tak stare"
said lothar_yard "Podwórze"                         # lothar.are
said lothar_look "Patrzysz na zachód."
said lothar "Pracownia Lothara"
said lothar "2) Może innym razem."
said lothar "Mistrz Lothar wzrusza ramionami i wraca do swojej księgi."
said study "Pracownia kronikarza"                    # kronika.are
said study_map "Na starej mapie ktoś zaznaczył węglem drogę przez bagna."
said study_desk "Ciężkie biurko z czarnego dębu"
said terrace "Taras nad chmurami"
said spit "Mierzeja"                                 # cypel.are
said beach "Plaża na mierzei"
said cape "Cypel"
said lighthouse "Szczyt latarni"
said cliff_path "Ścieżka nad urwiskiem"              # klify.are
said watchtower "Stara strażnica"
said watchtower_top "Szczyt strażnicy"
said jetty "Pomost przy szopie"                      # przystan.are
said boatyard "Warsztat szkutnika"
said net_loft "Sieciarnia"
said old_harbour "Stara przystań"
said breakwater "Koniec falochronu"
said shallows "Płytkie dno"                          # zatoka.are
said sand "Piaszczyste dno"
said watch_house2 "Strażnica"
said invisible "Twoje ciało staje się przezroczyste i znika ci z oczu."
said heath "Wrzosowisko"                             # wrzosy.are
said burnt_shed "Spalona szopa"
said camp "Opuszczony obóz"
said pass "Przełęcz Wichrów"                         # szczyt.are
said summit "Szczyt Gromu"
said rock "Pod omszałą skałą"
said sesame "Ledwie wymawiasz te słowa, skała zaczyna drżeć."
said chamber "Skalna komora"
said shaft "Dno szybu"                               # sztolnie.are
said shaft "Stary krasnolud Borwin drzemie przy latarni"
said ossuary2 "Kostnica"
said catacombs "Wejście do katakumb"                 # katakumb.are
said watch_house3 "Strażnica"

# --- Doors: the cellar's opened with the key found in the barrel, the
# grotto's boulder pushed aside, the shop's lock picked by night (the pick
# gives, fails, or breaks and leaves nothing to pick with).
said barrel "A oto co znalazłeś: mosiężny klucz"
said take_key "Podnosisz z ziemi mosiężny klucz."
said open_cellar "Mosiężny klucz zgrzyta w zamku i drzwi do piwnic się otwierają."
said boulder "głaz drgnie i z chrzęstem odtacza się na bok"
said grotto "Grota"
said shop_door "Przed kramem"
said_re pick "^(Skobel ustępuje pod wytrychem\. Drzwi kramu są otwarte\.|Przez jakiś czas grzebiesz wytrychem w zamku, ale nic to nie daje\.)$"
said_re pick2 "^(To przejście stoi otworem\.|Skobel ustępuje pod wytrychem\. Drzwi kramu są otwarte\.|Przez jakiś czas grzebiesz wytrychem w zamku, ale nic to nie daje\.|Nie możesz tego otworzyć bez klucza\.)$"
if grep -qF "Wytrych łamie ci się w ręku." <<<"$(reply pick)"; then said pick2 "Nie możesz tego otworzyć bez klucza."; fi

# --- Things taken, worn, eaten and drunk.
said take_lockpick "Podnosisz z ziemi wytrych."
said wear_lockpick "Wkładasz na siebie wytrych."
said take_rusks "Podnosisz z ziemi suchary."
said take_waterskin "Podnosisz z ziemi bukłak, pusty."
said fill_waterskin "Napełniasz bukłak na wodę."
said spring "Gasisz pragnienie świeżą wodą."
said wear_torch "Bierzesz do lewej ręki pochodnia."
# The torch lights the dark alley: its name and its description show (the
# thief hiding there shows only when the hunter's roll to spot him holds,
# which the clock's draws decide).
said alley "Zaułek pod nawisem"
said alley "Pod ścianą stoi stara beczka na deszczówkę"
said eat "Zjadasz bochenek chleba."
said drink "Wypijasz flaszka wody."

# --- Trade: the purse, the bank (the letter of credit written after the
# deposit and the withdrawal, so that the deposit does not break it into
# change), two shops, the old-iron buyer.
coins=$(reply purse | sed -n 's/^Naliczyłeś \([0-9]*\) złotych monet\.$/\1/p')
{ [ -n "$coins" ] && [ "$coins" -ge 1000 ] && [ "$coins" -le 1180 ]; } || check_fail "the purse held '$coins' coins"
said bank 'Kantor "Pod Złotym Groszem"'
said change "Wymieniasz 1000 złota."
said deposit "Wpłacasz na konto 100 złota."
said withdraw "Wypłacasz z konta 20 złota."
said purse_after "list kredytowy na 1000 monet"
said shop 'Kram "Pod Wagą"'
said shop 'Kramarz Bonifacy krząta się między półkami'
said shop_list "Pochodnia"
for s in buy_torch sell_snares buy_vial buy_yarrow buy_plantain sell_dagger; do haggled $s; done
said buy_torch "Kupujesz pochodnia za "
said sell_snares "Sprzedajesz sidła z końskiego włosia za "
said stall "Szklana fiolka"
said buy_vial "Kupujesz szklana fiolka za "
said buy_yarrow "Kupujesz ziele krwawnika za "
said buy_plantain "Kupujesz liść babki za "
said sell_dagger 'Sprzedajesz sztylet "Żądło" za '

# --- A potion brewed: yarrow and plantain make the healing potion when the
# skill holds, else the failed brew.
said brew "Bierzesz się za warzenie mikstury."
said add_yarrow "Dodajesz do fiolki ziele krwawnika"
said add_plantain "Dodajesz do fiolki liść babki"
said_re brewed "mikstura leczenia|dziwny płyn"
not_said brewed "szklana fiolka"

# --- Talk: the gardener's conversation with the option his quest grafts on
# it, the innkeeper's three levels, the option an answer shows and the jump
# into the clerk's conversation; questions about topics.
said gardener "Ogrodnik Wit unosi słomkowy kapelusz na powitanie."
said gardener "3) Zapytaj o dzika."
said gardener '"Bywaj, wędrowcze."'
said ask_gardener "To stary odyniec z Puszczy Szeptów."
said innkeeper "Karczmarz stawia przed tobą piwo w pełnym kuflu."
said innkeeper "3) Zapytaj o gościa w kapturze."
said innkeeper "Siedzi w kącie od trzech dni i płaci srebrem."
said innkeeper "Urzędnik przygląda ci się spod oka."
said innkeeper "Powiedz tylko: przyjmij zadanie."
said ask_innkeeper "Biuro przygód ma kantor w karczmie Pod Siwym Kogutem"

# --- The gardener's quest: asked, the watch, the boar, the reward; a level.
said shed "Co noc jakiś dzik ryje mi grządki."
said shed "Dziękuję ci z całego serca!"
said arbour "Altana"
said phrase "przez ogród przebiega ciepły powiew"
said hidden_garden "Ukryty ogródek"
said beds "Przykucasz za krzakiem fasoli i czekasz w ciszy na dzika."
said boar "Na grządki wchodzi wielki dzik!"
said reward "Przepłoszyłeś go? Niech cię bogowie błogosławią!"
said reward "Ogrodnik odlicza ci do ręki trzydzieści monet."
said reward "*******      Zdobywasz 1 poziom!    *******"
said reward "Zyskujesz "
said quest_log "Spokojny trakt"
not_said quest_log "Drobne ogrodnictwo"

# --- The bureau's job, of the kind the trial games chose.
said job "Szef mówi:"
said job "w miejscu zwanym"
case "$job_kind" in
  1) said job_item "Podnosisz z ziemi $job_item."
     said job_done "Urzędnik ogląda znalezisko pod światło" ;;
  3) said job_there "Podróżnik rozgląda się z ulgą."
     said job_done "Podróżnik dotarł cały i zdrowy" ;;
  5) said job_there "Kurier odbiera przesyłkę, kwituje odbiór"
     said job_done "Przesyłka doręczona" ;;
esac
said job_there "$job_place"
said_re job_done "^Otrzymujesz [0-9]+ punktów doświadczenia\.$"
said_re job_done "^Nagroda za wykonanie zadania: [0-9]+ złotych monet\.$"

# --- Sleep, a meal.
said guest_rooms "Izby gościnne"
said_re sleep "^Budzisz się, spałeś [6-9] godzin$"
said dish "Karczmarz stawia przed tobą gliniany talerz parującej pieczeni"

# --- Fights: the rat killed with blows; the falcon summoned by its hot key
# fights at the hunter's side against the second rat.
said cove "Pod kładką przemyka tłusty szczur wodny."
said rat "Zaczynasz walkę z szczurem wodnym."
said rat "Twoje cięcie"
said rat "Zabiłeś szczura wodnego !!!"
said_re rat "^Otrzymujesz [0-9]+ punktów doświadczenia\.$"
said hot_key "Teraz pod klawiszem s jest użycie umiejętności wezwanie sokoła"
said rat2 "Zaczynasz walkę z szczurem wodnym."
said rat2 "Zupełnie znikąd przylatuje do Ciebie sokół."
said_re rat2 "^Sokoła [a-zęóąśłżźćń]+ [^ ].* szczura wodnego"
said rat2 "Zabiłeś szczura wodnego !!!"

# --- Practice and training with the master of arms, the levels of the
# cheat word.
said guild "Mistrz oręża Bartosz"
said level2 "*******      Zdobywasz 2 poziom!    *******"
said level3 "*******      Zdobywasz 3 poziom!    *******"
said practise_falcon "Bierzesz się ostro do nauki."
said practise_falcon "wezwanie sokoła"
said practise "Bierzesz się ostro do nauki."
said practise ": miecze."
said train "Dźwigasz kamienie i worki z piaskiem. Stajesz się silniejszy."

# --- The forest: the snare and the campfire, whichever way their rolls
# went; a rest; a meditation, begun or not.
if grep -qF "Zakładasz sidła na zwierzynę" <<<"$(reply snare)"; then
  said_re snare "^Coś się szamoce w sidłach, okazuje się, że złapałeś (zająca|kuropatwę|królika|bażanta)\.$"
  said snare "Szybko oprawiasz upolowaną zwierzynę."
else
  said snare "Trochę ci ręce latają, więc nie udaje Ci się sklecić sideł."
fi
said_re campfire "^(Za pomocą dwóch deseczek rozpalasz ogień, dorzucasz trochę drewna i już ognisko|Poparzyleś się tylko, a ogniska i tak nie rozpaliłeś)"
[ -n "$(reply rest | grep -v '^<' | grep -v '^$' | head -n 1)" ] || check_fail "the round of rest said nothing"
said_re meditate "^(Siadasz wygodnie i koncentrujesz swój umysł na medytacji\.|Nie udało ci się skoncentrować\.)$"

# --- Past the wolves' meadow, death by the troll at the bridge, and back in
# the Chapel of Rebirth with the worn things at the hunter's feet, taken
# back and worn again.
said meadow "Dzika łąka"
said bridge "Most nad wąwozem"
said bridge "Troll rzuca się na Ciebie!!!"
said bridge "Zostałeś zabity przez trolla!!!!"
not_said bridge "Zostajesz rozbrojony!"
expect_order "Dzika łąka" "rzuca się na Ciebie!!!" "Padasz martwy na ziemię." "|___|" \
  "Osuwasz się w ciemność..." "Powoli wraca Ci świadomość" "Kaplica Odrodzenia" "Kamizelka z jeleniej skóry"
said take_vest "Podnosisz z ziemi skórzana kamizelka."
said take_cutlass "Podnosisz z ziemi myśliwski kordelas."
said take_boots "Podnosisz z ziemi skórzane buty."
said take_torch "Podnosisz z ziemi pochodnia."
said wear_vest "Wkładasz na siebie skórzana kamizelka."
said wield_cutlass "Bierzesz do prawej ręki myśliwski kordelas jako broń."
said wear_boots "Wkładasz na siebie skórzane buty."
said worn "W prawej ręce               myśliwski kordelas"
said worn "W lewej ręce                pochodnia"

# --- Arrested, judged, jailed, released.
said arrest '"Jesteś aresztowany!!" Dajesz się aresztować czy wszczynasz walkę? a/w'
said arrest "Strażnica"
said arrest '"Zostajesz oskarżony o: "'
said_re arrest '^"Zostajesz skazany na [0-4] dni aresztu\."$'
said arrest "Cela"
expect_order "Cela" "Odsiedziałeś swoje. Wynoś się i nie wracaj." "Korytarz przed celami" "Strażnica"
said watch_house "Strażnica"

# --- Saved and left.
said save "Gra została zapisana."
said quit " Czy na pewno chcesz wyjsc? (pamietaj o zapisaniu gry!)"
said quit "Do zobaczenia, wędrowcze!"
save="$config/Murgwal 1.3/zapisy/zapis1.mgz"
[ -f "$save" ] || check_fail "no save at $save"
# A life less than the eight a new character has; the watch house.
[ "$(od -An -tu1 -j7564 -N1 "$save" | tr -d ' ')" = 7 ] || check_fail "lives $(od -An -tu1 -j7564 -N1 "$save")"
[ "$(od -An -tu2 -j312 -N6 "$save" | tr -s ' ')" = " 279 358 13" ] || check_fail "saved on $(od -An -tu2 -j312 -N6 "$save")"

# --- The save loaded by name, and the game goes on from it.
play /zaladuj zbyszko < <(printf '%s\n' dane przygody ekwipunek n rozejrzyj zapisz test2 qqw)
expect_status 0
expect_not "Błąd wczytywania"
expect_order "Wersja 1.3 v76" "Strażnica" "Nazywasz się Zbyszko" "Posiadasz 3 poziom doświadczenia." \
  "Oto przygody, w których obecnie uczestniczysz:" "Spokojny trakt" \
  "A oto co posiadasz przy sobie:" "bukłak pełen wody" "list kredytowy na 1000 monet" \
  "Ulica Strażnicza" "Patrzysz na" "Gra została zapisana."
clock() { sed -n 's/^It is now 12:\([0-9][0-9]\):\([0-9][0-9]\)\.\([0-9][0-9]\)$/\1 \2 \3/p' <<<"$out" | head -n 1; }
read -r m s cs <<<"$(clock)"
[ -n "$m" ] || check_fail "the second run printed no clock"
second=$((10#${m:-99} * 6000 + 10#${s:-0} * 100 + 10#${cs:-0}))

# --- The virtual clock of the first run, read by the same keys with the
# clock typed in place of leaving (the keys of "wyjdź" and its answer).
start_world
play < <(printf '%s' "$hero"; printf '%s\n' "${moves[@]:0:${#moves[@]}-2}" test2 qqw)
read -r m s cs <<<"$(clock)"
[ -n "$m" ] || check_fail "the timing run printed no clock"
first=$((10#${m:-99} * 6000 + 10#${s:-0} * 100 + 10#${cs:-0}))
# Leaving pauses 4 s after the farewell and 0.35 s a line of the credits
# (stopped by the end of input at the first).
total=$((first + 400 + 35 + second))
echo "virtual time: first run $((first / 100)).$((first % 100)) s before leaving, second run" \
  "$((second / 100)).$((second % 100)) s; with leaving $((total / 100)) s"
[ "$total" -lt 12000 ] || check_fail "the walkthrough took $((total / 100)) s of virtual time"
out=$first_game
finish
