// Appraisal, reading and water: "wyceń", "czytaj", "pij" and "napełnij".
#pragma once

namespace MAIN {
void wycen();     // "wyceń": the value of a carried item, estimated
void czytaj();    // a carried book's text
void pij();       // drinking at a spring
void napelnij();  // filling a waterskin at a spring
}  // namespace MAIN
