// What the parts of the fight loop share: the creatures' numbers at a
// glance, the player's weapon and ammunition, and the three strike routines.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/creatures.h"
#include "state/combat.h"

namespace fight {

inline bool creature(LongInt n) { return n >= 1 && n <= MOBY_MAX; }

Real hp(LongInt n);      // current hit points (0 for no creature)
Real hp_max(LongInt n);  // 15 x its level
std::string name_form(LongInt n, int field);  // 1 nominative .. 5 instrumental
TSMOB record(LongInt n);
// The type of an item (0 for none).
LongInt item_type(LongInt item);

// The type of the weapon in wear slot 1 (the right hand); 0 for none.
LongInt right_hand_type();
// The ammunition in wear slot 10 that fits a ranged weapon of type t:
// 0 and the message when there is none or it does not fit.
Word fitting_ammunition(LongInt t);
// One piece of ammunition is used up: carried pieces first, then the worn
// ones; with chance k in 25 a piece lands on the player's square.
void use_ammunition(Word ammo, Word k);

// The opening shots of "strzel"; false when the fight ends at once.
bool opening_shots(const std::string& name);
// Step 11: false when no enemy is left.
bool creatures_strike_creatures();
// Step 13: false when the player died.
bool creatures_strike_player();

LongInt handicap();
// The flight test of a round: true when the player got away.
bool flight();
// The round's wait; returns the key read, #241 when none came.
char wait_for_key();
// Step 10: creatures below 0 hit points die; false when no enemy is left.
bool deaths();
// The status line after the player's blows.
void status_line();

enum class Blows { RAN_TO_END, CUT_SHORT, TARGET_DOWN, NO_ENEMY };
Blows player_strikes();

}  // namespace fight
