// Guild masters, practice sessions and training sessions.
#include <algorithm>

#include "character/levels.h"
#include "codec/cp1250.h"
#include "creatures/registry.h"
#include "scripts/blocks.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/player.h"
#include "text/keyed.h"
#include "text/random.h"
#include "text/writers.h"
#include "world/clock.h"

namespace TARVIK {

bool JESTMISTRZ() {
  // A profession outside 1..9 has no guild: 32 + 0 would name the undead.
  if (G1.PROFESJA < 1 || G1.PROFESJA > 9) return false;
  const Byte code = static_cast<Byte>(MOBCODE::MISTRZ_GILDII_OD + G1.PROFESJA - 1);
  for (Word n = 1; n <= MOBY_MAX; ++n) {
    if (!(MOBY[n].LOKACMOB == G1.LOKAC) || !G1.BOOLE_MOBY[n]) continue;
    if (PROFF2::CZY(code, n)) return true;
  }
  return false;
}

}  // namespace TARVIK

namespace PROFF2 {
namespace {

constexpr LongInt kLesson = 540;  // time units of one practice session
constexpr Byte kMastered = 60;    // what a master teaches; beyond it practice adds 0..2
constexpr Byte kTop = 95;

void lesson(const char* teacher, LongInt lines, const std::string& name) {
  --G1.PRAK;
  TARVIK::PISZLN("Bierzesz się ostro do nauki."_w);
  KAVPN2::CZASJ(kLesson);
  KAVPN2::MOWA(TARVIK::LOSTXT(teacher, lines) + ": " + name + ".");
}

}  // namespace

void TRENING() {
  if (G1.PRAK == 0) {
    TARVIK::PISZLN("Nie masz juz sesji ćwiczeniowych."_w);
    return;
  }
  const std::string name = ROZKAZ[10].str();
  for (int k = 1; k <= 60; ++k) {
    TUMI& u = G1.UMI[k];
    if (u.NAZWA.empty() || u.LEV > G1.LEVEL || u.NAZWA.str() != name) continue;
    // A skill file naming a skill twice practises both, while sessions last:
    // the counter is a byte and must not wrap round to 255.
    if (G1.PRAK == 0) break;
    if (u.PROC >= kMastered && u.PROC < kTop) {
      u.PROC = static_cast<Byte>(std::min<int>(kTop, u.PROC + COMMON::RAND(3)));
      lesson("tua", 2, name);
    } else if (u.PROC < kMastered) {
      u.PROC = static_cast<Byte>(std::min<int>(kMastered, u.PROC + G1.INTELIGENCJA / 2));
      lesson("tu", 3, name);
      if (u.PROC == kMastered) TARVIK::PISZLN("Wiesz juz na ten temat wszystko.");
    }
  }
}

}  // namespace PROFF2

namespace MAIN {

void TREN() {
  if (G1.TRENS == 0) {
    KAVPN2::OPISTN("notren", 1);
    return;
  }
  std::string word;
  bool found = false;
  KAVPN2::OBCZAJSTRINGA("wsp:", "wsp::", ROZKAZ[2].str(), word, found);
  if (!found) {
    KAVPN2::OPISTN("cotren", 1);
    return;
  }
  struct Row {
    const std::string& word;
    LongInt* maximum;
    Byte* attribute;
    const char* block;
  };
  const Row rows[] = {
      {"hp"_w, &G1.HPS, nullptr, "hpup"},
      {"mana"_w, &G1.MANAS, nullptr, "mup"},
      {"mv"_w, &G1.MVS, nullptr, "mvup"},
      {"siła"_w, nullptr, &G1.SILA, "strup"},
      {"zręczność"_w, nullptr, &G1.ZRECZNOSC, "dexup"},
      {"kondycja"_w, nullptr, &G1.KONDYCJA, "conup"},
      {"mądrość"_w, nullptr, &G1.MADROSC, "wisup"},
      {"inteligencja"_w, nullptr, &G1.INTELIGENCJA, "intup"},
      {"charyzma"_w, nullptr, &G1.CHARYZMA, "charup"},
  };
  for (const Row& r : rows) {
    if (word != r.word) continue;
    // An attribute is a byte: at its top a session would wrap it round to
    // 0, so the top is kept and the session with it.
    if (r.attribute && *r.attribute == 255) {
      TARVIK::PISZLN("Tego już bardziej nie wytrenujesz."_w);
      return;
    }
    if (r.maximum) *r.maximum += 10;
    else ++*r.attribute;
    KAVPN2::OPISTN(r.block, 1);
    --G1.TRENS;
    return;
  }
}

}  // namespace MAIN
