// Item lists: the list primitives, their text form, the queries over the
// player's lists, and the player-side wrappers that keep the carried weight
// and the worn items' modifiers in step with the lists.
#pragma once

#include <cstdint>
#include <string>

#include "codec/types.h"
#include "state/itemlist.h"

namespace items {
inline constexpr Word MAX_PIECES = 65000;  // the most pieces one list holds
// Adds grams to the carried weight (negative: takes them off); the weight is
// held at the limits of its 32 bits, never wrapped.
void add_weight(std::int64_t grams);
// The carried weight can take `grams` more (computed wide): a take that
// fails this is refused, so the weight always equals what the lists weigh.
bool weight_fits(std::int64_t grams);
// Says that the load asked for is more than the weight counter can hold.
void say_too_heavy();
}  // namespace items

namespace COMMON {
// Adds ILE pieces of item CCO; a full list (60 other items) is left alone,
// so callers test room first with KAVPN2::OBJNSR.
void ADDOBJ(Word CCO, Word ILE, TOBJLIST& OL);
// Removes up to ILE pieces of item CCO; true only if the list held at least ILE.
bool REMOBJ(Word CCO, Word ILE, TOBJLIST& OL);
// Builds a list from its text form ("12;7:30;", "0;" when empty); CZYP is
// kept. Entries past the 60th, item numbers above 65535, negative counts,
// counts that would take the total past 65000 and malformed entries are left
// out: the rest of the list is kept, the text is reported on the screen and
// the result is false.
bool CIAGTOTOBJLIST(const std::string& CIAG, TOBJLIST& OL);
// Writes the text form of a list.
void TOBJLISTTOCIAG(const TOBJLIST& OL, std::string& CIAG);
// Adds every entry of OL2 to OL1, each count cut to 16 bits.
void SUMUJOBJLIST(TOBJLIST& OL1, const TOBJLIST& OL2);
// Zeroes the whole list, CZYP included.
void CLEAN_TOBJLIST(TOBJLIST& OL);
}  // namespace COMMON

namespace KAVPN2 {
// The count of the first entry numbered NUMER; 0 if absent.
LongInt ILEPRZEDM(Word NUMER, const TOBJLIST& OL);
// Room test before adding ILE pieces of OBJNR to GDZIE: refused (with
// "Więcej rzeczy nie pomieścisz.") when the list is full or its total would
// pass 65000 pieces.
bool OBJNSR(Word OBJNR, Word ILE, const TOBJLIST& GDZIE);
// One entry of the worn list (or of either player list) with at least ILE pieces.
bool CZYMASZ(Word CO, LongInt ILE, bool NASOBIEONLY);
// MAM := item R is in the worn list (NORS) or in the carried list.
void CZYMASZCOS(bool WOGOLE, bool NORS, Word R, bool& MAM);
// Item listed in the carried list (GDZIE 1), the worn list (2) or either (3).
bool CZYMASZOBJ(Word NUMER, Byte GDZIE);
// The POZ-th entry of a list text; NUMEROBJA 0 when the text runs out first.
void OBJNAPOS(const std::string& CIAG, Word POZ, Word& NUMEROBJA, LongInt& ILEOBJA);
// Kept for completeness; it does nothing.
void MODOBJSTR(bool PLUS, const std::string& DOS);

// Gives the player ILE pieces of item JAKI into OL (the carried or the worn
// list), applying the modifiers per piece when the list's CZYP is 1 (never
// those of food, drink and potions) and adding the weight; what does not fit
// (in the list, in the weight counter, or coins in the purse, with their
// line) falls to the ground. An item outside the
// catalogue is refused. Always returns 0.
Word DOSTAJESZPRZEDMIOT(Word JAKI, Word ILE, TOBJLIST& OL);
// Takes up to ILE pieces of item R out of OL, reverting the modifiers per
// piece when the list's CZYP is 1 (never those of food, drink and potions)
// and lowering the carried weight by what was removed; returns how many
// pieces were removed.
Word TRACISZPRZEDMIOT(LongInt R, Word ILE, TOBJLIST& OL);
}  // namespace KAVPN2
