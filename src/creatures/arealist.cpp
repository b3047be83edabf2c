/*
 * Keeps three records of creatures: the list of the current area, the slots of a square and the
 * table of wounds. SETRANGE replaces MOBYWK with the file's record for G1.PLIKAREA and then adds
 * the quest creatures through ADD_MOB_MOBYWK. The slot functions work on the TMOBWLOK they are
 * given, where number 0 marks a free slot. The hit point functions share MMM, in which a creature
 * without a record counts as unhurt.
 */
#include "creatures/arealist.h"

#include <string>

#include "codec/le.h"
#include "creatures/registry.h"
#include "platform/files.h"
#include "state/combat.h"
#include "state/player.h"
#include "state/questmobs.h"
#include "text/scrambler.h"
#include "world/exits.h"

namespace {

constexpr std::size_t kAreaListSize = codec::size_of<TKRAINAMOBY>();

// Guards the indexing of MOBY; number 0 is no creature.
bool in_registry(LongInt n) { return n >= 1 && n <= MOBY_MAX; }

void free_slot(TMOBWLOK_SLOT& s) {
  s.NUMER = 0;
  s.TM.PARAM.fill(0);
  s.TM.MORALE = 0;
  s.TM.REPUT = 0;
  s.TM.RASA = 0;
}

void free_record(MOBIK2& r) {
  r.HAP = 0;
  r.MOBNR = 0;
}

}  // namespace

namespace creatures {

// Scrambles the name in a copy, so the caller's list keeps its readable name.
std::vector<Byte> encode_area_list(const TKRAINAMOBY& l) {
  TKRAINAMOBY r = l;
  r.KRAINA = COMMON::ZAKOD(true, l.KRAINA.str());
  return codec::encode(r);
}

TKRAINAMOBY decode_area_list(std::span<const Byte> image) {
  TKRAINAMOBY r = codec::decode<TKRAINAMOBY>(image, AREA_LIST_FILE);
  r.KRAINA = COMMON::ZAKOD(false, r.KRAINA.str());
  return r;
}

}  // namespace creatures

namespace TARVIK {

// An unreadable file or a wrong size throws before MOBYWK is touched, while a damaged record
// throws after it was emptied.
void SETRANGE() {
  const std::string name = creatures::AREA_LIST_FILE;
  auto bytes = platform::files::read_all(platform::files::game_path(name));
  if (!bytes) throw codec::DamagedData(name + ": the file cannot be read");
  if (bytes->size() % kAreaListSize != 0)
    throw codec::DamagedData(name + ": not a whole number of " + std::to_string(kAreaListSize) +
                             "-byte area lists");
  // An area the file does not list has no creatures of its own; it never
  // inherits the list of the area before it.
  MOBYWK = TKRAINAMOBY{};
  const std::string area = G1.PLIKAREA.str();
  for (std::size_t at = 0; at < bytes->size(); at += kAreaListSize) {
    TKRAINAMOBY l = creatures::decode_area_list(std::span<const Byte>(bytes->data() + at, kAreaListSize));
    // KRAINA holds the name without its extension: "las" matches the area file "las.are". The
    // first match wins.
    if (l.KRAINA.str() + ".are" == area) {
      MOBYWK = l;
      break;
    }
  }
  KAVPN2::LOADLOK();
  // Must follow the loop above, whose assignment would overwrite the added entries.
  for (Word k = MOBQ_FIRST; k <= MOBQ_LAST; ++k)
    if (!MOBQ[k].ID.empty()) ADD_MOB_MOBYWK(k, MOBYWK);
  LICZMOBRUCH = 0;
}

// LAST is the index of the next free entry, not a count: three creatures give LAST 4.
void ADD_MOB_MOBYWK(Word n, TKRAINAMOBY& l) {
  if (l.LAST > TKRAINAMOBY::MAX) return;  // full: entries 1..100 in use
  l.MOBY[l.LAST] = n;
  l.LAST = static_cast<Word>(l.LAST + 1);
}

void REM_MOB_MOBYWK(Word n, TKRAINAMOBY& l) {
  // The clamp keeps a LAST beyond 101 from leading the loops past the array.
  const Word last = l.LAST > TKRAINAMOBY::MAX + 1 ? static_cast<Word>(TKRAINAMOBY::MAX + 1) : l.LAST;
  for (Word i = 1; i < last; ++i) {
    if (l.MOBY[i] != n) continue;
    // With entries 7, 9, 4 and LAST 4, removing 9 leaves 7, 4, 0 and LAST 3.
    for (Word j = i; j + 1 < last; ++j) l.MOBY[j] = l.MOBY[j + 1];
    l.MOBY[last - 1] = 0;
    l.LAST = static_cast<Word>(last - 1);
    return;
  }
}

}  // namespace TARVIK

namespace MOBS {

bool CZYJESTMOBLOK(const TMOBWLOK& l, Word n) {
  if (n == 0) return false;  // free slots hold 0
  for (const auto& s : l.MOBYTS)
    if (s.NUMER == n) return true;
  return false;
}

void ADDMOBLOK(TMOBWLOK& l, Word n, const TSMOB& m) {
  if (n == 0 || CZYJESTMOBLOK(l, n)) return;
  for (auto& s : l.MOBYTS) {
    if (s.NUMER != 0) continue;
    TSMOB r = m;
    DAWAJMOB(n, r);
    s.NUMER = n;
    s.TM = r;
    l.ILE = static_cast<Byte>(l.ILE + 1);
    l.PUSTA = false;
    return;
  }
}

void REMMOBLOK(TMOBWLOK& l, Word n) {
  if (n == 0) return;
  for (auto& s : l.MOBYTS) {
    if (s.NUMER != n) continue;
    free_slot(s);
    // The test keeps the Byte from wrapping from 0 to 255.
    if (l.ILE > 0) l.ILE = static_cast<Byte>(l.ILE - 1);
    return;
  }
}

void CLEARMOBLOK(TMOBWLOK& l) {
  for (auto& s : l.MOBYTS) free_slot(s);
  l.ILE = 0;
  l.PUSTA = true;
}

Real DAJHAPMOBA_MAX(Word n) {
  if (!in_registry(n)) return 0;
  // In reals: 15 x a wild level does not wrap.
  return 15.0 * static_cast<Real>(MOBY[n].LEVELM);
}

Real DAJHAPMOBA(Word n) {
  if (n != 0)
    for (const auto& r : MMM)
      if (r.MOBNR == n) return r.HAP;
  return DAJHAPMOBA_MAX(n);
}

// At level 10 the maximum is 150: a first change of -40 stores 110, and a later +100 would make
// 210, so the record is freed and the creature reads 150 again. Exactly 150 keeps its record.
void MODHPMOB(Word n, Extended delta) {
  if (!in_registry(n)) return;  // record 0 would be a free record
  const Extended max = DAJHAPMOBA_MAX(n);
  for (auto& r : MMM) {
    if (r.MOBNR != n) continue;
    r.HAP = static_cast<Real>(static_cast<Extended>(r.HAP) + delta);
    if (r.HAP > max) free_record(r);
    return;
  }
  // Runs only after the whole table was searched for n; taking a free record sooner could give one
  // creature two.
  for (auto& r : MMM) {
    if (r.MOBNR != 0) continue;
    r.MOBNR = n;
    r.HAP = static_cast<Real>(max + delta);
    if (r.HAP > max) free_record(r);
    return;
  }
  // All 40 records in use: the change is lost.
}

void REMMOBA(Word n) {
  if (n == 0) return;
  for (auto& r : MMM)
    if (r.MOBNR == n) free_record(r);
}

void SETNRMOB(Word n) {
  TOTAL_HAPMOB = 0;
  // Free records hold 0, so searching for 0 would pick one of them.
  if (n == 0) return;
  for (Word i = 1; i <= MMM_MAX; ++i) {
    if (MMM[i].MOBNR == n) {
      TOTAL_HAPMOB = i;
      return;
    }
  }
}

}  // namespace MOBS
