// Typed item names, identification, appraisal by an appraiser, examining,
// sacrifice and a corpse's loot.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/itemlist.h"

namespace KAVPN2 {
// The item of SRC that the typed name SSR means: matched without diacritics,
// quotes or case, by prefix or word by word; "k." before the name asks for
// the k-th match. 0 when nothing matches. On the wanted match SSR becomes
// the item's full name; with k above the number of matches the result is
// the last match and SSR stays as typed.
Word STRTONR(std::string& SSR, const TOBJLIST& SRC);
// Identification of item CO: the long form printed unless CICHY; IDSTR gets
// the short form with colour markup (the shop listing's) in both cases.
void IDENT(LongInt CO, bool CICHY, std::string& IDSTR);
void OBCZAJOBJ();  // the command "identyfikuj"
void ZBADAJOBJ();  // the command "zbadaj"
void POSWIEC();    // the command "poświęć"
// Hands out a corpse's loot text (item numbers each ended by ";"); entries
// with a count are passed over, trophies need the skill "oprawianie". With
// auto-loot on and NIENAZIEMIE the items go to the carried list, otherwise
// onto the ground here.
void ZMOBA(const std::string& CIAG, bool NIENAZIEMIE);
// IL := the wear slot of item COMA.
void SPRTYP(Word COMA, Byte& IL);
}  // namespace KAVPN2

namespace items {
// Grams as kilograms with two decimals, at least three characters wide.
std::string kilograms(std::int64_t grams);
}  // namespace items
