// Fight state shared by the fight loop, the clock and the creatures.
#pragma once

#include <string>

#include "codec/pstr.h"
#include "codec/types.h"

// One pair of the fight table: who strikes whom.
struct TWALKA {
  LongInt ACY = 0;  // attacker: creature 1..1500, 0 the player, -1 left the fight
  LongInt ANY = 0;  // target: creature, 0 the player, -1 needs a new target
  bool ACYFRIEND = false;  // the attacker fights on the player's side
};

inline Arr<TWALKA, 1, 20> WALKAA;
inline LongInt AGRESYW = 0;   // aggression state of the square's creatures
inline Byte LICZMOBRUCH = 0;  // round-robin cursor of creature movement
inline LongInt DELAJ = 0;     // the moment the round's wait began, in hundredths of a second

// The running fight.
inline Word QA = 0;          // the player's current opponent; the creature a fight began with
inline Word MLANY = 0;       // the slot of the player's pair; 0 asks for a re-planning
inline bool UCIECZKA = false;  // the player asked to flee
inline bool NOATAK = false;  // the player does not strike this round (he typed a command)
inline char KLAW = '\xF1';  // the key read in the round's wait; #241 none
inline Byte LICZNIK = 0;     // rounds the player struck in since the start or the last retreat
inline ShortInt ATAK = 0;    // the player's blows this round
inline std::string EFEKT, EFEKTM;  // the damage phrases of the player's and a creature's last blow
inline bool CZYWY = false, CZYMA = false;  // the last skill roll of the loop: succeeded, known

// The five case forms of the player's current opponent's name: nominative,
// genitive, dative, accusative, instrumental.
inline PStr<30> PM, PD, PC, PB, PN;

namespace PROFF2 {
// The damage phrase of the last hit an action dealt, and the damage of the
// last attack spell.
inline std::string TXT;
inline Real CZAR_OBR = 0;
// The mana cost of the skill of the last successful roll; spell casting reads it.
inline LongInt MANALOSTREQ = 0;
}  // namespace PROFF2

namespace fight {
// The flight handicap of the next round: the creatures striking the player
// less the creatures he strikes.
inline LongInt QPRZEC = 0;
}  // namespace fight
