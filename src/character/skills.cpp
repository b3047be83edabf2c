#include "character/skills.h"

#include <span>
#include <vector>

#include "codec/cp1250.h"
#include "codec/le.h"
#include "platform/files.h"
#include "state/flags.h"
#include "text/random.h"
#include "text/scrambler.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"

namespace skills {

// DEKLARUM cuts the file into pieces of RECORD_SIZE, so a change to the encoded fields of TUMI
// must stop the build here.
static_assert(codec::size_of<TUMI>() == RECORD_SIZE);

std::vector<Byte> encode_record(const TUMI& umi) {
  // The name is scrambled in a copy, leaving the caller's record readable.
  TUMI s = umi;
  s.NAZWA = COMMON::ZAKOD(true, umi.NAZWA.str());
  return codec::encode(s);
}

TUMI decode_record(std::span<const Byte> image, const std::string& what) {
  TUMI u = codec::decode<TUMI>(image, what);
  u.NAZWA = COMMON::ZAKOD(false, u.NAZWA.str());
  return u;
}

}  // namespace skills

namespace PROFF2 {

namespace {

constexpr std::size_t kRecord = skills::RECORD_SIZE;
constexpr Byte kCap = 95;

bool known_named(const TUMI& u, const std::string& name) { return u.CZY && u.NAZWA == name; }

// Padded to 36 columns together with the percentage's digits.
std::string entry_tail(const TUMI& u) {
  std::string digits = COMMON::SES(u.PROC);
  // Signed arithmetic, so a long name gives a negative count and no padding instead of a huge one.
  // A name of 10 characters at 45 percent gets 36 - 10 - 2 = 24 spaces.
  long spaces = 36L - static_cast<long>(u.NAZWA.size()) - static_cast<long>(digits.size());
  return std::string(spaces > 0 ? static_cast<std::size_t>(spaces) : 0, ' ') + digits;
}

std::string dev_details(const TUMI& u) {
  return COMMON::SES(u.LEV) + "/" + COMMON::SES(u.MANAREQ) + "/" + (u.CZAR ? "TRUE" : "FALSE") +
         "/" + std::string(1, u.KEY);
}

}  // namespace

std::string PLIKUMI(Byte profesja) { return "dat/prof" + COMMON::SES(profesja) + ".dat"; }

void DEKLARUM() {
  const Byte prof = G1.PROFESJA;
  if (prof < 1 || prof > 9) {
    screen::writeln("Blad - nieznana profesja: " + COMMON::SES(prof));
    return;
  }
  const std::string name = PLIKUMI(prof);
  auto bytes = platform::files::read_all(platform::files::game_path(name));
  if (!bytes) throw codec::DamagedData(name + ": the file cannot be read");
  // A 100-byte file leaves 16 bytes over and is refused; an empty one passes and loads no skills.
  if (bytes->size() % kRecord != 0)
    throw codec::DamagedData(name + ": not a whole number of " + std::to_string(kRecord) +
                             "-byte skill records");

  // Decoded whole before anything changes, so a damaged file leaves the
  // character as it was. The slots hold 80 skills; further records are unread.
  std::size_t count = bytes->size() / kRecord;
  if (count > UMI_SLOTS) count = UMI_SLOTS;
  std::vector<TUMI> read(count);
  std::span<const Byte> all(*bytes);
  for (std::size_t i = 0; i < count; ++i) {
    read[i] = skills::decode_record(all.subspan(i * kRecord, kRecord),
                                    name + " record " + std::to_string(i + 1));
  }

  for (auto& c : G1.CZARKI) {
    c.NUMER = 0;
    c.TRWANIE = 0;
  }
  // File records count from 0 and slots from 1. Slots past the last record keep what they held.
  for (std::size_t i = 0; i < count; ++i) G1.UMI[static_cast<long long>(i) + 1] = read[i];
}

void TRUEUM(TGRACZ& GT, LongInt LEVEL) {
  for (int k = 1; k <= UMI_ROLLED; ++k) {
    TUMI& u = GT.UMI[k];
    // Works both ways: a skill above the level becomes unknown again. Slots 61 to 80 are not
    // touched.
    u.CZY = static_cast<LongInt>(u.LEV) <= LEVEL && !u.NAZWA.empty();
  }
}

bool SPRUMI(const std::string& NAZWAUM, bool& CZYMASZ, bool& CZYWYSZLO) {
  bool result = true;
  CZYMASZ = false;
  CZYWYSZLO = false;
  Randomize();
  const LongWord roll = Random(100);

  TUMI* u = nullptr;
  for (int k = 1; k <= UMI_ROLLED && !u; ++k)
    if (known_named(G1.UMI[k], NAZWAUM)) u = &G1.UMI[k];
  if (!u) return result;

  CZYMASZ = true;
  CZYWYSZLO = static_cast<LongWord>(u->PROC) >= roll;

  if (u->CZAR) {
    if (G1.MANA < static_cast<Real>(u->MANAREQ)) {
      NOMANA();
      CZYWYSZLO = false;
      return false;
    }
    const Extended charge =
        CZYWYSZLO ? static_cast<Extended>(u->MANAREQ) * static_cast<Extended>(G1.KOSZTMANY) / 1000.0L
                  : static_cast<Extended>(u->MANAREQ / 3);
    // A cost at or below nothing (worn down, or scaled by a factor that
    // items took below 0) casts for free: it never gives mana.
    if (charge > 0) G1.MANA = static_cast<Real>(static_cast<Extended>(G1.MANA) - charge);
  }

  const Word r = COMMON::RAND(static_cast<Word>(G1.INTELIGENCJA + 200));

  if (u->PROC < kCap && roll < 5 && CZYWYSZLO && static_cast<int>(u->PROC) + 100 < r) {
    u->PROC = static_cast<Byte>(u->PROC + 1 + COMMON::RAND2R(2));
    // A roll made in the middle of a line (a creature's blow) does not split
    // it: the news waits for the line's end.
    writers::line_when_free("{k:3}Jesteś coraz lepszy w posługiwaniu się umiejetnością {k:15}"_w +
                            u->NAZWA.str() + " {k:3}!{k:7}");
    // A cost never falls below nothing: a spell would then give mana back,
    // and a plain skill would pass for a spell.
    if (COMMON::RAND2R(6) == 1 && u->MANAREQ > 0) u->MANAREQ = u->MANAREQ - 1;
  }

  if (u->PROC > kCap) u->PROC = kCap;
  if (CZYWYSZLO) MANALOSTREQ = u->MANAREQ;
  return result;
}

bool UMI(Word, const std::string& NAZWAUM) {
  bool czymasz = false, czywyszlo = false;
  // Unknown skill, failed roll and missing mana all come out as false; callers that must tell them
  // apart ask CZYMASZUMI first.
  SPRUMI(NAZWAUM, czymasz, czywyszlo);
  return czywyszlo;
}

bool CZYMASZUMI(const std::string& UMIEJ) {
  for (int k = 1; k <= UMI_SLOTS; ++k)
    if (known_named(G1.UMI[k], UMIEJ)) return true;
  return false;
}

bool GETUMI(const std::string& NAZWA, TUMI& UMI) {
  for (int k = 1; k <= UMI_SLOTS; ++k) {
    if (known_named(G1.UMI[k], NAZWA)) {
      UMI = G1.UMI[k];
      return true;
    }
  }
  return false;
}

Byte GETPROCENTUMI(const std::string& NAZWAUM) {
  Byte p = 0;
  // No early exit, so the last of several equal names counts, whereas SPRUMI rolls the first. The
  // result 0 can also mean a known skill at 0 percent.
  for (int k = 1; k <= UMI_ROLLED; ++k)
    if (known_named(G1.UMI[k], NAZWAUM)) p = G1.UMI[k].PROC;
  return p;
}

void GAINUM(const std::string& JAKA, Byte PP, Byte MM) {
  Randomize();
  if (BOOLE[FLAG::DEV_UMIEJETNOSCI]) screen::writeln(JAKA + COMMON::SES(PP) + COMMON::SES(MM));
  // The slot stores the name cut to its 30 characters; comparing the cut name
  // finds the skill a longer name was granted as, instead of taking a new
  // slot at every grant.
  const PStr<30> name(JAKA);
  for (int k = 1; k <= UMI_SLOTS; ++k) {
    TUMI& u = G1.UMI[k];
    if (!u.NAZWA.empty() && u.NAZWA != name) continue;
    if (u.NAZWA.empty()) {
      u.LEV = G1.LEVEL;
      u.NAZWA = name;
      if (MM > 0) u.CZAR = true;
      u.CZY = true;
      u.MANAREQ = MM;
      u.PROC = PP;
    } else if (u.CZY) {
      if (u.PROC < 25) {
        LongInt cost = u.MANAREQ - static_cast<LongInt>(Random(3));
        u.MANAREQ = cost > 0 ? cost : 0;
        u.PROC = static_cast<Byte>(u.PROC + 2 + Random(4));
      }
    } else {
      u.LEV = G1.LEVEL;
      u.CZY = true;
      u.PROC = static_cast<Byte>(u.PROC + 6 + Random(6));
    }
    return;
  }
}

void LISTUMWAR() {
  const bool dev = BOOLE[FLAG::DEV_UMIEJETNOSCI] != 0;
  bool line_open = false;
  for (int lev = 0; lev <= 99; ++lev) {
    for (int k = 1; k <= UMI_ROLLED; ++k) {
      const TUMI& u = G1.UMI[k];
      if (u.LEV != lev || !u.CZY || u.NAZWA.empty()) continue;
      TARVIK::PISZ(u.NAZWA.str());
      if (dev) screen::write(dev_details(u));
      if (!line_open) {
        TARVIK::PISZ(entry_tail(u) + "%  ");
      } else {
        TARVIK::PISZLN(entry_tail(u) + "%");
      }
      line_open = !line_open;
    }
  }
  if (line_open) TARVIK::PISZLN("");
  if (dev) screen::writeln("nazwa/poziom/manareq/czar?/klawisz");
}

void NOMANA() { TARVIK::PISZLN("Nie starcza ci many."); }
void NOLICZBA() { TARVIK::PISZLN("To nie jest liczba."); }
void NOCASH() { TARVIK::PISZLN("Nie masz wystarczającej ilości pieniędzy."_w); }
void NOMV() { TARVIK::PISZLN("Jestes za bardzo zmachany."); }

}  // namespace PROFF2
