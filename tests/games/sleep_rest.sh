#!/usr/bin/env bash
# Resting and sleeping pass game time: a rest round is half an hour (90
# units, and one more when it ends) and ends on a key; a sleep lasts six to
# nine hours of 180 units, and one unit more. The game's time is read from
# the saves "zapisz" writes before and after (with CJ clear it takes none).
source "$(dirname "$0")/lib.sh"
start_world

walk=""
for i in $(seq 1 25); do walk="${walk}e\nw\n"; done
play /cp3 < <(printf "NJan\nczlowiek\nwoj\nm\n\033zapisz\nodpoczywaj\nzapisz\n${walk}zapisz\nspij\nzapisz\nqqw\n")
expect_status 0
expect "Budzisz sie, spales"
# A rest round first says what the resting character does, then shows the
# prompt's values.
after_rest=$(awk '/>odpoczywaj$/ { getline; print; exit }' <<<"$out")
[[ -n "$after_rest" && "$after_rest" != "<"* ]] || check_fail "the rest round says nothing: '$after_rest'"

# The game's time of four saves: day x 4321 + time of day.
save="$config/Murgwal 1.3/zapisy/zapis1.mgz"
times=()
# Each "zapisz" overwrites the slot: play again and stop after each save.
inputs=("zapisz" "zapisz\nodpoczywaj\nzapisz" "zapisz\nodpoczywaj\nzapisz\n${walk}zapisz"
        "zapisz\nodpoczywaj\nzapisz\n${walk}zapisz\nspij\nzapisz")
for input in "${inputs[@]}"; do
  start_world
  play /cp3 < <(printf "NJan\nczlowiek\nwoj\nm\n\033${input}\nqqw\n")
  save="$config/Murgwal 1.3/zapisy/zapis1.mgz"
  [ -f "$save" ] || { check_fail "no save"; finish; }
  czas=$(od -An -tu2 -j1050 -N2 "$save" | tr -d ' ')
  dzien=$(od -An -td4 -j1056 -N4 "$save" | tr -d ' ')
  times+=($((dzien * 4321 + czas)))
done
rest=$((times[1] - times[0]))
[ "$rest" -eq 95 ] || check_fail "a rest round and its command took $rest units, not 90 + 1 + 4"
sleep=$((times[3] - times[2]))
case "$sleep" in
  1085 | 1265 | 1445 | 1625) ;;  # 6..9 hours, one unit more, and the command's four
  *) check_fail "a sleep and its command took $sleep units" ;;
esac
hours=$(grep -o "spales [0-9]* godzin" <<<"$out" | grep -o "[0-9]*")
[ "$hours" = "$(((sleep - 5) / 180))" ] || check_fail "slept $hours hours in $sleep units"
finish
