// Item commands and wear slots: taking, wearing and wielding, dropping,
// taking off, potions, eating and drinking, and the queries that ask what
// the player (or a list) wears in a slot.
#pragma once

#include <string>

#include "codec/types.h"
#include "state/item.h"
#include "state/itemlist.h"

namespace KAVPN2 {
// Runs mode tryb on the object text co ([count "*"] name): 1 take from the
// ground, 2 wear or wield (by the command word), 3 drop, 4 take off,
// 5 potion, 6 eat, 7 drink; any other mode does nothing. False only when
// taking off was refused because the item is cursed.
bool PRZEDMIOTY(Byte tryb, const std::string& co);
// True when GDZIE leaves room in slot IL. KTORY: the item at which the slot
// was found full (0 when free); ILE: the pieces counted against the slot.
bool CZYWOLNYSLOT(const TOBJLIST& GDZIE, Byte IL, Word& KTORY, Byte& ILE);
// The first item of GDZIE worn in slot IL; 0 if none.
LongInt CZYMASZGDZIESIL(const TOBJLIST& GDZIE, Byte IL);
// The first item of GDZIE worn in slot IL (0 if none); MAM whether there is
// one, KTORY its type (0 if none).
LongInt COWPRAWEJ(const TOBJLIST& GDZIE, Byte IL, bool& MAM, LongInt& KTORY);
// An item of type TYP in GDZIE: with KTORY 0 from the first entry, otherwise
// after the entry numbered KTORY. Found: MAM true, KTORY and the result the
// item's number; else MAM false and 0.
LongInt CZYMASZGDZIESTYP(const TOBJLIST& GDZIE, Byte TYP, bool& MAM, LongInt& KTORY);
// TAKI := the type of item GDZIE.
void JAKITYP(Word GDZIE, Byte& TAKI);
}  // namespace KAVPN2

namespace items {
// How many pieces slot IL holds at once: 4 on a finger, 2 on a wrist or the
// neck, 1 in every other slot (slot 0 included).
Byte slot_capacity(Byte IL);
// Food, drink and potions: worn, their modifiers do not act (they act once,
// when the item is eaten, drunk or taken).
bool consumable(const TOBJ& o);
// The pile of the player's square as the item commands see it (the working
// copy LOKOBJ, brought to the player's square first if it holds another).
const TOBJLIST& ground_here();
}  // namespace items
