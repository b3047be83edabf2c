// The demo world's areas and what lives in them, read back from the compiled
// game directory: every block of every area file is well formed, every exit
// leads to a square that has a block (across area files too), doors have
// their texts and agree on both sides, creatures stand on squares of the
// areas that list them, containers and piles lie on squares of the world,
// and the engine's own description reads every square.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "character/modifiers.h"
#include "codec/cp1250.h"
#include "codec/le.h"
#include "items/catalogue.h"
#include "items/itemlist.h"
#include "platform/files.h"
#include "state/arealist.h"
#include "state/creatures.h"
#include "state/exits.h"
#include "state/flags.h"
#include "state/location_state.h"
#include "state/modes.h"
#include "state/objects_state.h"
#include "state/player.h"
#include "state/world.h"
#include "support/data_dir.h"
#include "support/text_state.h"
#include "support/world_reading.h"
#include "text/btf.h"
#include "text/codepage.h"
#include "text/scrambler.h"
#include "text/strings.h"
#include "world/area_file.h"
#include "world/coords.h"
#include "world/doors.h"
#include "world/exits.h"
#include "world/location.h"
#include "world/movement.h"
#include "world/objects.h"

namespace fs = std::filesystem;
using V = std::vector<std::string>;

namespace {

constexpr char kDirs[] = "ewnsud";

char opposite(char d) {
  switch (d) {
    case 'e': return 'w';
    case 'w': return 'e';
    case 'n': return 's';
    case 's': return 'n';
    case 'u': return 'd';
    default: return 'u';
  }
}

std::string where(const TLOKWSP& l) { return COMMON::KONWTLOKWSPTOSTR(l); }

// One "%" object line of a block, split as the engine splits it.
struct Obj {
  long long typ = 0;
  std::string name;
  long long p[5] = {};  // p[1..4]
  std::string line;
};

struct Block {
  std::string key;
  TLOKWSP loc;
  std::size_t line = 0;  // 1-based line of the key in the compiled file
  V conds, actions, desc;
  std::string flags, name, exits;
  std::vector<Obj> objs;
  std::size_t procent = 0;  // "%" lines of every kind

  bool exit(char d) const {
    const std::size_t i = std::string(kDirs).find(d);
    return i < flags.size() && flags[i] != '0';
  }
  bool marker(char d, const std::string& suffix) const {
    return flags.find(std::string("{") + d + suffix) != std::string::npos;
  }
  // A letter flag as the engine reads it: its first occurrence past the six
  // exit characters.
  bool letter(const std::string& f) const {
    const std::size_t at = flags.find(f);
    return at != std::string::npos && at >= 6;
  }
  const Obj* door(char d) const {
    for (const Obj& o : objs)
      if (o.typ == 9 && o.name == std::string(1, d)) return &o;
    return nullptr;
  }
};

struct Area {
  std::string file;  // "miasto.are"
  std::vector<Block> blocks;
  std::vector<std::string> qlok;  // the bureau's target lines
  std::map<std::string, std::vector<std::size_t>> by_key;

  const std::vector<std::size_t>* alternatives(const std::string& key) const {
    auto it = by_key.find(key);
    return it == by_key.end() ? nullptr : &it->second;
  }
};

bool key_line(const std::string& s) { return !s.empty() && s.front() == '(' && s.back() == ')'; }

// The area file read as the engine reads it, with every fault of its form
// reported as "file:line: what".
Area parse_area(const std::string& file, const V& lines, V& faults) {
  Area a;
  a.file = file;
  auto fault = [&](std::size_t line, const std::string& what) {
    faults.push_back("area/" + file + ":" + std::to_string(line) + ": " + what);
  };
  static const std::regex key_form(R"(\((\d{1,5}),(\d{1,5}),(\d{1,5})\))");
  std::size_t i = 0;
  int qlok_marks = 0;
  while (i < lines.size()) {
    const std::string& l = lines[i];
    if (l.empty()) {
      ++i;
      continue;
    }
    if (l == "[qlok]") {
      ++qlok_marks;
      ++i;
      if (qlok_marks == 1)
        for (; i < lines.size() && lines[i] != "[qlok]"; ++i) a.qlok.push_back(lines[i]);
      continue;
    }
    if (!key_line(l)) {
      fault(i + 1, "a line outside any block: " + l);
      ++i;
      continue;
    }
    Block b;
    b.key = l;
    b.line = i + 1;
    std::smatch m;
    if (!std::regex_match(l, m, key_form) || std::stol(m[1]) > 65535 || std::stol(m[2]) > 65535 ||
        std::stol(m[3]) > 65535)
      fault(i + 1, "a key that is not (x,y,z) of three numbers 0..65535: " + l);
    b.loc = COMMON::KONWSTRTOTLOKWSP(l);
    ++i;
    while (i < lines.size() && !lines[i].empty() && lines[i][0] == '!') b.conds.push_back(lines[i++]);
    int counter = 0;
    for (; i < lines.size() && !lines[i].empty(); ++i) {
      const std::string& s = lines[i];
      if (s[0] == '%') {
        ++b.procent;
        if (s.rfind("%call", 0) == 0 || s.rfind("%goto", 0) == 0 || (s.size() > 1 && s[1] == 'c')) continue;
        Obj o;
        o.line = s;
        TSTRTAB f;
        COMMON::PORZNIJ(s.size() > 2 ? s.substr(2, 50) : std::string(), ";", f);
        o.typ = COMMON::LICZB(f[1].str());
        o.name = f[2].str();
        for (int k = 1; k <= 4; ++k) o.p[k] = COMMON::LICZB(f[k + 2].str());
        if (o.typ == 1) o.p[1] = f[3].empty() ? 0 : static_cast<unsigned char>(f[3].str()[0]);
        b.objs.push_back(o);
      } else if (s[0] == '~') {
        b.actions.push_back(s);
      } else if (key_line(s)) {
        fault(i + 1, "a key line inside the block of " + b.key + " (an empty line missing?)");
      } else if (counter == 0) {
        b.flags = s;
        ++counter;
      } else if (counter == 1) {
        b.name = s;
        ++counter;
      } else if (counter == 2) {
        b.exits = s;
        ++counter;
      } else {
        b.desc.push_back(s);
      }
    }
    a.by_key[b.key].push_back(a.blocks.size());
    a.blocks.push_back(std::move(b));
  }
  if (qlok_marks != 0 && qlok_marks != 2) fault(lines.size(), "the [qlok] section does not close");
  return a;
}

// Visible width of a line of colour markup.
std::size_t width(const std::string& w1250) {
  static const std::regex markup(R"(\{k:\d+\})");
  return std::regex_replace(w1250, markup, "").size();
}

class WorldContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(fs::exists(fs::path(MURGWAL_GAME_DIR) / "area"))
        << "the demo world's areas are not built in " << MURGWAL_GAME_DIR;
  }

  void SetUp() override {
    dir.copy_demo_world();
    COMMON::INITPLIKBTF();
    world::forget_area_files();
    for (const auto& e : fs::directory_iterator("area")) {
      const std::string name = e.path().filename().string();
      if (e.path().extension() != ".are") continue;
      areas[name] = parse_area(name, btf::read_all_lines("area/" + name), faults);
    }
    doors = records<TDRZWI>("dat/drzwi.dat", world::doors::RECORD_SIZE, [](std::span<const Byte> r) {
      return world::doors::decode_record(r);
    });
    if (fs::exists(items::CATALOGUE))
      catalogue = records<TOBJ>(items::CATALOGUE, items::RECORD_SIZE,
                                [](std::span<const Byte> r) { return items::decode_record(r); });
  }

  void TearDown() override { testsupport::forget_world_reading(); }

  template <class T, class Decode>
  static std::vector<T> records(const std::string& name, std::size_t size, Decode decode) {
    std::vector<T> r;
    auto bytes = platform::files::read_all(name);
    if (!bytes) return r;
    EXPECT_EQ(bytes->size() % size, 0u) << name;
    for (std::size_t at = 0; at + size <= bytes->size(); at += size)
      r.push_back(decode(std::span<const Byte>(*bytes).subspan(at, size)));
    return r;
  }
  template <class T>
  static std::vector<T> records(const std::string& name) {
    constexpr std::size_t n = codec::size_of<T>();
    return records<T>(name, n, [](std::span<const Byte> r) { return codec::decode<T>(r); });
  }

  // The area file a step in direction d from block b enters, and the square:
  // an area exit of that direction changes the file, a teleport the square.
  std::pair<std::string, TLOKWSP> step_target(const Area& a, const Block& b, char d) const {
    std::string file = a.file;
    TLOKWSP loc = world::step(b.loc, d);
    for (const Obj& o : b.objs)
      if (o.typ == 1 && o.p[1] == static_cast<unsigned char>(d)) file = o.name + ".are";
    for (const Obj& o : b.objs)
      if (o.typ == 8 && !o.name.empty() && o.name[0] == d)
        loc = TLOKWSP{static_cast<Word>(o.p[1]), static_cast<Word>(o.p[2]), static_cast<Word>(o.p[3])};
    return {file, loc};
  }
  // Where an entrance of block b leads.
  std::pair<std::string, TLOKWSP> entrance_target(const Area& a, const Block& b, const Obj& in) const {
    std::string file = a.file;
    for (const Obj& o : b.objs)
      if (o.typ == 1 && o.p[1] == '0') file = o.name + ".are";
    return {file, TLOKWSP{static_cast<Word>(in.p[1]), static_cast<Word>(in.p[2]), static_cast<Word>(in.p[3])}};
  }

  // The blocks of a square of an area; empty when it has none.
  std::vector<const Block*> blocks_of(const std::string& file, const TLOKWSP& loc) const {
    std::vector<const Block*> r;
    auto it = areas.find(file);
    if (it == areas.end()) return r;
    if (const auto* alt = it->second.alternatives(where(loc)))
      for (std::size_t k : *alt) r.push_back(&it->second.blocks[k]);
    return r;
  }

  bool item_exists(Word nr) const {
    return nr >= 1 && nr <= catalogue.size() && catalogue[nr - 1].NUMER == nr && !catalogue[nr - 1].NAZWA.empty();
  }

  // The items of an item list text, or a fault.
  std::optional<TOBJLIST> item_list(const std::string& listed) {
    TOBJLIST l;
    if (!COMMON::CIAGTOTOBJLIST(listed, l)) return std::nullopt;
    (void)text.take();
    return l;
  }

  testsupport::TextState text;
  testsupport::DataDir dir;
  std::map<std::string, Area> areas;
  std::vector<TDRZWI> doors;
  std::vector<TOBJ> catalogue;
  V faults;
};

// The areas the bureau's tables draw a job's target from.
const char* const kBureauAreas[] = {"arena.are",    "miasto.are",   "szkola.are", "cmentarz.are", "gnomwio.are",
                                    "kopalnia.are", "ogrod.are",    "dominion.are", "skulcity.are", "podzskul.are",
                                    "arenax.are",   "hexen.are",    "gobliny.are",  "kanion.are"};

TEST_F(WorldContent, TheAreasAreBuilt) {
  for (const char* a : {"miasto.are", "hexen.are", "ogrod.are", "underdes.are"}) {
    ASSERT_TRUE(areas.count(a)) << a;
    std::set<std::string> keys;
    for (const Block& b : areas.at(a).blocks) keys.insert(b.key);
    EXPECT_GE(keys.size(), 10u) << a;
  }
  // The bureau's other areas are small, a few squares each.
  for (const char* a : kBureauAreas) EXPECT_TRUE(areas.count(a)) << a;
  for (const auto& [name, a] : areas) {
    std::set<std::string> keys;
    for (const Block& b : a.blocks) keys.insert(b.key);
    EXPECT_GE(keys.size(), 2u) << name;
    EXPECT_LE(keys.size(), 45u) << name;
  }
}

TEST_F(WorldContent, EveryBlockIsWellFormed) {
  static const std::regex condition(R"(!spr\..[.\-].*)");
  for (const auto& [file, a] : areas) {
    for (const Block& b : a.blocks) {
      auto fault = [&](const std::string& what) { faults.push_back(file + " " + b.key + ": " + what); };
      for (const std::string& c : b.conds)
        if (!std::regex_match(c, condition)) fault("a condition line not of the form !spr.<letter>.<argument>: " + c);
      if (b.flags.size() < 6) fault("a flags line shorter than the six exit characters: " + b.flags);
      if (b.flags.size() > 80) fault("a flags line of " + std::to_string(b.flags.size()) + " characters");
      for (std::size_t k = 0; k < 6 && k < b.flags.size(); ++k) {
        const char c = b.flags[k];
        if (!(c == '0' || c == '1' || c == '+' || c == '^' || (c >= 'a' && c <= 'z')))
          fault(std::string("exit character '") + c + "' is none the exits know");
      }
      // Climbing goes up through character 5 and down through character 6 only.
      for (std::size_t k = 0; k < 4 && k < b.flags.size(); ++k)
        if (b.flags[k] == '^') fault("a climbing mark on a level exit");
      if (b.name.empty()) fault("no name line");
      if (b.exits.empty()) fault("no exits line");
      if (b.desc.empty()) fault("no description");
      if (width(b.name) > 78 || width(b.exits) > 78) fault("a name or exits line wider than the screen");
      for (const std::string& d : b.desc)
        if (width(d) > 78) fault("a description line wider than the screen: " + d);
      if (b.objs.size() > 6) fault("more objects than the six slots of a square");
      if (b.procent > 10) fault("more \"%\" lines than the exit reader's table holds");
      for (const std::string& act : b.actions)
        if (act.rfind("~zrob.", 0) != 0) fault("an action line that does nothing: " + act);
      // An exit marker names a direction that has an exit.
      for (char d : std::string(kDirs))
        for (const char* suffix : {":g:f}", ":m:f}", ":s:f}", ":d}"})
          if (b.marker(d, suffix) && !b.exit(d)) fault(std::string("a marker for ") + d + " where there is no exit");
      for (const Obj& o : b.objs) {
        if (o.line.size() < 2 || o.line[1] != ';') fault("an object line not written \"%;\": " + o.line);
        if (o.typ < 1 || o.typ > 10) fault("an object of no type: " + o.line);
        if (o.typ == 1) {
          if (!fs::exists("area/" + o.name + ".are")) fault("an area exit to a missing area: " + o.line);
          if (o.p[1] != '0' && std::string(kDirs).find(static_cast<char>(o.p[1])) == std::string::npos)
            fault("an area exit of no direction: " + o.line);
          if (o.p[1] != '0' && !b.exit(static_cast<char>(o.p[1])))
            fault("an area exit in a direction without an exit: " + o.line);
        }
        if (o.typ == 8 && (o.name.empty() || !b.exit(o.name[0]))) fault("a teleport without its exit: " + o.line);
        if ((o.typ >= 2 && o.typ <= 5) || o.typ == 7) {
          if (o.name.empty()) fault("a thing without a word: " + o.line);
          if (o.name != COMMON::DOWNCASE(o.name, 2)) fault("a thing's word with capitals never matches: " + o.line);
        }
      }
    }
    // Alternatives of a square: tried in file order, so an unconditional
    // block ends them (a later one is never read) and must be there (or the
    // square may have no block at all).
    for (const auto& [key, alts] : a.by_key) {
      for (std::size_t k = 0; k + 1 < alts.size(); ++k)
        if (a.blocks[alts[k]].conds.empty())
          faults.push_back(file + " " + key + ": an alternative after an unconditional block is never described");
      if (!a.blocks[alts.back()].conds.empty())
        faults.push_back(file + " " + key + ": the last alternative has conditions; the square may have no block");
    }
  }
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST_F(WorldContent, EveryExitLeadsToASquareWithABlock) {
  for (const auto& [file, a] : areas) {
    for (const Block& b : a.blocks) {
      for (char d : std::string(kDirs)) {
        if (!b.exit(d)) continue;
        // Creatures step one square in the area they are in, whatever the
        // square's objects say: where they may pass, that square is there.
        const std::size_t i = std::string(kDirs).find(d);
        if (b.flags[i] == '1' && !b.marker(d, ":m:f}") && blocks_of(file, world::step(b.loc, d)).empty())
          ADD_FAILURE() << file << " " << b.key << ": creatures passing " << d << " reach "
                        << where(world::step(b.loc, d)) << ", no square of the area (write + or {" << d
                        << ":m:f})";
        auto [to_file, to] = step_target(a, b, d);
        const auto there = blocks_of(to_file, to);
        if (there.empty()) {
          ADD_FAILURE() << file << " " << b.key << ": the exit " << d << " leads to " << where(to) << " of "
                        << to_file << ", which has no block";
          continue;
        }
        // An area exit has a way back into the area it came from.
        if (to_file == file) continue;
        bool back = false;
        for (const Block* t : there) {
          for (char e : std::string(kDirs))
            if (t->exit(e) && step_target(areas.at(to_file), *t, e).first == file) back = true;
          for (const Obj& o : t->objs)
            if (o.typ == 2 && entrance_target(areas.at(to_file), *t, o).first == file) back = true;
        }
        EXPECT_TRUE(back) << file << " " << b.key << ": no way back from " << where(to) << " of " << to_file;
      }
      for (const Obj& o : b.objs) {
        if (o.typ != 2) continue;
        auto [to_file, to] = entrance_target(a, b, o);
        EXPECT_FALSE(blocks_of(to_file, to).empty())
            << file << " " << b.key << ": the entrance " << o.name << " leads to " << where(to) << " of "
            << to_file << ", which has no block";
      }
    }
  }
}

TEST_F(WorldContent, DoorsHaveTheirTextsAndBothSidesAgree) {
  ASSERT_FALSE(doors.empty()) << "dat/drzwi.dat";
  std::set<long long> used_records;
  for (const auto& [file, a] : areas) {
    for (const Block& b : a.blocks) {
      for (char d : std::string(kDirs)) {
        const Obj* o = b.door(d);
        if (b.marker(d, ":d}") && !o)
          ADD_FAILURE() << file << " " << b.key << ": a door marker for " << d << " without its door line";
        if (!o) continue;
        if (o->line.rfind(std::string("%;9;") + d + ";", 0) != 0)
          ADD_FAILURE() << file << " " << b.key << ": the exit reader finds a door only in a line written %;9;"
                        << d << "; : " << o->line;
        if (!b.marker(d, ":d}"))
          ADD_FAILURE() << file << " " << b.key << ": a door line for " << d << " without its marker {" << d
                        << ":d}";
        EXPECT_GE(o->p[3], 1) << file << " " << b.key << ": door number";
        EXPECT_LE(o->p[3], 500) << file << " " << b.key << ": door number";
        if (o->p[4] < 1 || o->p[4] > static_cast<long long>(doors.size())) {
          ADD_FAILURE() << file << " " << b.key << ": door record " << o->p[4] << " is not in dat/drzwi.dat";
          continue;
        }
        used_records.insert(o->p[4]);
        const TDRZWI& t = doors[static_cast<std::size_t>(o->p[4] - 1)];
        EXPECT_FALSE(t.TXTCLOSED.empty()) << "door record " << o->p[4];
        EXPECT_FALSE(t.TXTWYW.empty()) << "door record " << o->p[4] << ": no text for forcing it";
        if (o->p[2] != 0) {
          for (const PStr<80>* s : {&t.TXTO, &t.TXTC, &t.TXTWYTR})
            EXPECT_FALSE(s->empty()) << "door record " << o->p[4] << " of a door with a key";
          EXPECT_TRUE(catalogue.empty() || (item_exists(static_cast<Word>(o->p[2])) &&
                                            catalogue[static_cast<std::size_t>(o->p[2] - 1)].TYP == 22))
              << file << " " << b.key << ": the key " << o->p[2] << " is no key of the catalogue";
        }
        // The other side: the square behind the door has the same door
        // facing back.
        auto [to_file, to] = step_target(a, b, d);
        for (const Block* t2 : blocks_of(to_file, to)) {
          const Obj* back = t2->door(opposite(d));
          if (!back) {
            ADD_FAILURE() << file << " " << b.key << ": the door " << o->p[3] << " has no other side at "
                          << where(to) << " of " << to_file;
            continue;
          }
          EXPECT_EQ(back->p[3], o->p[3]) << file << " " << b.key << " and " << where(to) << ": door number";
          EXPECT_EQ(back->p[2], o->p[2]) << file << " " << b.key << " and " << where(to) << ": key";
          EXPECT_EQ(back->p[1], o->p[1]) << file << " " << b.key << " and " << where(to) << ": difficulty";
        }
      }
    }
  }
  for (std::size_t r = 1; r <= doors.size(); ++r)
    EXPECT_TRUE(used_records.count(static_cast<long long>(r))) << "door record " << r << " is used by no door";
}

TEST_F(WorldContent, ThingsHaveTheirTextsAndTriggersTheirScripts) {
  const V d = btf::read_all_lines("dat/d.dat");
  const std::set<std::string> keys(d.begin(), d.end());
  auto script = [](long long n) {
    char name[32];
    std::snprintf(name, sizeof name, "skr/skr%03lld.skr", n);
    return std::string(name);
  };
  for (const auto& [file, a] : areas) {
    for (const Block& b : a.blocks) {
      for (const Obj& o : b.objs) {
        const std::string at = file + " " + b.key + ": " + o.line;
        if (o.typ >= 3 && o.typ <= 5) {
          EXPECT_GE(o.p[2], 0) << at;
          EXPECT_LE(o.p[2], 2) << at;
          const long long top = o.p[2] == 0 ? 3000 : o.p[2] == 1 ? 1500 : 500;
          EXPECT_GE(o.p[1], 1) << at << ": the flag it turns";
          EXPECT_LE(o.p[1], top) << at << ": the flag it turns";
          if (o.p[3] > 0) {
            EXPECT_TRUE(fs::exists(script(o.p[3]))) << at << ": " << script(o.p[3]);
          } else {
            // The text is chosen by the door flag of the same number.
            EXPECT_LE(o.p[1], 500) << at << ": its text follows a door flag";
            for (const char* state : {";t;", ";f;"})
              EXPECT_TRUE(keys.count(b.key + state + o.name)) << at << ": no text " << b.key << state << o.name;
          }
        }
        if (o.typ == 6 || o.typ == 7) {
          EXPECT_TRUE(fs::exists(script(o.p[1]))) << at << ": " << script(o.p[1]);
        }
        if (o.typ == 10) {
          EXPECT_TRUE(fs::exists(script(4))) << at;
        }
      }
    }
  }
}

TEST_F(WorldContent, SquaresTheGameNamesHaveFullBlocks) {
  const std::vector<std::pair<std::string, TLOKWSP>> named = {
      {"miasto.are", {285, 338, 13}},   // the start of humans and elves
      {"hexen.are", {135, 307, 13}},    // the start of dwarves and hobbits
      {"miasto.are", {279, 358, 13}},   // the arrest
      {"underdes.are", {277, 360, 12}}, // the jail
      {"miasto.are", {274, 343, 13}},   // the first bureau counter
      {"hexen.are", {141, 305, 13}},    // the second bureau counter
      {"miasto.are", {273, 344, 13}},   // the dice table
      {"ogrod.are", {302, 336, 12}},    // the revival
      {"miasto.are", {274, 348, 14}},   // "dom" of clerics
      {"miasto.are", {273, 334, 13}},   // "dom" of mages
      {"underdes.are", {282, 348, 12}}, // "dom" of necromancers
  };
  for (const auto& [file, loc] : named) {
    const auto bs = blocks_of(file, loc);
    ASSERT_FALSE(bs.empty()) << where(loc) << " of " << file;
    for (const Block* b : bs) {
      EXPECT_FALSE(b->name.empty()) << where(loc);
      EXPECT_FALSE(b->exits.empty()) << where(loc);
      EXPECT_FALSE(b->desc.empty()) << where(loc);
      EXPECT_TRUE(b->conds.empty()) << where(loc) << ": a square the game names is always the same";
    }
  }
  // The revival square keeps what the dead leave there, and the bureau's
  // creatures stand at their counters.
  EXPECT_TRUE(blocks_of("ogrod.are", {302, 336, 12}).front()->letter("p"));
  const std::vector<TMOBIK> dekl = records<TMOBIK>("dat/mobydekl.dat");
  ASSERT_EQ(dekl.size(), MOBY_MAX);
  EXPECT_EQ(dekl[16].LOKACMOB, (TLOKWSP{274, 343, 13})) << "creature 17";
  EXPECT_EQ(dekl[176].LOKACMOB, (TLOKWSP{141, 305, 13})) << "creature 177";
  // The bureau's target lists name squares whose name line is the second
  // line after the key (no condition lines).
  for (const char* file : kBureauAreas) {
    ASSERT_TRUE(areas.count(file)) << file;
    const Area& a = areas.at(file);
    EXPECT_FALSE(a.qlok.empty()) << file << ": no [qlok] targets";
    for (const std::string& l : a.qlok) {
      const TLOKWSP loc = COMMON::KONWSTRTOTLOKWSP(l.size() > 5 ? l.substr(5, 26) : std::string());
      const auto bs = blocks_of(file, loc);
      EXPECT_FALSE(bs.empty()) << file << ": the target " << l << " has no block";
      if (!bs.empty()) {
        EXPECT_TRUE(bs.front()->conds.empty()) << file << ": the target " << l;
      }
    }
  }
}

TEST_F(WorldContent, PlacedCreaturesStandOnSquaresOfTheAreasThatListThem) {
  const std::vector<TSMOB> init = records<TSMOB>("dat/mobyinit.dat");
  const std::vector<TMOBIK> dekl = records<TMOBIK>("dat/mobydekl.dat");
  const std::vector<TKRAINAMOBY> lists = records<TKRAINAMOBY>("dat/tkm.dat");
  ASSERT_EQ(init.size(), MOBY_MAX);
  ASSERT_EQ(dekl.size(), MOBY_MAX);
  std::map<Word, std::string> area_of;
  std::set<std::string> listed_areas;
  for (const TKRAINAMOBY& l : lists) {
    const std::string area = COMMON::ZAKOD(false, l.KRAINA.str()) + ".are";
    EXPECT_TRUE(areas.count(area)) << "dat/tkm.dat lists the creatures of " << area << ", which is not built";
    EXPECT_TRUE(listed_areas.insert(area).second) << area << " has two lists";
    for (Word i = 1; i < l.LAST; ++i) {
      EXPECT_TRUE(area_of.emplace(l.MOBY[i], area).second) << "creature " << l.MOBY[i] << " is listed twice";
    }
  }
  for (const auto& [name, a] : areas) EXPECT_TRUE(listed_areas.count(name)) << name << " has no creature list";

  const V moby = btf::read_all_lines("dat/moby.dat");
  int placed = 0;
  for (Word n = 1; n <= MOBY_MAX; ++n) {
    const TMOBIK& k = dekl[n - 1];
    const bool on_map = !(k.LOKACMOB == TLOKWSP{0, 0, 0});
    if (n >= 240 && n <= 279) {
      EXPECT_FALSE(on_map) << "creature " << n << " is a quest slot";
      continue;
    }
    if (!on_map) {
      EXPECT_FALSE(area_of.count(n)) << "creature " << n << " is listed in " << area_of[n] << " but not placed";
      continue;
    }
    ++placed;
    const std::string c = "creature " + std::to_string(n);
    ASSERT_TRUE(area_of.count(n)) << c << " stands at " << where(k.LOKACMOB) << " in no area's list";
    EXPECT_FALSE(blocks_of(area_of[n], k.LOKACMOB).empty())
        << c << " stands at " << where(k.LOKACMOB) << ", no square of " << area_of[n];
    EXPECT_EQ(init[n - 1].NUMER, n) << c << ": its static record";
    EXPECT_GE(init[n - 1].RASA, 1) << c;
    // Level 0 is allowed: such a creature has no hit points and dies of
    // its first wound (the frog of the temple gardens).
    EXPECT_GE(k.LEVELM, 0) << c;
    if (k.COMA1 != 0 && !catalogue.empty()) {
      EXPECT_TRUE(item_exists(static_cast<Word>(k.COMA1))) << c << ": the weapon " << k.COMA1;
    }

    // Its text record: five names, two item lists, the sighting line and a
    // description of at most six lines. Creatures alike share a record: the
    // lines of numbers after its key name the others, and every reader
    // passes over them.
    auto at = std::find(moby.begin(), moby.end(), std::to_string(n));
    ASSERT_NE(at, moby.end()) << c << " has no text in dat/moby.dat";
    for (++at; at != moby.end() && COMMON::CZYLICZB(*at);) ++at;
    std::vector<std::string> f;
    for (; at != moby.end() && !at->empty(); ++at) f.push_back(*at);
    ASSERT_GE(f.size(), 9u) << c << ": names, item lists, sighting and description";
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_FALSE(f[i].empty()) << c;
      EXPECT_LE(f[i].size(), 30u) << c << ": a name the fight keeps in 30 characters: " << f[i];
    }
    for (std::size_t i = 5; i < 7; ++i) {
      auto list = item_list(f[i]);
      ASSERT_TRUE(list) << c << ": " << f[i];
      if (!catalogue.empty()) {
        for (int e = 1; e <= list->LAST; ++e)
          EXPECT_TRUE(item_exists(list->OBJ[e].NUMER)) << c << ": item " << list->OBJ[e].NUMER;
      }
    }
    EXPECT_LE(f[7].size(), 80u) << c << ": the sighting line";
    EXPECT_LE(f.size() - 8, 6u) << c << ": the description";
    for (std::size_t i = 8; i < f.size(); ++i) EXPECT_LE(width(f[i]), 78u) << c << ": " << f[i];
  }
  // The demo world stays small.
  EXPECT_GE(placed, 6);
  EXPECT_LE(placed, 150);
}

TEST_F(WorldContent, AnAppraiserAndASpringForTheItemCommands) {
  // "identyfikuj" needs a placed creature with the appraiser's attribute.
  const std::vector<TSMOB> init = records<TSMOB>("dat/mobyinit.dat");
  const std::vector<TMOBIK> dekl = records<TMOBIK>("dat/mobydekl.dat");
  ASSERT_EQ(init.size(), MOBY_MAX);
  ASSERT_EQ(dekl.size(), MOBY_MAX);
  int appraisers = 0;
  for (Word n = 1; n <= MOBY_MAX; ++n) {
    const bool placed = !(dekl[n - 1].LOKACMOB == TLOKWSP{0, 0, 0});
    const auto& p = init[n - 1].PARAM;
    if (placed && std::find(p.begin(), p.end(), Byte{44}) != p.end()) ++appraisers;
  }
  EXPECT_GE(appraisers, 1);
  // "pij" and "napełnij" at the well of Murgwal, where an empty waterskin lies.
  const auto well = blocks_of("miasto.are", {282, 338, 13});
  ASSERT_FALSE(well.empty());
  EXPECT_TRUE(well.front()->letter("w"));
  bool skin = false;
  for (const TLOKOBJLIST& pile : records<TLOKOBJLIST>("dat/objdown.dat"))
    if (pile.WSP == TLOKWSP{282, 338, 13})
      for (int e = 1; e <= pile.OL.LAST; ++e) skin = skin || (pile.OL.OBJ[e].NUMER >= 381 && pile.OL.OBJ[e].NUMER <= 384);
  EXPECT_TRUE(skin) << "a waterskin to fill at the well";
}

TEST_F(WorldContent, ContainersAndPilesLieOnSquaresOfTheWorld) {
  auto on_a_square = [&](const TLOKWSP& l) {
    for (const auto& [name, a] : areas)
      if (a.alternatives(where(l))) return name;
    return std::string();
  };
  const std::vector<TPOJEMNIK> containers = records<TPOJEMNIK>("dat/lokobj.dat");
  ASSERT_FALSE(containers.empty());
  for (const TPOJEMNIK& c : containers) {
    const std::string name = COMMON::ZAKOD(false, c.NAZWA.str());
    EXPECT_FALSE(on_a_square(c.WSP).empty()) << "the container " << name << " at " << where(c.WSP);
    // "przeszukaj" compares the name without diacritics with the words the
    // player typed, lower-cased.
    EXPECT_EQ(name, COMMON::DOWNCASE(name, 2)) << "the container " << name << " is never found";
    if (!catalogue.empty()) {
      for (int e = 1; e <= c.OL.LAST; ++e) EXPECT_TRUE(item_exists(c.OL.OBJ[e].NUMER)) << name;
    }
  }
  const std::vector<TLOKOBJLIST> piles = records<TLOKOBJLIST>("dat/objdown.dat");
  ASSERT_FALSE(piles.empty());
  for (const TLOKOBJLIST& p : piles) {
    const std::string area = on_a_square(p.WSP);
    ASSERT_FALSE(area.empty()) << "the pile at " << where(p.WSP);
    // A later drop takes the square's word on expiring; a pile that said
    // otherwise would change its nature with the first item dropped.
    const bool keeps = blocks_of(area, p.WSP).front()->letter("p");
    EXPECT_EQ(p.WOLNOKASOWAC, !keeps) << "the pile at " << where(p.WSP);
    if (p.WOLNOKASOWAC) {
      EXPECT_GE(p.TIMER, 1) << "the pile at " << where(p.WSP) << " never runs out";
    }
    EXPECT_GE(p.OL.LAST, 1);
    if (!catalogue.empty()) {
      for (int e = 1; e <= p.OL.LAST; ++e) EXPECT_TRUE(item_exists(p.OL.OBJ[e].NUMER)) << where(p.WSP);
    }
  }
}

TEST_F(WorldContent, WhatLiesOnTheGroundIsShownWithTheWordThatTakesIt) {
  // A pile on the ground is listed by its items' descriptions, and "weź"
  // takes an item by the beginning of a word of its name: each description
  // holds a word that begins like a word of the name.
  ASSERT_FALSE(catalogue.empty());
  auto words = [](const std::string& s) {
    V w;
    std::string cur;
    for (char c : COMMON::DOWNCASE(COMMON::OBETNIJ(s), 2) + " ") {
      if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) cur += c;
      else if (!cur.empty()) w.push_back(std::exchange(cur, std::string()));
    }
    return w;
  };
  int seen = 0;
  for (const TLOKOBJLIST& p : records<TLOKOBJLIST>("dat/objdown.dat"))
    for (int e = 1; e <= p.OL.LAST; ++e) {
      const Word nr = p.OL.OBJ[e].NUMER;
      if (!item_exists(nr)) continue;
      const TOBJ& o = catalogue[nr - 1];
      if (o.TYP == 39) continue;  // money is counted, not shown
      ++seen;
      bool named = false;
      for (const std::string& n : words(o.NAZWA.str()))
        for (const std::string& d : words(o.OPIS.str()))
          named = named || (n.size() >= 3 && d.rfind(n.substr(0, std::min<std::size_t>(n.size(), 5)), 0) == 0);
      EXPECT_TRUE(named) << "item " << nr << " on the ground at " << where(p.WSP)
                         << ": its description names it by no word of its name";
    }
  EXPECT_GE(seen, 10);
}

// The engine's own reading: every square of every area is described
// without a fault, and its exits are found by the exit reader.
class WorldDescribed : public WorldContent {
 protected:
  void SetUp() override {
    WorldContent::SetUp();
    G1.TRYB = 3;  // plain letters, so that texts compare with plain literals
    G1.CZAS = 2000;
    BOOLE[7] = 1;
    *POZIOM_SWIATLA = 1;
    OGNISKO = TLOKWSP{9999, 9999, 9999};
    COMMON::CIAGTOTMODYF("+0h", G1.LOKMODYF);
    // The doors as a new game finds them at its starting time.
    for (int d = 1; d <= 500; ++d) G1.BOOLE_DRZWI[d] = true;
    for (int d : {113, 169, 154}) G1.BOOLE_DRZWI[d] = false;
    NEWGAD::INITOBIEKTS();
    (void)text.take();
  }

  std::string describe(const std::string& file, const TLOKWSP& loc) {
    G1.PLIKAREA = file;
    G1.LOKAC = loc;
    KAVPN2::OPISD(loc);
    return text.take();
  }
};

TEST_F(WorldDescribed, EverySquareIsDescribedAndHasItsExits) {
  for (const auto& [file, a] : areas) {
    for (const auto& [key, alts] : a.by_key) {
      const TLOKWSP loc = COMMON::KONWSTRTOTLOKWSP(key);
      const std::string out = describe(file, loc);
      EXPECT_FALSE(NOEXIT) << file << " " << key << ": " << out;
      EXPECT_EQ(out.find("Blad"), std::string::npos) << file << " " << key << ": " << out;
      bool named = out.find("Jest tu zbyt ciemno") != std::string::npos;
      for (std::size_t k : alts) {
        std::string plain = a.blocks[k].name;
        COMMON::KONWERT(plain, 3);
        named = named || out.find(plain) != std::string::npos;
      }
      EXPECT_TRUE(named) << file << " " << key << ": " << out;
      TWYJSCIAB exits;
      EXPECT_TRUE(KAVPN2::SPRWYJ(0, loc, file, exits)) << file << " " << key;
      EXPECT_EQ(text.take().find("SPW"), std::string::npos) << file << " " << key;
    }
  }
}

TEST_F(WorldDescribed, ConditionalSquaresFollowTheirDoorsAndFlags) {
  // The town hall's cellar is lit only through the open door above it.
  std::string out = describe("underdes.are", {279, 337, 12});
  EXPECT_NE(out.find("Jest tu zbyt ciemno"), std::string::npos) << out;
  EXPECT_TRUE(LOKQ);
  G1.BOOLE_DRZWI[101] = false;
  out = describe("underdes.are", {279, 337, 12});
  EXPECT_NE(out.find("Piwnica ratusza"), std::string::npos) << out;
  EXPECT_NE(out.find("blade swiatlo"), std::string::npos) << out;

  // The boulder before the grotto.
  out = describe("ogrod.are", {301, 336, 12});
  EXPECT_NE(out.find("zamyka ogromny"), std::string::npos) << out;
  G1.BOOLE_DRZWI[102] = false;
  out = describe("ogrod.are", {301, 336, 12});
  EXPECT_NE(out.find("odtoczony"), std::string::npos) << out;

  // The hedge behind the arbour parts once flag 301 is set: the way north
  // appears with it.
  BOOLE[301] = 0;
  out = describe("ogrod.are", {300, 337, 13});
  EXPECT_FALSE(CZYN) << out;
  BOOLE[301] = 1;
  out = describe("ogrod.are", {300, 337, 13});
  EXPECT_TRUE(CZYN) << out;
  EXPECT_NE(out.find("rozstapil"), std::string::npos) << out;
  BOOLE[301] = 0;
}

}  // namespace
