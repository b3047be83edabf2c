#!/usr/bin/env bash
# The saves of the walkthrough: the game of walkthrough.sh (its keys in
# walkthrough_route.bash), saved in the watch house after the hunter's death
# and his sentence, is stamped as each older version 59..75 in turn; each
# loads with the messages of its upgrade steps and plays on (its quest log,
# its things, a step and a look round, a save of this version). Then the
# same game as version 58 left it, three files beside a save that says 58,
# is imported, and the next start plays on from the imported game.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/walkthrough_route.bash"
writer=${4:?the writer of version-58 file sets}

walkthrough_keys || { check_fail "no way through the draws: walkthrough_keys gave $?"; finish; }
start_world
play < <(printf '%s' "$hero"; printf '%s\n' "${moves[@]}")
expect_status 0
expect "Gra została zapisana."
save="$config/Murgwal 1.3/zapisy/zapis1.mgz"
[ -f "$save" ] || { check_fail "the walkthrough left no save"; finish; }
[ "$(word "$save" 0)" = 76 ] || check_fail "the walkthrough saved version $(word "$save" 0)"
# A life lost on the wolves' meadow: seven left.
[ "$(byte "$save" 7564)" = 7 ] || check_fail "the walkthrough's save has $(byte "$save" 7564) lives"
original=$(mktemp)
cp "$save" "$original"

# The game goes on as a player would go on: what he takes part in, what he
# carries, a step out of the watch house, a look round, a save.
play_on=(przygody ekwipunek n rozejrzyj zapisz qqw)
played_on() {
  expect_order "Strażnica" "Oto przygody, w których obecnie uczestniczysz:" "Spokojny trakt" \
    "A oto co posiadasz przy sobie:" "bukłak pełen wody" "list kredytowy na 1000 monet" \
    "Ulica Strażnicza" "Patrzysz na" "Gra została zapisana."
  expect_not "Błąd"
  [ "$(word "$save" 0)" = 76 ] || check_fail "$1: saved as version $(word "$save" 0)"
}

for version in $(seq 59 75); do
  cp "$original" "$save"
  put_byte "$save" 0 "$version"
  play /zaladuj zbyszko < <(printf '%s\n' "${play_on[@]}")
  expect_status 0
  upgrade_lines "$version"
  expect_order "${upgrade[@]}"
  count=$(grep -c "^Konwersja do wersji" <<<"$out")
  [ "$count" -eq $((${#upgrade[@]} - 1)) ] || check_fail "v$version: $count step messages"
  played_on "v$version"
  lives=$(byte "$save" 7564)
  [ "$lives" = "$(upgraded_lives "$version" 7)" ] || check_fail "v$version: $lives lives"
done

# The same game as version 58 left it: imported into a save of this version,
# the program ends; the next start plays on from it.
cp "$original" "$save"
"$writer" "$save" "$work" 1 || check_fail "the writer failed"
play /zaladuj zbyszko < <(printf '%s\n' qqw)
expect_status 0
expect_order "Zapis pochodzi z innej wersji (v58) gry.**" "Konwersja z v58..." "-- Odczytywanie" \
  "-- Zapisywanie" "Zapis przeniesiono do"
[ "$(word "$save" 0)" = 76 ] || check_fail "imported as version $(word "$save" 0)"
[ -f "$save.v58" ] || check_fail "the replaced save is not kept beside it"
play /zaladuj zbyszko < <(printf '%s\n' "${play_on[@]}")
expect_status 0
expect_not "Konwersja"
played_on "v58"
rm -f "$original"
finish
