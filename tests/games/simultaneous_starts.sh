#!/usr/bin/env bash
# Twenty new games started at the same moment by one user: each takes a save
# slot of its own, and every one of them is there to be loaded afterwards.
source "$(dirname "$0")/lib.sh"
start_world
saves="$config/Murgwal 1.3/zapisy"
n=20

pids=()
for i in $(seq 1 $n); do
  (cd "$work" && printf "N\nGracz$i\nczlowiek\nwojownik\nm\n\033zapisz\nqqw\n" |
    MURGWAL_VIRTUAL_TIME=1 XDG_CONFIG_HOME="$config" timeout 60 "$murgwal" >/dev/null 2>&1) &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || check_fail "a game ended with exit code $?"; done

count=$(ls "$saves" | grep -c '^zapis[0-9]*\.mgz$')
[ "$count" -eq $n ] || check_fail "$count save files for $n games: $(ls "$saves" | tr '\n' ' ')"
# Each save holds its own character: the name is the player record's
# string at byte 250.
names=$(for f in "$saves"/zapis*.mgz; do dd if="$f" bs=1 skip=251 count=7 2>/dev/null; echo; done | sort -u | grep -c Gracz)
[ "$names" -eq $n ] || check_fail "$names different characters in the saves"
ls "$saves" | grep -v '\.mg[zy]$' && check_fail "files left beside the saves"
finish
