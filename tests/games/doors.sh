#!/usr/bin/env bash
# Doors a player cannot open with a key: forcing the shop's door fails and
# hurts (never below one hit point); an assassin, who starts with a set of
# lockpicks, picks at it until the lock gives or the lockpick breaks.
# (The key, closing and both sides of one door: walk_demo.sh.)
source "$(dirname "$0")/lib.sh"
start_world

to_the_shop='w\nw\nw\nw\n'

play /cp3 < <(printf "NJan\nczlowiek\nwoj\nm\n\033${to_the_shop}n\nwywaz n\nwywaz n\nqqw\n")
expect_status 0
expect_order "Przed kramem" "Okiennice i drzwi kramu sa zamkniete." "Powaznie sie ranisz!" \
  "<1hp" "Powaznie sie ranisz!" "<1hp"

play /cp3 < <(printf "NAla\nczlowiek\nskr\nk\n\033${to_the_shop}"; for i in 1 2 3 4 5 6 7 8 9 10; do
  printf 'otworz n\n'; done; printf 'n\nqqw\n')
expect_status 0
picked=$(grep -c "Skobel ustepuje pod wytrychem." <<<"$out")
fails=$(grep -c "Przez jakis czas grzebiesz wytrychem w zamku, ale nic to nie daje." <<<"$out")
broken=$(grep -c "Wytrych lamie ci sie w reku." <<<"$out")
if [ "$picked" -eq 1 ]; then
  # Picked: the door stands open, and the step goes into the shop.
  expect "To przejscie stoi otworem."
  expect 'Kram "Pod Waga"'
  [ "$broken" -eq 0 ] || check_fail "the lockpick broke, yet the lock was picked"
elif [ "$broken" -eq 1 ]; then
  # Broken: no lockpick is left, so a door without a key stays shut.
  expect_order "Wytrych lamie ci sie w reku." "Nie mozesz tego otworzyc bez klucza."
  expect "Okiennice i drzwi kramu sa zamkniete."
else
  check_fail "ten tries neither picked the lock nor broke the lockpick ($fails failures)"
fi
[ "$fails" -ge "$broken" ] || check_fail "a lockpick broke without a failed try"
finish
