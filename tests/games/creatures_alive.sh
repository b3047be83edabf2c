#!/usr/bin/env bash
# Creatures as a player meets them in Puszcza Szeptów, south of the forest
# road: a stray dog that follows him, the woodcutters' cart that comes and
# goes along the forest road and is looked at when it stands there, a young
# woodcutter who goes along with him, both appearing next to him through an
# entrance, the trapdoor of the forester's cellar opened and shut by its
# ring (the text telling the state it is found in), a pasture of fifteen,
# the mossy rock's phrase; then a criminal arrested at the town's gate.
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
  printf '%s\n' w e s "wejdz chata" "pociagnij kolko" d u "przesun kolko" d "wejdz las" e w s w \
    "spojrz napis" "powiedz Otworz sie sezamie" d qqw)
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
# The trapdoor's ring, pulled while the trapdoor is shut ("t"): it opens and
# the cellar is reached; moved again from the hut ("f"): it shuts and bars
# the way down.
expect_order "Chata gajowego" "Ciagniesz za zelazne kolko. Klapa w podlodze unosi sie" \
  "Piwniczka gajowego" "Chata gajowego" "Przesuwasz kolko z powrotem. Klapa opada z loskotem" \
  "Klapa do piwniczki jest zamknieta."
# Fifteen on the pasture, thirteen of them sheep; the followers step in too.
expect_order "Pastwisko" "Owca skubie trawe i pobekuje cicho." "Owca drzemie z nosem w trawie." \
  "Pasterz Wojciech wspiera sie na kosturze i liczy owce." \
  "Kudlaty owczarek okraza stado i nie spuszcza cie z oka." "Kundel nadchodzi z zachodu."
[ "$(grep -c '^Owca ' <<<"$out")" -eq 13 ] || check_fail "the pasture does not show its thirteen sheep"
# The phrase said at the mossy rock runs its script: the rock splits, and
# the way down is open.
expect_order "Pod omszala skala" "Litery sa stare i na wpol zatarte" "Mowisz: \"otworz sie sezamie\"" \
  "Ledwie wymawiasz te slowa, skala zaczyna drzec." "Skalna komora"

# A criminal (his reputation brought down in cheat mode) walks into the
# guard at the east gate, is arrested and gives in: the watch house, the
# charges and the sentence, the cell, his release; then he walks out past
# the jail's warden.
start_world
export MURGWAL_CHEAT_CODE='k$42zz'
# The days of the sentence pass by the cheat word "22", a day each.
play /cp3 < <(printf "$new_character"; printf '%s\n' 'k$42zz' '~zrob.p.-120' w a 22 22 22 22 22 n n e e u qqw)
expect_status 0
expect_order "Brama Wschodnia" "Straznik miejski opiera sie o wlocznie" \
  "\"Jestes aresztowany!!\" Dajesz sie aresztowac czy wszczynasz walke? a/w" "Straznica" \
  "\"Zostajesz oskarzony o: \"" "--" "\"Zostajesz skazany na " "\"Zostajesz skazany na " \
  "Odsiedziales swoje." "Przed krata celi" "Korytarz przed celami" "Korytarz wiezienny" "Straznik wiezienny siedzi na lawie" \
  "Schody do lochow" "Straznica"
expect_not "rzuca sie na Ciebie"
[ "$(grep -c 'Jestes aresztowany' <<<"$out")" -eq 1 ] || check_fail "arrested more than once"

finish
