#!/usr/bin/env bash
# The training yard behind the temple: the two straw dummies and the
# skeleton bound to a post never strike back, and breaking them teaches next
# to nothing. A new warrior destroys all three with his blows and is still
# at level 0, a few points of experience richer.
#
# A fight reads its keys from the line being typed: the blanks of a long
# line are the rounds' keys, so that no Enter falls into a fight.
source "$(dirname "$0")/lib.sh"
start_world

keys=$(printf '%*s' 900 '')
moves=(
  w w w w w w s s s s s w  # from the forest road to the training yard
  "zabij kukla" "$keys"
  "zabij kukla" "$keys"
  "zabij szkielet" "$keys"
  dane
)
play /cp3 < <(printf 'N\nJan\nczlowiek\nwoj\nm\n\033'; printf '%s\n' "${moves[@]}"; printf 'qqw\n')
expect_status 0
expect_order "Plac cwiczen" \
  "Zaczynasz walke z kukla." "Kukla rozsypuje sie w garsc slomy." "Otrzymujesz 2 punktow doswiadczenia." \
  "Zaczynasz walke z kukla." "Kukla rozsypuje sie w garsc slomy." "Otrzymujesz 2 punktow doswiadczenia." \
  "Zaczynasz walke z spetanym szkieletem." "Spetany szkielet rozpada sie u stop slupa" \
  "Otrzymujesz 2 punktow doswiadczenia." "Posiadasz 0 poziom doswiadczenia."
expect_not "Zdobywasz 1 poziom!"
expect_not "Zniszczyles"
expect_not "Padasz martwy"
finish
