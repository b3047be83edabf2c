// Location objects: the six-slot table OBIEKTY of the described square,
// filled from the object lines of its block.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/objects_state.h"

namespace NEWGAD {
// Empties all six slots; once, at start-up.
void INITOBIEKTS();
// Releases every object; LAST := 1. At the start of each description.
void CLEANOBIEKTS();
// Registers one object from the text after "%" and its second character:
// "type;name;p1;p2;p3;p4" (missing or non-numeric numbers read 0). Takes the
// first empty slot, or slot 6 when all are taken, and returns it. A door
// whose number lies outside 1..500 is refused with a message: nothing is
// registered and the result is 0.
Byte ADDOBIEKT(const std::string& line);
}  // namespace NEWGAD
