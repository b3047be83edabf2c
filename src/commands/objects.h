// Object commands and looking: moving, pushing and turning objects, entering, looking, examining, speaking.
#pragma once

#include "codec/types.h"

namespace MAIN {
void poruszaj(Byte typ);  // move, push or turn an object of the square (types 3, 4, 5)
void wejdz();             // enter an entrance object named by word 2
bool spojrz();            // look; true when the command goes to the chain end
bool obejrzyj();          // examine an item; true when its text was printed
void powiedz();           // speak
}  // namespace MAIN
