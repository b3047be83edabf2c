// The item catalogue dat/obj.dat: the reader with its one-record cache, the
// field query, the cursed-item test, and the tables of item types and wear
// slots that the listings print.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "codec/types.h"
#include "state/item.h"

namespace KAVPN2 {
// Fills OBJ with item NUMER. An item outside the catalogue prints
// "Blad - zadanie nieistniejacego przedmiotu: <n>", leaves OBJ as it was and
// returns false, so no caller goes on with a stale record. A catalogue that
// cannot be read ends the program (codec::DamagedData).
bool DAWAJOBJ(Word NUMER, TOBJ& OBJ);
// One field of item OBJNR: 1 CENA, 2 LEVEL, 3 WAGA, 4 IL, 5 TYP, 6..37 the
// amount of the first modifier of code PAR-5; 0 otherwise and for item 0.
LongInt OBJINFO(Word OBJNR, LongInt PAR);
// True when the item is cursed (modifier code 24); prints "Nie możesz tego
// odłożyć." once for each such modifier.
bool NOREM(const TOBJ& O);
}  // namespace KAVPN2

namespace items {

inline constexpr const char* CATALOGUE = "dat/obj.dat";
inline constexpr std::size_t RECORD_SIZE = 194;
inline constexpr Byte CURSED = 24;  // modifier code of an item that cannot be put down

// File image of one catalogue record: name and description scrambled.
std::vector<Byte> encode_record(const TOBJ& obj);
// Reads a file image back, unscrambling name and description; throws
// codec::DamagedData on a damaged image.
TOBJ decode_record(std::span<const Byte> image);

// Forgets the cached record (the cache then holds an all-zero record again,
// as at the start of a run).
void reset_cache();

// The type names that identification prints ("" outside 1..39).
std::string_view type_name(Byte TYP);
// The wear slot's label padded with blanks to 28 characters ("" outside 1..28).
std::string slot_label(Byte IL);
// How many items the wear slot holds at once (0 outside 1..28).
Byte slot_holds(Byte IL);

}  // namespace items
