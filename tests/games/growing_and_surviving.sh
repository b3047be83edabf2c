#!/usr/bin/env bash
# Growing and surviving as a player meets it. A new warrior walks to the
# guild hall of Murgwal and destroys the training dummy (a level-9 object
# that never strikes back): it teaches him next to nothing. He keeps watch
# for the gardener of the temple gardens, and the reward gives his first
# level. Back in the guild hall he practises and trains with the master of
# arms, eats and drinks what he carries, and rests there until hunger and
# thirst have run through all their warnings. Then he walks east through the
# wolves' meadow of the temple gardens to the bridge, where the troll kills
# him, and the gods bring him back in the Chapel of Rebirth with a life
# less, his worn things at his feet, and the game saved.
#
# A fight reads its keys from the line being typed: the blanks of a long
# line are the rounds' keys (none does anything), so that no Enter falls
# into a fight and opens a command line there.
source "$(dirname "$0")/lib.sh"
start_world

keys=$(printf '%*s' 400 '')
moves=(
  w w w w w w s w          # from the forest road to the guild hall
  "zabij manekin"          # the dummy: a fight
  "$keys"                  # its rounds, then an empty line
  e n e e e e e e          # back to the forest road
  e e s 1                  # the gardener's shed: his watch accepted
  n e e d n odpoczywaj     # the watch over the beds
  s u w w s 1              # the reward, silver
  n w w                    # out of the gardens
  w w w w w w s w          # and to the guild hall again
  "cwicz miecze"           # practice with the master of arms
  "cwicz latanie"          # nothing of the kind
  "trenuj sila"            # a training session
  "trenuj skrzydla"        # no such thing to train
  dane
  "zjedz chleb"            # so that the rests end by day
  "wypij flaszka"
  172odpoczywaj            # half an hour each, 172 times
  dane                     # about to die of hunger and thirst
  e n e e e e e e e e e e  # out of town and into the gardens
  d e e e                  # down to the pond, the reeds, the meadow
  "$keys"                  # blanks: the wolves let him be
  # The troll under the bridge does not; a dead man says these in the
  # chapel, to no effect.
  e e "zabij troll" "$keys"
  dane                     # revived
)
play /cp3 < <(printf 'N\nJan\nczlowiek\nwoj\nm\n\033'; printf '%s\n' "${moves[@]}"; printf 'qqw\n')
expect_status 0

# What the game answered to the first typing of a command: the text from
# the command up to the next prompt (the prompts of a fight's rounds count
# too, so the prompts are not numbered here).
reply() {
  local seg=${out#*exp>"$1"$'\n'}
  seg=${seg%%exp>*}
  grep -qF -- "$2" <<<"$seg" || check_fail "after \"$1\": missing: $2"
}

# The dummy teaches little; the level comes from the gardener's reward.
expect_order "Dom gildii" "Mistrz oreza Bartosz" "Pod mieczem stoi manekin cwiczebny" "exp>zabij manekin"
reply "zabij manekin" "Zaczynasz walke z manekinem cwiczebnym."
expect_order "Manekin peka i przewraca sie razem ze slupem." "Otrzymujesz 2 punktow doswiadczenia." \
  "Na grzadki wchodzi wielki dzik!" "Przeploszyles go?" "Otrzymujesz 100 punktow doswiadczenia." \
  "*******      Zdobywasz 1 poziom!    *******" "Zyskujesz " " hp do " "Zyskujesz 0 mana do " \
  "Zyskujesz " " mv do " " praktyk do 6 praktyk oraz 1 sesje trenowania."
expect_not "Zdobywasz 2 poziom!"
before_reward=${out%%Przeploszyles go?*}
grep -qF "Zdobywasz 1 poziom!" <<<"$before_reward" && check_fail "a level before the gardener's reward"
# The practice sessions the level gave (wisdom div 5, one more by chance).
gained=$(grep -o "Zyskujesz [0-9]* praktyk do 6 praktyk" <<<"$out" | head -n 1 | grep -o "[0-9]*" | head -n 1)

# Practice and training with the master.
reply "cwicz miecze" "Bierzesz sie ostro do nauki."
reply "cwicz miecze" ": miecze."
reply "cwicz latanie" "Nie masz takiej umiejetnosci."
reply "trenuj sila" "Dzwigasz kamienie i worki z piaskiem. Stajesz sie silniejszy."
reply "trenuj skrzydla" "Mistrz unosi brew."
reply dane "Posiadasz 1 poziom doswiadczenia."
reply dane "Sesji cwiczeniowych masz $((6 + ${gained:-0} - 1)), zas treningowych 4"
reply dane "Do nastepnego poziomu brakuje Ci "

# Hunger and thirst, every warning in its turn, and no death of them.
reply "zjedz chleb" "Zjadasz bochenek chleba."
expect_order "Jestes glodny." "Jestes straszliwie glodny." "Zaraz umrzesz z glodu!"
expect_order "Jestes spragniony." "Jestes straszliwie spragniony." "Zaraz umrzesz z pragnienia!"
rested=${out#*exp>172odpoczywaj}
last_sheet=${rested#*exp>dane}
last_sheet=${last_sheet%%exp>*}
grep -qF "Zaraz umrzesz z glodu!" <<<"$last_sheet" || check_fail "the sheet after the rests: not starving"
grep -qF "Zaraz umrzesz z pragnienia!" <<<"$last_sheet" || check_fail "the sheet after the rests: not parched"
before_wolves=${out%%Dzika laka*}
grep -qF "Powoli wraca Ci swiadomosc" <<<"$before_wolves" && check_fail "died before the wolves"

# Killed at the bridge and revived.
expect_order "Dzika laka" "rzuca sie na Ciebie!!!" "Padasz martwy na ziemie." "|___|" \
  "Osuwasz sie w ciemnosc..." "Powoli wraca Ci swiadomosc" "Kaplica Odrodzenia" \
  "Kurta z grubej, woskowanej skory."
revived=${out##*Powoli wraca Ci swiadomosc}
grep -qF "Zaraz umrzesz" <<<"$revived" && check_fail "still starving after the death"
grep -qE "Posiadasz [1-9] poziom doswiadczenia." <<<"$revived" || check_fail "the level lost"
grep -qF "zas na sobie 0 o lacznej wadze" <<<"$revived" || check_fail "still wearing something"
grep -qE "hp:[12]/" <<<"$revived" || check_fail "not revived with 1 hit point"

# The save the revival wrote: a life less, the chapel of ogrod.are.
save="$config/Murgwal 1.3/zapisy/zapis1.mgz"
[ "$(od -An -tu1 -j7564 -N1 "$save" | tr -d ' ')" = 7 ] || check_fail "lives $(od -An -tu1 -j7564 -N1 "$save")"
[ "$(od -An -tu2 -j312 -N6 "$save" | tr -s ' ')" = " 302 336 12" ] || check_fail "square $(od -An -tu2 -j312 -N6 "$save")"
[ "$(dd if="$save" bs=1 skip=1085 count=9 2>/dev/null)" = "ogrod.are" ] || check_fail "area"
[ "$(od -An -td4 -j234 -N4 "$save" | tr -d ' ')" -lt 200 ] || check_fail "hunger not reset"

# The same commands typed with Polish letters, in UTF-8 (the default): no
# master on the forest road, then at the guild hall.
start_world
play < <(printf 'N\nJan\ncz\xc5\x82owiek\nwoj\nm\n\033'
  printf '%s\n' "ćwicz miecze" w w w w w w s w "ćwicz paro" "trenuj siła" "trenuj zręczność" dane
  printf 'qqw\n')
expect_status 0
expect_answer 1 "Tu nie możesz ćwiczyc."
reply "ćwicz paro" "Bierzesz się ostro do nauki."
reply "ćwicz paro" ": parowanie."
reply "trenuj siła" "Dźwigasz kamienie i worki z piaskiem. Stajesz się silniejszy."
reply "trenuj zręczność" "Jesteś zręczniejszy."
reply dane "Sesji ćwiczeniowych masz 5, zaś treningowych 2"
reply dane "Do następnego poziomu brakuje Ci 78 punktów doświadczenia."
finish
