// The creature registry: the static records of dat/mobyinit.dat with their
// one-record cache, the attribute tests every other module makes, the
// declarations of the creatures' state from dat/mobydekl.dat, and the daily
// return of dead creatures.
#pragma once

#include <span>
#include <vector>

#include "codec/types.h"
#include "state/creatures.h"

// Creature attribute codes (the entries of TSMOB::PARAM). A code no rule
// tests has no effect; 9, 24, 59, 62 and 65 are left to the content.
namespace MOBCODE {
inline constexpr Byte ZLOTO1 = 1;  // gold of class 1 dropped at death
inline constexpr Byte ZLOTO2 = 2;  // class 2
inline constexpr Byte ZLOTO3 = 3;  // class 3
inline constexpr Byte AGRESYWNY = 4;     // attacks on sight, approaches, never retreats
inline constexpr Byte KUPIEC = 5;        // trader: the shop commands deal with it
inline constexpr Byte STRAZNIK = 6;      // city guard
inline constexpr Byte UKRYTY = 7;        // hidden
inline constexpr Byte NIEWIDZIALNY = 8;  // invisible
inline constexpr Byte WIDZI_NIEWIDZIALNYCH = 10;  // sees an invisible player
inline constexpr Byte WIDZI_UKRYTYCH = 11;        // sees a hidden player
inline constexpr Byte PRZYZWANY = 12;    // summoned
inline constexpr Byte ZWLOKI = 13;       // leaves a corpse
inline constexpr Byte HUMANOID = 14;
inline constexpr Byte ZWIERZE = 15;      // animal
inline constexpr Byte KRWAWIACY = 16;    // its hits give the player effect 119
inline constexpr Byte BEZ_POWROTU = 17;  // excluded from the common daily return
inline constexpr Byte POWROT_7_30 = 18;  // daily return with chance 7 in 30
inline constexpr Byte POWROT_1_30 = 19;  // daily return with chance 1 in 30
inline constexpr Byte PODAZA = 20;       // follows the player
inline constexpr Byte CEL = 21;          // the "(CEL)" tag only
inline constexpr Byte WEDRUJE = 22;      // wanders; may approach and retreat
inline constexpr Byte TOWARZYSZ = 23;    // companion
inline constexpr Byte CIOS_CZAR_OD = 25;  // 25..31: hits give effect 100 + code
inline constexpr Byte CIOS_CZAR_DO = 31;
inline constexpr Byte NIEUMARLY = 32;       // subject to the skill "uświęcenie"
inline constexpr Byte MISTRZ_GILDII_OD = 33;  // 33..41: guild master of profession code - 32
inline constexpr Byte MISTRZ_GILDII_DO = 41;
inline constexpr Byte NISZCZONY = 42;     // its death is told as destruction
inline constexpr Byte CIOS_CZAR_151 = 43;  // its hits give the player effect 151
inline constexpr Byte SZACOWNIK = 44;      // appraiser
inline constexpr Byte ZENSKI = 45;         // feminine grammatical gender
inline constexpr Byte MESKI = 46;          // masculine (neither: neuter)
inline constexpr Byte POJAZD = 47;         // object or vehicle
inline constexpr Byte BEZ_NIECHECI = 48;   // exempt from the dislike computation
inline constexpr Byte POLUJE = 49;         // approaches the player even without WEDRUJE
inline constexpr Byte PANCERZ_10 = 50;     // 50..53: armour class +10 .. +40
inline constexpr Byte PANCERZ_40 = 53;
inline constexpr Byte OBRAZENIA_10 = 54;   // 54..57: damage +10 .. +40
inline constexpr Byte OBRAZENIA_40 = 57;
inline constexpr Byte ROSLINA = 58;        // plant (death wording)
inline constexpr Byte LUP1 = 60;           // loot tables
inline constexpr Byte LUP2 = 61;
inline constexpr Byte NIE_PODCHODZI = 63;  // does not approach when hunting
inline constexpr Byte WROGI_NOCA = 64;     // hostile at night
inline constexpr Byte SKRYPT_SMIERCI = 66;  // runs a death script
inline constexpr Byte CIOS_CZAR_177 = 67;  // its hits give the player effect 177
inline constexpr Byte CIOS_CZAR_178 = 68;  // and effect 178
inline constexpr Byte GADA_MIMO_NIECHECI = 69;  // talks even when it dislikes the player
}  // namespace MOBCODE

namespace MOBS {
// m := the static record of creature n: a quest slot's own record, the
// cache, the creatures-here list, or record n-1 of dat/mobyinit.dat. A
// number outside 1..1500, or one the file does not hold, prints
// "Błąd - żądanie nieistniejącego mobka: <n>", leaves m as it was and
// returns false. The record read for n always carries n: a file record
// naming another number (reported by the declaration) is still creature n.
bool DAWAJMOB(Word n, TSMOB& m);
// Fills only t.TS; nothing in the game calls it.
void DAWAJMOB_FULL(Word n, TMOB& t);
// Loads the state records of creatures od..doo from dat/mobydekl.dat into
// MOBY (od = 0: all of them), except the quest slots, creature 78, creatures
// 44 and 189 below player level 5 without force, and a record placed on the
// player's square. Alive flags are not touched. Records the file does not
// hold, and faults of dat/mobyinit.dat, are reported and not read.
void DEKLARMOBY(LongInt od, LongInt doo, bool force);
// The daily return of dead creatures placed in the world.
void RESPAWN();
// Sets MOBY[n] field by field; a number outside 1..1500 changes nothing.
void UPDATEMOB(LongInt n, Word x, Word y, Word z, LongInt niechec, LongInt levelm, LongInt coma1);
// Field 1 of the creature's text without its first character, as a number;
// nothing in the game calls it.
Byte LEV(Word n);
}  // namespace MOBS

namespace PROFF2 {
// Whether creature n's static record holds the code.
bool CZY(Byte code, Word n);
// The same test on a record at hand.
bool CZY2(Byte code, const TSMOB& m);
// 1 for code 45, 2 for code 46 (the later entry wins), else 0.
Byte GET_PLEC(const TSMOB& m);
}  // namespace PROFF2

namespace KAVPN2 {
// 1 REPUT, 2 RASA, 3..5 MORALE, 6..29 the field itself when the creature
// holds code field-5, else 0.
LongInt MOBINFO(Word n, Byte field);
}  // namespace KAVPN2

namespace creatures {

inline constexpr const char* STATIC_FILE = "dat/mobyinit.dat";
inline constexpr const char* STATE_FILE = "dat/mobydekl.dat";

// Forgets the cached static record (all zero again, as at the start of a run).
void reset_cache();

// The whole of a record file as its records; a file that cannot be read ends
// the program (codec::DamagedData). A trailing part of a record is not read.
std::vector<TSMOB> read_static_file();
std::vector<TMOBIK> read_state_file();

}  // namespace creatures
