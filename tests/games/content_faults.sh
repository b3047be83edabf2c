#!/usr/bin/env bash
# Content slips as a player meets them. For each kind of file the game opens
# during play (a script, a dialogue, a quest, an area, a keyed text file and
# the record files of dat/) the file is removed, then damaged three ways (cut
# inside a record, garbage of the right size, a size no record count fits),
# and the command that opens it is played. A file the game opens during play
# is reported in one line naming it and the game goes on; it is then saved,
# and the save loads again, the character intact, once the file is back. A
# file the start-up check verifies (every file of the list of dat/tn.dat is
# checked to be there; the record files are checked whole) ends start-up with
# one line naming it, and the save of the game before stays as it was.
#
# Then a record file damaged while the game runs, and the cases of saves: a
# quest whose file is gone waits in the save and runs again once the file is
# back; an entrance to an area that is not there leaves the player where he
# stands; an item of a wear slot past the named ones is carried and left out
# of the list of worn items; and the import of a version-58 save refuses,
# before writing anything, a save whose area is not there, and takes one
# whose quest has no file.
source "$(dirname "$0")/lib.sh"
tools_dir=$(cd "$3" && pwd)
writer=${4:?the writer of version-58 file sets}
content=$(cd "$(dirname "$0")/../../content" && pwd)
export MURGWAL_CHEAT_CODE=qwerty
esc=$'\033'

# A new character saved where he starts; the save kept aside as $good.
new_game() {
  start_world
  saves="$config/Murgwal 1.3/zapisy"
  save="$saves/zapis1.mgz"
  play /cp3 < <(printf '%s\n' N Jan czlowiek woj m; printf '%s' "$esc"; printf '%s\n' zapisz qqw)
  [ -f "$save" ] || check_fail "no save of the new game"
  good=$(mktemp -p "$work")
  cp "$save" "$good"
}

# The save loads, the character with his kit, and nothing is passed over.
loads_intact() {
  play /zaladuj jan /cp3 < <(printf '%s\n' ekwipunek qqw)
  expect_status 0
  expect_not "Pominieto uszkodzony zapis"
  expect "Przewodnik po Murgwalu"
  expect "A oto co posiadasz przy sobie:"
}

# The damages of a file: cut inside its last record, garbage of its own
# size, three bytes past its end.
damage() {
  local file=$1 how=$2 size
  size=$(stat -c %s "$file")
  case $how in
    cut) truncate -s $((size - 10)) "$file" ;;
    garbage) yes 'Smieci w pliku, ktory mial byc dobry.' | head -c "$size" >"$file" ;;
    longer) printf 'abc' >>"$file" ;;
  esac
}

# A file opened during play, damaged each way: the command that opens it
# reports it in one line ($3 the file's name as said) and the game goes on to
# save; the save loads with the file back. The commands are split at blanks;
# a % inside one stands for a blank of that command. $4, when given, checks
# more of what the play printed.
during_play() {
  local file=$1 commands=$2 line=$3 after=${4:-} how
  for how in cut garbage longer; do
    new_game
    damage "$work/$file" "$how"
    play /zaladuj jan /cp3 < <(printf '%s\n' $commands | tr '%' ' '; printf '%s\n' zapisz qqw)
    expect_status 0
    expect "Blad, plik $line jest uszkodzony."
    expect "Gra zostala zapisana."
    expect_not "(BRBTF)"
    expect_not "wejscia/wyjscia"
    [ -n "$after" ] && "$after"
    cp "$game_dir/$file" "$work/$file"
    loads_intact
  done
}

# A listed file removed, or a record file damaged: start-up ends with the
# one line and exit 1, the save is untouched and loads once the file is
# back.
at_start() {
  local file=$1 how=$2 line=$3
  new_game
  if [ "$how" = removed ]; then rm "$work/$file"; else damage "$work/$file" "$how"; fi
  play /zaladuj jan /cp3 <<<qqw
  expect_status 1
  expect "$line"
  expect_not "damaged data"
  expect_not "Nowa gra"
  cmp -s "$save" "$good" || check_fail "$file $how: the save was written"
  cp "$game_dir/$file" "$work/$file"
  loads_intact
}

# The route from the forest road to the tavern's hall.
to_tavern="w w w w w w s s s w w"

# Scripts: one that no file holds, and a damaged one of the list.
new_game
play /zaladuj jan /cp3 < <(printf '%s\n' qwerty '~zrob.@.998' '~zrob.@.998' zapisz qqw)
expect_status 0
[ "$(grep -c "Blad, brak pliku skr/skr998.skr." <<<"$out")" -eq 2 ] || check_fail "the missing script is not reported at each meeting"
expect "Gra zostala zapisana."
loads_intact
during_play skr/skr001.skr "qwerty ~zrob.@.1" skr/skr001.skr
at_start skr/skr001.skr removed "Blad, brak pliku skr/skr001.skr."

# A dialogue: talk and a question.
during_play gad/gad0023.gad "$to_tavern zagadaj%karczmarz zapytaj%karczmarz%piwo" gad/gad0023.gad
at_start gad/gad0023.gad removed "Blad, brak pliku gad/gad0023.gad."

# A quest: the gardener's, started by the first visit to his shed. A quest
# whose file cannot be read does not start.
quest_not_begun() {
  expect_answer 3 "Blad, plik quest/q0062.qst jest uszkodzony."
  expect_not_answer 3 "Wedrowcze, moze ty mi pomozesz?"
  expect_not_answer 4 "Drobne ogrodnictwo"
}
during_play quest/q0062.qst "e e s przygody" quest/q0062.qst quest_not_begun
at_start quest/q0062.qst removed "Blad, brak pliku quest/q0062.qst."

# An area: the gardens, east of the forest road. The way is refused and the
# player stays on the road.
stays_on_the_road() {
  expect_answer 1 "Blad, plik area/ogrod.are jest uszkodzony."
  expect_answer 2 "Lesny trakt pod Murgwalem"
}
during_play area/ogrod.are "e spojrz" area/ogrod.are stays_on_the_road
at_start area/ogrod.are removed "Blad, brak pliku area/ogrod.are."

# A keyed text file: the guide the character carries is read from the book.
during_play dat/book.dat "czytaj%przewodnik" dat/book.dat
at_start dat/book.dat removed "Blad, brak pliku dat/book.dat."

# The record files of dat/: the taverns' bill of fare and the item
# catalogue. Removed or damaged, start-up ends before any game is loaded;
# garbage that every record of the file accepts is played.
for file in dat/karczmy.dat dat/obj.dat; do
  at_start "$file" removed "Blad, brak pliku $file."
  at_start "$file" cut "Blad, plik $file jest uszkodzony: rekord"
  at_start "$file" longer "Blad, plik $file jest uszkodzony: rekord"
  new_game
  damage "$work/$file" garbage
  play /zaladuj jan /cp3 < <(printf '%s\n' ekwipunek; printf '%s\n' $to_tavern; printf '%s\n' 'zamow piwo' zapisz qqw)
  if [ "$status" -eq 1 ]; then
    expect "Blad, plik $file jest uszkodzony w rekordzie"
    cmp -s "$save" "$good" || check_fail "$file garbage: the save was written"
  else
    expect_status 0
    expect "Gra zostala zapisana."
  fi
  expect_not "damaged data"
  cp "$game_dir/$file" "$work/$file"
  loads_intact
done

# A record file damaged behind the start-up check's back, while the game
# runs: the order that reads it is reported in one line, and the game goes
# on and saves. (The character is made hungry first: hunger, G1.LICZG, is
# the long at byte 234 of the save.)
new_game
printf '\x88\x13\x00\x00' | dd of="$save" bs=1 seek=234 conv=notrunc status=none
# The game's output goes to a file, so that the file is damaged only once
# the game stands in the tavern's hall, however slow the machine.
transcript="$work/transcript"
(
  printf '%s\n' $to_tavern
  for _ in $(seq 1 600); do
    grep -qF "Izba karczemna" "$transcript" 2>/dev/null && break
    sleep 0.1
  done
  printf 'abc' >>"$work/dat/karczmy.dat"
  printf '%s\n' 'zamow piwo' 'zamow piwo' zapisz qqw
) | (cd "$work" && MURGWAL_VIRTUAL_TIME=1 XDG_CONFIG_HOME="$config" timeout 90 "$murgwal" /zaladuj jan /cp3 >"$transcript" 2>&1)
status=$?
out=$(cat "$transcript")
expect_status 0
[ "$(grep -c "Blad, plik dat/karczmy.dat jest uszkodzony." <<<"$out")" -eq 2 ] ||
  check_fail "the tavern's file damaged during play is not reported at each order"
expect "Gra zostala zapisana."
expect_not "damaged data"
cp "$game_dir/dat/karczmy.dat" "$work/dat/karczmy.dat"
loads_intact

# A quest of no listed file: started, saved, its file lost. The save loads,
# says once which quest waits for which file, plays on and saves; with the
# file back (now with a section for its state) the quest runs again.
new_game
quest_text() {
  printf '%s\n' "$@" >"$work/q.txt"
  "$tools_dir/btfenc" -q -u "$work/q.txt" "$work/quest/q0136.qst" || check_fail "btfenc failed"
}
quest_text "0136;inny" "!spr.!." "Nigdy." "/"
play /zaladuj jan /cp3 < <(printf '%s\n' qwerty '~zrob.[.0136;start' zapisz qqw)
expect_status 0
rm "$work/quest/q0136.qst"
play /zaladuj jan /cp3 < <(printf '%s\n' n s zapisz qqw)
expect_status 0
expect_not "Pominieto uszkodzony zapis"
[ "$(grep -c "Zadanie 0136 wstrzymane do powrotu pliku: brak pliku quest/q0136.qst." <<<"$out")" -eq 1 ] ||
  check_fail "the waiting quest is not reported once"
expect "Gra zostala zapisana."
loads_intact
quest_text "0136;start" "!spr.!." "Pielgrzym wraca na trakt." "=koniec" "/"
play /zaladuj jan /cp3 < <(printf '%s\n' spojrz qqw)
expect_status 0
expect "Pielgrzym wraca na trakt."
expect_not "wstrzymane"

# An entrance whose area exit names a file that is not in area/: the fork's
# way into the gamekeeper's hut is given an exit to "brak".
new_game
sed 's|^%;2;chata;290;350;13$|&\n%;1;brak;0|' "$content/area/puszcza.are.txt" >"$work/p.txt"
grep -qF '%;1;brak;0' "$work/p.txt" || check_fail "the fork's entrance is not in the area source"
"$tools_dir/btfenc" -q -u "$work/p.txt" "$work/area/puszcza.are" || check_fail "btfenc failed"
play /zaladuj jan /cp3 < <(printf '%s\n' s s w e s "wejdz chata" "wejdz chata" spojrz zapisz qqw)
expect_status 0
[ "$(grep -c "Blad, brak pliku area/brak.are." <<<"$out")" -eq 2 ] || check_fail "the missing area is not reported at each try"
expect_order "Blad, brak pliku area/brak.are." "Blad, brak pliku area/brak.are." "Rozwidlenie" "Gra zostala zapisana."
expect_not "Chata gajowego"
cp "$game_dir/area/puszcza.are" "$work/area/puszcza.are"
loads_intact

# An item of wear slot 29 (the short sword, number 32, so changed): given,
# carried, put on, left out of the worn list.
new_game
printf '\x1d' | dd of="$work/dat/obj.dat" bs=1 seek=$((31 * 194 + 132)) conv=notrunc status=none
play /zaladuj jan /cp3 < <(printf '%s\n' qwerty '~zrob.(.32;1' ekwipunek 'zaloz krotki' uzbrojenie zapisz qqw)
expect_status 0
expect "krotki miecz"
expect "Gra zostala zapisana."
[ "$(answer 5 | grep -c "krotki miecz")" -eq 0 ] || check_fail "the item of wear slot 29 is listed as worn"
loads_intact

# A version-58 save whose area is not in area/: refused before anything is
# written, with the reason; the save and its file set stay as they were.
new_game
printf '\x09stare.are' | dd of="$save" bs=1 seek=1084 conv=notrunc status=none
"$writer" "$save" "$work" 1 || check_fail "the writer failed"
stamped=$(mktemp -p "$work")
cp "$save" "$stamped"
play /zaladuj jan /cp3 <<<qqw
expect "Nie mozna przeniesc zapisu z wersji 58: brak pliku obszaru area/stare.are."
expect_not "Zapis przeniesiono"
cmp -s "$save" "$stamped" || check_fail "the refused version-58 save was written"
[ ! -e "$save.v58" ] || check_fail "a copy of the refused version-58 save was kept"

# A version-58 save whose quest has no file: imported, and the quest waits.
new_game
quest_text "0099;inny" "!spr.!." "Nigdy." "/"
mv "$work/quest/q0136.qst" "$work/quest/q0099.qst"
play /zaladuj jan /cp3 < <(printf '%s\n' qwerty '~zrob.[.0099;x' zapisz qqw)
rm "$work/quest/q0099.qst"
"$writer" "$save" "$work" 1 || check_fail "the writer failed"
play /zaladuj jan /cp3 <<<qqw
expect "Zapis przeniesiono do"
play /zaladuj jan /cp3 <<<qqw
expect_status 0
expect "Zadanie 0099 wstrzymane do powrotu pliku: brak pliku quest/q0099.qst."
expect_not "Pominieto uszkodzony zapis"
loads_intact

finish
