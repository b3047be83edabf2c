#!/usr/bin/env bash
# Doors a player opens without the key: a warrior forces the shop's door
# until it gives (each failure hurts, never below one hit point); an assassin,
# who starts with a set of lockpicks, picks at it until the lock gives or the
# lockpick breaks.
# (The key, closing and both sides of one door: walk_demo.sh.)
#
# The shop is open by day: the developer word "polnoc" lets the day go by, and
# the door is shut from dusk to dawn.
source "$(dirname "$0")/lib.sh"
start_world

to_the_shop='polnoc\nw\nw\nw\nw\n'

# A new game starts a minute before dawn: the shop's door opens as the
# clock passes seven. A player still inside at dusk is shown out as the
# door shuts, and the door stays shut.
play /cp3 < <(printf "NJan\nczlowiek\nwoj\nm\n\033w\nw\nw\nw\nn\npolnoc\nn\nqqw\n")
expect_status 0
expect_order "Przed kramem" 'Kram "Pod Waga"' "Kramarz Bonifacy krzata sie" \
  "Kramarz Bonifacy gasi swiece i uprzejmie, lecz stanowczo wyprasza cie" "Przed kramem" \
  "Okiennice i drzwi kramu sa zamkniete."
[ "$(grep -c 'Kram "Pod Waga"' <<<"$out")" -eq 1 ] || check_fail "the shop was entered after dusk"

# The shop's latch gives sooner or later; the town hall's iron-bound cellar
# door is too strong for a novice and only hurts him.
play /cp3 < <(printf "NJan\nczlowiek\nwoj\nm\n\033${to_the_shop}n\n"; for i in $(seq 1 60); do
  printf 'wywaz n\n'; done; printf 'n\ns\nw\nw\nn\nwywaz d\nwywaz d\nwywaz d\nwywaz d\nqqw\n')
expect_status 0
expect_order "Przed kramem" "Okiennice i drzwi kramu sa zamkniete."
forced=$(grep -c "Z trzaskiem wyrywasz skobel. Drzwi kramu staja otworem." <<<"$out")
hurt=$(grep -c "Powaznie sie ranisz!" <<<"$out")
[ "$forced" -eq 1 ] || check_fail "sixty tries did not force the door ($hurt failures)"
grep -q "<0hp\|<-" <<<"$out" && check_fail "a failed force went below one hit point"
expect_order "Z trzaskiem wyrywasz skobel." "To przejscie stoi otworem." 'Kram "Pod Waga"' \
  "Sien ratusza" "Powaznie sie ranisz!" "<1hp" "Powaznie sie ranisz!" "<1hp"

play /cp3 < <(printf "NAla\nczlowiek\nskr\nk\n\033${to_the_shop}"; for i in $(seq 1 30); do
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
  check_fail "thirty tries neither picked the lock nor broke the lockpick ($fails failures)"
fi
[ "$fails" -ge "$broken" ] || check_fail "a lockpick broke without a failed try"
finish
