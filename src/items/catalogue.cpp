#include "items/catalogue.h"

#include <algorithm>
#include <array>

#include "codec/cp1250.h"
#include "platform/files.h"
#include "state/reset.h"
#include "state/seams.h"
#include "text/scrambler.h"
#include "text/screen.h"
#include "text/strings.h"
#include "text/writers.h"

namespace {

// The last record read; all zero at the start of a run. It is keyed by its
// own NUMER field, so before the first read a request for item 0 is a hit.
TOBJ cache{};

[[noreturn]] void unreadable(const std::string& why) {
  throw codec::DamagedData(std::string(items::CATALOGUE) + ": " + why);
}

struct Slot {
  std::string_view label;
  Byte holds;
};

constexpr std::array<std::string_view, 40> kTypeNames = {
    "",
    "skarb"_wv,
    "antyk"_wv,
    "broń"_wv,
    "pancerz"_wv,
    "napitek"_wv,
    "jedzenie"_wv,
    "mikstura"_wv,
    "składnik"_wv,
    "artefakt"_wv,
    "różność"_wv,
    "miecz"_wv,
    "sztylet"_wv,
    "topór"_wv,
    "broń improwizowana"_wv,
    "światło"_wv,
    "książka"_wv,
    "czaszka"_wv,
    "jedzenio-picie"_wv,
    "ubranie"_wv,
    "dzida"_wv,
    "questowka"_wv,
    "klucz"_wv,
    "maczuga"_wv,
    "pojemnik na miksturę"_wv,
    "bicz"_wv,
    "trunek"_wv,
    "łuk"_wv,
    "kusza"_wv,
    "proca"_wv,
    "strzała"_wv,
    "bełt"_wv,
    "kamyk"_wv,
    "laska"_wv,
    "kamień szlachetny"_wv,
    "trofeum"_wv,
    "różdżka"_wv,
    "wytrych"_wv,
    "surowiec"_wv,
    "walutac"_wv,
};

constexpr std::array<Slot, 29> kSlots = {{
    {"", 0},
    {"W prawej ręce"_wv, 1},
    {"W lewej ręce"_wv, 1},
    {"Na palcu"_wv, 4},
    {"Na nadgarstku"_wv, 2},
    {"Narzucone na ciało"_wv, 1},
    {"W oku"_wv, 1},
    {"Na ramionach"_wv, 1},
    {"Na dłoniach"_wv, 1},
    {"Na goleniach"_wv, 1},
    {"Jako amunicja"_wv, 1},
    {"Na stopach"_wv, 1},
    {"Na głowie"_wv, 1},
    {"Na piersiach"_wv, 1},
    {"Na nogach"_wv, 1},
    {"Na pasie"_wv, 1},
    {"Na szyi"_wv, 2},
    {"Jako tarcza"_wv, 1},
    {"Lewituje obok"_wv, 1},
    {"W zębach"_wv, 1},
    {"Zarzucone na plecy"_wv, 1},
    {"Na czole"_wv, 1},
    {"Narzucone na plecy"_wv, 1},
    {"W obu rękach"_wv, 1},
    {"Na oczach"_wv, 1},
    {"W uszach"_wv, 1},
    {"Na twarzy"_wv, 1},
    {"Na piersiach   (panc)"_wv, 1},
    {"Na wierzchu"_wv, 1},
}};

}  // namespace

namespace items {

std::vector<Byte> encode_record(const TOBJ& obj) {
  TOBJ r = obj;
  r.NAZWA = COMMON::ZAKOD(true, obj.NAZWA.str());
  r.OPIS = COMMON::ZAKOD(true, obj.OPIS.str());
  return codec::encode(r);
}

TOBJ decode_record(std::span<const Byte> image) {
  TOBJ r = codec::decode<TOBJ>(image, CATALOGUE);
  r.NAZWA = COMMON::ZAKOD(false, r.NAZWA.str());
  r.OPIS = COMMON::ZAKOD(false, r.OPIS.str());
  return r;
}

void reset_cache() { cache = TOBJ{}; }
const state::OnReset forget_catalogue{reset_cache};

std::string_view type_name(Byte TYP) { return TYP < kTypeNames.size() ? kTypeNames[TYP] : ""; }

std::string slot_label(Byte IL) {
  if (IL == 0 || IL >= kSlots.size()) return "";
  std::string s(kSlots[IL].label);
  if (s.size() < 28) s.append(28 - s.size(), ' ');
  return s;
}

Byte slot_holds(Byte IL) { return IL < kSlots.size() ? kSlots[IL].holds : 0; }

}  // namespace items

namespace KAVPN2 {

bool DAWAJOBJ(Word NUMER, TOBJ& OBJ) {
  if (NUMER == cache.NUMER) {
    OBJ = cache;
    return true;
  }
  // A miss decodes one record of the file's held bytes: a listing asks for
  // a record per line, and every command for a few.
  const platform::files::Held file = platform::files::held(items::CATALOGUE);
  if (!file) unreadable("cannot be opened");
  const auto records = file->size() / items::RECORD_SIZE;
  if (NUMER < 1 || NUMER > records) {
    screen::writeln("Blad - zadanie nieistniejacego przedmiotu: " + COMMON::SES(NUMER));
    return false;
  }
  std::array<Byte, items::RECORD_SIZE> image{};
  const auto at = file->begin() + static_cast<std::ptrdiff_t>((NUMER - 1) * items::RECORD_SIZE);
  std::copy(at, at + static_cast<std::ptrdiff_t>(image.size()), image.begin());
  TOBJ r = items::decode_record(image);
  OBJ = r;
  // A record that names another number than its place would answer later
  // requests for that other number from the cache; keep it out.
  if (r.NUMER == NUMER) cache = r;
  return true;
}

LongInt OBJINFO(Word OBJNR, LongInt PAR) {
  if (OBJNR == 0) return 0;
  TOBJ o{};
  DAWAJOBJ(OBJNR, o);
  switch (PAR) {
    case 1: return o.CENA;
    case 2: return o.LEVEL;
    case 3: return o.WAGA;
    case 4: return o.IL;
    case 5: return o.TYP;
    default: break;
  }
  if (PAR >= 6 && PAR <= 37) {
    for (const auto& p : o.MODYF)
      if (p.PARAM == PAR - 5) return p.OILE;
  }
  return 0;
}

bool NOREM(const TOBJ& O) {
  bool cursed = false;
  for (const auto& p : O.MODYF) {
    if (p.PARAM == items::CURSED) {
      TARVIK::PISZLN("Nie możesz tego odłożyć."_w);
      cursed = true;
    }
  }
  return cursed;
}

}  // namespace KAVPN2

namespace {

// Text line n of item k for the keyed texts: 1 its name, 3 its description.
// The number comes from a text, so it may lie past every item there is.
std::string item_text(std::uint64_t k, LongInt n) {
  if (k < 1 || k > 0xFFFF) {
    const LongInt shown = static_cast<LongInt>(k > 2147483647u ? 2147483647u : k);
    screen::writeln("Blad - zadanie nieistniejacego przedmiotu: " + COMMON::SES(shown));
    return "";
  }
  TOBJ o{};
  if (!KAVPN2::DAWAJOBJ(static_cast<Word>(k), o)) return "";
  if (n == 1) return o.NAZWA.str();
  if (n == 3) return o.OPIS.str();
  return "";
}
const bool item_text_installed = (seams::item_text = item_text, true);

}  // namespace
