#!/usr/bin/env bash
# Creatures as a player meets them in Puszcza Szeptów, south of the forest
# road: a stray dog that follows him, the woodcutters' cart that comes and
# goes along the forest road and is looked at when it stands there, a young
# woodcutter who goes along with him, both appearing next to him through an
# entrance, a pasture of fifteen, the mossy rock's phrase; then, in the
# temple gardens, a boulder pushed open and shut again, its text telling
# the state it is found in.
source "$(dirname "$0")/lib.sh"
start_world

# A human warrior: the forest road under the east gate of Murgwal. Esc cuts
# the opening narration short.
new_character='N\nAdam\nczlowiek\nwojownik\nm\n\033'

# Waiting on the forest road: the cart comes from the glade, stands, goes
# back and comes again; every fourth line the player looks at it.
wait_for_cart() {
  for i in $(seq 1 40); do printf '\n\n\nspojrz woz\n'; done
}

play /cp3 < <(printf "$new_character"; printf '%s\n' s s; wait_for_cart
  printf '%s\n' w e s "wejdz chata" "wejdz las" e w s w "spojrz napis" "powiedz Otworz sie sezamie" qqw)
expect_status 0

# The dog at the edge of the forest follows the player onto the road.
expect_order "Skraj puszczy" "(PODAZA)Bezpanski kundel merda ogonem i lasi sie do ciebie." \
  "Lesna droga" "Kundel nadchodzi z polnocy."
# The cart comes from the glade in the west and is looked at while it stands
# on the road: its description and its state, told as a thing's.
expect_order "Woz drwali nadjezdza z zachodu." "Patrzysz uwaznie na woz drwali" \
  "Ciezki woz na czterech kolach obitych zelazem" "Woz drwali jest w znakomitym stanie!"
expect "Woz drwali odjezdza stad na zachod."
# The companion and the dog come along through the forester's door.
expect_order "Polana drwali" "(TOWARZYSZ)Mlody drwal Jasiek" "Drwal Jasiek nadchodzi z zachodu." \
  "Chata gajowego" "Kundel pojawia sie obok." "Drwal Jasiek pojawia sie obok." \
  "Rozwidlenie" "Kundel pojawia sie obok." "Drwal Jasiek pojawia sie obok."
# Fifteen on the pasture, thirteen of them sheep; the followers step in too.
expect_order "Pastwisko" "Owca skubie trawe i pobekuje cicho." "Owca drzemie z nosem w trawie." \
  "Pasterz Wojciech wspiera sie na kosturze i liczy owce." \
  "Kudlaty owczarek okraza stado i nie spuszcza cie z oka." "Kundel nadchodzi z zachodu."
[ "$(grep -c '^Owca ' <<<"$out")" -eq 13 ] || check_fail "the pasture does not show its thirteen sheep"
expect_order "Pod omszala skala" "Litery sa stare i na wpol zatarte" "Mowisz: \"otworz sie sezamie\""

# The boulder before the grotto: pushed open ("t", the door closed), walked
# through, pushed shut from outside ("f"), and then it bars the way.
start_world
play /cp3 < <(printf "$new_character"; printf '%s\n' e e e e d n n "pchnij glaz" n s "pchnij glaz" n qqw)
expect_status 0
expect_order "Przed grota" "Zapierasz sie ramieniem o glaz." "odslaniajac" "Grota" \
  "Chlodna grota w skale. Przez otwor wejscia wpada swiatlo dnia" "Przed grota" \
  "Napierasz na glaz z drugiej strony i zatoczasz go z powrotem." "Wejscie do groty zaslania ogromny glaz."
finish
