# The keys of the walkthrough of the demo world (tests/games/walkthrough.sh),
# shared with the walkthrough of its saves (walkthrough_saves.sh). Sourced
# after lib.sh; the scripted games' glob takes only *.sh, so this file is no
# test of its own.
#
#   walkthrough_keys   fills `moves` with the commands of the first game, up
#                      to and with the save and the quit, and `hero` with the
#                      keys of the start menu and character creation
#   step NAME CMD...   (used by it) adds the commands; NAME stands for the
#                      first, typed at the prompt: `reply NAME` is what the
#                      game answered to it
#   reply NAME         the text after that command's prompt line up to the
#                      next prompt at which a command is typed (the prompts
#                      of a fight's rounds and of a rest belong to the answer;
#                      under water the prompt ends with the air left)
#
# One human hunter, Zbyszko, does everything in one game. The game repeats
# exactly in virtual time, so where a draw decides what can be done next (the
# kind of job the bureau gives), a few trial games of the keys so far choose
# the way; everywhere else the checks take whichever way a roll went.
#
# A fight reads one key a round from what the player typed. The rounds get
# lines of blanks (a blank does nothing in a fight), at most 79 to a line:
# a longer line would be cut by the line editor with a buzz for every key
# past its end, and an Enter that reaches a round opens a command line,
# which then takes the next line whole. What a fight leaves unread ends as
# empty lines at the prompt.
export MURGWAL_CHEAT_CODE='k$42zz'

hero=$(printf 'N\nZbyszko\nczłowiek\nłowca\nm\n\033')
round_keys=$(printf '%*s' 79 '')

moves=()
declare -A step_cmd step_nth

step() {
  local name=$1 cmd=$2 n=0 m
  shift
  for m in "${moves[@]}"; do [ "$m" = "$cmd" ] && n=$((n + 1)); done
  step_cmd[$name]=$cmd
  step_nth[$name]=$((n + 1))
  moves+=("$@")
}
add() { moves+=("$@"); }
# n lines of keys for a fight's rounds; the first may begin with other keys.
rounds() {
  local i first=${2:-}
  moves+=("$first${round_keys:${#first}}")
  for ((i = 1; i < $1; i++)); do moves+=("$round_keys"); done
}

reply() {
  awk -v cmd="${step_cmd[$1]}" -v nth="${step_nth[$1]}" '
    /^<-?[0-9]+hp -?[0-9]+m -?[0-9]+mv -?[0-9]+exp>/ {
      typed = substr($0, index($0, "exp>") + 4)
      sub(/^ \([0-9]+%\) /, "", typed)  # the air left, under water
      if (typed ~ /^[^ ]/) {
        if (on) exit
        if (typed == cmd && ++seen == nth) on = 1
        next
      }
    }
    on' <<<"$out"
}

# The ways from the bureau's counter in the tavern to the squares its jobs
# name in and around the town (the lists [qlok] of miasto.are, arena.are,
# szkola.are and cmentarz.are, the areas of a character below level 8), and
# back.
declare -A job_there job_back
job_there["Rynek"]="s e e n n n"
job_back["Rynek"]="s s s w w n"
job_there["Zaułek magów"]="s e e n n n w n"
job_back["Zaułek magów"]="s e s s s w w n"
job_there["Przed kramem"]="s e e n n n e e"
job_back["Przed kramem"]="w w s s s w w n"
job_there["Stół graczy"]="s w"
job_back["Stół graczy"]="e n"
job_there["Plac ćwiczeń"]="s e e s s w"
job_back["Plac ćwiczeń"]="e n n w w n"
job_there["Cmentarz"]="s e e s s s e"
job_back["Cmentarz"]="w n n n w w n"
job_there["Izby gościnne"]="s u"
job_back["Izby gościnne"]="d n"
job_there["Piaszczysta arena"]="s e e n e e"
job_back["Piaszczysta arena"]="w w s w w n"
job_there["Zbrojownia areny"]="s e e n e e s"
job_back["Zbrojownia areny"]="n w w s w w n"
job_there["Sala wykładowa"]="s e e n n n w n n w w"
job_back["Sala wykładowa"]="e e s s e s s s w w n"
job_there["Biblioteka szkolna"]="s e e n n n w n n w s"
job_back["Biblioteka szkolna"]="n e s s e s s s w w n"
job_there["Aleja grobowców"]="s e e s s s e e e"
job_back["Aleja grobowców"]="w w w n n n w w n"
job_there["Zapadnięty grób"]="s e e s s s e e e s"
job_back["Zapadnięty grób"]="n w w w n n n w w n"

# The fewest commands PAD (0..30 of them), typed before the commands given,
# after which a trial game of the keys so far and those commands passes the
# test named (a function that reads $out). The draws follow the virtual
# clock, which every command moves on: a look round moves it a little, a
# round of rest a second (and a skill's roll changes only from one virtual
# second to the next). Sets `pad`; add_pad types them.
plan_pad() {
  local test=$1 with=$2 k i
  shift 2
  for ((k = 0; k <= 30; k++)); do
    local pads=()
    for ((i = 0; i < k; i++)); do pads+=("$with"); done
    start_world
    play < <(printf '%s' "$hero"; printf '%s\n' "${moves[@]}" "${pads[@]}" "$@" qqw)
    if "$test"; then
      pad=$k
      pad_with=$with
      return 0
    fi
  done
  return 1
}
add_pad() { local i; for ((i = 0; i < pad; i++)); do moves+=("$pad_with"); done; }

# The job the bureau gives: one of finding an item, of escorting a traveller
# or of delivering a parcel, on a square whose way is known. Sets job_kind
# (1, 3 or 5), job_place and job_item.
job_known() {
  local briefing text
  [[ "$out" == *"Szef mówi:"* ]] || return 1
  briefing=${out##*Szef mówi:}
  briefing=${briefing%%godzin na wykonanie zadania*}
  # The transcript breaks lines at the screen's 80 columns.
  text=$(tr -d '\n' <<<"$briefing")
  job_place=$(sed -n 's/.*, w miejscu zwanym \(.*\)\."Masz [0-9]* $/\1/p' <<<"$text")
  job_item=""
  case "$text" in
    *'"Masz znaleźć przedmiot o nazwie "'*) job_kind=1
      job_item=$(sed -n 's/.*przedmiot o nazwie "\([^"]*\)\."".*/\1/p' <<<"$text") ;;
    *'"Eskortuj go do miejsca zwanego '*) job_kind=3 ;;
    *'"Spotkasz go '*) job_kind=5 ;;
    *) return 1 ;;
  esac
  [ -n "$job_place" ] && [ -n "${job_there[$job_place]+x}" ] || return 1
  [ "$job_kind" != 1 ] || [ -n "$job_item" ]
}

# The troll kills the hunter with the cutlass still in his hand: it lies in
# the Chapel of Rebirth, whose floor he takes it from.
cutlass_kept() {
  local after=${out##*Padasz martwy na ziemię.}
  [[ "$out" == *"Padasz martwy na ziemię."* && "$after" == *"Podnosisz z ziemi myśliwski kordelas."* ]]
}

# The falcon answers the call in the fight with the rat, and the rat dies.
falcon_came() {
  [[ "$out" == *"Zupełnie znikąd przylatuje do Ciebie sokół."* && "$out" == *"Sokoła "*" szczura wodnego"* ]] &&
    [ "$(grep -c "Zabiłeś szczura wodnego !!!" <<<"$out")" -ge 2 ]
}

walkthrough_keys() {
  moves=()
  # --- The help, the clearing north of the forest road, the bank.
  step narration "/qczas 0"
  step help_book pomoc
  step help_fight "pomoc walka"
  step guide help
  step skills umiejętności
  step look_road rozejrzyj
  step clearing n
  step take_lockpick "weź wytrych"
  step wear_lockpick "załóż wytrych"
  step purse "weź sakiewka"
  step take_dagger "weź sztylet"
  add s w w
  # The deposit and the withdrawal come before the exchange: paid from a
  # purse that holds the letter and less than 100 in coins, the deposit
  # would break the letter into change. The hunter's own 90 and the purse's
  # 1000 at the least leave the letter whole with 10 coins and more beside it.
  step bank s
  step deposit "wpłać 100"
  step withdraw "wypłać 20"
  step change "wymień 1000"
  step purse_after ekwipunek
  add n e e
  # --- The temple gardens: the gardener's quest, his talk and a question,
  # the arbour's phrase, the watch over the beds, the boulder of the grotto.
  add e e
  step shed s 1
  step take_rusks "weź suchary"
  step take_snares "weź sidła"
  step gardener "zagadaj ogrodnik" 3 2
  step ask_gardener "zapytaj ogrodnik dzik"
  add n e
  step arbour n
  step arbour_text "spójrz napis"
  step phrase "powiedz pokój ogrodom"
  step hidden_garden n
  add s s e d
  step beds n
  step boar odpoczywaj
  add n
  step boulder "pchnij głaz"
  step grotto n
  step spring pij
  add s s s e n
  step chapel n
  add s s e
  # --- The cove south of the reeds: a water rat killed with blows.
  step cove s
  step rat "zabij szczur"
  rounds 3
  add n w w u w w
  step reward s 1
  step quest_log przygody
  # --- The town: the well, Bonifacy's shop, the dark alley, the market.
  add n w w w w
  step well w
  step well_look "spójrz studnia"
  step take_waterskin "weź bukłak"
  step fill_waterskin "napełnij bukłak"
  add w
  step shop n
  step shop_list lista
  step buy_torch "kup pochodnia"
  step sell_snares "sprzedaj sidła"
  step wear_torch "załóż pochodnia"
  add s w
  step alley n
  step barrel "przeszukaj beczka"
  step take_key "weź klucz"
  add s
  step market w
  step stall lista
  step buy_vial "kup fiolka"
  step buy_yarrow "kup ziele"
  step buy_plantain "kup liść"
  step sell_dagger "sprzedaj sztylet"
  step brew "warz fiolka"
  step add_yarrow "dodaj ziele"
  step add_plantain "dodaj liść"
  step mix mieszaj
  step brewed ekwipunek
  # --- Under the town: the town hall's cellar opened with the key, the old
  # dungeon's rune circle, the crypt; the cemeteries.
  step town_hall n
  step open_cellar "otwórz d"
  step cellar d
  step dungeon s
  step runes "spójrz krąg"
  step antechamber e
  step crypt s
  step sarcophagi "spójrz sarkofagi"
  add n
  step cemetery "wejdź schody"
  step old_cemetery e
  add e
  step grave s
  step pit "spójrz jama"
  add n w w w n
  step yard w
  add e n n w
  step tavern w
  # --- The innkeeper's talk through three levels into the clerk's, and a
  # question.
  step innkeeper "zagadaj karczmarz" 1 1 1 3 2 1
  step ask_innkeeper "zapytaj karczmarz biuro"
  step counter n
  # --- A job of the bureau, done and handed in.
  plan_pad job_known rozejrzyj "przyjmij zadanie" || return 1
  job_known_pad=$pad
  add_pad
  step job "przyjmij zadanie"
  local go back
  read -ra go <<<"${job_there[$job_place]}"
  read -ra back <<<"${job_back[$job_place]}"
  add "${go[@]:0:${#go[@]}-1}"
  step job_there "${go[-1]}"
  [ "$job_kind" = 1 ] && step job_item "weź $job_item"
  add "${back[@]}"
  step job_done "zdaj zadanie"
  # --- A night in the tavern's guest rooms; a meal.
  add s
  step guest_rooms u
  step sleep śpij
  add d
  step eat "zjedz chleb"
  step dish "zamów pieczeń"
  step drink "wypij flaszka"
  # --- The arena, the guild, the wizard's tower and the school.
  add e e n
  step arena_gate e
  step arena e
  step arena_look "spójrz plamy"
  step armoury s
  add n w w n n w n
  step tower_yard n
  step sundial "spójrz zegar"
  step tower n
  add s
  step school w
  step chalk "spójrz tabliczka"
  step lecture_hall w
  add e
  step library s
  add n e s s
  # --- Hexen and its country: the bureau, the gnome village and the
  # goblins' caves, the old mine and the canyon, the fighting ring, the bay,
  # Dominium, the Skull City and its vaults.
  add w
  step hexen w
  step hexen_bureau n
  add s w
  step gnome_path n
  step gnomes n
  step workshop e
  step bird "spójrz ptak"
  add w
  step caves n
  step cave n
  step throne "spójrz tron"
  step lair e
  add w s s s s s
  step mine e
  add d
  step face e
  step tools "spójrz narzędzia"
  step canyon e
  step canyon_floor e
  step bones "spójrz kości"
  add w
  step ledge n
  add s w w u w w w
  step smithy n
  add s
  step ring_gate s
  step tally "spójrz tablica"
  step ring e
  add w
  step cages s
  add n n w
  step hut n
  add s w
  step pier w
  step boat "spójrz łódź"
  add s
  step swim s
  step bay_bottom d
  add u n n
  step dominium w
  step galleys "spójrz galery"
  step fish_market w
  add e n
  step skull_gate n
  step skull_square n
  step skull_fountain "spójrz fontanna"
  step bonecarvers e
  add w
  step vaults d
  step ossuary e
  step canal e
  step canal_look "spójrz woda"
  add w w u s s s e e e e e e n e
  step west_gate e
  # --- The night (the developer word "polnoc" lets the day go by): the
  # door of Bonifacy's shop, shut from dusk to dawn, picked with the
  # lockpick worn at the belt.
  step night polnoc
  add e e e
  step shop_door e
  step pick "otwórz n"
  add odpoczywaj
  step pick2 "otwórz n"
  # --- The forest: a snare, a campfire, a rest by it, a meditation (a key
  # ends it, the "x" after it, which is no command when the meditation did
  # not begin).
  add e e e e
  step forest s
  step look_forest rozejrzyj
  step trees "spójrz drzewa"
  step snare sidła
  step campfire ognisko
  step rest odpoczywaj
  step meditate medytuj x
  # --- The guild by night: two levels of experience by the cheat word "^",
  # so that the falcon the hunter summons from level 3 can be tried where
  # killing enough creatures would take an hour of play; the falcon's call
  # and the sword practised with the master of arms (three hours each, till
  # the day comes), strength trained.
  add n w w w w w w s
  step guild w
  step cheat 'k$42zz'
  step level2 '^'
  step level3 '^'
  step practise_falcon "ćwicz wezwanie sokoła"
  step practise "ćwicz miecze"
  step train "trenuj siła"
  step hot_key "/przyporządkuj s wezwanie sokoła"
  add e n e e e e e e
  # --- The gardens by day: the falcon summoned in a fight with a water rat,
  # then past the wolves of the meadow (they fight only one who attacks
  # them) to the bridge, where the troll falls on the hunter and kills him;
  # the worn things taken back in the Chapel of Rebirth.
  add e e e e d e e
  step cove2 s
  # The rat killed in the morning comes back by itself only at a midnight
  # and then by a draw; the cheat word's action line brings it back now.
  add '~zrob.b.mob:90'
  plan_pad falcon_came odpoczywaj "zabij szczur" "ss${round_keys:2}" "$round_keys" "$round_keys" || return 2
  falcon_pad=$pad
  add_pad
  step rat2 "zabij szczur"
  rounds 3 ss
  add n
  step meadow e
  add e
  # A blow of the troll that misses may knock the cutlass out of the
  # hunter's hand, and a weapon left on the bridge is no worn thing the
  # chapel gives back. Whether it does is a draw of the clock (a small
  # chance at each miss), so a few trial games choose the moment to step
  # onto the bridge, rounds of rest at the crossroads (a look round would
  # not move the clock to another second): the first after which the
  # cutlass lies in the chapel.
  plan_pad cutlass_kept odpoczywaj e "$round_keys" "$round_keys" "$round_keys" "weź kordelas" || return 3
  cutlass_pad=$pad
  add_pad
  step bridge e
  rounds 3
  step take_vest "weź kamizelka"
  step take_cutlass "weź kordelas"
  step take_boots "weź buty"
  step take_torch "weź pochodnia"
  step wear_vest "załóż kamizelka"
  step wield_cutlass "dobądź kordelas"
  step wear_boots "załóż buty"
  step wear_torch2 "załóż pochodnia"
  step worn uzbrojenie
  # --- The arrest at the east gate: a criminal's name, earned by the cheat
  # word that sets the reputation, where a real one would take hours of
  # crimes; brought down to the floor, whatever his deeds earned him so far,
  # which lies in the band the guards arrest. The days of the sentence pass
  # by the cheat word "22" (a day each, hunger and thirst held back; resting
  # them out would take hours): the sentence is at most four days.
  add s s w u w w w w
  step infamy '~zrob.p.-250'
  step arrest w a
  step day1 22
  add 22 22 22 22
  add n n e e
  step watch_house u
  # The reputation his name cost him given back by the same cheat word (the
  # release gave him 20): with it creatures would attack him.
  step pardon '~zrob.p.100'
  # --- The outskirts: master Lothar's house behind the guild hall (his
  # lessons declined); the chronicler's study through the wizard's mirror;
  # Hexen's sand spit with the lighthouse, the cliffs with the old
  # watchtower, the old harbour to the end of the breakwater, and the bay's
  # bottom off the pier, a few strokes out and back while the air lasts;
  # then back to the watch house.
  add n n n n n n n n w
  step lothar_yard w
  step lothar_look rozejrzyj
  step lothar w 2
  add e e e n w n n n
  step study "wejdź lustro"
  step study_map "spójrz mapa"
  step study_desk "spójrz biurko"
  step terrace e
  add w "wejdź lustro"
  add s s s w w w s w
  step spit s
  step beach s
  step cape s
  step lighthouse u
  add d n n n w n
  step cliff_path n
  step watchtower n
  step watchtower_top u
  add d s s s w n
  step jetty w
  step boatyard w
  step net_loft w
  step old_harbour w
  step breakwater s
  add n e e e e s w w s s d
  step shallows n
  step sand e
  add w s u n n e e e e e n e e e e s s s s s s s s
  step watch_house2 s
  # --- The wild beyond the forest and under the crypt, areas of level 12
  # and more whose creatures attack a hunter of level 3 on sight: made
  # invisible by the cheat word that gives what a potion of invisibility
  # gives, he walks through unseen. The heath, the burnt shed and the
  # bandits' camp; the pass and the summit; the mossy rock opened by its
  # phrase, its chamber and the shaft down to the old galleries; the crypt,
  # the ossuary and the mouth of the catacombs; back to the watch house.
  # The long walk wants more strength to march than some rolls of a new
  # hunter give: the cheat word's action line gives it back first.
  step march '~zrob.c.+200R'
  step invisible '~zrob.c.+100B'
  add n n n n n n n n n e e e e e e s s s w
  step heath w
  step burnt_shed s
  step camp e
  step pass e
  step summit u
  add d w w n e e s
  step rock w
  step sesame "powiedz otwórz się sezamie"
  step chamber d
  step shaft d
  add u u e n n n n w w w w w w s s s s s s e "wejdź krypta" s
  step ossuary2 e
  step catacombs e
  add w w n "wejdź schody" w s s
  step watch_house3 s
  # --- Saved, and left.
  step save zapisz
  step quit wyjdź 1
}
