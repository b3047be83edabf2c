// A save of version 59 made in the demo world and loaded: the upgrade steps
// find there everything they name. Every creature they place or declare
// anew stands on a square of the area that lists it and that square is
// described; the containers and ground items they bring lie on squares of
// the world; the door they open is a door of the world; the quests they keep
// show in "przygody", and those they end begin again where they began.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "codec/le.h"
#include "creatures/arealist.h"
#include "creatures/questslots.h"
#include "creatures/registry.h"
#include "items/shops.h"
#include "platform/files.h"
#include "saves/save_fixture.h"
#include "scripts/actions.h"
#include "scripts/quests.h"
#include "state/arealist.h"
#include "state/command.h"
#include "state/creatures.h"
#include "state/location_state.h"
#include "state/modes.h"
#include "state/objects_state.h"
#include "state/questmobs.h"
#include "state/shops.h"
#include "support/world_reading.h"
#include "text/btf.h"
#include "text/qlist.h"
#include "text/scrambler.h"
#include "world/coords.h"
#include "world/location.h"

namespace {

namespace fs = std::filesystem;

std::string where(const TLOKWSP& l) { return COMMON::KONWTLOKWSPTOSTR(l); }

class UpgradedWorld : public savetest::SaveGame {
 protected:
  UpgradedWorld() {
    dir.copy_demo_world();
    COMMON::INITPLIKBTF();
    world::forget_area_files();
    for (const auto& e : fs::directory_iterator("area")) {
      if (e.path().extension() != ".are") continue;
      const std::string file = e.path().filename().string();
      for (const std::string& l : btf::read_all_lines("area/" + file))
        if (!l.empty() && l.front() == '(' && l.back() == ')') squares[file].insert(l);
    }
    auto lists = platform::files::read_all("dat/tkm.dat");
    if (lists) {
      for (std::size_t at = 0; at + codec::size_of<TKRAINAMOBY>() <= lists->size(); at += codec::size_of<TKRAINAMOBY>()) {
        const auto l = codec::decode<TKRAINAMOBY>(std::span<const Byte>(*lists).subspan(at, codec::size_of<TKRAINAMOBY>()));
        for (Word i = 1; i < l.LAST; ++i) area_of[l.MOBY[i]] = COMMON::ZAKOD(false, l.KRAINA.str()) + ".are";
      }
    }
  }
  ~UpgradedWorld() override {
    testsupport::forget_world_reading();
    platform::files::forget_held();
  }

  // The world as a new game makes it, then what an old save of it holds:
  // the containers all searched, no ground items, door 154 still shut, the
  // quest creatures and quests the steps look for.
  void old_game() {
    G1.LOKAC = TLOKWSP{};  // a creature declared on the player's square is left as it is
    MOBS::DEKLARMOBY(0, 0, true);
    KAVPN2::SHOPDEKLAR(0, 0);
    for (int n = 1; n <= 1500; ++n) G1.BOOLE_MOBY[n] = n < 240 || n > 279;
    for (int n : {1037, 151, 152, 1106, 1107}) G1.BOOLE_MOBY[n] = false;
    for (auto& d : G1.BOOLE_DRZWI) d = true;
    for (int d : {113, 169}) G1.BOOLE_DRZWI[d] = false;
    QLIST::TPOJ_INIT_L(SWIAT.POJEMNIKI);
    QLIST::TLOKOBJ_INIT_L(SWIAT.LOKOBJE);
    G1.PLIKAREA = "hexen.are";
    G1.LOKAC = TLOKWSP{141, 305, 13};
    G1.CZAS = 2000;
    // The girl on the upper level of her square, as an older version left
    // her; her father, Lothar and the watcher as the world makes them.
    MAIN::ZROB("~zrob.<.33dzi;dziewczynka;(404,197,13);5");
    MAIN::ZROB(creation_line("quest/q0033.qst", "33ser"));
    MAIN::ZROB(creation_line("skr/skr146.skr", "05mag"));
    MAIN::ZROB("~zrob.<.06n1;obserwator;(0,0,0);3");
    ASSERT_NE(MOBS::DAJNUMERMOBQ("33ser"), 0);
    ASSERT_NE(MOBS::DAJNUMERMOBQ("05mag"), 0);
    ASSERT_NE(MOBS::DAJNUMERMOBQ("06n1"), 0) << "no record of the watcher";
    for (const char* q : {"0005;gotowoj2", "0033;w", "0050;kmr", "0007;szukaj", "0011;zagadka", "0012;niesiesz", "0022;"}) {
      QUESTS::INITQUEST(q);
      ASSERT_EQ(QUESTT.ELEMENT[QUESTT.I_LAST]->CIAG, q) << "no file for " << q;
      QUESTT.ELEMENT[QUESTT.I_LAST]->REJESTRED = true;
    }
    QUESTT.ELEMENT[3]->COUNT = 100;  // quest 50, its counter stopped
  }

  // The line of a content file that makes the quest creature id.
  static std::string creation_line(const std::string& file, const std::string& id) {
    for (const std::string& l : btf::read_all_lines(file))
      if (l.rfind("~zrob.<." + id + ";", 0) == 0) return l;
    ADD_FAILURE() << file << " makes no " << id;
    return std::string();
  }

  std::string area_holding(const TLOKWSP& loc) const {
    for (const auto& [file, keys] : squares)
      if (keys.count(where(loc))) return file;
    return std::string();
  }

  // Describes the square of the area as a player standing there sees it;
  // the text, or a fault.
  std::string describe(const std::string& file, const TLOKWSP& loc) {
    G1.PLIKAREA = file;
    G1.LOKAC = loc;
    G1.CZAS = 2000;
    LOKRELOADING = false;
    (void)text.take();
    KAVPN2::OPISD(loc);
    std::string out = text.take();
    if (NOEXIT || out.find("Blad") != std::string::npos || out.empty()) {
      ADD_FAILURE() << where(loc) << " of " << file << " is not described: " << out;
    }
    return out;
  }

  // The creature stands on a described square of an area that brings it
  // along: its list, or for a quest creature any area.
  void expect_found(Word n) {
    const TLOKWSP loc = MOBY[n].LOKACMOB;
    const bool quest = n >= 240 && n <= 279;
    const std::string file = quest ? area_holding(loc) : (area_of.count(n) ? area_of.at(n) : std::string());
    ASSERT_FALSE(file.empty()) << "creature " << n << " at " << where(loc) << ": in no area's list";
    ASSERT_TRUE(squares[file].count(where(loc))) << "creature " << n << " at " << where(loc) << ", no square of " << file;
    describe(file, loc);
    G1.PLIKAREA = file;
    TARVIK::SETRANGE();
    bool listed = false;
    for (Word i = 1; i < MOBYWK.LAST; ++i) listed = listed || MOBYWK.MOBY[i] == n;
    EXPECT_TRUE(listed) << "creature " << n << " is not among the creatures of " << file;
  }

  std::map<std::string, std::set<std::string>> squares;  // area file: its keys
  std::map<Word, std::string> area_of;                   // creature: the area listing it
};

TEST_F(UpgradedWorld, ASaveOfVersion59FindsWhatTheStepsName) {
  old_game();
  const saves::TMOBY before = MOBY;
  write_save(1, "Ala");
  auto old = file(1);
  old[0] = 59;
  put(1, old);
  blank();
  bool failed = false;
  MAIN::LOAD(1, failed);
  ASSERT_FALSE(failed) << text.take();
  ASSERT_EQ(G1.NR_WERSJI, 76);

  // The quests the steps keep show in "przygody"; quest 50 counts again.
  std::vector<std::string> kept;
  for (Byte p = 1; p <= QUESTT.I_LAST; ++p) kept.push_back(QUESTT.ELEMENT[p]->CIAG.str());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"0005;gotowoj2", "0033;w", "0050;kmr"}));
  for (Byte p = 1; p <= QUESTT.I_LAST; ++p)
    if (QUESTT.ELEMENT[p]->CIAG == "0050;kmr") {
      EXPECT_EQ(QUESTT.ELEMENT[p]->COUNT, 0);
      EXPECT_TRUE(QUESTT.ELEMENT[p]->CZYC);
    }
  G1.TRYB = 3;
  ROZKAZ[2] = "";
  (void)text.take();
  QUESTS::QINFO();
  const std::string przygody = text.take();
  for (const char* title : {"Lekcje Lothara", "Uratowac Seranisa", "Przeznaczenie"})
    EXPECT_NE(przygody.find(title), std::string::npos) << title << " in: " << przygody;
  for (const char* title : {"Handlarka z bagien", "Trzy corki krola", "Tkacze", "Pomoc dla"})
    EXPECT_EQ(przygody.find(title), std::string::npos) << title << " in: " << przygody;

  // The quests they end begin again at their givers (describing a square
  // runs its scripts).
  const struct {
    const char* area;
    TLOKWSP at;
    const char* begins;
  } givers[] = {{"przystan.are", {136, 305, 13}, "0007;start"},
                {"przystan.are", {125, 309, 13}, "0011;start"},
                {"przystan.are", {132, 306, 13}, "0012;start"},
                {"klify.are", {146, 302, 14}, "0022;"}};
  for (const auto& g : givers) {
    describe(g.area, g.at);
    bool begun = false;
    for (Byte p = 1; p <= QUESTT.I_LAST; ++p) begun = begun || QUESTT.ELEMENT[p]->CIAG == g.begins;
    EXPECT_TRUE(begun) << g.begins << " at " << where(g.at) << " of " << g.area;
  }

  // The creatures: every one the steps placed or declared anew, and all the
  // others, stands where the world has a square for it. The world declares
  // them where the steps put them, but for the clerk of Hexen, who has her
  // counter.
  std::vector<Word> moved;
  for (Word n = 1; n <= 1500; ++n)
    if (!(n >= 240 && n <= 279) && !(MOBY[n].LOKACMOB == before[n].LOKACMOB)) moved.push_back(n);
  EXPECT_EQ(moved, std::vector<Word>{177});
  for (Word n = 1; n <= 1500; ++n) {
    if (MOBY[n].LOKACMOB == TLOKWSP{}) continue;
    if (n >= 240 && n <= 279 && MOBQ[n].ID.empty()) continue;
    expect_found(n);
  }
  // The clerk of Hexen waits in the bureau's back room, the crypt's ghost in
  // the ossuary behind the crypt; both at squares of their own areas.
  EXPECT_EQ(MOBY[177].LOKACMOB, (TLOKWSP{129, 306, 13}));
  EXPECT_EQ(area_of.at(177), "hexen.are");
  EXPECT_EQ(MOBY[151].LOKACMOB, (TLOKWSP{287, 337, 12}));
  EXPECT_EQ(area_of.at(151), "underdes.are");
  // The girl and her father at home, Lothar in his study, no watcher.
  const Word girl = MOBS::DAJNUMERMOBQ("33dzi"), father = MOBS::DAJNUMERMOBQ("33ser"),
             mage = MOBS::DAJNUMERMOBQ("05mag");
  ASSERT_NE(girl, 0);
  EXPECT_EQ(MOBY[girl].LOKACMOB, (TLOKWSP{397, 184, 13}));
  EXPECT_EQ(MOBY[father].LOKACMOB, (TLOKWSP{397, 184, 13}));
  EXPECT_EQ(area_holding(MOBY[girl].LOKACMOB), "wrzosy.are");
  EXPECT_EQ(MOBY[mage].LOKACMOB, (TLOKWSP{275, 340, 13}));
  EXPECT_EQ(area_holding(MOBY[mage].LOKACMOB), "lothar.are");
  EXPECT_EQ(MOBS::DAJNUMERMOBQ("06n1"), 0);

  // The containers are the world's, the two desks among them, and they and
  // the ground items lie on described squares.
  std::map<std::string, TOBJLIST> desks;
  const auto image = now();
  for (const TPOJEMNIK& c : image->containers) {
    const std::string file = area_holding(c.WSP);
    ASSERT_FALSE(file.empty()) << "a container at " << where(c.WSP);
    describe(file, c.WSP);
    if (COMMON::ZAKOD(false, c.NAZWA.str()) == "biurko") desks[where(c.WSP)] = c.OL;
  }
  ASSERT_EQ(desks.size(), 2u);
  EXPECT_EQ(desks["(407,105,60)"].OBJ[1], (TOBJLIST_ENTRY{716, 3}));
  EXPECT_EQ(desks["(407,105,60)"].OBJ[2], (TOBJLIST_ENTRY{1211, 1}));
  EXPECT_EQ(desks["(148,304,12)"].OBJ[3], (TOBJLIST_ENTRY{500, 15}));
  EXPECT_EQ(image->piles.size(), 7u);
  for (const TLOKOBJLIST& p : image->piles) {
    const std::string file = area_holding(p.WSP);
    ASSERT_FALSE(file.empty()) << "items at " << where(p.WSP);
    describe(file, p.WSP);
  }

  // Door 154, opened, is the trapdoor of the bureau's back room.
  EXPECT_FALSE(G1.BOOLE_DRZWI[154]);
  describe("hexen.are", {129, 306, 13});
  bool door = false;
  for (const auto& o : OBIEKTY.OBI) door = door || (o && o->TYP == OBIEKT::DRZWI && o->PARAM[3] == 154);
  EXPECT_TRUE(door);

  // The shops the steps stock and declare anew have their traders in the
  // world.
  LongInt vials = 0;
  for (int e = 1; e <= SHOP[1].LIST.LAST; ++e)
    if (SHOP[1].LIST.OBJ[e].NUMER == 1221) vials += SHOP[1].LIST.OBJ[e].ILOSC;
  EXPECT_GE(vials, 4);
  for (int s : {1, 52}) {
    ASSERT_NE(SHOP[s].MOBIK, 0) << "shop " << s;
    expect_found(SHOP[s].MOBIK);
  }

}

}  // namespace
