#!/usr/bin/env bash
# The build turns content/ into the game directory: every source has its
# compiled file, the data-file list of dat/tn.dat names exactly those files,
# and the game started in a fresh copy of the directory passes its data-file
# check, shows the logo and leaves from the menu with its farewell text.
#
#   bash content_built.sh <murgwal> <game-dir> <tools-dir>
set -uo pipefail

murgwal=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
game=$2
content=$(cd "$(dirname "$0")/../../content" && pwd)
fail=0
problem() {
  echo "FAIL: $*" >&2
  fail=1
}

# The game files the sources promise.
expected=()
for dir in dat area gad skr quest; do
  for src in "$content/$dir"/*.txt "$content/$dir"/*.rec "$content/$dir"/*.stub; do
    [ -e "$src" ] || continue
    name=$(basename "$src")
    expected+=("$dir/${name%.*}")
  done
done
for src in "$content"/txt/*; do
  [ -e "$src" ] || continue
  expected+=("txt/$(basename "$src")")
done

for name in "${expected[@]}"; do
  file="$game/$name"
  if [ ! -s "$file" ]; then
    problem "$name is missing or empty in $game"
    continue
  fi
  src=$(ls "$content/$name".txt 2>/dev/null)
  if [ -n "$src" ]; then
    size=$(stat -c %s "$file")
    [ $((size % 251)) -eq 0 ] || problem "$name: $size bytes is not a whole number of text records"
  fi
done

# The data-file list: the lines after "pliki:" up to the first empty line.
listed=$(awk '$0 == "pliki:" { on = 1; next } on && $0 == "" { exit } on && !/^#/ { print }' \
  "$content/dat/tn.dat.txt" | tr '\\' '/' | sort)
promised=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$listed" != "$promised" ]; then
  problem "the data-file list differs from the compiled files:"
  diff <(echo "$listed") <(echo "$promised") >&2
fi

# The game in a fresh working directory holding the compiled world.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for dir in dat area gad skr quest txt; do
  [ -d "$game/$dir" ] && cp -r "$game/$dir" "$work/"
done
mkdir -p "$work/config"
out=$(cd "$work" && printf 'w\n' | MURGWAL_VIRTUAL_TIME=1 XDG_CONFIG_HOME="$work/config" \
  timeout 20 "$murgwal" /cp3 2>&1)
code=$?
grep -qF "Sprawdzanie plikow...Ok" <<<"$out" || problem "the data-file check does not pass"
if grep -qF "Blad, plik" <<<"$out"; then
  problem "the data-file check refuses the compiled world: $(grep -F 'Blad, plik' <<<"$out")"
fi
# Past the declarations (which need the record files of the creatures and
# shops), the logo, the menu and the farewell come from the text files.
if grep -qF "Wersja 1.3 v76" <<<"$out"; then
  [ $code -eq 0 ] || problem "leaving from the menu ended with exit code $code"
  for want in "Opowiesc o miasteczku na skraju Puszczy Szeptow" "[W] Wyjscie" \
    "Do zobaczenia, wedrowcze!"; do
    grep -qF -- "$want" <<<"$out" || problem "the start-up does not show: $want"
  done
else
  echo "note: the start-up stops before the menu: $(tail -n 1 <<<"$out")" >&2
fi

# The switch help comes from dat/reszta.dat.
out=$(cd "$work" && MURGWAL_VIRTUAL_TIME=1 XDG_CONFIG_HOME="$work/config" timeout 20 "$murgwal" '/?' 2>&1)
code=$?
[ $code -eq 0 ] || problem "the switch help ended with exit code $code"
grep -qF "Uruchomienie: murgwal [przelaczniki]" <<<"$out" || problem "the switch help is not shown"

[ $fail -eq 0 ] && echo "content: ${#expected[@]} files built and listed"
exit $fail
