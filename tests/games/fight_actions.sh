#!/usr/bin/env bash
# A fight on the training yard fought with hot keys: a cleric (all his
# skills opened by the cheat words, the griffin's summons granted by an
# action line) binds keys to the magic missile and the summons, walks to the
# yard behind the temple and attacks a straw dummy. In the rounds he presses
# the keys of the missile, the stunning blow, the summons and the healing,
# then F1 until he gets away.
source "$(dirname "$0")/lib.sh"
start_world
export MURGWAL_CHEAT_CODE=qwerty

esc=$'\033'

keys() {
  printf '%s\n' N Jan czlowiek kleryk m
  printf '%s' "$esc"
  printf '%s\n' qwerty superumi '~zrob.g.wezwanie gryfa;90;20' \
    '/przyporządkuj m magiczny' '/przyporządkuj g wezwanie gryfa' '/przyporządkuj' \
    w w w w w w s s s s s w 'zabij kukła'
  # One key a round: missile, blow, summons twice, healing, then F1 (a 0
  # and its scan code) until the flight succeeds.
  printf 'moggq'
  printf '\0;\0;\0;\0;\0;\0;'
  printf '%s\n' czas qqw
}
play < <(keys)
expect_status 0
expect "Teraz pod klawiszem m jest użycie umiejętności magiczny pocisk"
expect "Teraz pod klawiszem g jest użycie umiejętności wezwanie gryfa"
expect "Uzdrowienie  q"
expect "Ogłuszenie  o"
expect "Na słupie wisi słomiana kukła"
expect_order "Zaczynasz walkę z kukłą." "Twój magiczny pocisk" "ogłuszający cios" \
  "Przyzywasz gryfa za pomocą swych czarów." "Usiłujesz wyrwać się z walki !" \
  "Tracisz 0 punktów doświadczenia"
# The fight ends by a flight that succeeds, onto the street, or, when the
# clock's draws keep him there, by the griffin destroying the dummy first.
after_flight=${out#*Tracisz 0 punktów doświadczenia}
if [[ "$after_flight" != *"Ulica Świątynna"* && "$after_flight" != *"Kukła rozsypuje się w garść słomy."* ]]; then
  check_fail "the fight ends neither by a flight nor by the dummy's end"
fi
# The healing, whether it succeeded or not, comes after the summons.
rest=${out#*Przyzywasz gryfa}
if [[ "$rest" != *"Twoje ciało napełnia energia życiowa"* && "$rest" != *"Boli Cię głowa do granic wściekłości."* ]]; then
  check_fail "no healing after the summons"
fi
# The griffin fights on the player's side: a green mark in the status line.
expect "[100%]"
# Healing at full health leaves the hit points at their maximum, which the
# first prompt shows (the character's rolls follow the virtual clock, which
# the data-file check moves by the number of files of the world).
full=$(grep -o '<[0-9]*hp' <<<"$out" | head -n 1 | tr -dc '0-9')
[ -n "$full" ] || check_fail "no prompt"
expect_not "<$((full + 1))hp"
expect_not "Zostałeś zabity"
# Away from the fight the prompt takes commands again.
expect "Jest w okolicach godziny"
finish
