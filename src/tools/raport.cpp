// raport [-t] RAPORT
//
// Item tables for balance work, made in the game directory (the working
// directory): the first 800 records of the item catalogue dat/obj.dat, which
// shop stocks each item (the developers' text file dat/shopinit.dan) and
// which creature carries it (dat/moby.dan and the weapons the creatures are
// declared with). With -t the table of the loaded items is printed, one a
// line: number, level, type, wear slot, shop, creature and name. The copy is
// then sorted by level and the damage report written into the file RAPORT:
// one line for each potion (type 7) and for each dagger and whip (types 12
// and 25) with a damage modifier, its level, a blank and the amounts of its
// damage modifiers without their signs, run together.
//
// Exit status 0 when the report is written; 1 when a data file cannot be
// read or is damaged, or the report cannot be written (an old file of that
// name is left as it was); 2 for wrong usage.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "creatures/registry.h"
#include "text/strings.h"
#include "text/writers.h"
#include "tools/devtool.h"
#include "tools/reports.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: raport [-t] RAPORT\n");
  return 2;
}

void table() {
  TARVIK::PISZLN("numer lev typ  il sklep  mob nazwa");
  for (int k = 1; k <= TESTY::MAX_OBJ; ++k) {
    const auto& o = TESTY::PRZEDMIOTY[k];
    if (!o || o->NAZWA.empty()) continue;  // an empty record is no item
    auto col = [](LongInt n, Byte width) {
      const std::string s = COMMON::SES(n);
      return TESTY::SPACJEDOX(s, width) + s;
    };
    TARVIK::PISZLN(col(o->NUMER, 5) + col(o->LEVEL, 4) + col(o->TYP, 4) + col(o->IL, 4) +
                   col(TESTY::OBJ_SKLEPY[k], 6) + col(TESTY::OBJ_MOBY[k], 5) + " " + o->NAZWA.str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool with_table = false;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-t") == 0) with_table = true;
    else args.emplace_back(argv[i]);
  }
  if (args.size() != 1 || args[0].empty() || args[0][0] == '-') return usage();
  return devtool::run("raport", [&] {
    TESTY::FOUT = args[0];
    MOBS::DEKLARMOBY(0, 0, true);
    TESTY::LOADOBJE();
    TESTY::CHECKSHOP();
    TESTY::CHECKMOBY();
    if (with_table) table();
    TESTY::SORTUJ();
    std::string why;
    if (!TESTY::RAPORT_DO_PLIKU(&why)) {
      platform::term::restore();
      std::fprintf(stderr, "raport: %s: %s\n", TESTY::FOUT.c_str(), why.c_str());
      return 1;
    }
    TARVIK::PISZLN("Raport: " + TESTY::FOUT);
    return 0;
  });
}
