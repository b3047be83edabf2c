/*
 * Puts a blow into words. The hit noun is chosen in two steps: weapon type, or race when that type
 * is 0, gives a list of noun numbers, and a random draw picks one of them. The damage phrase
 * depends only on damage as a share of maximum hit points. The opponent's name forms are loaded
 * separately into shared globals, which stay as they are until the next load.
 */
#include "creatures/wording.h"

#include <array>
#include <vector>

#include "codec/cp1250.h"
#include "creatures/draws.h"
#include "platform/clock.h"
#include "state/combat.h"
#include "text/keyed.h"
#include "text/strings.h"

namespace MAIN {
namespace {

// n must be 1 to 26: entry 0 is a null pointer and the index is not checked. The lists below keep
// to that range.
const std::string& noun(int n) {
  static const std::array<const std::string*, 27> nouns = {
      nullptr,           &"uderzenie"_w,    &"ugryzienie"_w,   &"cios"_w,         &"kopnięcie"_w,
      &"cięcie"_w,       &"dziabnięcie"_w,  &"ukłucie"_w,      &"wbicie"_w,       &"rąbnięcie"_w,
      &"grzmotnięcie"_w, &"walnięcie"_w,    &"dźgnięcie"_w,    &"smagnięcie"_w,   &"strzał"_w,
      &"drapnięcie"_w,   &"dziobnięcie"_w,  &"dmuchnięcie"_w,  &"świśnięcie"_w,   &"chlupnięcie"_w,
      &"przygrzanie"_w,  &"przypalenie"_w,  &"wierzgnięcie"_w, &"uszczypnięcie"_w, &"ukąszenie"_w,
      &"ciachnięcie"_w,  &"tchnienie"_w};
  return *nouns[static_cast<std::size_t>(n)];
}

// No list may be empty, since PRCIOS falls back on the last entry.
std::vector<int> by_race(Word rasa) {
  switch (rasa) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 9: case 11: case 12: case 13: case 37:
      return {1, 4};
    case 10: case 25: return {2, 24, 1};
    case 14: return {25, 24};
    case 15: case 28: case 46: return {2, 24};
    case 16: case 20: case 24: case 27: return {2, 15};
    case 17: return {2, 13};
    case 18: return {15, 16};
    case 19: case 21: case 22: case 29: case 30: return {2, 15, 1};
    case 26: case 44: case 51: return {2, 1};
    case 31: case 35: return {2};
    case 39: return {26};
    case 40: return {17, 18};
    case 41: return {19};
    case 42: return {20, 21};
    case 47: case 48: case 49: return {1, 4, 22};
    case 50: return {23, 25};
    default: return {1};  // 8, 23, 32..34, 36, 38, 43, 45 and every race outside 1..51
  }
}

std::vector<int> candidates(Word rasa, Byte weapon) {
  switch (weapon) {
    case 0: return by_race(rasa);
    case 1: return {1, 2};
    case 2: return {1, 3, 4};
    // Both draws give "cięcie"; a single entry would change the range passed to rand2r.
    case 11: return {5, 5};
    case 12: return {6, 7, 8};
    case 13: return {1, 9};
    case 20: return {6, 8, 12};
    case 23: return {1, 10, 11};
    case 25: return {13, 5};
    case 27: case 28: case 29: return {14};
    default: return {1};
  }
}

}  // namespace

// Weapon 0 and race 10 give {2, 24, 1}; a draw of 1 picks noun 24, "ukąszenie".
std::string PRCIOS(Word RASA, Byte RIGHTWEAPON) {
  const std::vector<int> ciosy = candidates(RASA, RIGHTWEAPON);
  platform::clock::delay(20);
  const Word wylos = fight::rand2r(static_cast<Word>(ciosy.size()));
  // A draw past the list (only a test can make one) takes its last entry.
  const int nr = ciosy[wylos < ciosy.size() ? wylos : ciosy.size() - 1];
  return noun(nr) + " ";
}

// Limits rise and the first match wins, so their order matters. Damage 20 of 100 fails 15 but is
// below 21: "ciężko rani". With a maximum of 0, positive damage reaches the last phrase.
void SPRCIOS(Real ILE, Real NAILE, std::string& EFE) {
  const Extended ile = ILE, n = NAILE;
  // No harm at all, a negative damage included.
  if (ile <= 0) EFE = "nie rani ";
  else if (ile < 0.01L * n) EFE = "muska ";
  else if (ile < 0.04L * n) EFE = "lekko rani ";
  else if (ile < 0.06L * n) EFE = "nacina ";
  else if (ile < 0.08L * n) EFE = "tnie ";
  else if (ile < 0.10L * n) EFE = "szarpie ";
  else if (ile < 0.15L * n) EFE = "poważnie rani "_w;
  else if (ile < 0.21L * n) EFE = "ciężko rani "_w;
  else if (ile < 0.25L * n) EFE = "dewastuje ";
  else if (ile < 0.30L * n) EFE = "masakruje ";
  else if (ile < 0.35L * n) EFE = "GŁĘBOKO RANI "_w;
  else if (ile < 0.39L * n) EFE = "STRASZLIWIE DEWASTUJE! ";
  else if (ile < 0.45L * n) EFE = "STRASZLIWIE MASAKRUJE ";
  else if (ile < 0.55L * n) EFE = "((  SIEKA  )) ";
  else if (ile < n) EFE = "<<  ANNIHILUJE  >> ";
  // A blow that takes every hit point the target has, and more.
  else EFE = "[[<--ABSOLUTNIE DEZINTEGRUJE-->]] ";
}

void LOADMOB(LongInt JAKI) {
  // The order must match text fields 1 to 5: f = 2 reads field 3 into PC.
  PStr<30>* forms[] = {&PM, &PD, &PC, &PB, &PN};
  const std::string key = COMMON::SES(JAKI);
  for (int f = 0; f < 5; ++f) {
    std::string s;
    KAVPN2::DAWAJTXT(key, f + 1, 2, s);
    *forms[f] = s;
  }
}

}  // namespace MAIN
