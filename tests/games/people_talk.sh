#!/usr/bin/env bash
# The people of the town answer as a player meets them: the guard at the
# gate, the trader in his shop, the herb woman and the old-iron buyer on the
# market talk and answer questions; the herb woman's potion of
# invisibility can be bought; in the tavern the innkeeper's beer goes to the
# man in the hood who sits in the corner, who tells of the crypt for it and
# whom the innkeeper knows by the word "kaptur"; the cemetery's stairs take
# the player down to the crypt with "d" and back with "u". Typed in UTF-8
# with Polish letters, then once more without them: the young woodcutter of
# the glade, the guard again, and the innkeeper's beer drunk as "piwo".
source "$(dirname "$0")/lib.sh"
start_world

moves=(
  n                               # 1 the hidden clearing
  "weź sakiewka"                  # 2 a thousand and more
  s w                             # 3, 4 the east gate
  "zagadaj strażnik" 1 4          # 5 his service, goodbye
  w w w n                         # 6..9 Bonifacy's shop
  "zagadaj kramarz" 2 4           # 10 his wares, goodbye
  "zapytaj kramarz pochodnia"     # 11
  s w w                           # 12..14 the market
  lista                           # 15
  "kup mikstura niewidzialności"  # 16
  "zagadaj zielarka" 1 4          # 17
  "zagadaj handlarz" 2 4          # 18
  "zapytaj handlarz kuźnia"       # 19
  s s s w w                       # 20..24 the tavern's hall
  "zagadaj karczmarz" 1 1 1 4     # 25 the gossip of the crypt: a beer
  "zapytaj karczmarz kaptur"      # 26
  "zagadaj nieznajomy" 1 3        # 27 the beer for him; goodbye
  "zapytaj nieznajomy krypta"     # 28
  ekwipunek                       # 29 the beer is gone
  e e s s s e                     # 30..35 the cemetery
  d                               # 36 the crypt's anteroom
  u                               # 37 back
)
play < <(printf 'N\nJan\nczłowiek\nwojownik\nm\n\033'; printf '%s\n' "${moves[@]}" qqw)
expect_status 0
expect_answer 5 "Strażnik miejski prostuje się i opiera dłoń na drzewcu włóczni."
expect_answer 5 "1) Zapytaj o jego służbę."
expect_answer 5 "Służę w straży dziewiąty rok."
expect_answer 5 "Idź z bogami. I trzymaj się z dala od kłopotów."
expect_not_answer 5 "nie ma ci nic do powiedzenia"
expect_answer 10 "Pochodnie, latarnie, ubrania, suchary i suszone mięso"
expect_answer 10 "Zapraszam ponownie!"
expect_answer 11 "Pochodnia pali się długo i nie gaśnie na wietrze."
expect_answer 15 "Mikstura niewidzialności"
expect_answer 16 "Kupujesz mikstura niewidzialności za "
expect_not_answer 16 "Nie mam aż takiej ilości."
expect_answer 17 "Agata jestem. Zbieram zioła od dziecka"
expect_answer 18 "Kupuję broń, każdą: miecze, topory, maczugi"
expect_answer 19 "Kuźnia jest w Hexen."
expect_answer 24 "W kącie izby, z kapturem naciągniętym na oczy, siedzi nieznajomy."
expect_answer 25 "Karczmarz stawia przed tobą piwo w pełnym kuflu."
expect_answer 26 "Ten w kapturze, co siedzi tam w kącie?"
expect_not_answer 26 "Nie wiem nic o tym."
expect_answer 27 "1) Postaw mu piwo od karczmarza."
expect_answer 27 "Stawiasz przed nieznajomym piwo."
expect_answer 27 "Zejdź"
expect_answer 27 "Otrzymujesz 20 punktów doświadczenia"
expect_answer 28 "Mówiłem ci już: schody z kaplicy cmentarnej"
expect_not_answer 29 "piwo w kuflu"
expect_answer 35 "Wyjścia: wschód: furtka starego cmentarza, zachód, w dół: do krypty."
expect_answer 36 "Przedsionek krypty"
expect_answer 37 "Cmentarz"
expect_not "nie ma ci nic do powiedzenia"
expect_not "Nie da się iść w tę stronę."

# Without Polish letters, in the plain code page.
start_world
moves=(
  s s w                           # 1..3 the woodcutters' glade
  "zagadaj drwal" 2 4             # 4 will he come along; goodbye
  e n n w                         # 5..8 back to the east gate; he follows
  "zagadaj straznik" 3 4          # 9 the road beyond the gate
  w w w w w s s s w w             # 10..19 the tavern's hall
  "zagadaj karczmarz" 1 1 1 4     # 20 a beer
  "wypij piwo"                    # 21 drunk as it is called
)
play /cp3 < <(printf 'N\nJan\nczlowiek\nwojownik\nm\n\033'; printf '%s\n' "${moves[@]}" qqw)
expect_status 0
expect_answer 4 "Ruszaj, a pojde za toba krok w krok"
expect_answer 9 "Za brama zaczyna sie Puszcza Szeptow."
expect_answer 20 "Karczmarz stawia przed toba piwo w pelnym kuflu."
# The beer is found by its word (a fresh character is seldom thirsty yet).
grep -qE "Wypijasz piwo w kuflu\.|Wiecej nie wypijesz, jestes pelen\." <<<"$(answer 21)" ||
  check_fail "wypij piwo: $(answer 21)"
expect_not_answer 21 "Nie posiadasz takiego napitku."
expect_not "nie ma ci nic do powiedzenia"
finish
