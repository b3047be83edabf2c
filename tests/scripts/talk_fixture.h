// Setup shared by the tests of talking: the script fixture, plus creatures
// with a race, codes and a name standing on the player's square, and the
// dialogue files they talk from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "creatures/registry.h"
#include "fixture.h"
#include "scripts/dialogue.h"
#include "state/creatures.h"
#include "text/codepage.h"
#include "text/strings.h"

namespace talktest {

struct Creature {
  Word nr;
  std::string name;  // the nominative, Windows-1250
  Byte race = 1;
  std::vector<Byte> codes = {};
};

struct TalkTest : scripttest::ScriptTest {
  std::map<Word, TSMOB> statics;
  std::vector<std::string> texts;

  TalkTest() { BOOLE[31] = 1; }

  // The creatures, alive on the player's square with their texts; every
  // other creature keeps its number and no race.
  void creatures(const std::vector<Creature>& cs) {
    std::vector<std::string> lines;
    for (const Creature& c : cs) {
      TSMOB m;
      m.NUMER = c.nr;
      m.RASA = c.race;
      long long i = 1;
      for (Byte code : c.codes) m.PARAM[i++] = code;
      statics[c.nr] = m;
      MOBY[c.nr].LOKACMOB = G1.LOKAC;
      MOBY[c.nr].LEVELM = 5;
      G1.BOOLE_MOBY[c.nr] = true;
      for (const std::string& l : {COMMON::SES(c.nr), c.name, c.name + "a", c.name + "owi", c.name + "a",
                                   c.name + "em", std::string("0;"), std::string("0;"), c.name + " stoi tu.",
                                   std::string()})
        lines.push_back(l);
    }
    lines.push_back("koniec pliku!");
    std::vector<Byte> init;
    for (Word n = 1; n <= MOBY_MAX; ++n) {
      auto it = statics.find(n);
      TSMOB m;
      m.NUMER = n;
      codec::encode(init, it == statics.end() ? m : it->second);
    }
    dir.write("dat/mobyinit.dat", init);
    dir.write_btf("dat/moby.dat", lines);
    creatures::reset_cache();
  }

  // The gardener, a quest creature without a template, in slot 240 on the
  // player's square, with his texts.
  void gardener() {
    MOBQ[240].IMIE = "ogrodnik Wit";
    MOBQ[240].ID = "ogr";
    MOBQ[240].ZMATRYCY = 0;
    MOBQ[240].INF.NUMER = 240;
    MOBQ[240].INF.RASA = 1;
    G1.BOOLE_MOBY[240] = true;
    MOBY[240].LOKACMOB = G1.LOKAC;
    dir.write_btf("dat/mobyq.dat", {"*ogrodnik Wit", "ogrodnik Wit", "a", "b", "c", "d", "0;", "0;", "x", "",
                                    "koniec pliku!"});
  }

  // Creature n's dialogue file.
  void dialogue(Word n, const std::vector<std::string>& lines) {
    dir.write_btf(dialogue::file_of(n), lines);
  }
  // A redirect stub: each line scrambled, ended by a line end.
  void stub(Word n, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) bytes += COMMON::ZAKOD(true, l) + "\r\n";
    dir.write(dialogue::file_of(n), bytes);
  }

  // Talks to `who` with the keys typed; what the player saw.
  std::string talk(const std::string& who, const std::string& keys) {
    output();
    type(keys);
    NEWGAD::ZAGADAJ2(who, false);
    platform::keys::unscript();
    return output();
  }
};

inline std::size_t at(const std::string& s, const std::string& what) { return s.find(what); }
inline bool has(const std::string& s, const std::string& what) { return s.find(what) != std::string::npos; }

}  // namespace talktest
