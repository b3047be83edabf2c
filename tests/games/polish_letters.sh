#!/usr/bin/env bash
# Polish letters typed as a player types them, in UTF-8 (the default code
# page) and without diacritics: every help topic the help book's menu prints
# opens its page when typed as printed; an alias whose name is a command word
# typed with its letters is refused like the same word typed without them;
# an alias body is confirmed and listed as typed; the journal keeps a note's
# letters.
source "$(dirname "$0")/lib.sh"
start_world

new_game='N\nJan\nczlowiek\nwojownik\nm\n\033'

# The topics as the menu prints them: the lines between its title and the
# line under the table.
play < <(printf "${new_game}pomoc\nqqw\n")
topics=$(sed -n '/^Księga pomocy/,/^Krótki przewodnik/p' <<<"$out" | sed -n '/^  [a-ząćęłńóśźż]/p' | tr -s ' ' '\n' | sed '/^$/d')
[ "$(wc -l <<<"$topics")" -ge 20 ] || check_fail "the menu printed too few topics: $topics"
plain=$(sed 'y/ąćęłńóśźż/acelnoszz/' <<<"$topics")

# Each topic typed with its letters and without them opens a page.
lines=""
for t in $topics $plain; do lines+="pomoc $t\n"; done
play < <(printf "${new_game}${lines}qqw\n")
expect_status 0
opened=$(grep -c "Magiczna księga otwiera się nagle przed tobą." <<<"$out")
empty=$(grep -c "Kartki są puste." <<<"$out")
[ "$opened" -eq $(( $(wc -l <<<"$topics") * 2 )) ] || check_fail "$opened pages asked for"
[ "$empty" -eq 0 ] || check_fail "$empty topics typed as printed found empty pages"
# A capital or two and an abbreviation with a Polish letter.
play < <(printf "${new_game}pomoc Umiejętności\npomoc ŚMIERĆ\npomoc kośc\nqqw\n")
[ "$(grep -c "Kartki są puste." <<<"$out")" -eq 0 ] || check_fail "a topic with capitals found no page"

# Alias names: a command word is refused with or without its letters.
play < <(printf "${new_game}alias weź czas\nalias spójrz czas\nalias wez czas\nalias Zjedz czas\nalias\nqqw\n")
[ "$(grep -c "Nazwa aliasa pokrywa się z jednym z poleceń." <<<"$out")" -eq 4 ] ||
  check_fail "not every command word was refused as an alias name"
expect_not 'Polecenie: "'

# An alias body is shown as it was typed, and runs: "xt" opens the shop's
# door from the street.
play < <(printf "${new_game}alias xt otwórz n\nalias ół czas\nalias\nół\nqqw\n")
expect 'Polecenie: "xt" oznacza teraz:otwórz n;.'
expect 'Polecenie: "ół" oznacza teraz:czas;.'
expect_order "A oto twoje aliasy:" "xt  otwórz n;" "ół  czas;"
expect_not "�"
expect "Jest w okolicach godziny"

# The journal keeps the note's letters, typed in full or not.
play < <(printf "${new_game}dziennik Kupić miecz w sklepie\ndziennik + Żółta gęś\ndzien Łuk\ndziennik\nqqw\n")
expect "1: Kupić miecz w sklepie"
expect "2: Żółta gęś"
expect "3: łuk"
finish
