// Regeneration, hunger and thirst, death and revival.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/location.h"

namespace MAIN {
// The hunger, thirst and drunkenness report with the starvation test.
void SPRGLOD();
// Death and revival in the Chapel of Rebirth: a life less, the needs and
// the bleeding gone, the fight over, the worn items on the chapel's ground
// (what its pile cannot take stays worn), the timed and lasting effects
// ended, the game saved; R adds the experience loss. With no life left the
// program ends.
void SMIERC(bool R);
// Death by an attack or by falling below zero hit points; the killer's name
// may be empty.
void ZABITY(const std::string& name);
}  // namespace MAIN

namespace TARVIK {
void INCHPMANA();  // the player's regeneration of one time unit
LongInt REFRESH_WAGA();  // the weight in grams of everything worn and carried
}  // namespace TARVIK

namespace revival {
// Where the gods bring the fallen back to life.
inline constexpr TLOKWSP SQUARE{302, 336, 12};
inline constexpr const char* AREA = "ogrod.are";
}  // namespace revival
