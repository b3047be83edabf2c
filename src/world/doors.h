// Doors: opening, closing, forcing and picking, and the door text file.
//
// A door is a location object of type 9 on the square in front of it: its
// name the direction letter, PARAM[1] the difficulty, PARAM[2] the key's
// item number, PARAM[3] the door number (G1.BOOLE_DRZWI, true = closed, so
// both sides of a door share one state), PARAM[4] its record in
// dat/drzwi.dat.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "codec/types.h"
#include "state/doors.h"
#include "state/objects_state.h"

namespace MAIN {
// One door action in the direction word kierunek: open (otw) or close;
// force (wyw); print the text of opening with the key (txt); the opening
// spell (mag, which canonicalises the word itself). A word that names no
// direction is refused with "Nie ma takiego kierunku.".
void OZ_DOOR(const std::string& kierunek, bool otw, bool wyw, bool txt, bool mag);
}  // namespace MAIN

namespace world::doors {

inline constexpr const char* FILE = "dat/drzwi.dat";
inline constexpr std::size_t RECORD_SIZE = 410;

// The file image of one record with its texts scrambled, and back.
std::vector<Byte> encode_record(const TDRZWI& d);
// Throws codec::DamagedData on a damaged image.
TDRZWI decode_record(std::span<const Byte> image);

// Record nr (from 1) of dat/drzwi.dat with its texts unscrambled. A number
// outside the file is refused with a message (nothing); a file that cannot
// be read or is damaged ends the game (codec::DamagedData).
std::optional<TDRZWI> read_record(LongInt nr);

// The first door object (type 9) of the described square whose name is the
// direction letter d; null when there is none.
const TOBIEKT* towards(char d);

// The door rule's own draws, COMMON::RAND2R(n) in the game; tests fix them.
inline std::function<Word(Word n)> draw;

}  // namespace world::doors
