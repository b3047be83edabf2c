// What the parts of the combat actions share: the action numbers, the roll's
// outcome, the target and the wording of a hit on it.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/location.h"

namespace actions {

// The numbered actions (3, 14, 21 and 35 are unused; THROW is the action
// the four throws become).
enum No : Byte {
  NONE = 0,
  ARMAGEDDON = 1, BLYSKAWICA = 2, CHMURA = 4, DEMON = 5, DOBICIE = 6, ELEMENTAL = 7, KULA_OGNIA = 8,
  GRYF = 9, UZDROWIENIE = 10, KOPNIECIE = 11, SIERPOWY = 12, LITOSC = 13, SMIERCIONIOS = 15,
  RZUT_MIECZEM = 16, NIEDZWIEDZ = 17, E_OGNIA = 18, OGLUSZENIE = 19, E_POWIETRZA = 20, PIERSCIEN = 22,
  PCHNIECIE = 23, KULA_LODU = 24, RYZYKO = 25, SZAL = 26, POSWIECENIE = 27, SZKIELET = 28,
  RZUT_SZTYLETEM = 29, TRZESIENIE = 30, TCHNIENIE = 31, UPIOR = 32, UCIECZKA_UMI = 33, STRUMIEN = 34,
  ZOMBIAK = 36, E_ZIEMI = 37, FALA = 38, E_WODY = 39, WICHER = 40, FLEE = 41, ENTER = 42,
  MROZNY_DOTYK = 43, OGNISTY_DOTYK = 44, POCISK = 45, RZUT_DZIDA = 46, RZUT_TOPOREM = 47,
  ROZBROJENIE = 48, SZTORM_LODU = 49, ZASWIATY = 50, MARTWY_DOTYK = 51, NATARCIE = 52, METEORY = 53,
  SZTORM_OGNIA = 54, TARCZA = 55, THROW = 56, SOKOL = 57,
};

// The action word's number; 0 for a word that is no combat action.
Byte number(const std::string& word);

struct Roll {
  bool known = false;
  bool success = false;
};

// The creature the player fights (the target of his pair), 0 when there is
// none to aim at.
LongInt target();
// The spell factor: (WSP_MAG_DAM / 1000 + 1) x 1.4.
Extended spell_factor();
// A damaging hit on creature t: its phrase against 20 x its level, the
// line of the opening text, the phrase and its accusative, then the loss.
void hit(LongInt t, Extended damage, const std::string& opening);

// The creation line of the creature summon number no brings to square at:
// its slot identifier, its name, the square and its level. Empty for a
// number that is no summon.
std::string summon_order(Byte no, const TLOKWSP& at);

// The families of actions; each answers whether the number is its own.
bool attack_spell(Byte no, const Roll& r);
bool area_spell(Byte no, const Roll& r);
bool summon(Byte no, const Roll& r);
bool blow(Byte no, const Roll& r);
bool throw_weapon(Byte no, const Roll& r);

}  // namespace actions
