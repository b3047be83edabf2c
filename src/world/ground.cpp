/*
 * Keeps the goods lying on the squares and in their containers. SWIAT.LOKOBJE lists the piles,
 * SWIAT.POJEMNIKI the containers, and LOKOBJ is a working copy of the pile on the player's square.
 * EARTH adds to and takes from a pile and repeats the change in LOKOBJ when that copy is for the
 * same square. Searching a container moves its goods to the ground through EARTH, and KASUJOBJ
 * ages the piles that may vanish. INITSWIAT sets up both lists before the rest can use them.
 */
#include "world/ground.h"

#include "codec/cp1250.h"
#include "items/equipment.h"
#include "items/itemlist.h"
#include "platform/files.h"
#include "state/command.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/world.h"
#include "text/codepage.h"
#include "text/keyed.h"
#include "text/qlist.h"
#include "text/random.h"
#include "text/scrambler.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"
#include "world/coords.h"

namespace {

constexpr LongInt kPileLimit = 65000;

// Square (0,0,0) stands for wherever the player is, so no pile can be addressed at those
// coordinates themselves.
const TLOKWSP& square_of(const TLOKWSP& wsp) {
  static const TLOKWSP here_marker{0, 0, 0};
  return wsp == here_marker ? G1.LOKAC : wsp;
}

bool holds_kind(const TOBJLIST& ol, Word nr) {
  for (int i = 1; i <= ol.LAST; ++i)
    if (ol.OBJ[i].NUMER == nr) return true;
  return false;
}

// Room for `ile` more units of item nr: the total limit and the sixty kinds.
bool room_for(const TOBJLIST& ol, Word nr, LongInt ile) {
  // All or nothing: with 64990 units lying there, 20 more are refused and not cut to 10. A kind
  // already in the pile needs no free entry.
  if (static_cast<LongInt>(ol.SUMA) + ile > kPileLimit) return false;
  return holds_kind(ol, nr) || ol.LAST < TOBJLIST::MAX;
}

void no_room() { TARVIK::PISZLN("Tu się więcej nie zmieści."_w); }

template <class T>
std::vector<T> read_records(const std::string& name, const char* what) {
  auto bytes = platform::files::read_all(name);
  if (!bytes) throw codec::DamagedData(name + ": the file cannot be read");
  const std::size_t size = codec::size_of<T>();
  // Whole records only, so the loop below ends exactly at the end of the data; an empty file is
  // refused as well.
  if (bytes->empty() || bytes->size() % size != 0)
    throw codec::DamagedData(name + ": not a whole number of " + what + " records");
  std::vector<T> out;
  codec::Decoder d(*bytes, name);
  while (d.remaining() > 0) {
    T v{};
    codec::decode(d, v);
    out.push_back(v);
  }
  return out;
}

}  // namespace

namespace KAVPN2 {

bool EARTH(Word nr, LongInt ile, const TLOKWSP& wsp, bool usun) {
  const TLOKWSP where = square_of(wsp);
  if (nr == 0 || ile <= 0) return false;
  // Clipped before the narrowing to 16 bits, where 70000 would turn into 4464.
  if (ile > kPileLimit) ile = kPileLimit;
  const Word count = static_cast<Word>(ile);
  // A position is the node before its pile, which is why the pile is read through NEXT and deleted
  // through p.
  L_TLOKOBJ_POSITION p = QLIST::TLOKOBJ_FIRST(SWIAT.LOKOBJE);
  if (usun) {
    bool removed = false;
    while (p && p->NEXT) {
      TLOKOBJLIST& pile = p->NEXT->ELEMENT;
      if (pile.WSP == where && holds_kind(pile.OL, nr)) {
        COMMON::REMOBJ(nr, count, pile.OL);
        // The result tells that the kind was found, not that as many as count units were there.
        removed = true;
        if (pile.TIMER < 3) pile.TIMER += 2;
        if (LOKOBJ.WSP == where) COMMON::REMOBJ(nr, count, LOKOBJ.OL);
        if (pile.OL.SUMA == 0 || pile.OL.LAST == 0) {
          QLIST::TLOKOBJ_DELETE_L(p, SWIAT.LOKOBJE);
          // The reference pile is dead after the deletion, so the walk must stop here.
          break;
        }
      }
      p = p->NEXT;
    }
    return removed;
  }
  for (; p && p->NEXT; p = p->NEXT) {
    TLOKOBJLIST& pile = p->NEXT->ELEMENT;
    if (!(pile.WSP == where)) continue;
    if (!room_for(pile.OL, nr, count)) {
      no_room();
      return false;
    }
    COMMON::ADDOBJ(nr, count, pile.OL);
    if (LOKOBJ.WSP == where) COMMON::ADDOBJ(nr, count, LOKOBJ.OL);
    // The latest addition decides for the whole pile: goods added while TRWALE is 0 make a lasting
    // pile removable. Its timer of 0 then becomes 2, which the second pass of KASUJOBJ deletes.
    pile.WOLNOKASOWAC = !BOOLE[FLAG::TRWALE];
    if (pile.WOLNOKASOWAC && pile.TIMER < 3) pile.TIMER += 2;
    return true;
  }
  TLOKOBJLIST pile;
  pile.WSP = where;
  COMMON::ADDOBJ(nr, count, pile.OL);
  pile.WOLNOKASOWAC = !BOOLE[FLAG::TRWALE];
  pile.TIMER = pile.WOLNOKASOWAC ? 4 + COMMON::RAND2R(5) : 0;
  QLIST::TLOKOBJ_INSERT_L(pile, QLIST::TLOKOBJ_ENDL(SWIAT.LOKOBJE), SWIAT.LOKOBJE);
  if (LOKOBJ.WSP == where) COMMON::ADDOBJ(nr, count, LOKOBJ.OL);
  return true;
}

void SPROBJ() {
  LOKOBJ = TLOKOBJLIST{};
  // Set even when no pile is found, so that a later EARTH on this square also updates the copy.
  LOKOBJ.WSP = G1.LOKAC;
  for (L_TLOKOBJ_POSITION p = QLIST::TLOKOBJ_FIRST(SWIAT.LOKOBJE); p && p->NEXT; p = p->NEXT) {
    if (p->NEXT->ELEMENT.WSP == G1.LOKAC) {
      LOKOBJ = p->NEXT->ELEMENT;
      EKWIP(LOKOBJ.OL, true);
      return;
    }
  }
}

// A removable pile with timer 4 drops to 1 in three passes and goes in the fourth. Passes made
// while the player stands on its square do not count.
void KASUJOBJ() {
  L_TLOKOBJ_POSITION p = QLIST::TLOKOBJ_FIRST(SWIAT.LOKOBJE);
  while (p && p->NEXT) {
    TLOKOBJLIST& pile = p->NEXT->ELEMENT;
    if (pile.WOLNOKASOWAC && !(pile.WSP == G1.LOKAC)) {
      if (pile.TIMER == 1) {
        QLIST::TLOKOBJ_DELETE_L(p, SWIAT.LOKOBJE);
        continue;  // p now precedes the next pile
      }
      if (pile.TIMER > 1) --pile.TIMER;
    }
    p = p->NEXT;
  }
}

void PRZESZUKAJ() {
  if (ROZKAZ[1] != "przeszukaj") return;
  if (ROZKAZ[2].empty()) {
    TARVIK::PISZLN("Co chcesz przeszukać?"_w);
    return;
  }
  const std::string wanted = COMMON::OBETNIJ(ROZKAZ[10].str());
  TPOJEMNIK* box = nullptr;
  for (L_TPOJ_POSITION p = QLIST::TPOJ_FIRST(SWIAT.POJEMNIKI); p && p->NEXT; p = p->NEXT) {
    TPOJEMNIK& c = p->NEXT->ELEMENT;
    // NAZWA is stored scrambled, so it is unscrambled before the comparison.
    if (c.WSP == G1.LOKAC && COMMON::OBETNIJ(COMMON::ZAKOD(false, c.NAZWA.str())) == wanted) {
      box = &c;
      break;
    }
  }
  if (!box) {
    TARVIK::PISZLN("Nie ma tu niczego takiego.");
    return;
  }
  // Looking at the first entry alone is enough only because the end of this method moves the
  // remaining entries up.
  if (box->OL.OBJ[1].NUMER == 0) {
    TARVIK::PISZLN("Tu już nic więcej nie ma."_w);
    return;
  }
  std::string found = "A oto co znalazłeś: "_w;
  bool first = true;
  for (int i = 1; i <= TOBJLIST::MAX; ++i) {
    TOBJLIST_ENTRY& e = box->OL.OBJ[i];
    if (e.NUMER == 0 || e.ILOSC <= 0) continue;
    // What the ground cannot take stays in the container.
    if (!EARTH(e.NUMER, e.ILOSC, TLOKWSP{0, 0, 0}, false)) continue;
    std::string name;
    DAWAJTXT(COMMON::SES(e.NUMER), 1, 1, name);
    if (!first) found += ", ";
    if (e.ILOSC > 1) found += COMMON::SES(e.ILOSC) + "*";
    found += name;
    first = false;
    // SUMA is unsigned, so it is held at 0 instead of wrapping.
    box->OL.SUMA = static_cast<Word>(box->OL.SUMA > e.ILOSC ? box->OL.SUMA - e.ILOSC : 0);
    e = TOBJLIST_ENTRY{};
  }
  TARVIK::PISZLN(found + ".");
  // Entries that stayed move up, so the first entry tells whether anything is left.
  TOBJLIST left;
  left.CZYP = box->OL.CZYP;
  for (int i = 1; i <= TOBJLIST::MAX; ++i)
    if (box->OL.OBJ[i].NUMER != 0) left.OBJ[++left.LAST] = box->OL.OBJ[i];
  left.SUMA = box->OL.SUMA;
  box->OL = left;
}

// Takes a square, a name and an item list: "(3,4,0)box;" and the items put a container named box
// on X 3, Y 4, Z 0. Text without the bracket or the semicolon is ignored silently.
void UPDATE_LOKOBJ(const std::string& text) {
  TPOJEMNIK c;
  std::size_t close = text.find(')');
  if (close == std::string::npos) return;
  c.WSP = COMMON::KONWSTRTOTLOKWSP(text.substr(0, close + 1));
  std::string rest = text.substr(close + 1);
  std::size_t semi = rest.find(';');
  if (semi == std::string::npos) return;
  c.NAZWA = COMMON::ZAKOD(true, rest.substr(0, semi));
  COMMON::CIAGTOTOBJLIST(rest.substr(semi + 1), c.OL);
  QLIST::TPOJ_INSERT_L(c, QLIST::TPOJ_FIRST(SWIAT.POJEMNIKI), SWIAT.POJEMNIKI);
}

// TRWALE is 0 during the call, so the pile can age and vanish, and it is 1 on return whatever it
// was before.
void UPDATE_EARTH(Word x, Word y, Word z, Word nr, LongInt ile) {
  BOOLE[FLAG::TRWALE] = 0;
  EARTH(nr, ile, TLOKWSP{x, y, z}, false);
  BOOLE[FLAG::TRWALE] = 1;
}

}  // namespace KAVPN2

namespace MURGINIT {

void INITSWIAT() {
  QLIST::TPOJ_INIT_L(SWIAT.POJEMNIKI);
  QLIST::TLOKOBJ_INIT_L(SWIAT.LOKOBJE);
  for (const TPOJEMNIK& c : world::new_game_containers())
    QLIST::TPOJ_INSERT_L(c, QLIST::TPOJ_FIRST(SWIAT.POJEMNIKI), SWIAT.POJEMNIKI);
  // The whole file is decoded before the first insertion, so damaged data throws with no pile
  // added, though the containers are already in.
  for (const TLOKOBJLIST& p : read_records<TLOKOBJLIST>("dat/objdown.dat", "ground pile"))
    QLIST::TLOKOBJ_INSERT_L(p, QLIST::TLOKOBJ_FIRST(SWIAT.LOKOBJE), SWIAT.LOKOBJE);
}

}  // namespace MURGINIT

namespace world {

std::vector<TPOJEMNIK> new_game_containers() { return read_records<TPOJEMNIK>("dat/lokobj.dat", "container"); }

}  // namespace world
