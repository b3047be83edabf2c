// The demo world is safe for a newcomer where he starts: read back from the
// compiled game directory, no creature that attacks on sight (always hostile,
// hostile at night, or hostile enough toward a neutral character of any of
// the four races) stands on or can walk to a square of the towns, the temple
// gardens west of the bridge, the forest road or the fork and the bog, and
// no creature at all can walk into the Chapel of Rebirth.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "codec/le.h"
#include "creatures/arealist.h"
#include "creatures/attitude.h"
#include "creatures/registry.h"
#include "platform/files.h"
#include "state/arealist.h"
#include "state/combat.h"
#include "state/creatures.h"
#include "state/exits.h"
#include "state/player.h"
#include "support/data_dir.h"
#include "support/record_files.h"
#include "support/text_state.h"
#include "text/btf.h"
#include "world/coords.h"
#include "world/exits.h"

namespace fs = std::filesystem;

namespace {

class SafetyContent : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* d : {"dat", "area", "gad", "skr", "quest", "txt"}) {
      fs::path from = fs::path(MURGWAL_GAME_DIR) / d;
      if (fs::exists(from)) fs::copy(from, fs::path(dir.path()) / d, fs::copy_options::recursive);
    }
    COMMON::INITPLIKBTF();
    saved_player = G1;
    saved_list = MOBYWK;
    saved_moby = MOBY;
    saved_area = AREA;
    saved_cursor = LICZMOBRUCH;
    init = records<TSMOB>("dat/mobyinit.dat");
    const std::vector<TMOBIK> dekl = records<TMOBIK>("dat/mobydekl.dat");
    ASSERT_EQ(init.size(), MOBY_MAX);
    ASSERT_EQ(dekl.size(), MOBY_MAX);
    for (Word n = 1; n <= MOBY_MAX; ++n) MOBY[n] = dekl[n - 1];
  }
  void TearDown() override {
    G1 = saved_player;
    MOBYWK = saved_list;
    MOBY = saved_moby;
    AREA = saved_area;
    LICZMOBRUCH = saved_cursor;
  }
  template <class T>
  static std::vector<T> records(const std::string& file) {
    return testsupport::records<T>(file);
  }
  // The creatures of an area's list, the area's exits loaded.
  std::vector<Word> enter(const std::string& area) {
    G1.PLIKAREA = area;
    TARVIK::SETRANGE();
    std::vector<Word> r;
    for (Word i = 1; i < MOBYWK.LAST; ++i)
      if (MOBYWK.MOBY[i] < 240 || MOBYWK.MOBY[i] > 279) r.push_back(MOBYWK.MOBY[i]);
    return r;
  }
  // Attacks a neutral newcomer on sight, by day or by night, whatever his
  // race.
  bool attacks(Word n) {
    const TSMOB& m = init[n - 1];
    if (PROFF2::CZY2(4, m) || PROFF2::CZY2(64, m)) return true;
    G1.MORALE = 0;
    G1.REPUT = 0;
    for (Byte race = 1; race <= 4; ++race) {
      G1.RASA = race;
      if (TARVIK::WYLICZAGRESJE(m) < -7000) return true;
    }
    return false;
  }
  // The squares the creature can stand on: its own, and those it can walk
  // to through its own exits when it moves at all.
  std::set<std::string> reach(Word n, const std::string& area) {
    const TSMOB& m = init[n - 1];
    const bool moves = PROFF2::CZY2(22, m) || PROFF2::CZY2(49, m);
    std::set<std::string> seen{COMMON::KONWTLOKWSPTOSTR(MOBY[n].LOKACMOB)};
    std::vector<TLOKWSP> todo{MOBY[n].LOKACMOB};
    while (moves && !todo.empty()) {
      const TLOKWSP at = todo.back();
      todo.pop_back();
      TWYJSCIAB ex;
      if (!KAVPN2::SPRWYJ(n, at, area, ex)) continue;
      static const int dx[] = {1, -1, 0, 0, 0, 0}, dy[] = {0, 0, -1, 1, 0, 0}, dz[] = {0, 0, 0, 0, 1, -1};
      for (int d = 0; d < 6; ++d) {
        if (!ex[d + 1]) continue;
        const TLOKWSP to{static_cast<Word>(at.X + dx[d]), static_cast<Word>(at.Y + dy[d]),
                         static_cast<Word>(at.Z + dz[d])};
        if (seen.insert(COMMON::KONWTLOKWSPTOSTR(to)).second) todo.push_back(to);
      }
    }
    return seen;
  }

  testsupport::TextState text;
  testsupport::DataDir dir;
  TGRACZ saved_player;
  TKRAINAMOBY saved_list;
  decltype(MOBY) saved_moby;
  TAREA saved_area;
  Byte saved_cursor = 0;
  std::vector<TSMOB> init;
};

// Every square of an area file, in the text form of its key.
std::set<std::string> squares(const std::string& area) {
  std::set<std::string> r;
  for (const std::string& l : btf::read_all_lines("area/" + area))
    if (l.size() > 2 && l.front() == '(' && l.back() == ')') r.insert(l);
  return r;
}

TEST_F(SafetyContent, NothingThatAttacksOnSightReachesTheNewcomersPlaces) {
  // The safe part of each area: all of the towns, the gardens west of the
  // bridge, the forest road with the woodcutters' glade, the fork, the
  // pasture and the bog.
  std::map<std::string, std::set<std::string>> safe;
  safe["miasto.are"] = squares("miasto.are");
  safe["hexen.are"] = squares("hexen.are");
  for (const std::string& s : squares("ogrod.are"))
    if (COMMON::KONWSTRTOTLOKWSP(s).X <= 305) safe["ogrod.are"].insert(s);
  safe["puszcza.are"] = {"(285,339,13)", "(285,340,13)", "(284,340,13)",
                         "(285,341,13)", "(286,341,13)", "(284,341,13)"};
  ASSERT_TRUE(safe["ogrod.are"].count("(302,336,12)"));
  ASSERT_TRUE(safe["miasto.are"].count("(285,338,13)")) << "the start of the humans and elves";
  ASSERT_TRUE(safe["hexen.are"].count("(135,307,13)")) << "the start of the dwarves and hobbits";

  int hostile = 0;
  for (const auto& [area, places] : safe) {
    for (Word n : enter(area)) {
      if (!attacks(n)) continue;
      ++hostile;
      for (const std::string& s : reach(n, area))
        EXPECT_FALSE(places.count(s)) << area << ": creature " << n << ", which attacks on sight, reaches " << s;
    }
  }
  EXPECT_GE(hostile, 3) << "the troll, the dragon, the wolf of the deep forest and the bandit of its camp";
}

TEST_F(SafetyContent, NoCreatureWalksIntoTheChapelOfRebirth) {
  const std::string chapel = "(302,336,12)";
  int wanderers = 0;
  for (Word n : enter("ogrod.are")) {
    if (PROFF2::CZY2(22, init[n - 1]) || PROFF2::CZY2(49, init[n - 1])) ++wanderers;
    if (COMMON::KONWTLOKWSPTOSTR(MOBY[n].LOKACMOB) == chapel) continue;
    EXPECT_FALSE(reach(n, "ogrod.are").count(chapel)) << "creature " << n << " walks into the chapel";
  }
  EXPECT_GE(wanderers, 2) << "the boar and the bandit wander the gardens";
  // And a hunter's line does not lead out of it.
  G1.PLIKAREA = "ogrod.are";
  TWYJSCIAB ex;
  ASSERT_TRUE(KAVPN2::SPRWYJ(-1, COMMON::KONWSTRTOTLOKWSP(chapel), "ogrod.are", ex));
  for (int d = 1; d <= 6; ++d) EXPECT_FALSE(ex[d]) << "a hunter's line out of the chapel, direction " << d;
}

}  // namespace
