// What the player sees of creatures, and what creatures see of him: the
// creatures listed on a square, looking at one, a typed creature name
// resolved, distant sightings and the tavern's contact test.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/creatures.h"
#include "state/location.h"

namespace MOBS {
// Lists the creatures on the player's square and fills MOBLOK (which the
// caller has cleared).
void CHECKMOB();
// Looks at a creature of that name here; true when one was shown. Prints
// nothing when none is.
bool SPMOB(const std::string& typed);
// Resolves a typed creature reference ("2.name" for the second match). With
// compareonly: whether typed occurs in name (name := name folded); nothing is
// printed and nr stays 0. Otherwise nr := the creature and name := its
// folded name, or "Nie ma tu nikogo takiego." and false.
bool SPRMOB(const std::string& typed, std::string& name, Word& nr, bool compareonly);
// The creatures the player sees on square loc, dist squares away.
void SCTXT(Word dist, const TLOKWSP& loc);
// Creature n is alive, here and seen by the player.
bool MOB_KONTAKTOWNY(LongInt n);
}  // namespace MOBS

namespace PROFF2 {
// Whether a watcher sees the watched one: N the watched one is invisible, U
// it is hidden; WN the watcher sees invisible ones, WU hidden ones.
bool CZYWIDZ(bool WN, bool WU, bool N, bool U);
}  // namespace PROFF2

namespace creatures {

// When the player's skill "wykrycie ukrytych" is rolled to see a hidden
// creature (a roll may raise the skill, so the order matters).
enum class Wykrycie {
  UKRYTY,       // only for a hidden creature: the skill, then effect 103
  KAZDY,        // for every creature: the skill, then effect 103
  CZAR_NAJPIERW,  // effect 103, and the skill only without it
};

// The player sees the creature of static record m.
bool player_sees(const TSMOB& m, Wykrycie w);
// The creature of static record m sees the player.
bool sees_player(const TSMOB& m);

// Name nominative of creature n (its quest slot's template or its own
// record), "" when the text file has none.
std::string name_of(Word n);
// A name reduced for matching: Polish letters to plain ones, lower case in
// the current code page. Works on a copy.
std::string folded(const std::string& s);
// The health phrase of creature n after its name ("" when its maximum is 0
// or the ratio falls outside the table).
std::string health_phrase(Word n, const TSMOB& m);

}  // namespace creatures
