// The player's skills and spells: the profession's skill list, unlocking by
// level, the one skill roll every use goes through, the script grant, the
// lookups, the skill list command and the module's shared refusal lines.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "codec/types.h"
#include "state/player.h"
#include "state/combat.h"

namespace PROFF2 {

// Skill slots 1..60 roll, unlock and are listed; grants, lookups and hot keys
// reach all 80.
inline constexpr int UMI_ROLLED = 60;
inline constexpr int UMI_SLOTS = 80;

// The skill file of a profession: "dat/prof<n>.dat".
std::string PLIKUMI(Byte profesja);

// Loads the skill list of G1.PROFESJA into G1.UMI (and clears the effect
// slots). A profession outside 1..9 is refused with a message and changes
// nothing; a file that cannot be read or is damaged ends the game
// (codec::DamagedData) with G1.UMI untouched.
void DEKLARUM();

// Slots 1..60: known exactly when unlocked by the level and named.
void TRUEUM(TGRACZ& GT, LongInt LEVEL);

// The skill roll. CZYMASZ: the player knows the skill; CZYWYSZLO: it
// succeeded. False only when a spell was refused for lack of mana.
bool SPRUMI(const std::string& NAZWAUM, bool& CZYMASZ, bool& CZYWYSZLO);
// The outcome of the roll; it is always the player's skill, whoever acts.
bool UMI(Word KTO, const std::string& NAZWAUM);

bool CZYMASZUMI(const std::string& UMIEJ);         // known, slots 1..80
bool GETUMI(const std::string& NAZWA, TUMI& UMI);  // first known, 1..80
Byte GETPROCENTUMI(const std::string& NAZWAUM);    // last known, 1..60

// Grants or improves a skill (script action): PP the percentage of a new
// skill, MM its mana cost (0: not a spell).
void GAINUM(const std::string& JAKA, Byte PP, Byte MM);

// The skill list, command "umiejętności".
void LISTUMWAR();

void NOMANA();    // "Nie starcza ci many."
void NOLICZBA();  // "To nie jest liczba."
void NOCASH();    // "Nie masz wystarczającej ilości pieniędzy."
void NOMV();      // "Jestes za bardzo zmachany."

}  // namespace PROFF2

namespace skills {

inline constexpr std::size_t RECORD_SIZE = 42;

// File image of one record of a skill file: the record as the player record
// holds it, its name scrambled.
std::vector<Byte> encode_record(const TUMI& umi);
// Reads a file image back, unscrambling the name; throws codec::DamagedData
// on a damaged image.
TUMI decode_record(std::span<const Byte> image, const std::string& what = "skill record");

}  // namespace skills
