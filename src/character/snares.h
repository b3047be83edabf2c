// Snares, bandaging and the campfire.
#pragma once



namespace PROFF2 {
void CHECKWAR();  // the words "sidła", "opatrz" and "ognisko"
}  // namespace PROFF2
