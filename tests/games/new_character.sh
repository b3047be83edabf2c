#!/usr/bin/env bash
# A new character as a player makes one: the menu, the four questions with
# their help, "qqw" where it ends the game, the starting square and kit, the
# first prompt.
source "$(dirname "$0")/lib.sh"
start_world

# Help at every question; a refused race, profession and sex. An Esc after
# the last answer cuts the opening narration short, as a player would.
play <<'IN'
N
pomoc
Borys
pomoc
xyz
czl
pomoc
abc
woj
pomoc
qqw
m
xyzzy
ver
qqw
IN
expect_status 0
expect_order "Podaj swe imię, śmiałku:" "Imię bohatera" "Wybierz rasę twego bohatera:" "Rasy" \
  "Nie ma takiej rasy." "Wybierz profesję:" "Profesje" "Nie ma takiej profesji." "Wybierz plec:" \
  "Płeć" "Nie ma takiej plci." "Hmm?" "76"

# "qqw" ends the game at the name, the race and the profession.
for answers in "qqw" "Ala
qqw" "Ala
elf
qqw"; do
  play <<<"N
$answers"
  expect_status 0
done
expect_not "Wybierz plec:"

# A human warrior starts in the town, wearing his kit, saved once.
play <<'IN'
N
Jan
czlowiek
wojownik
m
qqw
IN
expect_status 0
save="$config/Murgwal 1.3/zapisy/zapis1.mgz"
if [ ! -f "$save" ]; then
  check_fail "no first save at $save"
else
  word() { od -An -tu2 -j"$1" -N2 "$save" | tr -d ' '; }
  byte() { od -An -tu1 -j"$1" -N1 "$save" | tr -d ' '; }
  long() { od -An -td4 -j"$1" -N4 "$save" | tr -d ' '; }
  [ "$(word 312),$(word 314),$(word 316)" = "285,338,13" ] || check_fail "square $(word 312),$(word 314),$(word 316)"
  [ "$(word 682) $(word 688) $(word 694)" = "553 31 32" ] || check_fail "worn $(word 682) $(word 688) $(word 694)"
  [ "$(byte 1068)" = 1 ] || check_fail "sex $(byte 1068)"
  # Rolled values plus the man's bonus; the maxima are computed before it.
  sila=$(byte 286) kond=$(byte 283) hps=$(long 178)
  { [ "$sila" = 20 ] || [ "$sila" = 21 ]; } || check_fail "SILA $sila"
  { [ "$kond" = 15 ] || [ "$kond" = 16 ]; } || check_fail "KONDYCJA $kond"
  expected_hps=$(( kond == 15 ? 21 : 22 ))
  [ "$hps" = "$expected_hps" ] || check_fail "HPS $hps for KONDYCJA $kond"
  [ "$(byte 1084)" = 10 ] || check_fail "area name length $(byte 1084)"
fi
finish
