#include "character/effects.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "character/modifiers.h"
#include "character/needs.h"
#include "codec/cp1250.h"
#include "codec/le.h"
#include "platform/files.h"
#include "state/flags.h"
#include "state/player.h"
#include "state/reset.h"
#include "text/codepage.h"
#include "text/scrambler.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"

namespace effects {

std::vector<Byte> encode_record(const TCZAR& czar) {
  TCZAR s = czar;
  s.NAZWA = COMMON::ZAKOD(true, czar.NAZWA.str());
  s.CZARIN = COMMON::ZAKOD(true, czar.CZARIN.str());
  s.CZAROUT = COMMON::ZAKOD(true, czar.CZAROUT.str());
  return codec::encode(s);
}

TCZAR decode_record(std::span<const Byte> image) {
  TCZAR c = codec::decode<TCZAR>(image, CATALOGUE);
  c.NAZWA = COMMON::ZAKOD(false, c.NAZWA.str());
  c.CZARIN = COMMON::ZAKOD(false, c.CZARIN.str());
  c.CZAROUT = COMMON::ZAKOD(false, c.CZAROUT.str());
  return c;
}

}  // namespace effects

namespace {

// Effects whose modifiers give further effects nest. An effect comes into
// its slot only after its modifiers, so one whose modifiers come round to
// giving it again would nest without end: the effects being given are kept
// here, and the nesting has a bound besides.
constexpr std::size_t kMaxNesting = 16;
std::vector<LongInt> g_giving;
int g_nesting = 0;
const state::OnReset forget_giving{[] {
  g_giving.clear();
  g_nesting = 0;
}};

bool asleep() { return BOOLE[FLAG::SPI] != 0; }

std::vector<Byte> read_catalogue() {
  const std::string name = effects::CATALOGUE;
  auto bytes = platform::files::read_all(platform::files::game_path(name));
  if (!bytes) throw codec::DamagedData(name + ": the file cannot be read");
  if (bytes->size() % effects::RECORD_SIZE != 0)
    throw codec::DamagedData(name + ": not a whole number of " +
                             std::to_string(effects::RECORD_SIZE) + "-byte effect records");
  return std::move(*bytes);
}

// The first record, from the start of the catalogue, that `match` accepts;
// the record as stored (texts scrambled).
template <class Match>
std::optional<TCZAR> find_record(Match match) {
  std::vector<Byte> bytes = read_catalogue();
  std::span<const Byte> all(bytes);
  for (std::size_t at = 0; at < bytes.size(); at += effects::RECORD_SIZE) {
    // Records are decoded one by one up to the match, so a damaged record stops the lookup with an
    // exception unless it lies after the first match.
    TCZAR c = codec::decode<TCZAR>(all.subspan(at, effects::RECORD_SIZE),
                                   std::string(effects::CATALOGUE) + " record " +
                                       std::to_string(at / effects::RECORD_SIZE + 1));
    if (match(c)) return c;
  }
  return std::nullopt;
}

std::optional<TCZAR> find_by_number(LongInt numer) {
  return find_record([numer](const TCZAR& c) { return c.NUMER == numer; });
}

bool has_free_slot() {
  for (const auto& s : G1.CZARKI)
    if (s.NUMER == 0) return true;
  return false;
}

}  // namespace

namespace KAVPN2 {

void ADDCZAR(Word NUMER, LongInt OKRES) {
  // Sources are counted only for a -1 effect. Two sources giving effect 7 leave one slot with
  // ILERAZY 2; the first REMCZAR brings it to 1 and the effect stays, the second frees the slot.
  if (OKRES == -1) {
    for (auto& s : G1.CZARKI) {
      if (s.NUMER == NUMER && s.TRWANIE == -1) {
        s.ILERAZY = static_cast<LongInt>(static_cast<LongWord>(s.ILERAZY) + 1);
        return;
      }
    }
  }
  for (auto& s : G1.CZARKI) {
    if (s.NUMER == 0) {
      s.NUMER = NUMER;
      s.TRWANIE = OKRES;
      // A freed slot may carry a count its last effect left behind: the new
      // effect has one source.
      s.ILERAZY = 1;
      return;
    }
  }
}

Word REMCZAR(Word NUMER) {
  if (NUMER == 0) return 1;
  for (auto& s : G1.CZARKI) {
    if (s.NUMER != NUMER) continue;
    if (s.ILERAZY > 0) s.ILERAZY -= 1;
    if (s.ILERAZY == 0) {
      s.NUMER = 0;
      s.TRWANIE = 0;
      return 0;
    }
    return 1;
  }
  return 1;
}

bool CZYCZAR(Word KTO, Word NUMER) {
  // Number 0 marks a free slot, so without this test a search for 0 would report an empty slot as
  // an active effect.
  if (KTO != 0 || NUMER == 0) return false;
  for (const auto& s : G1.CZARKI)
    if (s.NUMER == NUMER) return true;
  return false;
}

LongInt OKRESCZAR(Word NUMER) {
  if (NUMER == 0) return 0;
  for (const auto& s : G1.CZARKI)
    if (s.NUMER == NUMER) return s.TRWANIE;
  return 0;
}

}  // namespace KAVPN2

namespace PROFF2 {

bool DOSTAJESZCZAR(bool TAK, LongInt CZAR, ShortInt SKAD) {
  if (CZAR < 0) {
    if (CZAR == INT32_MIN) return false;  // no effect has that number
    CZAR = -CZAR;
    TAK = false;
  }

  std::optional<TCZAR> found;
  if (CZAR == 0) {
    const std::string wanted = GLOB_CZAR.str();
    found = find_record(
        [&wanted](const TCZAR& c) { return COMMON::ZAKOD(false, c.NAZWA.str()) == wanted; });
  } else {
    found = find_by_number(CZAR);
  }
  if (!found) return false;
  TCZAR rec = *found;
  rec.NAZWA = COMMON::ZAKOD(false, rec.NAZWA.str());
  rec.CZARIN = COMMON::ZAKOD(false, rec.CZARIN.str());
  rec.CZAROUT = COMMON::ZAKOD(false, rec.CZAROUT.str());
  if (SKAD == -1 || SKAD == -2) rec.OKRES = SKAD;
  const Word numer = static_cast<Word>(rec.NUMER);  // 1..65535, checked by the decoder

  // Taking away is not tested for a cycle; only the nesting bound limits it. If A gives B and B
  // gives A, the second request for A stops here, and the result is true because the catalogue
  // does have the effect.
  const bool cycle =
      TAK && std::find(g_giving.begin(), g_giving.end(), rec.NUMER) != g_giving.end();
  if (cycle || static_cast<std::size_t>(g_nesting) >= kMaxNesting) {
    screen::writeln("Blad - zapetlone czary: " + COMMON::SES(rec.NUMER));
    return true;
  }
  ++g_nesting;
  if (TAK) g_giving.push_back(rec.NUMER);
  // The destructor undoes both entries on every return below and on an exception, so an effect
  // that was refused half way does not stay listed as being given.
  struct Leave {
    bool giving;
    ~Leave() {
      --g_nesting;
      if (giving) g_giving.pop_back();
    }
  } leave{TAK};

  if (TAK) {
    if (KAVPN2::CZYCZAR(0, numer)) {
      // A held timed effect is renewed, not stacked: with 5 units left and a record of 20, the
      // slot is freed and taken again at 20. CZYTMOD is not called, because the modifiers are
      // already in force.
      if (KAVPN2::OKRESCZAR(numer) > 1 && rec.OKRES > 1) {
        KAVPN2::REMCZAR(numer);
        KAVPN2::ADDCZAR(numer, rec.OKRES);
      }
      if (KAVPN2::OKRESCZAR(numer) > 1 && rec.OKRES == -1) {
        KAVPN2::REMCZAR(numer);
        KAVPN2::ADDCZAR(numer, -1);
      }
      if (KAVPN2::OKRESCZAR(numer) == -1 && rec.OKRES == -1) KAVPN2::ADDCZAR(numer, -1);
    } else {
      // An effect that would take no slot would never end by time and never
      // be reverted: it is refused before anything of it happens.
      if (rec.OKRES != 0 && !has_free_slot()) {
        TARVIK::PISZLN("Zbyt wiele czynników już na Ciebie oddziałuje."_w);
        return true;
      }
      if (!asleep()) TARVIK::PISZLN(rec.CZARIN.str());
      KAVPN2::CZYTMOD(true, rec.MODYF);
      // With duration 0 the modifiers just applied stay without a slot, so neither the timer nor a
      // removal reverts them.
      if (rec.OKRES != 0) {
        if (!has_free_slot()) {
          // Effects of its own modifiers took the last slots.
          KAVPN2::CZYTMOD(false, rec.MODYF);
          TARVIK::PISZLN("Zbyt wiele czynników już na Ciebie oddziałuje."_w);
          return true;
        }
        KAVPN2::ADDCZAR(numer, rec.OKRES);
      }
    }
  } else {
    // The modifiers were applied once however many sources the effect had, so they are reverted
    // only when the last source goes. The slot is already free while they are reverted.
    if (KAVPN2::REMCZAR(numer) == 0) {
      if (!asleep()) TARVIK::PISZLN(rec.CZAROUT.str());
      KAVPN2::CZYTMOD(false, rec.MODYF);
    }
  }
  return true;
}

Word GETCZAR(TCZAR& CZAR) {
  std::optional<TCZAR> found = find_by_number(CZAR.NUMER);
  if (!found) {
    screen::writeln("Blad - zadanie nieistniejacego czaru: " + COMMON::SES(CZAR.NUMER));
    return 1;
  }
  CZAR = *found;
  CZAR.NAZWA = COMMON::ZAKOD(false, CZAR.NAZWA.str());
  return 0;
}

void CZARJ(Byte TIK) {
  // One pass over the slots per unit, not TIK subtracted at once: an effect with 3 units left and
  // TIK 5 ends in the third pass, and its count never drops to the -1 and -2 of the lasting kinds.
  for (int t = 0; t < TIK; ++t) {
    for (int k = 1; k <= effects::SLOTS; ++k) {
      TCZARSLOT& s = G1.CZARKI[k];
      if (s.TRWANIE > 0) s.TRWANIE -= 1;
      if (s.TRWANIE == 0 && s.NUMER != 0) {
        DOSTAJESZCZAR(false, s.NUMER, 1);
        s.NUMER = 0;
      }
    }
  }
}

void LISTACZAR() {
  TARVIK::PISZLN("Oddziałują na Ciebie następujące czynniki:"_w);
  for (int k = 1; k <= effects::SLOTS; ++k) {
    const TCZARSLOT s = G1.CZARKI[k];
    if (s.NUMER <= 0) continue;
    TCZAR c{};
    c.NUMER = s.NUMER;
    if (GETCZAR(c) == 0) {
      std::string line = " - \"" + COMMON::ZDUZEJ(c.NAZWA.str()) + "\"";
      if (c.OKRES == -2) line += " (stały)"_w;
      TARVIK::PISZLN(line);
    }
    if (BOOLE[FLAG::DEV_EFEKTY])
      screen::writeln(COMMON::SES(s.NUMER) + " razy: " + COMMON::SES(s.ILERAZY) +
                      " trwanie:" + COMMON::SES(s.TRWANIE));
  }
  MAIN::SPRGLOD();
}

}  // namespace PROFF2
