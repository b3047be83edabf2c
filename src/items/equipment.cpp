/*
 * Prints an item list in two ways: as an inventory or ground pile with counts, colours and marks,
 * or as worn items slot by slot. Both first copy the used entries together with their catalogue
 * records into a local vector, dropping entries without a number or without a record, and then
 * print from that copy. The inventory path changes the list it is given, since the coin entries
 * are moved before it is read; the worn path leaves its list untouched.
 */
#include "items/equipment.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "codec/cp1250.h"
#include "items/catalogue.h"
#include "items/identify.h"
#include "items/money.h"
#include "platform/keys.h"
#include "platform/terminal.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/player.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

// The order of the equipment listing, head to toe.
constexpr std::array<Byte, 28> kSlotOrder = {12, 21, 24, 26, 16, 7, 20, 22, 5,  13, 27, 28, 4, 3,
                                             1,  2,  23, 15, 14, 9, 11, 17, 10, 18, 6,  19, 25, 8};

int line_colour(Byte typ) {
  switch (typ) {
    case 4: return 10;
    case 5: case 6: case 18: return 6;
    case 7: return 4;
    case 8: return 13;
    case 9: return 15;
    case 11: case 12: case 13: case 20: case 23: case 25: case 27: case 28: case 29: case 33: return 9;
    default: return 7;
  }
}

// A code counts by its presence alone; the amount is not looked at, so a modifier with amount 0
// still earns the mark.
bool has_code(const TOBJ& o, std::initializer_list<Byte> codes) {
  for (const TMODYF_PAIR& p : o.MODYF)
    if (std::find(codes.begin(), codes.end(), p.PARAM) != codes.end()) return true;
  return false;
}

// The type filter of the command's second word: 0 none, t only type t, -t all but t.
LongInt type_filter() {
  // A missing or non-numeric word gives 0, which passes() takes as no filter.
  const std::string w = ROZKAZ[2].str();
  return !w.empty() && KAVPN2::CZYLICZBA(w) ? COMMON::LICZB(w) : 0;
}

bool passes(LongInt filter, Byte typ) {
  if (filter > 0) return typ == filter;
  // Widened before the negation, because the lowest LongInt has no positive counterpart. With
  // filter -4 an item of type 4 is dropped and one of type 5 stays.
  if (filter < 0) return typ != -static_cast<std::int64_t>(filter);
  return true;
}

std::string count_field(LongInt ilosc) {
  // Drunkenness multiplies what the player sees.
  const std::int64_t c = (static_cast<std::int64_t>(G1.LICZP / 1000) + 1) * ilosc;
  // A count of one or less leaves seven blanks, as wide as a bracketed count of up to four digits,
  // so that the names line up. With LICZP at 2500 and 3 pieces the factor is 2 + 1 and the field
  // shows 9.
  if (c <= 1) return std::string(7, ' ');
  std::string n = std::to_string(c);
  if (n.size() < 4) n.insert(0, 4 - n.size(), ' ');
  return "(" + n + ") ";
}

struct Shown {
  Word nr;
  LongInt ilosc;
  TOBJ o;
};

}  // namespace

namespace KAVPN2 {

void EKWIP(TOBJLIST& OL, bool ZIEMIA) {
  // Must come before the entries are copied below, or the listing would show the coins in their
  // old places.
  TARVIK::SORTGOLD(OL);
  const LongInt filter = type_filter();
  std::vector<Shown> entries;
  for (int i = 1; i <= std::min<int>(OL.LAST, TOBJLIST::MAX); ++i) {
    Shown s{OL.OBJ[i].NUMER, OL.OBJ[i].ILOSC, TOBJ{}};
    if (s.nr != 0 && DAWAJOBJ(s.nr, s.o)) entries.push_back(s);
  }
  if (BOOLE[FLAG::GRUPOWANIE])
    std::stable_sort(entries.begin(), entries.end(), [](const Shown& a, const Shown& b) { return a.o.TYP < b.o.TYP; });

  const int last_row = platform::term::rows() - 1;
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const Shown& s = entries[k];
    if (!passes(filter, s.o.TYP)) continue;
    NORM();
    TARVIK::PISZ(count_field(s.ilosc));
    if (ZIEMIA) {
      TARVIK::PISZ2("{k:9}" + s.o.OPIS.str() + "{k:7}");
    } else {
      TARVIK::PISZ2("{k:" + COMMON::SES(line_colour(s.o.TYP)) + "}" + s.o.NAZWA.str());
    }
    if (BOOLE[FLAG::ZNACZNIK_M] && has_code(s.o, {1, 2, 3, 6, 7, 8, 13, 14, 15, 16, 17, 18, 19, 24}))
      TARVIK::PISZ2("{k:15} (M)");
    if (BOOLE[FLAG::ZNACZNIK_C] && has_code(s.o, {9, 20})) TARVIK::PISZ2("{k:15} (C)");
    if (BOOLE[FLAG::DEV_NUMERY_EKWIPUNKU]) TARVIK::PISZ(" " + COMMON::SES(s.nr));
    if (!ZIEMIA) {
      // The weight is that of the whole stack and uses the true count, not the multiplied one:
      // three pieces of 250 grams show 0.75 however drunk the player is.
      screen::write(COMMON::SPACJEDOX_INT(70) + "[ " +
                    items::kilograms(static_cast<std::int64_t>(s.o.WAGA) * s.ilosc) + " ]");
    }
    TARVIK::PISZLN("");
    if (static_cast<int>(k + 1) == last_row) platform::keys::discard_key();
  }
}

void UZBROJENIE(const TOBJLIST& OL) {
  std::vector<Shown> worn;
  for (int i = 1; i <= std::min<int>(OL.LAST, TOBJLIST::MAX); ++i) {
    Shown s{OL.OBJ[i].NUMER, OL.OBJ[i].ILOSC, TOBJ{}};
    if (s.nr != 0 && DAWAJOBJ(s.nr, s.o)) worn.push_back(s);
  }
  // Items of slot 0 are worn without a place of their own: not listed. A
  // stack shows a line per piece, and (however many pieces a save says it
  // holds) no more lines than the list has places.
  const LongInt most = TOBJLIST::MAX;
  for (Byte slot : kSlotOrder)
    for (const Shown& s : worn)
      if (s.o.IL == slot)
        for (LongInt piece = 0; piece < std::min(s.ilosc, most); ++piece)
          TARVIK::PISZLN(items::slot_label(slot) + s.o.NAZWA.str());
}

}  // namespace KAVPN2
