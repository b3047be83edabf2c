// Appraisal, reading and water.
#pragma once

namespace MAIN {
void wycen();     // "wyceń"
void czytaj();
void pij();       // drinking at water
void napelnij();  // filling a waterskin
}  // namespace MAIN
