#include "saves/upgrade.h"

#include <iterator>
#include <string>

#include "character/modifiers.h"
#include "codec/cp1250.h"
#include "creatures/registry.h"
#include "items/shops.h"
#include "scripts/actions.h"
#include "scripts/conditions.h"
#include "state/creatures.h"
#include "state/player.h"
#include "state/quests.h"
#include "state/world.h"
#include "text/qlist.h"
#include "text/screen.h"
#include "text/strings.h"
#include "world/coords.h"
#include "world/ground.h"

// The steps patch the world of each old version into the world of the next:
// creatures moved and re-declared, content scripts run, containers, ground
// items and stock added, player values corrected. Each runs once, on the
// load of a save older than it.

namespace {

bool holds(const char* condition) { return QUESTS::NEWSPR_STR(condition); }
void run(const char* action) { MAIN::ZROB(action); }

void alive(int from, int to) {
  for (int n = from; n <= to; ++n) G1.BOOLE_MOBY[n] = true;
}

// Each vNN below brings a game up to version NN.

// A creature put on a square with its attitude, level and weapon.
struct Placed {
  Word n;
  Word x, y, z;
  LongInt niechec, levelm, coma1;
};
template <std::size_t N>
void place(const Placed (&rows)[N]) {
  for (const Placed& r : rows) MOBS::UPDATEMOB(r.n, r.x, r.y, r.z, r.niechec, r.levelm, r.coma1);
}

// The girl "33dzi" made on the upper level of her square is made again on
// the level below.
void v60() {
  if (holds("!spr.l.33dzi;(404,197,13)")) {
    run("~zrob.>.33dzi");
    run("~zrob.<.33dzi;dziewczynka;(404,197,12);11");
  }
}

// The girl and the servant of quest 33 go home once the quest is in its
// state "w".
void home_of_quest_33() {
  if (holds("!spr.m.33dzi") && holds("!spr.q.0033;w")) run("~zrob.d.33dzi;(397,184,13)");
  if (holds("!spr.m.33ser") && holds("!spr.q.0033;w")) run("~zrob.d.33ser;(397,184,13)");
}

void v61() {
  static const struct {
    Word n;
    const char* where;
  } moved[] = {{163, "(134,308,13)"}, {167, "(143,303,13)"}, {171, "(149,311,13)"}, {179, "(146,311,13)"},
               {185, "(125,308,13)"}, {186, "(125,308,13)"}, {187, "(125,309,13)"}, {190, "(146,302,14)"},
               {191, "(134,305,13)"}, {193, "(132,306,13)"}, {198, "(136,305,13)"}};
  for (const auto& m : moved) MOBY[m.n].LOKACMOB = COMMON::KONWSTRTOTLOKWSP(m.where);
  static const Placed rows[] = {{177, 129, 306, 13, 0, 36, 0},
                                {200, 137, 312, 13, 0, 36, 0},
                                {202, 138, 301, 13, 0, 16, 35},
                                {1081, 139, 316, 13, 0, 40, 0},
                                {1082, 136, 310, 13, 0, 42, 0}};
  place(rows);
  alive(1081, 1082);
  if (holds("!spr.m.33dzi")) run("~zrob.f.33dzi;20");
  home_of_quest_33();
}

void v62() { home_of_quest_33(); }

void v63() {
  KAVPN2::UPDATE_LOKOBJ("(407,105,60)biurko;716:3;1211;");
  static const Placed rows[] = {
      {151, 287, 337, 12, 0, 2, 0},   {152, 287, 337, 12, 0, 1, 0},   {153, 289, 338, 12, 0, 16, 0},
      {158, 291, 338, 12, 0, 18, 0},  {159, 129, 306, 12, 0, 16, 0},  {1100, 294, 240, 12, 0, 18, 0},
      {1101, 292, 343, 12, 0, 16, 0}, {1102, 294, 346, 12, 0, 17, 0}, {1103, 297, 346, 12, 0, 17, 0},
      {1104, 296, 347, 12, 0, 18, 0}};
  place(rows);
}

void v64() {
  MOBS::DEKLARMOBY(280, 299, true);
  alive(280, 299);
  MOBS::DEKLARMOBY(641, 670, true);
  alive(641, 670);
  MOBS::DEKLARMOBY(700, 729, true);
  static const Placed rows[] = {{1105, 418, 220, 34, 0, 95, 613}};
  place(rows);
  KAVPN2::SHOPDEKLAR(52, 52);
  KAVPN2::SHOPDEKLAR(53, 56);
  alive(700, 729);
  alive(1105, 1105);
  for (const TLOKWSP& at : {TLOKWSP{291, 163, 10}, TLOKWSP{287, 163, 10}, TLOKWSP{290, 165, 10}, TLOKWSP{288, 165, 10}})
    KAVPN2::UPDATE_EARTH(at.X, at.Y, at.Z, 1217, 1);
  for (const TLOKWSP& at : {TLOKWSP{280, 176, 10}, TLOKWSP{280, 171, 10}, TLOKWSP{285, 175, 10}})
    KAVPN2::UPDATE_EARTH(at.X, at.Y, at.Z, 1218, 1);
}

void v66() {
  KAVPN2::UPDATE_LOKOBJ("(148,304,12)biurko;1212;1220;500:15;");
  static const Placed rows[] = {
      {1083, 139, 303, 12, 0, 6, 0}, {1084, 143, 305, 12, 0, 6, 0}, {1085, 134, 311, 12, 0, 6, 0},
      {1086, 147, 309, 12, 0, 6, 0}, {1087, 145, 303, 12, 0, 6, 0}, {1088, 132, 303, 12, 0, 7, 0},
      {1089, 133, 304, 12, 0, 7, 0}, {1090, 135, 303, 12, 0, 7, 0}, {1091, 135, 306, 12, 0, 7, 0},
      {1092, 140, 309, 12, 0, 9, 0}, {1093, 143, 310, 12, 0, 9, 0}, {1094, 139, 311, 12, 0, 9, 0},
      {1095, 138, 316, 12, 0, 9, 0}, {1096, 140, 314, 12, 0, 9, 0}, {1097, 149, 303, 12, 0, 8, 0},
      {1098, 149, 307, 12, 0, 8, 0}, {1099, 149, 311, 12, 0, 8, 0}, {1106, 147, 304, 12, 0, 1, 0},
      {1107, 147, 304, 12, 0, 1, 0}};
  place(rows);
}

void v67() {
  static const Placed rows[] = {{1108, 136, 319, 15, 0, 50, 0}};
  place(rows);
  MOBS::DEKLARMOBY(1108, 1108, true);
}

void v68() {}

void v69() {
  static const Placed rows[] = {{189, 151, 305, 13, 0, 8, 0}};
  if (MOBY[189].LOKACMOB.X > 145) place(rows);
}

void mage_of_quest_5() {
  if (holds("!spr.q.0005;gotowoj2")) run("~zrob.d.05mag;(275,340,13)");
}

void v70() { mage_of_quest_5(); }

void v71() {
  mage_of_quest_5();
  run("~zrob.>.06n1");
}

void v72() {
  COMMON::CIAGTOTMODYF("+0h", G1.LOKMODYF);
  if (holds("!spr.q.0022;")) run("~zrob.].0022");
  run("~zrob.].0007");
  run("~zrob.].0011");
  run("~zrob.].0012");
  G1.ILOSC_ZYC = 8;
}

void v73() {
  G1.BOOLE_DRZWI[154] = false;
  // The containers of the save are dropped for those of a new game.
  const std::vector<TPOJEMNIK> fresh = world::new_game_containers();
  QLIST::TPOJ_INIT_L(SWIAT.POJEMNIKI);
  for (const TPOJEMNIK& c : fresh) QLIST::TPOJ_INSERT_L(c, QLIST::TPOJ_FIRST(SWIAT.POJEMNIKI), SWIAT.POJEMNIKI);
  KAVPN2::UPDATE_SHOP(1, 1221, 4);
  if (G1.PROFESJA == 1 && G1.LEVEL < 5) {
    G1.UMI[5].NAZWA = "płonący bicz"_w;
    G1.UMI[32].NAZWA = "sztylet mrozu";
  }
  if (holds("!spr.n.832;1") && G1.ZRECZNOSC > 100) G1.ZRECZNOSC = static_cast<Byte>(G1.ZRECZNOSC - 100);
}

void v74() {}

void v76() {
  const Byte end = QLISTTAB::ENDL(QUESTT);
  for (Byte p = QLISTTAB::FIRST(); p != end && p <= LISTTQUEST::MAX; p = QLISTTAB::NEXT(p)) {
    TQUEST& q = *QUESTT.ELEMENT[p];
    if (q.CIAG.str() != "0050;kmr") continue;
    q.COUNT = 0;
    q.CZYC = true;
    q.KIERLICZ = true;
    break;
  }
}

// In the order they are tested: a save passes through every step from its
// own version on. No step starts at 65.
constexpr saves::UpgradeStep kSteps[] = {
    {59, 60, true, v60},  {60, 61, true, v61},  {61, 62, true, v62},  {62, 63, true, v63},
    {63, 64, true, v64},  {64, 66, true, v66},  {66, 67, true, v67},  {67, 68, false, v68},
    {68, 69, true, v69},  {69, 70, true, v70},  {70, 71, true, v71},  {71, 72, true, v72},
    {72, 73, true, v73},  {73, 74, true, v74},  {74, 76, true, v76},  {75, 76, true, v76},
};

// The versions a save can be upgraded from follow from the table: its first
// step's start up to its last step's; every step leads up, and the last one
// to the version this game writes.
constexpr Word kOldest = std::begin(kSteps)->from;
constexpr Word kNewest = (std::end(kSteps) - 1)->from;
constexpr bool rising() {
  for (const saves::UpgradeStep* s = std::begin(kSteps); s != std::end(kSteps); ++s) {
    if (s->from >= s->to || s->to > TARVIK::NR_WERSJI) return false;
    if (s != std::begin(kSteps) && s->from <= (s - 1)->from) return false;
  }
  return true;
}
static_assert(rising(), "each upgrade step leads up, in the order of the versions they start at");
static_assert((std::end(kSteps) - 1)->to == TARVIK::NR_WERSJI, "the last upgrade step ends at the saved version");

}  // namespace

namespace saves {
std::span<const UpgradeStep> upgrade_steps() { return kSteps; }
}  // namespace saves

namespace MAIN {

bool KONWERSJA(Word wersja) {
  if (wersja < kOldest || wersja > kNewest) return false;
  Word v = wersja;
  for (const saves::UpgradeStep& s : kSteps) {
    if (v != s.from) continue;
    if (s.told) screen::write("Konwersja do wersji v" + COMMON::SES(s.to) + "...");
    s.work();
    if (s.told) screen::writeln("gotowe.");
    v = s.to;
  }
  return true;
}

}  // namespace MAIN
