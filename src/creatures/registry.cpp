#include "creatures/registry.h"

#include <string>

#include "codec/cp1250.h"
#include "codec/le.h"
#include "platform/files.h"
#include "state/arealist.h"
#include "state/player.h"
#include "state/prompt_state.h"
#include "state/questmobs.h"
#include "state/reset.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/screen.h"
#include "text/strings.h"

namespace {

constexpr std::size_t kStaticSize = codec::size_of<TSMOB>();

// The last record read from dat/mobyinit.dat; all zero at the start of a run.
// Creature 0 is refused before the cache is asked, so the empty cache never
// answers.
TSMOB DAWAJMOB_STATIC_MOB{};

bool in_registry(LongInt n) { return n >= 1 && n <= MOBY_MAX; }
bool quest_slot(LongInt n) { return n >= MOBQ_FIRST && n <= MOBQ_LAST; }

template <class T>
struct RecordFile {
  std::vector<T> records;
  std::size_t extra = 0;  // bytes of a trailing part of a record
};

// Every whole record of a record file. A file that cannot be read is an
// input/output failure that ends the program.
template <class T>
RecordFile<T> read_records(const char* name) {
  constexpr std::size_t size = codec::size_of<T>();
  auto bytes = platform::files::read_all(platform::files::game_path(name));
  if (!bytes) throw codec::DamagedData(std::string(name) + ": the file cannot be read");
  RecordFile<T> f;
  f.extra = bytes->size() % size;
  const std::size_t whole = bytes->size() - f.extra;
  f.records.reserve(whole / size);
  codec::Decoder d(std::span<const Byte>(bytes->data(), whole), name);
  while (d.remaining() > 0) {
    T v{};
    codec::decode(d, v);
    f.records.push_back(v);
  }
  return f;
}

void report(const std::string& s) { screen::writeln("Blad: (DM) " + s); }

// A record file shorter than the registry leaves creatures without records;
// the declaration says so instead of reading past the end. od..doo: the
// creatures the caller needs.
template <class T>
void report_size(const char* name, const RecordFile<T>& f, LongInt od, LongInt doo) {
  const LongInt held = static_cast<LongInt>(f.records.size());
  const bool missing = od <= doo && doo > held;
  if (!missing && f.extra == 0) return;
  std::string s = std::string(name) + ": " + COMMON::SES(held) + " rekordow";
  if (f.extra != 0) s += " i " + COMMON::SES(static_cast<LongInt>(f.extra)) + " bajtow";
  if (missing) s += ", brak mobkow " + COMMON::SES(held + 1 > od ? held + 1 : od) + ".." + COMMON::SES(doo);
  report(s + ".");
}

// dat/mobyinit.dat is read record by record through the game; its faults are
// reported once per declaration. A record naming another creature than its
// place is still the creature of its place (the lookup gives it that number);
// an all-zero record is a number no creature uses.
void check_static_file() {
  RecordFile<TSMOB> f = read_records<TSMOB>(creatures::STATIC_FILE);
  report_size(creatures::STATIC_FILE, f, 1, MOBY_MAX);
  std::size_t wrong = 0, first = 0;
  for (std::size_t i = 0; i < f.records.size() && i < MOBY_MAX; ++i) {
    const Word numer = f.records[i].NUMER;
    if (numer == 0 || numer == i + 1) continue;
    if (wrong++ == 0) first = i;
  }
  if (wrong == 0) return;
  report(std::string(creatures::STATIC_FILE) + ": rekord mobka " + COMMON::SES(static_cast<LongInt>(first + 1)) +
         " nosi numer " + COMMON::SES(f.records[first].NUMER) +
         (wrong > 1 ? " (takich: " + COMMON::SES(static_cast<LongInt>(wrong)) + ")" : "") + ".");
}

bool declared(LongInt i, const TMOBIK& r, bool force) {
  if (quest_slot(i)) return false;  // quest slots keep their state
  if (i == 78) return false;
  if (!force && G1.LEVEL < 5 && (i == 44 || i == 189)) return false;
  // A creature declared on the player's own square is left as it is.
  return !(r.LOKACMOB == G1.LOKAC);
}

}  // namespace

namespace creatures {

void reset_cache() { DAWAJMOB_STATIC_MOB = TSMOB{}; }
const state::OnReset forget_static_record{reset_cache};

std::vector<TSMOB> read_static_file() { return read_records<TSMOB>(STATIC_FILE).records; }
std::vector<TMOBIK> read_state_file() { return read_records<TMOBIK>(STATE_FILE).records; }

}  // namespace creatures

namespace MOBS {

bool DAWAJMOB(Word n, TSMOB& m) {
  if (quest_slot(n)) {
    m = MOBQ[n].INF;
    return true;
  }
  auto missing = [n] { screen::writeln("Błąd - żądanie nieistniejącego mobka: "_w + COMMON::SES(n)); };
  if (!in_registry(n)) {
    missing();
    return false;
  }
  if (n == DAWAJMOB_STATIC_MOB.NUMER) {
    m = DAWAJMOB_STATIC_MOB;
    return true;
  }
  for (const auto& s : MOBLOK.MOBYTS) {
    if (s.NUMER == n) {
      m = s.TM;
      return true;
    }
  }
  // A miss decodes one record of the file's held bytes; the wanderers and
  // hunters of an area ask for many creatures in turn.
  const std::string name = creatures::STATIC_FILE;
  const platform::files::Held file = platform::files::held(platform::files::game_path(name));
  if (!file) throw codec::DamagedData(name + ": the file cannot be read");
  const std::size_t at = static_cast<std::size_t>(n - 1) * kStaticSize;
  if (file->size() < at + kStaticSize) {
    missing();  // never read past the end of a short file
    return false;
  }
  const std::vector<Byte> image(file->begin() + static_cast<std::ptrdiff_t>(at),
                                file->begin() + static_cast<std::ptrdiff_t>(at + kStaticSize));
  TSMOB r = codec::decode<TSMOB>(image, name);
  r.NUMER = n;
  DAWAJMOB_STATIC_MOB = r;
  m = r;
  return true;
}

void DAWAJMOB_FULL(Word n, TMOB& t) { DAWAJMOB(n, t.TS); }

void DEKLARMOBY(LongInt od, LongInt doo, bool force) {
  PAQ = 1;
  check_static_file();
  RecordFile<TMOBIK> f = read_records<TMOBIK>(creatures::STATE_FILE);
  if (od == 0) {
    od = 1;
    doo = MOBY_MAX;
  }
  if (od < 1) od = 1;
  if (doo > MOBY_MAX) doo = MOBY_MAX;
  report_size(creatures::STATE_FILE, f, od, doo);
  const LongInt held = static_cast<LongInt>(f.records.size());
  if (doo > held) doo = held;
  for (LongInt i = od; i <= doo; ++i) {
    const TMOBIK& r = f.records[static_cast<std::size_t>(i - 1)];
    if (declared(i, r, force)) MOBY[i] = r;
  }
}

void RESPAWN() {
  const std::vector<TSMOB> all = creatures::read_static_file();
  for (std::size_t i = 0; i < all.size() && i < MOBY_MAX; ++i) {
    const LongInt k = static_cast<LongInt>(i + 1);
    const TSMOB& m = all[i];
    if (G1.BOOLE_MOBY[k]) continue;
    if (MOBY[k].LOKACMOB == TLOKWSP{}) continue;  // not in the world: never returns
    if (PROFF2::CZY2(MOBCODE::POWROT_1_30, m) && Random(30) == 1) {
      G1.BOOLE_MOBY[k] = true;
      continue;
    }
    if (PROFF2::CZY2(MOBCODE::POWROT_7_30, m) && Random(30) < 7) {
      G1.BOOLE_MOBY[k] = true;
      continue;
    }
    if (!PROFF2::CZY2(MOBCODE::BEZ_POWROTU, m) && Random(30) < 17) {
      G1.BOOLE_MOBY[k] = true;
      MOBY[k].NIECHEC = 0;  // the common return forgets the creature's grudge
    }
  }
}

void UPDATEMOB(LongInt n, Word x, Word y, Word z, LongInt niechec, LongInt levelm, LongInt coma1) {
  if (!in_registry(n)) return;
  TMOBIK& m = MOBY[n];
  m.LOKACMOB = TLOKWSP{x, y, z};
  m.NIECHEC = niechec;
  m.LEVELM = levelm;
  m.COMA1 = coma1;
}

Byte LEV(Word n) {
  std::string s;
  KAVPN2::DAWAJTXT(COMMON::SES(n), 1, 2, s);
  if (!s.empty()) s.erase(0, 1);
  return static_cast<Byte>(COMMON::LICZB(s));
}

}  // namespace MOBS

namespace PROFF2 {

bool CZY2(Byte code, const TSMOB& m) {
  for (Byte p : m.PARAM)
    if (p == code) return true;
  return false;
}

bool CZY(Byte code, Word n) {
  TSMOB m{};
  MOBS::DAWAJMOB(n, m);
  return CZY2(code, m);
}

// The last gender code of the list counts. Scanned from the end and left at
// the first found: GCC 12 at -O3 vectorises the forward loop that keeps
// overwriting the result wrongly, and gave 2 for {46, 9, 45}.
Byte GET_PLEC(const TSMOB& m) {
  for (const Byte* p = m.PARAM.end(); p != m.PARAM.begin();) {
    --p;
    if (*p == MOBCODE::ZENSKI) return 1;
    if (*p == MOBCODE::MESKI) return 2;
  }
  return 0;
}

}  // namespace PROFF2

namespace KAVPN2 {

LongInt MOBINFO(Word n, Byte field) {
  if (field < 1 || field > 29) return 0;
  TSMOB m{};
  MOBS::DAWAJMOB(n, m);
  switch (field) {
    case 1: return m.REPUT;
    case 2: return m.RASA;
    case 3:
    case 4:
    case 5: return m.MORALE;
    default: return PROFF2::CZY2(static_cast<Byte>(field - 5), m) ? field : 0;
  }
}

}  // namespace KAVPN2
