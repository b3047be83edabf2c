#!/usr/bin/env bash
# The creatures are declared at start-up from the compiled world without a
# word; a creature state file cut short is reported and the game goes on to
# its menu; a missing creature file ends the program with exit code 1.
#
#   bash creatures_declared.sh <murgwal> <game-dir> <tools-dir>
set -uo pipefail

murgwal=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
game=$2
fail=0
problem() {
  echo "FAIL: $*" >&2
  fail=1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fresh() {
  rm -rf "$work/run"
  mkdir -p "$work/run" "$work/config"
  for dir in dat area gad skr quest txt; do
    [ -d "$game/$dir" ] && cp -r "$game/$dir" "$work/run/"
  done
}
play() {
  out=$(cd "$work/run" && printf 'w\n' | MURGWAL_VIRTUAL_TIME=1 XDG_CONFIG_HOME="$work/config" \
    timeout 20 "$murgwal" /cp3 2>&1)
  code=$?
}

fresh
play
grep -qF "Deklaracja przedmiotow...Ok" <<<"$out" || problem "the declaration of the compiled world is not quiet"
grep -qF "Blad: (DM)" <<<"$out" && problem "the compiled world's creature files are reported: $(grep -F 'Blad: (DM)' <<<"$out")"
[ $code -eq 0 ] || problem "leaving from the menu ended with exit code $code"

# 54 whole records: the creatures past them are reported and the game goes on.
fresh
head -c 972 "$game/dat/mobydekl.dat" >"$work/run/dat/mobydekl.dat"
play
grep -qF "Blad: (DM) dat/mobydekl.dat: 54 rekordow, brak mobkow 55..1500." <<<"$(tr -d '\n' <<<"$out")" ||
  problem "a short creature state file is not reported: $out"
grep -qF "[W] Wyjscie" <<<"$out" || problem "the game does not go on to its menu after the report"
[ $code -eq 0 ] || problem "exit code $code after the report"

# 55 whole records and a part of one: the start-up check ends the game
# before anything is declared.
fresh
head -c 1000 "$game/dat/mobydekl.dat" >"$work/run/dat/mobydekl.dat"
play
grep -qF "Blad, plik dat/mobydekl.dat jest uszkodzony: rekord 56 jest niepelny." <<<"$out" || problem "a cut creature state file is not named: $out"
grep -qF "Deklaracja" <<<"$out" && problem "the creatures are declared from a cut file: $out"
[ $code -eq 1 ] || problem "a cut creature state file ended with exit code $code, expected 1"

fresh
rm "$work/run/dat/mobyinit.dat"
play
[ $code -eq 1 ] || problem "a missing dat/mobyinit.dat ended with exit code $code, expected 1"
grep -qF "dat/mobyinit.dat" <<<"$out" || problem "a missing dat/mobyinit.dat is not named: $out"

[ $fail -eq 0 ] && echo "creatures: declared quietly, a short file reported, a cut or missing one ends the game"
exit $fail
